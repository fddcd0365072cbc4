#pragma once

#include <cstdint>
#include <filesystem>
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
