#pragma once

// The file side of making a patch: reading the source (and the edited file) in pieces,
// and writing the patch so that a failure leaves no half-written patch behind.
// Every failure throws Failure with exit code 3 and a message naming the file.
#include "cli/patch_formats.h"

#include <cstdint>
#include <filesystem>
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

// Writes `bytes` to a temporary file beside `path` and renames it over `path`.
void WriteWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace kestrel::cli
