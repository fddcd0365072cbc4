#pragma once

// The file side of making a patch: reading the source (and the edited file) in pieces
// through the core's file layer, and writing the patch so that a failure leaves no
// half-written patch behind and nothing but the patch ever changes. A file that cannot
// be read throws RomError as the core does (a directory, FIFO or device is "not a
// regular file", refused without waiting on it).
#include "file/rom_access.h"
#include "file_error.h"
#include "patch_formats.h"
#include "values/starter_values.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kestrel::patch {

// A file that changed while it was read; what() names it.
class InputChanged : public RomError {
  public:
    explicit InputChanged(const std::string& what)
        : RomError(Kind::ChangedWhileRead, {}, what, what, std::nullopt) {}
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

// The file open in `source` with `runs` laid over it, read through that handle: its
// size and both CRC32s. Throws PatchRefused when a run reaches past the end, RomError.
PatchInput ScanWithRuns(RomAccess& source, std::vector<ChangeRun> runs);

// Two files of the same size compared byte by byte. Throws PatchRefused when the sizes
// differ, InputChanged.
PatchInput Compare(const std::filesystem::path& original, const std::filesystem::path& edited);

// The patch in the chosen format; the one byte IPS may need from outside the runs is read
// from `source`. Throws PatchRefused (naming `source`) when IPS cannot reach a change.
std::vector<std::uint8_t> MakePatch(PatchFormat format, const PatchInput& input,
                                    const std::filesystem::path& source);

// The patch of an edit, for the window and kestrel-cli alike: `changes` (ChangesOf what a
// save through `rom` would write) laid over the file `rom` holds open, every byte of it
// read through that handle, so that the patch is made of the file that was planned. Only
// BPS reads the whole file, for its CRC32s. Throws PatchRefused (naming the ROM) when IPS
// cannot reach a change, RomError.
struct EditPatch {
    std::vector<std::uint8_t> bytes;
    std::size_t changed = 0; // the bytes it changes
};
EditPatch MakeEditPatch(RomAccess& rom, std::span<const ByteChange> changes, PatchFormat format);

// Writes `bytes` to a new file beside `path`, created exclusively under a name no file
// had (never through a link someone placed there), synced, then renamed over `path`.
// A link at `path` is replaced, not followed; anything at `path` that is neither a
// regular file nor a link (a directory, FIFO, device) is refused and left alone.
// Throws FileError.
void WritePatchFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace kestrel::patch
