/*
 * Translates between starter values and the file's bytes, in both directions, by walking the slots
 * of a family map. For a load, one function lists the positions to read and another decodes the
 * bytes found there; they share nothing but the order of the walk, so a change to one needs the
 * same change in the other. For a save, the values are encoded into a list of single-byte writes,
 * and a value that no byte can hold ends in a RomError before any list is returned.
 */
#include "values/starter_plan.h"

#include "values/encoding.h"
#include "values/rom_error.h"

#include <string>

namespace kestrel::detail {

namespace {

void AppendAt(std::uint64_t place, std::span<const std::uint8_t> bytes,
              std::vector<std::uint64_t>& out) {
    for (const std::uint8_t at : bytes)
        out.push_back(place + at);
}

// The value of one slot from its value bytes, in kSlotBytes' order.
int Decode(Encoding encoding, std::span<const std::uint8_t> bytes) {
    // An index has its second value byte handed over first, while the gift item's two go in as
    // they stand.
    switch (encoding) {
    case Encoding::Species:
        return DecodeIndex(bytes[1], bytes[0], false);
    case Encoding::Item:
        return DecodeIndex(bytes[1], bytes[0], true);
    case Encoding::Level:
        return bytes[0];
    case Encoding::GiftItem:
        return DecodeGiftItem(bytes[0], bytes[1]);
    }
    return 0;
}

// Whether the gift code's fixed bytes (C+1, C+3, C+5) hold its instructions; C+5 is the
// retail opcode or the one every save writes.
bool GiftCodeThere(std::span<const std::uint8_t> fixed) {
    // Needs three fixed bytes, so a slot without any must not get here.
    return fixed[0] == kGiftLevelOpcode && fixed[1] == kGiftItemOpcode &&
           (fixed[2] == kGiftAddRetailOpcode || fixed[2] == kGiftAddOpcode);
}

[[noreturn]] void NoByteForm(const std::filesystem::path& path, Field field,
                             const std::string& why) {
    // The field travels in the error as well as in the text, so a caller can point at it without
    // parsing the message.
    throw RomError(RomError::Kind::NoByteForm, path, std::string(FieldLabel(field)) + ": " + why,
                   field);
}

// The bytes a slot's value is written as, in the order of its written bytes; refuses a
// value without a byte form.
std::array<std::uint8_t, 3> Encode(const std::filesystem::path& path, const Slot& slot, int value) {
    // Also true for a level, whose branch uses neither this nor the word below.
    const bool isItem = slot.encoding != Encoding::Species;
    const std::string what = isItem ? "item " : "species ";
    switch (slot.encoding) {
    case Encoding::Species:
    case Encoding::Item: {
        // Tested ahead of the range so that -1, no selection, gets its own message.
        if (value < 0)
            NoByteForm(path, slot.field, isItem ? "no item selected" : "no species selected");
        if (!HasIndexByteForm(value, isItem))
            NoByteForm(path, slot.field,
                       what + std::to_string(value) + " has no byte form (0 to " +
                           std::to_string(isItem ? kMaxItemByteForm : kMaxSpeciesByteForm) + ")");
        const IndexBytes bytes = EncodeIndex(value, isItem);
        // The trailing 0 is padding: PlanValueWrites takes only as many bytes as the slot has
        // written positions.
        return {bytes.low, bytes.high, 0};
    }
    case Encoding::Level:
        if (value < 0 || value > kMaxLevelByteForm)
            NoByteForm(path, slot.field,
                       "level " + std::to_string(value) + " has no byte form (0 to 255)");
        return {static_cast<std::uint8_t>(value), 0, 0};
    case Encoding::GiftItem: {
        if (value < 0)
            NoByteForm(path, slot.field, "no item selected");
        // The item is the sum of two one-byte immediates, so the limit is 255 + 255 = 510.
        if (value > kMaxGiftItemByteForm)
            NoByteForm(path, slot.field,
                       what + std::to_string(value) + " has no byte form (0 to 510)");
        const GiftItemBytes bytes = EncodeGiftItem(value);
        // The opcode goes out with every gift item, even 0, since the second immediate counts only
        // when it is added.
        return {bytes.m, bytes.d, kGiftAddOpcode};
    }
    }
    return {};
}

} // namespace

// The order of the result is a contract with DecodeRead: first the values in read order, then,
// with guards, each slot's fixed bytes followed by its value bytes if the first pass did not read
// that slot.
std::vector<std::uint64_t> ReadOffsets(const FamilyMap& map, const Bases& bases, bool guards) {
    std::vector<std::uint64_t> offsets;
    offsets.reserve(40);
    for (const Field field : map.readOrder) {
        const Slot& slot = ReadSlot(map, field);
        AppendAt(Place(slot, bases), BytesOf(slot.encoding).value, offsets);
    }
    if (!guards)
        return offsets;
    for (const Slot& slot : map.inWriteOrder) {
        AppendAt(Place(slot, bases), BytesOf(slot.encoding).fixed, offsets);
        if (!slot.readHere)
            AppendAt(Place(slot, bases), BytesOf(slot.encoding).value, offsets);
    }
    return offsets;
}

// Expects the bytes found at ReadOffsets' positions, in that order and with the same guards flag;
// a shorter span would be read past its end.
StarterRead DecodeRead(const FamilyMap& map, std::span<const std::uint8_t> bytes, bool guards) {
    StarterRead read;
    std::size_t next = 0;
    // Hands out the next bytes and moves on, so each call below must match one AppendAt in
    // ReadOffsets.
    const auto take = [&](std::span<const std::uint8_t> part) {
        const std::span<const std::uint8_t> taken = bytes.subspan(next, part.size());
        next += part.size();
        return taken;
    };
    for (const Field field : map.readOrder) {
        const Encoding encoding = ReadSlot(map, field).encoding;
        ValueOf(read.values, field) = Decode(encoding, take(BytesOf(encoding).value));
    }
    if (!guards)
        return read;
    for (const Slot& slot : map.inWriteOrder) {
        const SlotBytes& layout = BytesOf(slot.encoding);
        // One mismatch is enough to clear the flag, and no later slot sets it again.
        if (!layout.fixed.empty() && !GiftCodeThere(take(layout.fixed)))
            read.giftCodeKnown = false;
        if (slot.readHere)
            continue;
        const int party = Decode(slot.encoding, take(layout.value));
        // The frame is the distance from Species3: that field gives 0, one two enumerators further
        // gives 2. A slot not read here must therefore belong to one of these three fields.
        const auto frame = static_cast<std::size_t>(static_cast<int>(slot.field) -
                                                    static_cast<int>(Field::Species3));
        // Kept only where the party disagrees with the value already read; if several slots of one
        // field differ, the last in write order stays.
        if (party != ValueOf(read.values, slot.field))
            read.rivalPartySpecies[frame] = party;
    }
    // Under unknown instructions the level and item bytes mean nothing, so what was decoded from
    // them is dropped.
    if (!read.giftCodeKnown) {
        read.values.starterLevel = 0;
        read.values.heldItem = 0;
    }
    return read;
}

std::vector<ByteWrite> PlanValueWrites(const std::filesystem::path& path, const FamilyMap& map,
                                       const Bases& bases, const StarterValues& values,
                                       bool giftCode) {
    CheckPlaces(path, map, bases);
    std::vector<ByteWrite> writes;
    writes.reserve(40);
    for (const Slot& slot : map.inWriteOrder) {
        // Skipped before encoding, so with the gift code left out a level or item without a byte
        // form raises no error.
        if (!giftCode && (slot.field == Field::StarterLevel || slot.field == Field::HeldItem))
            continue;
        const std::array<std::uint8_t, 3> encoded = Encode(path, slot, ValueOf(values, slot.field));
        const std::span<const std::uint8_t> written = BytesOf(slot.encoding).written;
        // Positions and encoded bytes run in parallel, so a slot may have at most three written
        // positions.
        for (std::size_t i = 0; i < written.size(); ++i)
            writes.push_back({Place(slot, bases) + written[i], encoded[i]});
    }
    return writes;
}

// Any item but 0 asks for the flag: items 0, 44, 0 give false, true, false.
std::array<bool, 3> RecordsToFlag(const StarterValues& values) {
    return {values.rivalItem[0] != 0, values.rivalItem[1] != 0, values.rivalItem[2] != 0};
}

// Adds to what the set already holds and includes the gift code's positions, which PlanValueWrites
// can leave out.
void AddValuePositions(const FamilyMap& map, const Bases& bases, std::set<std::uint64_t>& out) {
    for (const Slot& slot : map.inWriteOrder)
        for (const std::uint8_t at : BytesOf(slot.encoding).written)
            out.insert(Place(slot, bases) + at);
}

} // namespace kestrel::detail

namespace kestrel {

std::vector<ByteWrite> PlanValueBytes(const std::filesystem::path& path, const AcceptedRom& rom,
                                      const StarterValues& values) {
    return detail::PlanValueWrites(path, detail::MapForFamily(rom.family), rom.bases, values);
}

} // namespace kestrel
