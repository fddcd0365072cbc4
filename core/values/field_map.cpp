#include "values/field_map.h"

#include "values/rom_error.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace kestrel::detail {

const FamilyMap& MapForFamily(Family family) {
    static constexpr FamilyMap rse{kRseSlots, kRseReadOrder};
    static constexpr FamilyMap frlg{kFrlgSlots, kFrlgReadOrder};
    return family == Family::Rse ? rse : frlg;
}

namespace {

std::uint64_t ParseBase(const std::filesystem::path& path, std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw RomError(RomError::Kind::BadOffset, path,
                       "offset \"" + std::string(text) + "\" is not a decimal number");
    return value;
}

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
    switch (encoding) {
    case Encoding::Level:
        return 0;
    case Encoding::GiftItem:
        return 5;
    case Encoding::Species:
    case Encoding::Item:
        return 1;
    }
    return 5;
}

} // namespace

Bases ParseBases(const std::filesystem::path& path, Family family, std::string_view a,
                 std::string_view b, std::string_view c) {
    Bases bases{ParseBase(path, a), ParseBase(path, b), 0};
    if (family == Family::Rse) // C belongs to the RSE family alone
        bases.giftCode = ParseBase(path, c);
    return bases;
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
    return *std::find_if(map.inWriteOrder.begin(), map.inWriteOrder.end(),
                         [&](const Slot& s) { return s.field == field && s.readHere; });
}

} // namespace kestrel::detail
