/*
 * Turns selection indices into stored byte pairs and back by arithmetic alone, leaving range
 * checks to callers.
 */
#include "values/encoding.h"

namespace kestrel {

int DecodeIndex(std::uint8_t high, std::uint8_t low, bool isItem) {
    if (high == 0)
        return low;
    return low + 255 + (isItem ? 1 : 0);
}

IndexBytes EncodeIndex(int index, bool isItem) {
    if (index <= 255)
        return {static_cast<std::uint8_t>(index), 0};
    // Index 256 becomes low 1 for a species and low 0 for an item, both with high 1.
    return {static_cast<std::uint8_t>(index - (isItem ? 256 : 255)), 1};
}

int DecodeGiftItem(std::uint8_t m, std::uint8_t d) {
    return d != 0 ? d + 255 : m;
}

GiftItemBytes EncodeGiftItem(int index) {
    if (index <= 255)
        return {static_cast<std::uint8_t>(index), 0};
    return {255, static_cast<std::uint8_t>(index - 255)};
}

} // namespace kestrel
