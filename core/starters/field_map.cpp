/*
 * Turns a family name and its decimal base texts into checked file positions. MapForFamily picks
 * the slots, ParseBases converts the bases, and Place adds a slot's offset to the base it names;
 * bad texts and impossible positions throw std::invalid_argument.
 */
#include "starters/field_map.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>

namespace kestrel::detail {

const FamilyMap* MapForFamily(std::string_view family) {
    static constexpr FamilyMap rse{kRseSlots, kRseReadOrder};
    static constexpr FamilyMap frlg{kFrlgSlots, kFrlgReadOrder};
    // Only the length is tested; any other length, zero included, gives nullptr. The maps are
    // static, so the pointers stay valid.
    if (family.size() == 3)
        return &rse;
    if (family.size() == 4)
        return &frlg;
    return nullptr;
}

namespace {

std::int64_t ParseBase(std::string_view text) {
    std::int64_t value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits: "", "12x", "-5" and a number too large for 64 bits all throw.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument("offset \"" + std::string(text) + "\" is not a decimal number");
    return value;
}

} // namespace

Bases ParseBases(std::string_view family, std::string_view a, std::string_view b,
                 std::string_view c) {
    Bases bases{ParseBase(a), ParseBase(b), 0};
    // For other families the text of C is not parsed and may be empty; c stays 0.
    if (family.size() == 3) // C belongs to the RSE family alone
        bases.c = ParseBase(c);
    return bases;
}

std::uint64_t Place(const Slot& slot, const Bases& bases) {
    const std::int64_t base =
        slot.base == Base::A ? bases.a : (slot.base == Base::B ? bases.b : bases.c);
    // Checked before the addition, because signed overflow is undefined.
    if (slot.offset > 0 && base > std::numeric_limits<std::int64_t>::max() - slot.offset)
        throw std::invalid_argument("a position lies beyond the largest file offset");
    const std::int64_t place = base + slot.offset;
    // A negative offset can lead here: base 5 with offset -8 gives -3.
    if (place < 0)
        throw std::invalid_argument("a position lies before the start of the file");
    return static_cast<std::uint64_t>(place);
}

// Precondition: the map has a slot for `field` with readHere set, as the search result is
// dereferenced directly. With several, the first in write order is taken.
const Slot& ReadSlot(const FamilyMap& map, Field field) {
    return *std::find_if(map.inWriteOrder.begin(), map.inWriteOrder.end(),
                         [&](const Slot& s) { return s.field == field && s.readHere; });
}

} // namespace kestrel::detail
