/*
 * Finds the trainer record of a rival's party entry by searching for the pointer that leads back
 * to the entry. RivalRecordWindow first turns level positions into entry offsets and one range of
 * the file; the bytes of that range then go to RivalRecordsIn together with the same window. All
 * offsets in the window count from the file's start, so window.low is subtracted to index the
 * bytes.
 */
#include "values/trainer_records.h"

#include "values/field_map.h"

#include <algorithm>

namespace kestrel::detail {

namespace {

constexpr std::array<Field, 3> kRivalLevels{Field::RivalLevel0, Field::RivalLevel1,
                                            Field::RivalLevel2};
constexpr std::uint64_t kEntrySize = 8; // iv, level, species, and 2 bytes the game skips

std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The one record of frame `j` in the window, if it can be told without guessing.
std::optional<std::uint64_t> RecordOf(const RecordWindow& window,
                                      std::span<const std::uint8_t> bytes, std::size_t j) {
    const std::uint64_t entry = window.entries[j];
    const std::uint64_t pointer = kRomAddressBase + entry;
    if (pointer > UINT32_MAX)
        return std::nullopt;
    const std::uint64_t low = window.low;
    // Rounds up to the next multiple of 4 behind the entry: an entry at 0x102 ends at 0x10A, so
    // the search starts at 0x10C.
    const std::uint64_t first = (entry + kEntrySize + 3) / 4 * 4;
    int hits = 0;
    std::uint64_t hit = 0;
    // The scan goes on after a hit, because a second one makes the result ambiguous.
    for (std::uint64_t at = first; at + 4 <= window.ends[j]; at += 4) {
        if (Word(bytes, static_cast<std::size_t>(at - low)) == pointer) {
            ++hits;
            hit = at;
        }
    }
    if (hits != 1 || hit < entry + kEntrySize + kRecordPartyPointer)
        return std::nullopt; // none, several, or a record that would overlap its own party
    // The bound on hit puts the record at or after entry + 8, so not before low, and the size byte
    // lies ahead of the pointer; both reads stay within bytes already covered by the window.
    const std::uint64_t record = hit - kRecordPartyPointer;
    const std::uint8_t flags = bytes[static_cast<std::size_t>(record - low)];
    const std::uint8_t partySize = bytes[static_cast<std::size_t>(record - low + kRecordPartySize)];
    if (partySize == 1 && (flags == 0 || flags == kPartyFlagHeldItem))
        return record;
    return std::nullopt;
}

} // namespace

RecordWindow RivalRecordWindow(const FamilyMap& map, const Bases& bases, std::array<bool, 3> wanted,
                               std::uint64_t fileSize) {
    RecordWindow window;
    window.low = UINT64_MAX;
    for (std::size_t j = 0; j < 3; ++j) {
        const std::uint64_t level = Place(ReadSlot(map, kRivalLevels[j]), bases);
        if (!wanted[j] || level < 2)
            continue;
        window.wanted[j] = true;
        // The level sits 2 bytes into its entry; a position below 2 was skipped above because this
        // subtraction would wrap.
        window.entries[j] = level - 2;
        window.ends[j] = std::min(window.entries[j] + kEntrySize + kRecordSearchWindow, fileSize);
        window.low = std::min(window.low, window.entries[j] + kEntrySize);
        window.high = std::max(window.high, window.ends[j]);
    }
    // With no usable frame low is still UINT64_MAX and high 0. The reset clears the wanted marks
    // too, so RivalRecordsIn then returns three empty results without touching the bytes.
    if (window.low >= window.high)
        window = RecordWindow{};
    return window;
}

std::array<std::optional<std::uint64_t>, 3> RivalRecordsIn(const RecordWindow& window,
                                                           std::span<const std::uint8_t> bytes) {
    std::array<std::optional<std::uint64_t>, 3> records;
    for (std::size_t j = 0; j < 3; ++j)
        if (window.wanted[j] && window.entries[j] + kEntrySize >= window.low)
            records[j] = RecordOf(window, bytes, j);
    return records;
}

} // namespace kestrel::detail
