#include "values/trainer_records.h"

#include "file/rom_file.h"
#include "file/trainer_search.h"
#include "file/write_engine.h"
#include "values/field_map.h"

#include <algorithm>
#include <vector>

namespace kestrel {

namespace detail {

namespace {

constexpr std::array<Field, 3> kRivalLevels{Field::RivalLevel0, Field::RivalLevel1,
                                            Field::RivalLevel2};
constexpr std::uint64_t kEntrySize = 8; // iv, level, species, and 2 bytes the game skips

std::uint32_t Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

} // namespace

std::array<std::optional<std::uint64_t>, 3> FindRivalRecordsIn(RomFile& file,
                                                               const FamilyMap& map,
                                                               const Bases& bases,
                                                               std::array<bool, 3> wanted) {
    std::array<std::optional<std::uint64_t>, 3> records;
    std::array<std::uint64_t, 3> entries{}, ends{}; // each party, and the end of its window
    std::uint64_t low = UINT64_MAX, high = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        const std::uint64_t level = Place(ReadSlot(map, kRivalLevels[j]), bases);
        if (!wanted[j] || level < 2)
            continue;
        entries[j] = level - 2;
        ends[j] = std::min(entries[j] + kEntrySize + kRecordSearchWindow, file.size());
        low = std::min(low, entries[j] + kEntrySize);
        high = std::max(high, ends[j]);
    }
    if (low >= high)
        return records;

    // One read serves all three windows: the entries lie within 120 bytes of each other.
    std::vector<std::uint8_t> window(static_cast<std::size_t>(high - low));
    file.Read(low, window);

    for (std::size_t j = 0; j < 3; ++j) {
        if (!wanted[j] || entries[j] + kEntrySize < low)
            continue;
        const std::uint64_t pointer = kRomAddressBase + entries[j];
        if (pointer > UINT32_MAX)
            continue;
        const std::uint64_t first = (entries[j] + kEntrySize + 3) / 4 * 4;
        int hits = 0;
        std::uint64_t hit = 0;
        for (std::uint64_t at = first; at + 4 <= ends[j]; at += 4) {
            if (Word(window, static_cast<std::size_t>(at - low)) == pointer) {
                ++hits;
                hit = at;
            }
        }
        if (hits != 1 || hit < entries[j] + kEntrySize + kRecordPartyPointer)
            continue; // none, several, or a record that would overlap its own party
        const std::uint64_t record = hit - kRecordPartyPointer;
        const std::uint8_t flags = window[static_cast<std::size_t>(record - low)];
        const std::uint8_t partySize = window[static_cast<std::size_t>(record - low + kRecordPartySize)];
        if (partySize == 1 && (flags == 0 || flags == kPartyFlagHeldItem))
            records[j] = record;
    }
    return records;
}

} // namespace detail

std::array<std::optional<std::uint64_t>, 3> FindRivalRecords(const std::filesystem::path& path,
                                                             Family family,
                                                             std::uint64_t rivalBase) {
    const detail::FamilyMap& map = detail::MapForFamily(family);
    detail::OpenedRom opened(detail::SystemFileOps(), path, false);
    const Bases bases{0, rivalBase, 0};
    detail::CheckPlaces(path, map, bases);
    auto records = detail::FindRivalRecordsIn(opened.file(), map, bases, {true, true, true});
    opened.file().Close();
    return records;
}

std::array<std::optional<std::uint64_t>, 3> FindRivalRecords(const std::filesystem::path& path,
                                                             std::string_view family,
                                                             std::string_view rivalOffset) {
    const std::optional<Family> typed = detail::FamilyOfText(family);
    if (!typed) {
        detail::OpenedRom opened(detail::SystemFileOps(), path, false);
        opened.file().Close();
        return {};
    }
    return FindRivalRecords(path, *typed,
                            detail::ParseBases(path, *typed, "0", rivalOffset, "0").rival);
}

} // namespace kestrel
