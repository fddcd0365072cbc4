#pragma once

#include <cstdint>
#include <filesystem>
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

// Reads the header of an existing file (never creates one) and closes it again; a save
// of it that was cut short is undone first. Throws RomError: NotFound, NoPermission,
// NotRegularFile, Busy, TooShort (under 189 bytes), ReadFailed.
RomHeader ReadRomHeader(const std::filesystem::path& path);

namespace detail {
class RomFile;
// The header through a file that is already open.
RomHeader HeaderFrom(RomFile& file);
} // namespace detail

} // namespace kestrel
