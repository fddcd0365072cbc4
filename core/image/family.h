#pragma once

// The two families of builds and the three bases their values are placed from.
#include <cstdint>
#include <string_view>

namespace kestrel {

// Ruby, Sapphire and Emerald share one layout of the values; FireRed and LeafGreen another.
enum class Family { Rse, Frlg };

// "RSE" or "FRLG", as the program and kestrel-cli show it.
constexpr std::string_view FamilyName(Family family) {
    return family == Family::Rse ? "RSE" : "FRLG";
}

// The file offsets a build's values lie at, from the offset table.
struct Bases {
    std::uint64_t starter = 0;  // A: the starter species
    std::uint64_t rival = 0;    // B: the rival's parties (in RSE the chosen rival's)
    std::uint64_t giftCode = 0; // C: the code giving the starter's item (RSE only; 0 in FRLG)

    friend bool operator==(const Bases&, const Bases&) = default;
};

} // namespace kestrel
