#pragma once

#include <cstdint>

namespace kestrel {

// Species and items are selection indices into the name lists. Items equal the game's
// number; species 256 and above stand for the game's number + 1 (the game's 256 has
// no entry), so only the high byte's being zero or not matters on reading.

// Index from a stored 16-bit value. Never throws; the result may lie outside the lists.
int DecodeIndex(std::uint8_t high, std::uint8_t low, bool isItem);

struct IndexBytes {
    std::uint8_t low;
    std::uint8_t high;
};

// For an index with a byte form (HasIndexByteForm); the planner refuses any other
// before it encodes.
IndexBytes EncodeIndex(int index, bool isItem);

// The RSE starter's gift item is two immediates of the game's code: a move byte M and
// an add byte D (the item is M when D is 0, else 255 + D; M is then ignored).
int DecodeGiftItem(std::uint8_t m, std::uint8_t d);

struct GiftItemBytes {
    std::uint8_t m;
    std::uint8_t d;
};

// For an index of 0 to kMaxGiftItemByteForm.
GiftItemBytes EncodeGiftItem(int index);

inline constexpr int kMaxSpeciesByteForm = 510;
inline constexpr int kMaxItemByteForm = 511;
inline constexpr int kMaxGiftItemByteForm = 510;
inline constexpr int kMaxLevelByteForm = 255;

// The one check of the limits above: below 0, or above 510 (species) or 511 (items),
// an index has no byte form.
constexpr bool HasIndexByteForm(int index, bool isItem) {
    return index >= 0 && index <= (isItem ? kMaxItemByteForm : kMaxSpeciesByteForm);
}
// The byte written at C+5 on every RSE save: with D it forms "add r2, #D".
inline constexpr std::uint8_t kGiftAddOpcode = 50;
// The instruction bytes around the operands at C on every retail RSE build (05 21 00 22
// 00 23): the level and the item are read and written only while they are there, with
// C+5 either the retail 0x23 or the 50 a save writes.
inline constexpr std::uint8_t kGiftLevelOpcode = 0x21;     // at C+1
inline constexpr std::uint8_t kGiftItemOpcode = 0x22;      // at C+3
inline constexpr std::uint8_t kGiftAddRetailOpcode = 0x23; // at C+5

} // namespace kestrel
