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
    // Whether the complement byte at 0xBD matches the bytes before it, as in every Game
    // Boy Advance cartridge header. Only tells a refused file's message apart: it
    // decides no identification, and two headers of the same build are equal either way.
    bool complementMatches = false;

    friend bool operator==(const RomHeader& a, const RomHeader& b) {
        return a.title == b.title && a.code == b.code && a.version == b.version;
    }
};

inline constexpr std::uint64_t kHeaderTitleOffset = 0xA0;
inline constexpr std::uint64_t kHeaderCodeOffset = 0xAC;
inline constexpr std::uint64_t kHeaderVersionOffset = 0xBC;
inline constexpr std::uint64_t kHeaderComplementOffset = 0xBD;

// The complement byte of a cartridge header whose bytes from 0xA0 to 0xBC are `bytes`
// (29 of them): the bytes 0xA0..0xBD and 0x19 then sum to 0 modulo 256. Pure.
std::uint8_t HeaderComplement(std::span<const std::uint8_t, 29> bytes);
// Whether `fromTitle`, the file's bytes from 0xA0 on, holds a complement byte at 0xBD
// that matches; false when it ends before 0xBD. Pure.
bool ComplementMatches(std::span<const std::uint8_t> fromTitle);

// Title, code and version lie in one run of 29 bytes from 0xA0, the complement byte right
// after it.
inline constexpr std::uint64_t kHeaderRunOffset = kHeaderTitleOffset;
inline constexpr std::size_t kHeaderRunLength = kHeaderVersionOffset - kHeaderTitleOffset + 1;

// The header from the file's bytes from 0xA0 on: at least the 29 up to the version, and
// the complement byte at 0xBD where the file has one. Pure.
RomHeader HeaderFromBytes(std::span<const std::uint8_t> fromTitle);

} // namespace kestrel
