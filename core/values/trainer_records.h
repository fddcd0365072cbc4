#pragma once

// Each rival entry at B is the whole party of one trainer record. The game reads a held
// item from the entry only when the record's party flags say its entries carry one, so
// a rival's item takes effect only once flag 2 is set in that record.
#include "image/family.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrel {

inline constexpr std::uint32_t kRomAddressBase = 0x08000000; // where the cartridge is mapped
inline constexpr std::uint64_t kRecordSearchWindow = 256 * 1024;
inline constexpr std::uint64_t kRecordSize = 40;
inline constexpr std::uint64_t kRecordPartySize = 32;   // byte: number of party entries
inline constexpr std::uint64_t kRecordPartyPointer = 36; // 32-bit LE address of the party
inline constexpr std::uint8_t kPartyFlagHeldItem = 2;

// The file offset of the trainer record of each rival frame (0..2), or nothing where it
// cannot be found without guessing: exactly one 4-byte-aligned word in the 256 KiB after
// the entry must point at it, and that record must hold a party of one with flags 0 or 2.
// Reads only that window. Throws RomError like ReadStarters.
std::array<std::optional<std::uint64_t>, 3> FindRivalRecords(const std::filesystem::path& path,
                                                             Family family,
                                                             std::uint64_t rivalBase);

// The same with the family and the rival's base as MatchRom's texts; nothing for a family
// of neither length.
std::array<std::optional<std::uint64_t>, 3> FindRivalRecords(const std::filesystem::path& path,
                                                             std::string_view family,
                                                             std::string_view rivalOffset);

} // namespace kestrel
