#include "image/rom_header.h"

#include "file/rom_file.h"

#include <array>

namespace kestrel {

RomHeader detail::HeaderFrom(RomFile& file) {
    // Title, code and version lie in one run of 29 bytes: one read serves all three.
    std::array<std::uint8_t, kHeaderVersionOffset - kHeaderTitleOffset + 1> run{};
    file.Read(kHeaderTitleOffset, run);

    const auto text = [&](std::uint64_t offset, std::size_t length) {
        const auto* first = run.data() + (offset - kHeaderTitleOffset);
        return std::string(first, first + length);
    };
    return RomHeader{text(kHeaderTitleOffset, 12), text(kHeaderCodeOffset, 4),
                     std::to_string(run.back())};
}

} // namespace kestrel
