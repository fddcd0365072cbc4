#pragma once

// The species and item names shown in the combo boxes. Standard C++ only, so that
// command-line tools can link them too. Names are UTF-8, in index order, never sorted:
// the position of a name is the value the editor works with.
#include <span>
#include <string_view>

namespace kestrel {

inline constexpr int kSpeciesCount = 411; // "No Pokémon" .. "Chimecho"
inline constexpr int kItemCount = 375;    // "--------" .. "Sapphire"

std::span<const std::string_view> SpeciesNames();
std::span<const std::string_view> ItemNames();

} // namespace kestrel
