/*
 * Copies an open ROM to a new file in pieces of at most 1 MiB, laying the sorted writes over each
 * piece before it goes out. The checks on the target and on the write offsets come before the new
 * file is created. Zero blocks are skipped, and the final size is set just before the commit.
 */
#include "rom_copy.h"

#include "new_file.h"
#include "path_text.h"
#include "values/rom_error.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kestrel::patch {

namespace fs = std::filesystem;

namespace {

// A whole number of blocks, so blocks line up with file offsets in every piece.
constexpr std::size_t kPiece = std::size_t{1} << 20;
constexpr std::size_t kBlock = 4096; // the allocation unit of common file systems

bool AllZero(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

} // namespace

void CopyWithWrites(RomAccess& source, const fs::path& target, std::span<const ByteWrite> writes) {
    std::error_code ec;
    // With an error code the call does not throw; a target that does not exist yet yields false
    // and the copy goes on.
    if (fs::equivalent(source.path(), target, ec))
        throw FileError(FileError::Kind::IsInput, target,
                        PathText(target) + ": is the ROM itself; a copy goes to another file", "");

    const std::uint64_t size = source.Size();
    std::vector<ByteWrite> sorted(writes.begin(), writes.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ByteWrite& l, const ByteWrite& r) { return l.offset < r.offset; });
    // After sorting, the last write has the highest offset. An empty file refuses any write, as
    // even offset 0 is not below its size.
    if (!sorted.empty() && sorted.back().offset >= size)
        throw RomError(RomError::Kind::TooShort, source.path(),
                       "needs byte " + std::to_string(sorted.back().offset) + ", file has " +
                           std::to_string(size) + " bytes");

    NewFile copy(target, "copy");
    std::vector<std::uint8_t> piece(
        static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, size)));
    auto next = sorted.begin();
    for (std::uint64_t at = 0; at < size;) {
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, size - at));
        const std::span<std::uint8_t> bytes(piece.data(), length);
        source.ReadAt(at, bytes);
        // In order, so that of two writes to one byte the later one stays.
        for (; next != sorted.end() && next->offset < at + length; ++next)
            bytes[static_cast<std::size_t>(next->offset - at)] = next->value;
        // Runs of blocks that hold data go out in one write each; zero blocks are skipped.
        std::size_t start = 0;
        // In a piece of three blocks with data only in the middle one, start moves to 4096, end to
        // 8192, and one write of 4096 bytes goes out.
        while (start < length) {
            while (start < length &&
                   AllZero(bytes.subspan(start, std::min(kBlock, length - start))))
                start += kBlock;
            std::size_t end = start;
            while (end < length && !AllZero(bytes.subspan(end, std::min(kBlock, length - end))))
                end += kBlock;
            // Steps of a whole block can pass the end of a short last piece: 5000 zero bytes take
            // start to 8192, and this brings end back to 5000, so nothing is written.
            end = std::min(end, length);
            if (end > start)
                copy.WriteAt(at + start, bytes.subspan(start, end - start));
            start = end;
        }
        at += length;
    }
    // Zero blocks at the end were never written, so the length has to be set explicitly.
    copy.Resize(size);
    copy.Commit();
}

} // namespace kestrel::patch
