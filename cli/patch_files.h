#pragma once

// The file side of making a patch: reading the source (and the edited file) in pieces
// through the core's file layer, and writing the patch so that a failure leaves no
// half-written patch behind and nothing but the patch ever changes. A file that cannot
// be read throws RomError as the core does (a directory, FIFO or device is "not a
// regular file", refused without waiting on it); other failures throw Failure with exit
// code 3 and a message naming the file.
#include "cli/patch_formats.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <vector>

namespace kestrel::cli {

struct PatchInput {
    std::uint64_t size = 0;
    std::vector<ChangeRun> runs;
    std::uint32_t sourceCrc = 0;
    std::uint32_t targetCrc = 0;
};

// The source file with `runs` laid over it: its size and both CRC32s.
PatchInput ScanWithRuns(const std::filesystem::path& source, std::vector<ChangeRun> runs);

// Two files of the same size compared byte by byte. Throws Failure with exit code 2 when
// the sizes differ.
PatchInput Compare(const std::filesystem::path& original, const std::filesystem::path& edited);

// The patch in the chosen format; the one byte IPS may need from outside the runs is read
// from `source`. Throws Failure (exit code 2) when IPS cannot reach a change.
std::vector<std::uint8_t> MakePatch(PatchFormat format, const PatchInput& input,
                                    const std::filesystem::path& source);

// Refuses (exit code 1) a patch name that is one of the inputs, under any name or link.
void RefuseOverwritingInput(const std::filesystem::path& patch,
                            std::initializer_list<std::filesystem::path> inputs);

// Writes `bytes` to a new file beside `path`, created exclusively under a name no file
// had (never through a link someone placed there), synced, then renamed over `path`.
// A link at `path` is replaced, not followed; anything at `path` that is neither a
// regular file nor a link (a directory, FIFO, device) is refused and left alone.
void WritePatchFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace kestrel::cli
