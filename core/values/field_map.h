#pragma once

// Where each value lives, for both families, as data. A slot is one place of one value;
// a value with two places (an FRLG rival species) has two slots. Slots are listed in
// the order they are written; the read order is listed beside them.
#include "image/family.h"
#include "values/starter_values.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

namespace kestrel::detail {

enum class Encoding {
    Species,  // 16-bit, low byte at +0, high at +1
    Item,     // 16-bit, low byte at +0, high at +1
    Level,    // one byte at +0
    GiftItem, // RSE only: M at +2, D at +4, and the fixed add opcode at +5
};

enum class Base { A, B, C };

struct Slot {
    Field field;
    Encoding encoding;
    Base base;
    int offset; // from the base; may be negative (the rival's third entry lies before B)
    bool readHere;
};

using F = Field;
using E = Encoding;

// The rival's entries are level at L, species at L+2, item at L+4; in RSE 56 bytes
// apart in the file order third, first, second frame (L = B-3, B+53, B+109).
inline constexpr std::array<Slot, 14> kRseSlots{{
    {F::Species0, E::Species, Base::A, 0, true},
    {F::Species1, E::Species, Base::A, 2, true},
    {F::Species2, E::Species, Base::A, 4, true},
    {F::StarterLevel, E::Level, Base::C, 0, true},
    {F::HeldItem, E::GiftItem, Base::C, 0, true},
    {F::Species3, E::Species, Base::B, 55, true},
    {F::RivalLevel0, E::Level, Base::B, 53, true},
    {F::RivalItem0, E::Item, Base::B, 57, true},
    {F::Species4, E::Species, Base::B, 111, true},
    {F::RivalLevel1, E::Level, Base::B, 109, true},
    {F::RivalItem1, E::Item, Base::B, 113, true},
    {F::Species5, E::Species, Base::B, -1, true},
    {F::RivalLevel2, E::Level, Base::B, -3, true},
    {F::RivalItem2, E::Item, Base::B, 1, true},
}};

inline constexpr std::array<Field, 14> kRseReadOrder{
    F::Species0,   F::Species1,    F::Species2,    F::Species3,   F::StarterLevel,
    F::HeldItem,   F::RivalLevel0, F::RivalItem0,  F::Species4,   F::RivalLevel1,
    F::RivalItem1, F::Species5,    F::RivalLevel2, F::RivalItem2,
};

// In FRLG the rival's species is read 5 bytes after each starter species and written
// there and into the rival's entry at B; the entries lie 8 bytes apart in the file
// order third, second, first frame (L = B-2, B+6, B+14).
inline constexpr std::array<Slot, 17> kFrlgSlots{{
    {F::Species0, E::Species, Base::A, 0, true},
    {F::Species1, E::Species, Base::A, 461, true},
    {F::Species2, E::Species, Base::A, 515, true},
    {F::StarterLevel, E::Level, Base::A, 217, true},
    {F::HeldItem, E::Item, Base::A, 218, true},
    {F::Species3, E::Species, Base::A, 5, true},
    {F::Species3, E::Species, Base::B, 16, false},
    {F::RivalLevel0, E::Level, Base::B, 14, true},
    {F::RivalItem0, E::Item, Base::B, 18, true},
    {F::Species4, E::Species, Base::A, 466, true},
    {F::Species4, E::Species, Base::B, 8, false},
    {F::RivalLevel1, E::Level, Base::B, 6, true},
    {F::RivalItem1, E::Item, Base::B, 10, true},
    {F::Species5, E::Species, Base::A, 520, true},
    {F::Species5, E::Species, Base::B, 0, false},
    {F::RivalLevel2, E::Level, Base::B, -2, true},
    {F::RivalItem2, E::Item, Base::B, 2, true},
}};

inline constexpr std::array<Field, 14> kFrlgReadOrder{
    F::Species0,   F::Species1,    F::Species2,    F::StarterLevel, F::HeldItem,
    F::Species3,   F::RivalLevel0, F::RivalItem0,  F::Species4,     F::RivalLevel1,
    F::RivalItem1, F::Species5,    F::RivalLevel2, F::RivalItem2,
};

struct FamilyMap {
    std::span<const Slot> inWriteOrder;
    std::span<const Field> readOrder;
};

const FamilyMap& MapForFamily(Family family);

// Where a slot's bytes lie from its place, by encoding: the one table every read, plan,
// bound and journal position is derived from. `value` lists the bytes the value is
// decoded from, in the order the decoder takes them; `written` those a save writes;
// `fixed` the instructions around the RSE gift item's operands that must be there for
// the level and the item to be read or written.
struct SlotBytes {
    Encoding encoding;
    std::span<const std::uint8_t> value;
    std::span<const std::uint8_t> written;
    std::span<const std::uint8_t> fixed;
};
inline constexpr std::array<std::uint8_t, 2> kIndexBytes{0, 1};
inline constexpr std::array<std::uint8_t, 1> kLevelBytes{0};
inline constexpr std::array<std::uint8_t, 2> kGiftOperandBytes{2, 4};
inline constexpr std::array<std::uint8_t, 3> kGiftWrittenBytes{2, 4, 5};
inline constexpr std::array<std::uint8_t, 3> kGiftFixedBytes{1, 3, 5};
inline constexpr std::array<SlotBytes, 4> kSlotBytes{{
    {E::Species, kIndexBytes, kIndexBytes, {}},
    {E::Item, kIndexBytes, kIndexBytes, {}},
    {E::Level, kLevelBytes, kLevelBytes, {}},
    {E::GiftItem, kGiftOperandBytes, kGiftWrittenBytes, kGiftFixedBytes},
}};
const SlotBytes& BytesOf(Encoding encoding);

// Throws RomError BadOffset (naming `path`) when a byte of some slot would lie before
// the start of the file or beyond the largest file offset; Place is exact afterwards.
void CheckPlaces(const std::filesystem::path& path, const FamilyMap& map, const Bases& bases);
// The file offset of a slot's first byte, for bases that passed CheckPlaces.
std::uint64_t Place(const Slot& slot, const Bases& bases);
// The slot a field is read from.
const Slot& ReadSlot(const FamilyMap& map, Field field);
// The last byte any slot of the map touches.
std::uint64_t HighestPosition(const FamilyMap& map, const Bases& bases);

} // namespace kestrel::detail

namespace kestrel {

// The fields in the order they are read for the family, so that a caller can show them
// in that order too.
std::span<const Field> ReadOrder(Family family);

} // namespace kestrel
