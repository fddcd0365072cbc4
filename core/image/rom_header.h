#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kestrel {

// The three cartridge header fields that identify a build. Title and code are the raw
// header bytes, one char per byte (Latin-1), with NULs and blanks kept.
struct RomHeader {
    std::string title;   // 12 bytes at 0xA0
    std::string code;    // 4 bytes at 0xAC: game prefix and language letter
    std::string version; // byte at 0xBC as decimal text, "0".."255"

    friend bool operator==(const RomHeader&, const RomHeader&) = default;
};

inline constexpr std::uint64_t kHeaderTitleOffset = 0xA0;
inline constexpr std::uint64_t kHeaderCodeOffset = 0xAC;
inline constexpr std::uint64_t kHeaderVersionOffset = 0xBC;

// Title, code and version lie in one run of 29 bytes from 0xA0: one read serves all three.
inline constexpr std::uint64_t kHeaderRunOffset = kHeaderTitleOffset;
inline constexpr std::size_t kHeaderRunLength = kHeaderVersionOffset - kHeaderTitleOffset + 1;
// The smallest file that has a header.
inline constexpr std::uint64_t kHeaderEnd = kHeaderRunOffset + kHeaderRunLength;

// The header from the bytes of its run. Never throws.
RomHeader HeaderFromRun(std::span<const std::uint8_t, kHeaderRunLength> run);

} // namespace kestrel
