#include "image/rom_header.h"

namespace kestrel {

RomHeader HeaderFromRun(std::span<const std::uint8_t, kHeaderRunLength> run) {
    const auto text = [&](std::uint64_t offset, std::size_t length) {
        const auto* first = run.data() + (offset - kHeaderRunOffset);
        return std::string(first, first + length);
    };
    return RomHeader{text(kHeaderTitleOffset, 12), text(kHeaderCodeOffset, 4),
                     std::to_string(run.back())};
}

} // namespace kestrel
