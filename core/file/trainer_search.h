#pragma once

#include "file/rom_file.h"
#include "values/field_map.h"

#include <array>
#include <optional>

namespace kestrel::detail {

// The records of the rival frames marked in `wanted`, from an open file.
std::array<std::optional<std::uint64_t>, 3> FindRivalRecordsIn(RomFile& file,
                                                               const FamilyMap& map,
                                                               const Bases& bases,
                                                               std::array<bool, 3> wanted);

} // namespace kestrel::detail
