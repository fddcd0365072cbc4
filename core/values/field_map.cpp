/*
 * Turns the slot tables into absolute file positions. A family picks its map, a slot's base letter
 * picks one of the three addresses in Bases, and Place adds the signed offset. CheckPlaces must
 * accept the bases first, because Place and HighestPosition calculate without testing for
 * wraparound.
 */
#include "values/field_map.h"

#include "values/rom_error.h"

#include <algorithm>
#include <limits>
#include <string>

namespace kestrel::detail {

const FamilyMap& MapForFamily(Family family) {
    static constexpr FamilyMap rse{kRseSlots, kRseReadOrder};
    static constexpr FamilyMap frlg{kFrlgSlots, kFrlgReadOrder};
    return family == Family::Rse ? rse : frlg;
}

namespace {

std::uint64_t BaseOf(const Slot& slot, const Bases& bases) {
    switch (slot.base) {
    case Base::A:
        return bases.starter;
    case Base::B:
        return bases.rival;
    case Base::C:
        return bases.giftCode;
    }
    return bases.starter;
}

// The bytes from a slot's first to its last, less one.
std::uint64_t Extent(Encoding encoding) {
    const SlotBytes& bytes = BytesOf(encoding);
    // A gift item reaches to 5 through its written and fixed bytes, an index to 1 and a level to
    // 0.
    std::uint8_t last = 0;
    for (const auto part : {bytes.value, bytes.written, bytes.fixed})
        for (const std::uint8_t at : part)
            last = std::max(last, at);
    return last;
}

} // namespace

const SlotBytes& BytesOf(Encoding encoding) {
    return *std::find_if(kSlotBytes.begin(), kSlotBytes.end(),
                         [&](const SlotBytes& b) { return b.encoding == encoding; });
}

void CheckPlaces(const std::filesystem::path& path, const FamilyMap& map, const Bases& bases) {
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    for (const Slot& slot : map.inWriteOrder) {
        const std::uint64_t base = BaseOf(slot, bases);
        const auto offset =
            static_cast<std::uint64_t>(slot.offset < 0 ? -slot.offset : slot.offset);
        if (slot.offset < 0 && base < offset)
            throw RomError(RomError::Kind::BadOffset, path,
                           "a position lies before the start of the file");
        // Subtracting from the maximum keeps the test itself from overflowing. Negative offsets
        // need no such test: a species at -1 ends at the base itself.
        if (slot.offset >= 0 && base > kLargest - offset - Extent(slot.encoding))
            throw RomError(RomError::Kind::BadOffset, path,
                           "a position lies beyond the largest file offset");
    }
}

std::uint64_t Place(const Slot& slot, const Bases& bases) {
    const std::uint64_t base = BaseOf(slot, bases);
    return slot.offset < 0 ? base - static_cast<std::uint64_t>(-slot.offset)
                           : base + static_cast<std::uint64_t>(slot.offset);
}

const Slot& ReadSlot(const FamilyMap& map, Field field) {
    // The field must have a slot with readHere in the map, as the search result is used directly.
    // For Species3 in FRLG that is A + 5, not B + 16.
    return *std::find_if(map.inWriteOrder.begin(), map.inWriteOrder.end(),
                         [&](const Slot& s) { return s.field == field && s.readHere; });
}

std::uint64_t HighestPosition(const FamilyMap& map, const Bases& bases) {
    std::uint64_t highest = 0;
    // Slots are in write order, not by position, so all are compared; in RSE the one furthest past
    // B is RivalItem1, ending at B + 114.
    for (const Slot& slot : map.inWriteOrder)
        highest = std::max(highest, Place(slot, bases) + Extent(slot.encoding));
    return highest;
}

} // namespace kestrel::detail

namespace kestrel {

std::span<const Field> ReadOrder(Family family) {
    return detail::MapForFamily(family).readOrder;
}

} // namespace kestrel
