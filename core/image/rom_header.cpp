/*
 * Turns the bytes of a file from 0xA0 on into a RomHeader and checks its complement byte, with
 * every index counted from 0xA0.
 */
#include "image/rom_header.h"

namespace kestrel {

std::uint8_t HeaderComplement(std::span<const std::uint8_t, 29> bytes) {
    unsigned sum = 0x19;
    for (const std::uint8_t byte : bytes)
        sum += byte;
    // The cast drops bit 8, so a sum ending in 0x00 gives 0; 29 zero bytes give 0x100 - 0x19 =
    // 0xE7.
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

bool ComplementMatches(std::span<const std::uint8_t> fromTitle) {
    constexpr std::size_t kComplement = kHeaderComplementOffset - kHeaderTitleOffset;
    // The complement has index 0xBD - 0xA0 = 29, so 30 bytes are needed.
    if (fromTitle.size() <= kComplement)
        return false;
    return HeaderComplement(fromTitle.first<kComplement>()) == fromTitle[kComplement];
}

RomHeader HeaderFromBytes(std::span<const std::uint8_t> fromTitle) {
    const auto text = [&](std::uint64_t offset, std::size_t length) {
        const auto* first = fromTitle.data() + (offset - kHeaderTitleOffset);
        return std::string(first, first + length);
    };
    return RomHeader{text(kHeaderTitleOffset, 12), text(kHeaderCodeOffset, 4),
                     std::to_string(fromTitle[kHeaderVersionOffset - kHeaderTitleOffset]),
                     ComplementMatches(fromTitle)};
}

} // namespace kestrel
