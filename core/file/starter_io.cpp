/*
 * Reads the starter and rival values out of a ROM and plans or writes their bytes, driven by the
 * family's map of slots. Reading turns slots into offsets, fetches them in one ReadInRuns call and
 * decodes the result in the same order; writing turns values into a list of ByteWrite entries that
 * ApplyWrites puts in the file. The functions in `detail` work on a file that is already open or
 * on a given FileOps, while the public ones open the path themselves. The text overloads parse the
 * family and bases and then call the typed ones. Positions and values are checked before a file is
 * opened for writing, so a refused value leaves it alone.
 */
#include "file/starter_io.h"

#include "file/rom_access.h"
#include "file/rom_file.h"
#include "file/trainer_search.h"
#include "file/write_engine.h"
#include "values/encoding.h"
#include "values/field_map.h"
#include "values/trainer_records.h"

#include <algorithm>
#include <string>

namespace kestrel {

namespace {

using detail::Base;
using detail::Encoding;
using detail::FamilyMap;
using detail::Slot;

using detail::Place;
using detail::ReadSlot;

// The offsets a slot is read from, in the order its decoder takes them.
void AppendReadOffsets(const Slot& slot, const Bases& bases, std::vector<std::uint64_t>& out) {
    const std::uint64_t p = Place(slot, bases);
    switch (slot.encoding) {
    case Encoding::Species:
    case Encoding::Item: out.insert(out.end(), {p, p + 1}); break;
    case Encoding::Level: out.push_back(p); break;
    // Only the two operand bytes carry the item. For a slot at 200 these are 202 and 204; the
    // opcodes at 201, 203 and 205 are read separately as guards.
    case Encoding::GiftItem: out.insert(out.end(), {p + 2, p + 4}); break;
    }
}

std::uint64_t HighestPosition(const FamilyMap& map, const Bases& bases) {
    std::uint64_t highest = 0;
    for (const Slot& slot : map.inWriteOrder) {
        const std::uint64_t p = Place(slot, bases);
        // The last byte a write of the slot touches, which for a gift item is the opcode at p + 5,
        // one past the last operand read. A gift slot at 100 gives 105 and a species at 103 gives
        // 104, so the highest is 105. Measuring by writes means a file long enough to be read is
        // long enough to be saved.
        const std::uint64_t last = slot.encoding == Encoding::Level      ? p
                                   : slot.encoding == Encoding::GiftItem ? p + 5
                                                                         : p + 1;
        highest = std::max(highest, last);
    }
    return highest;
}

// Never returns, so AppendWrites can go straight from a failed check to the encoding without an
// else. The path is used only for the error, and no file has to be open.
[[noreturn]] void NoByteForm(const std::filesystem::path& path, Field field,
                             const std::string& why) {
    throw RomError(RomError::Kind::NoByteForm, path, std::string(FieldLabel(field)) + ": " + why,
                   field);
}

// Appends the bytes of one slot. The value is checked before the first push_back, so a refused
// slot adds nothing, though the bytes of earlier slots remain in `out`.
void AppendWrites(const std::filesystem::path& path, const Slot& slot, const Bases& bases,
                  int value, std::vector<ByteWrite>& out) {
    const std::uint64_t p = Place(slot, bases);
    switch (slot.encoding) {
    case Encoding::Species:
    case Encoding::Item: {
        const bool isItem = slot.encoding == Encoding::Item;
        // A negative value stands for an empty selection and gets its own message; zero is
        // accepted and encoded like other values.
        if (value < 0)
            NoByteForm(path, slot.field, isItem ? "no item selected" : "no species selected");
        const int limit = isItem ? kMaxItemByteForm : kMaxSpeciesByteForm;
        if (value > limit)
            NoByteForm(path, slot.field,
                       (isItem ? "item " : "species ") + std::to_string(value) +
                           " has no byte form (0 to " + std::to_string(limit) + ")");
        const IndexBytes bytes = EncodeIndex(value, isItem);
        // Low byte first, then high, the order in which AppendReadOffsets lists them for decoding.
        out.push_back({p, bytes.low});
        out.push_back({p + 1, bytes.high});
        break;
    }
    case Encoding::Level:
        if (value < 0 || value > kMaxLevelByteForm)
            NoByteForm(path, slot.field,
                       "level " + std::to_string(value) + " has no byte form (0 to 255)");
        // The range check has to come first, because the cast keeps only the low eight bits: a
        // level of 256 would be written as 0.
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
        // The opcode is written along with its operands, so the item does not depend on which of
        // the two accepted add opcodes was there before. The bytes at p + 1 and p + 3 are left as
        // they are; ReadStartersFrom checks them when asked for guards.
        out.push_back({p + 5, kGiftAddOpcode});
        break;
    }
    }
}

// Refuses a value without a byte form, naming the field, before any file is opened.
void EncodeValues(const std::filesystem::path& path, const FamilyMap& map, const Bases& bases,
                  const StarterValues& values) {
    // The bytes are thrown away; the loop runs only for the exception AppendWrites raises.
    std::vector<ByteWrite> ignored;
    for (const Slot& slot : map.inWriteOrder)
        AppendWrites(path, slot, bases, ValueOf(values, slot.field), ignored);
}

} // namespace

namespace detail {

StarterRead ReadStartersFrom(RomFile& file, const FamilyMap& map, const Bases& bases,
                             bool guards) {
    CheckPlaces(file.path(), map, bases);
    file.RequireRange(HighestPosition(map, bases), 1);
    // Compares addresses, not contents: `map` must be the very object MapForFamily returns. A copy
    // of the RSE map would be handled as FRLG.
    const bool rse = &map == &MapForFamily(Family::Rse);

    std::vector<std::uint64_t> offsets;
    offsets.reserve(40);
    for (const Field field : map.readOrder)
        AppendReadOffsets(ReadSlot(map, field), bases, offsets);
    // Marks where the value bytes end and the guard bytes begin, so that one read serves both.
    const std::size_t valueBytes = offsets.size();
    if (guards) {
        // For RSE the guards are the three opcodes around the gift item's operands. For FRLG they
        // are both bytes of each slot that is written but not read for its field, which is where
        // the rival's party repeats a species.
        for (const Slot& slot : map.inWriteOrder) {
            const std::uint64_t p = Place(slot, bases);
            if (rse && slot.encoding == Encoding::GiftItem)
                offsets.insert(offsets.end(), {p + 1, p + 3, p + 5});
            else if (!rse && !slot.readHere)
                offsets.insert(offsets.end(), {p, p + 1});
        }
    }
    const std::vector<std::uint8_t> bytes = ReadInRuns(file, offsets);

    StarterRead read;
    // The cursor must move by as many bytes per slot as AppendReadOffsets added: one for a level,
    // two for the others. A different step would shift every field after it.
    std::size_t next = 0;
    for (const Field field : map.readOrder) {
        const Slot& slot = ReadSlot(map, field);
        int& value = ValueOf(read.values, field);
        switch (slot.encoding) {
        case Encoding::Species:
        case Encoding::Item:
            // The bytes were read low then high, while DecodeIndex takes the high one first, hence
            // the swapped indexes.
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
    // Without guards, `giftCodeKnown` and `rivalPartySpecies` keep their initial values and say
    // nothing about the file.
    if (!guards)
        return read;
    next = valueBytes;
    if (rse) {
        // All three opcodes must match, with either form of the add accepted. The written form is
        // one of the two, so a saved file still passes this check.
        read.giftCodeKnown = bytes[next] == kGiftLevelOpcode && bytes[next + 1] == kGiftItemOpcode &&
                             (bytes[next + 2] == kGiftAddRetailOpcode ||
                              bytes[next + 2] == kGiftAddOpcode);
        if (!read.giftCodeKnown) {
            // With other code at these positions the decoded numbers mean nothing, so both are
            // reset. They are the same two fields PlanWritesFrom leaves out when `giftCode` is
            // false.
            read.values.starterLevel = 0;
            read.values.heldItem = 0;
        }
        return read;
    }
    for (const Slot& slot : map.inWriteOrder) {
        if (slot.readHere)
            continue;
        const int party = DecodeIndex(bytes[next + 1], bytes[next], false);
        next += 2;
        // Turns the field into an index counted from Species3, so Species3 itself gives 0. This
        // relies on the rival species being consecutive in Field and on the FRLG slots not read
        // here holding only those fields.
        const auto j = static_cast<std::size_t>(static_cast<int>(slot.field) -
                                                static_cast<int>(Field::Species3));
        // Only a copy that disagrees is recorded. If the field reads 4 and the party copy 7, the
        // entry becomes 7; if both read 4, it is left unset.
        if (party != ValueOf(read.values, slot.field))
            read.rivalPartySpecies[j] = party;
    }
    return read;
}

std::vector<ByteWrite> PlanWritesFrom(RomFile& file, const FamilyMap& map, const Bases& bases,
                                      const StarterValues& values, bool giftCode) {
    CheckPlaces(file.path(), map, bases);
    std::vector<ByteWrite> writes;
    writes.reserve(40);
    // Runs before the record search, so a value without a byte form throws before anything is read
    // for this plan. The map's order is also the order of the writes.
    for (const Slot& slot : map.inWriteOrder) {
        if (!giftCode && (slot.field == Field::StarterLevel || slot.field == Field::HeldItem))
            continue;
        AppendWrites(file.path(), slot, bases, ValueOf(values, slot.field), writes);
    }
    // A rival's item takes effect only when its trainer record says the party carries
    // items; an entry without an item leaves its record as it is.
    const std::array<bool, 3> withItem{values.rivalItem[0] != 0, values.rivalItem[1] != 0,
                                       values.rivalItem[2] != 0};
    if (withItem[0] || withItem[1] || withItem[2]) {
        // Only the records of entries with an item are asked for. One that cannot be found is
        // skipped without an error, and its item bytes are written all the same.
        for (const auto& record : FindRivalRecordsIn(file, map, bases, withItem))
            if (record)
                writes.push_back({*record, kPartyFlagHeldItem});
    }
    return writes;
}

} // namespace detail

StarterValues ReadStarters(const std::filesystem::path& path, Family family, const Bases& bases) {
    const FamilyMap& map = detail::MapForFamily(family);
    // Checked before opening, so bases that give a bad position are reported even when the file
    // does not exist.
    detail::CheckPlaces(path, map, bases);
    detail::OpenedRom opened(detail::SystemFileOps(), path, false);
    const StarterRead read = detail::ReadStartersFrom(opened.file(), map, bases, false);
    opened.file().Close();
    return read.values;
}

// The span is a view of the map's own list, not a copy.
std::span<const Field> ReadOrder(Family family) {
    return detail::MapForFamily(family).readOrder;
}

std::vector<ByteWrite> PlanStarterWrites(const std::filesystem::path& path, Family family,
                                         const Bases& bases, const StarterValues& values) {
    const FamilyMap& map = detail::MapForFamily(family);
    detail::CheckPlaces(path, map, bases);
    EncodeValues(path, map, bases, values); // refuses before the file is opened
    if (values.rivalItem == std::array<int, 3>{0, 0, 0}) {
        // No trainer record to look for: the file is not read.
        std::vector<ByteWrite> writes;
        // Gives the same list PlanWritesFrom would build with the gift code included and no rival
        // items, but without needing a file.
        for (const Slot& slot : map.inWriteOrder)
            AppendWrites(path, slot, bases, ValueOf(values, slot.field), writes);
        return writes;
    }
    detail::OpenedRom opened(detail::SystemFileOps(), path, false);
    // The gift code is passed as known, so the starter's level and held item are planned without
    // looking at the opcodes.
    auto writes = detail::PlanWritesFrom(opened.file(), map, bases, values, true);
    opened.file().Close();
    return writes;
}

void WriteStarters(const std::filesystem::path& path, Family family, const Bases& bases,
                   const StarterValues& values) {
    detail::WriteStartersWith(detail::SystemFileOps(), path, family, bases, values);
}

std::vector<std::uint8_t> ReadBytesAt(const std::filesystem::path& path,
                                      const std::vector<std::uint64_t>& offsets) {
    // The file is opened even for an empty list of offsets, so a path that cannot be opened still
    // throws.
    detail::OpenedRom opened(detail::SystemFileOps(), path, false);
    std::vector<std::uint8_t> bytes = detail::ReadInRuns(opened.file(), offsets);
    opened.file().Close();
    return bytes;
}

// ---- The text interface ----

std::optional<StarterValues> ReadStarters(const std::filesystem::path& path,
                                          std::string_view family,
                                          std::string_view starterOffset,
                                          std::string_view rivalOffset,
                                          std::string_view giftCodeOffset) {
    const std::optional<Family> typed = detail::FamilyOfText(family);
    if (!typed) {
        // Refuses a missing or unreadable file all the same.
        detail::OpenedRom opened(detail::SystemFileOps(), path, false);
        opened.file().Close();
        return std::nullopt;
    }
    // ParseBases runs as an argument, so a malformed base is refused before the typed overload
    // opens the file.
    return ReadStarters(path, *typed,
                        detail::ParseBases(path, *typed, starterOffset, rivalOffset, giftCodeOffset));
}

std::span<const Field> ReadOrder(std::string_view family) {
    const std::optional<Family> typed = detail::FamilyOfText(family);
    return typed ? ReadOrder(*typed) : std::span<const Field>();
}

std::vector<ByteWrite> PlanStarterWrites(const std::filesystem::path& path,
                                         std::string_view family,
                                         std::string_view starterOffset,
                                         std::string_view rivalOffset,
                                         std::string_view giftCodeOffset,
                                         const StarterValues& values) {
    // An unknown family returns here without parsing the bases or opening the file, so unlike
    // ReadStarters this reports no missing file.
    const std::optional<Family> typed = detail::FamilyOfText(family);
    if (!typed)
        return {};
    return PlanStarterWrites(
        path, *typed,
        detail::ParseBases(path, *typed, starterOffset, rivalOffset, giftCodeOffset), values);
}

void WriteStarters(const std::filesystem::path& path, std::string_view family,
                   std::string_view starterOffset, std::string_view rivalOffset,
                   std::string_view giftCodeOffset, const StarterValues& values) {
    detail::WriteStartersWith(detail::SystemFileOps(), path, family, starterOffset, rivalOffset,
                              giftCodeOffset, values);
}

namespace detail {

// Plans the values' bytes alone, the starter's level and held item included, without the flags in
// the trainer records. The path serves only to name the file in an error.
std::vector<ByteWrite> PlanValueWrites(const std::filesystem::path& path, const FamilyMap& map,
                                       const Bases& bases, const StarterValues& values) {
    std::vector<ByteWrite> writes;
    writes.reserve(40);
    for (const Slot& slot : map.inWriteOrder)
        AppendWrites(path, slot, bases, ValueOf(values, slot.field), writes);
    return writes;
}

void WriteStartersWith(FileOps& ops, const std::filesystem::path& path, Family family,
                       const Bases& bases, const StarterValues& values) {
    // Every value is encoded before the file is touched: a refusal changes nothing.
    const FamilyMap& map = MapForFamily(family);
    CheckPlaces(path, map, bases);
    // PlanWritesFrom encodes the values again below, but by then the file is open for writing and
    // its read-only mark cleared. This first pass makes a refusal come before that.
    EncodeValues(path, map, bases, values);
    OpenedRom opened(ops, path, true);
    // The whole plan exists before ApplyWrites starts, so the record search sees the file as it
    // was before the save.
    ApplyWrites(opened.file(), PlanWritesFrom(opened.file(), map, bases, values, true));
    // The file is closed unchecked: what was written is synced, so a failing close
    // cannot undo it.
}

void WriteStartersWith(FileOps& ops, const std::filesystem::path& path,
                       std::string_view family, std::string_view starterOffset,
                       std::string_view rivalOffset, std::string_view giftCodeOffset,
                       const StarterValues& values) {
    const std::optional<Family> typed = FamilyOfText(family);
    if (!typed) { // writes nothing, yet opens for writing (clearing read-only) as every save does
        OpenedRom opened(ops, path, true);
        return;
    }
    // For a known family the bases are parsed before the typed overload opens anything, so
    // malformed text leaves the file and its read-only mark alone.
    WriteStartersWith(ops, path, *typed,
                      ParseBases(path, *typed, starterOffset, rivalOffset, giftCodeOffset),
                      values);
}

} // namespace detail

} // namespace kestrel
