/*
 * Reads starter values out of a ROM and plans the byte writes that put them back. Decimal offset
 * texts become bases, and each slot of the family's map is placed relative to one of them. Reading
 * collects the offsets of all fields, fetches them together and decodes the bytes in the same
 * order. Writing encodes every slot into a list first and only then passes that list on to be
 * applied.
 */
#include "starters/starter_io.h"

#include "rom/rom_file.h"
#include "starters/encoding.h"
#include "starters/field_map.h"
#include "starters/write_engine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace kestrel {

namespace {

using detail::Base;
using detail::Encoding;
using detail::FamilyMap;
using detail::Slot;

struct Bases {
    std::int64_t a = 0, b = 0, c = 0;
};

// The whole text must be a number: "12x", "-3" and an empty text are all refused with
// invalid_argument. The start value of -1 is never returned.
std::int64_t ParseBase(std::string_view text) {
    std::int64_t value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument("offset \"" + std::string(text) + "\" is not a decimal number");
    return value;
}

// For other families the text of c is not even parsed, so it may hold anything, and the base stays
// 0.
Bases ParseBases(std::string_view family, std::string_view a, std::string_view b,
                 std::string_view c) {
    Bases bases{ParseBase(a), ParseBase(b), 0};
    if (family.size() == 3) // C belongs to the RSE family alone
        bases.c = ParseBase(c);
    return bases;
}

// The file offset of a slot's first byte.
std::uint64_t Place(const Slot& slot, const Bases& bases) {
    const std::int64_t base =
        slot.base == Base::A ? bases.a : (slot.base == Base::B ? bases.b : bases.c);
    // The sum is signed so that a slot offset that leads below zero is caught before the
    // conversion to unsigned.
    const std::int64_t place = base + slot.offset;
    if (place < 0)
        throw std::invalid_argument("a position lies before the start of the file");
    return static_cast<std::uint64_t>(place);
}

// The offsets a slot is read from, in the order its decoder takes them.
void AppendReadOffsets(const Slot& slot, const Bases& bases, std::vector<std::uint64_t>& out) {
    const std::uint64_t p = Place(slot, bases);
    switch (slot.encoding) {
    case Encoding::Species:
    case Encoding::Item: out.insert(out.end(), {p, p + 1}); break;
    case Encoding::Level: out.push_back(p); break;
    // Must match the bytes AppendWrites stores at p + 2 and p + 4; the opcode it puts at p + 5 is
    // not read back.
    case Encoding::GiftItem: out.insert(out.end(), {p + 2, p + 4}); break;
    }
}

// The last byte any slot occupies, counting the gift item's p + 5, which is written but never
// read. A file too short to be written is therefore already refused on reading.
std::uint64_t HighestPosition(const FamilyMap& map, const Bases& bases) {
    std::uint64_t highest = 0;
    for (const Slot& slot : map.slots) {
        const std::uint64_t p = Place(slot, bases);
        const std::uint64_t last = slot.encoding == Encoding::Level      ? p
                                   : slot.encoding == Encoding::GiftItem ? p + 5
                                                                         : p + 1;
        highest = std::max(highest, last);
    }
    return highest;
}

// Several slots may carry the same field; readHere marks the one its value is taken from. The
// result is dereferenced unchecked, so the map must have such a slot for each field in its read
// order.
const Slot& ReadSlot(const FamilyMap& map, Field field) {
    return *std::find_if(map.slots.begin(), map.slots.end(),
                         [&](const Slot& s) { return s.field == field && s.readHere; });
}

[[noreturn]] void NoByteForm(const std::filesystem::path& path, Field field,
                             const std::string& why) {
    throw RomError(RomError::Kind::NoByteForm, path, std::string(FieldLabel(field)) + ": " + why);
}

// Appends the bytes of one slot, or throws NoByteForm when the value cannot be encoded. The path
// serves only to name the file in that error.
void AppendWrites(const std::filesystem::path& path, const Slot& slot, const Bases& bases,
                  int value, std::vector<ByteWrite>& out) {
    const std::uint64_t p = Place(slot, bases);
    switch (slot.encoding) {
    case Encoding::Species:
    case Encoding::Item: {
        const bool isItem = slot.encoding == Encoding::Item;
        // A negative value means that nothing is selected, which gets its own message instead of
        // the one about the range.
        if (value < 0)
            NoByteForm(path, slot.field, isItem ? "no item selected" : "no species selected");
        const int limit = isItem ? kMaxItemByteForm : kMaxSpeciesByteForm;
        if (value > limit)
            NoByteForm(path, slot.field,
                       (isItem ? "item " : "species ") + std::to_string(value) +
                           " has no byte form (0 to " + std::to_string(limit) + ")");
        const IndexBytes bytes = EncodeIndex(value, isItem);
        // Low byte first; ReadStarters relies on this order when it decodes the pair.
        out.push_back({p, bytes.low});
        out.push_back({p + 1, bytes.high});
        break;
    }
    case Encoding::Level:
        if (value < 0 || value > kMaxLevelByteForm)
            NoByteForm(path, slot.field,
                       "level " + std::to_string(value) + " has no byte form (0 to 255)");
        out.push_back({p, static_cast<std::uint8_t>(value)});
        break;
    case Encoding::GiftItem: {
        if (value < 0)
            NoByteForm(path, slot.field, "no item selected");
        if (value > kMaxGiftItemByteForm)
            NoByteForm(path, slot.field,
                       "item " + std::to_string(value) + " has no byte form (0 to 510)");
        const GiftItemBytes bytes = EncodeGiftItem(value);
        out.push_back({p + 2, bytes.m});
        out.push_back({p + 4, bytes.d});
        // The same value for every gift item, whatever is selected.
        out.push_back({p + 5, kGiftAddOpcode});
        break;
    }
    }
}

} // namespace

std::optional<StarterValues> ReadStarters(const std::filesystem::path& path,
                                          std::string_view family,
                                          std::string_view starterOffset,
                                          std::string_view rivalOffset,
                                          std::string_view giftCodeOffset) {
    const FamilyMap* map = detail::MapForFamily(family);
    // Opened before the family is judged, so a file that cannot be opened is an error even for an
    // unknown family.
    detail::RomFile file(detail::SystemFileOps(), path, false);
    if (map == nullptr) {
        file.Close();
        return std::nullopt;
    }
    const Bases bases = ParseBases(family, starterOffset, rivalOffset, giftCodeOffset);
    // As this is the highest position in use, one check of a single byte covers every slot.
    file.RequireRange(HighestPosition(*map, bases), 1);

    std::vector<std::uint64_t> offsets;
    offsets.reserve(32);
    for (const Field field : map->readOrder)
        AppendReadOffsets(ReadSlot(*map, field), bases, offsets);
    // The bytes come back in the order of offsets, which the decoding below depends on.
    const std::vector<std::uint8_t> bytes = detail::ReadInRuns(file, offsets);
    file.Close();

    StarterValues values;
    std::size_t next = 0;
    // Walks the fields in the same order as the loop that collected the offsets, and next must
    // advance by as many bytes as AppendReadOffsets added: two, or one for a level. A new encoding
    // has to be added in both places, or every later field decodes from the wrong bytes.
    for (const Field field : map->readOrder) {
        const Slot& slot = ReadSlot(*map, field);
        int& value = ValueOf(values, field);
        switch (slot.encoding) {
        case Encoding::Species:
        case Encoding::Item:
            // The high byte is passed first although it comes second in the file.
            value = DecodeIndex(bytes[next + 1], bytes[next], slot.encoding == Encoding::Item);
            next += 2;
            break;
        case Encoding::Level: value = bytes[next++]; break;
        case Encoding::GiftItem:
            value = DecodeGiftItem(bytes[next], bytes[next + 1]);
            next += 2;
            break;
        }
    }
    return values;
}

// Does not open the file: offsets are not checked against its size here, and path is used only in
// errors. An unknown family gives an empty plan.
std::vector<ByteWrite> PlanStarterWrites(const std::filesystem::path& path,
                                         std::string_view family,
                                         std::string_view starterOffset,
                                         std::string_view rivalOffset,
                                         std::string_view giftCodeOffset,
                                         const StarterValues& values) {
    std::vector<ByteWrite> writes;
    const FamilyMap* map = detail::MapForFamily(family);
    if (map == nullptr)
        return writes;
    const Bases bases = ParseBases(family, starterOffset, rivalOffset, giftCodeOffset);
    writes.reserve(40);
    // Goes through all slots, not just those marked readHere, so that every place holding a field
    // receives the same value.
    for (const Slot& slot : map->slots)
        AppendWrites(path, slot, bases, ValueOf(values, slot.field), writes);
    return writes;
}

void WriteStarters(const std::filesystem::path& path, std::string_view family,
                   std::string_view starterOffset, std::string_view rivalOffset,
                   std::string_view giftCodeOffset, const StarterValues& values) {
    detail::WriteStartersWith(detail::SystemFileOps(), path, family, starterOffset, rivalOffset,
                              giftCodeOffset, values);
}

// Returns one byte per offset, in the order asked for, which is the form ChangesOf expects from
// its bytesAt.
std::vector<std::uint8_t> ReadBytesAt(const std::filesystem::path& path,
                                      const std::vector<std::uint64_t>& offsets) {
    detail::RomFile file(detail::SystemFileOps(), path, false);
    std::vector<std::uint8_t> bytes = detail::ReadInRuns(file, offsets);
    file.Close();
    return bytes;
}

namespace detail {

// Takes the file layer as a parameter, so a caller can supply its own; WriteStarters passes the
// system's.
void WriteStartersWith(FileOps& ops, const std::filesystem::path& path,
                       std::string_view family, std::string_view starterOffset,
                       std::string_view rivalOffset, std::string_view giftCodeOffset,
                       const StarterValues& values) {
    // Every value is encoded before the file is touched: a refusal changes nothing.
    const std::vector<ByteWrite> writes =
        PlanStarterWrites(path, family, starterOffset, rivalOffset, giftCodeOffset, values);
    ApplyWrites(ops, path, writes);
}

} // namespace detail

} // namespace kestrel
