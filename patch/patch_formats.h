#pragma once

// IPS and BPS patches of a file whose size does not change, built from the runs of bytes
// that differ. Pure: the callers read the files and write the patch.
#include "values/rom_error.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrel::patch {

// Bytes of the target that differ from the source, starting at `offset`.
struct ChangeRun {
    std::uint64_t offset = 0;
    std::vector<std::uint8_t> bytes;
};

struct ByteChange {
    std::uint64_t offset;
    std::uint8_t before;
    std::uint8_t after;
};

// Runs of the changes that alter a byte, sorted by offset, adjacent bytes in one run.
// `changes` must hold each offset once.
std::vector<ChangeRun> RunsOf(std::vector<ByteChange> changes);

enum class PatchFormat { Ips, Bps };

// From the file's extension, ".ips" or ".bps" in any case; nothing for any other.
std::optional<PatchFormat> PatchFormatOf(const std::filesystem::path& out);

inline constexpr std::uint64_t kIpsOffsetLimit = std::uint64_t{1} << 24; // 3-byte offsets
inline constexpr std::uint64_t kIpsEofOffset = 0x454F46; // reads as the "EOF" marker
inline constexpr std::size_t kIpsMaxRecord = 0xFFFF;

// A patch that cannot be made: a change IPS cannot carry (an offset of 16 MiB or more),
// files of different sizes, a change past the end of its file. `what` is the message.
class PatchRefused : public RomError {
  public:
    explicit PatchRefused(const std::string& what)
        : RomError(Kind::PatchRefused, {}, what, what, std::nullopt) {}
};

// "PATCH", one record (3-byte big-endian offset, 2-byte big-endian length, bytes) per
// run or piece of a long run, "EOF". A record that would start at 0x454F46 starts one
// byte earlier, carrying `unchangedByte(0x454F45)` when that byte lies outside the runs.
// Throws PatchRefused for a change at 16 MiB or beyond.
std::vector<std::uint8_t> MakeIps(const std::vector<ChangeRun>& runs,
                                  const std::function<std::uint8_t(std::uint64_t)>& unchangedByte);

// "BPS1", source and target size (both `size`), metadata size 0, then SourceRead for each
// unchanged stretch and TargetRead for each run, then the CRC32s of source, target and of
// the patch itself, little-endian.
std::vector<std::uint8_t> MakeBps(std::uint64_t size, const std::vector<ChangeRun>& runs,
                                  std::uint32_t sourceCrc, std::uint32_t targetCrc);

// The number as BPS writes it: seven bits a byte, the last byte flagged with 0x80, each
// continuation one less, so that every number has exactly one form.
void AppendBpsNumber(std::vector<std::uint8_t>& out, std::uint64_t value);

} // namespace kestrel::patch
