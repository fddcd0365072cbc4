#include "image/rom_header.h"

#include "file/rom_file.h"

#include <array>

namespace kestrel {

std::uint8_t HeaderComplement(std::span<const std::uint8_t, 29> bytes) {
    unsigned sum = 0x19;
    for (const std::uint8_t byte : bytes)
        sum += byte;
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

bool ComplementMatches(std::span<const std::uint8_t> fromTitle) {
    constexpr std::size_t kComplement = kHeaderComplementOffset - kHeaderTitleOffset;
    if (fromTitle.size() <= kComplement)
        return false;
    return HeaderComplement(fromTitle.first<kComplement>()) == fromTitle[kComplement];
}

RomHeader detail::HeaderFrom(RomFile& file) {
    // Title, code, version and complement lie in one run of 30 bytes: one read serves
    // all four. A file that ends after the version byte has no complement.
    std::array<std::uint8_t, kHeaderComplementOffset - kHeaderTitleOffset + 1> run{};
    const std::span<std::uint8_t> read =
        file.size() > kHeaderComplementOffset ? std::span<std::uint8_t>(run)
                                              : std::span<std::uint8_t>(run).first(run.size() - 1);
    file.Read(kHeaderTitleOffset, read);

    const auto text = [&](std::uint64_t offset, std::size_t length) {
        const auto* first = run.data() + (offset - kHeaderTitleOffset);
        return std::string(first, first + length);
    };
    return RomHeader{text(kHeaderTitleOffset, 12), text(kHeaderCodeOffset, 4),
                     std::to_string(run[kHeaderVersionOffset - kHeaderTitleOffset]),
                     ComplementMatches(read)};
}

} // namespace kestrel
