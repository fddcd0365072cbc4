#pragma once

// The file side of making a patch: reading the source (and the edited file) in pieces
// through the core's file layer, and writing the patch so that a failure leaves no
// half-written patch behind and nothing but the patch ever changes. A file that cannot
// be read throws RomError as the core does (a directory, FIFO or device is "not a
// regular file", refused without waiting on it).
#include "file_error.h"
#include "patch_formats.h"
#include "file/starter_io.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace kestrel::patch {

// A file that changed while it was read; what() names it.
class InputChanged : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PatchInput {
    std::uint64_t size = 0;
    std::vector<ChangeRun> runs;
    std::uint32_t sourceCrc = 0;
    std::uint32_t targetCrc = 0;
};

// What writing `writes` into a file would change: each offset once, with its last value,
// and only where the file holds something else. `bytesAt` reads the file's bytes at the
// given offsets, in their order, through whatever handle the caller holds; what it throws
// passes through.
using BytesAt = std::function<std::vector<std::uint8_t>(const std::vector<std::uint64_t>&)>;
std::vector<ByteChange> ChangesOf(std::span<const ByteWrite> writes, const BytesAt& bytesAt);

// The number of bytes the runs change.
std::size_t ChangedBytes(const std::vector<ChangeRun>& runs);

// The source file with `runs` laid over it: its size and both CRC32s. Throws
// PatchRefused when a run reaches past the end, InputChanged.
PatchInput ScanWithRuns(const std::filesystem::path& source, std::vector<ChangeRun> runs);

// Two files of the same size compared byte by byte. Throws PatchRefused when the sizes
// differ, InputChanged.
PatchInput Compare(const std::filesystem::path& original, const std::filesystem::path& edited);

// The patch in the chosen format; the one byte IPS may need from outside the runs is read
// from `source`. Throws PatchRefused (naming `source`) when IPS cannot reach a change.
std::vector<std::uint8_t> MakePatch(PatchFormat format, const PatchInput& input,
                                    const std::filesystem::path& source);

// Writes `bytes` to a new file beside `path`, created exclusively under a name no file
// had (never through a link someone placed there), synced, then renamed over `path`.
// A link at `path` is replaced, not followed; anything at `path` that is neither a
// regular file nor a link (a directory, FIFO, device) is refused and left alone.
// Throws FileError.
void WritePatchFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace kestrel::patch
