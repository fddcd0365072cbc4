#pragma once

// Each rival entry at B is the whole party of one trainer record. The game reads a held
// item from the entry only when the record's party flags say its entries carry one, so
// a rival's item takes effect only once flag 2 is set in that record.
#include "image/family.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kestrel {

inline constexpr std::uint32_t kRomAddressBase = 0x08000000; // where the cartridge is mapped
inline constexpr std::uint64_t kRecordSearchWindow = 256 * 1024;
inline constexpr std::uint64_t kRecordSize = 40;
inline constexpr std::uint64_t kRecordPartySize = 32;    // byte: number of party entries
inline constexpr std::uint64_t kRecordPartyPointer = 36; // 32-bit LE address of the party
inline constexpr std::uint8_t kPartyFlagHeldItem = 2;

namespace detail {

struct FamilyMap;

// The bytes the search for the rival frames marked in `wanted` reads: for each frame, the
// 256 KiB after its entry (cut at the file's end); one run from `low` to `high` serves all
// three, as the entries lie within 120 bytes of each other.
struct RecordWindow {
    std::uint64_t low = 0, high = 0;
    std::array<std::uint64_t, 3> entries{}, ends{};
    std::array<bool, 3> wanted{};
};
RecordWindow RivalRecordWindow(const FamilyMap& map, const Bases& bases, std::array<bool, 3> wanted,
                               std::uint64_t fileSize);

// The file offset of the trainer record of each wanted rival frame, from the bytes of
// `window` (read from window.low to window.high), or nothing where it cannot be found
// without guessing: exactly one 4-byte-aligned word in the 256 KiB after the entry must
// point at it, and that record must hold a party of one with flags 0 or 2.
std::array<std::optional<std::uint64_t>, 3> RivalRecordsIn(const RecordWindow& window,
                                                           std::span<const std::uint8_t> bytes);

} // namespace detail

} // namespace kestrel
