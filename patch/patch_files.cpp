/*
 * Gathers what a patch needs from the files, has its bytes built by MakeIps or MakeBps, and puts
 * the result on disk. Changes travel as runs sorted by offset: comparing two files or reducing
 * planned writes yields them, and a pass over the source adds the CRC32s that BPS stores. Inputs
 * are read in pieces of at most 1 MiB, so a run may span several pieces and is placed by its
 * absolute file offset.
 */
#include "patch_files.h"

#include "file/rom_file.h"
#include "image/crc32.h"
#include "new_file.h"
#include "path_text.h"

#include <algorithm>
#include <map>
#include <string>

namespace kestrel::patch {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 1 << 20;

// One input read front to back through the core's file layer, which opens only regular
// files and never waits on a FIFO.
class Reader {
  public:
    explicit Reader(const fs::path& path) : path_(path), ops_(detail::SystemFileOps()) {
        std::error_code ec;
        handle_ = ops_.Open(path, false, ec);
        if (handle_ < 0 || ec) {
            const RomError::Kind kind = detail::OpenErrorKind(ec, false);
            throw RomError(kind, path, kind == RomError::Kind::NotRegularFile ? "" : ec.message());
        }
        size_ = ops_.Size(handle_, ec);
        // The destructor does not run when a constructor throws, so the handle is closed here. The
        // close gets its own error code because ec still holds the message to report.
        if (ec) {
            std::error_code ignored;
            ops_.Close(handle_, ignored);
            throw RomError(RomError::Kind::ReadFailed, path, ec.message());
        }
    }
    ~Reader() {
        std::error_code ignored;
        ops_.Close(handle_, ignored);
    }
    // A copy would close the same handle a second time.
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    std::uint64_t size() const { return size_; }
    // Leaves done_ alone, so it does not disturb a sequence of Next calls.
    std::uint8_t ByteAt(std::uint64_t offset) {
        std::uint8_t byte = 0;
        std::error_code ec;
        if (ops_.ReadAt(handle_, offset, std::span(&byte, 1), ec) != 1 || ec)
            throw RomError(RomError::Kind::ReadFailed, path_,
                           ec ? ec.message() : "the file ends before the byte");
        return byte;
    }
    // The next piece, empty at the end; reading past the size it had is an error.
    std::span<const std::uint8_t> Next() {
        // The returned span points into this buffer, so its bytes last only until the next call on
        // the same reader.
        buffer_.resize(kChunk);
        std::error_code ec;
        const std::size_t got = ops_.ReadAt(handle_, done_, buffer_, ec);
        if (ec)
            throw RomError(RomError::Kind::ReadFailed, path_, ec.message());
        done_ += got;
        // Reading nothing before the size taken at opening means the file shrank; a total above
        // that size means it grew. Growth shows because the caller's last call reads at the old
        // end, where nothing should be left.
        if ((got == 0 && done_ != size_) || done_ > size_)
            throw InputChanged(PathText(path_) + ": the file changed while it was read");
        return {buffer_.data(), got};
    }

  private:
    fs::path path_;
    detail::FileOps& ops_;
    int handle_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t done_ = 0;
    std::vector<std::uint8_t> buffer_;
};

// The bytes of `run` that lie in the piece at `at`, written over it.
void LayOver(const ChangeRun& run, std::uint64_t at, std::span<std::uint8_t> piece) {
    // Clips the run to the piece; without an overlap the loop does nothing. For a piece of 100
    // bytes at 200, a run of 10 bytes at 295 writes its first 5 at indexes 95 to 99.
    const std::uint64_t from = std::max(run.offset, at);
    const std::uint64_t to =
        std::min<std::uint64_t>(run.offset + run.bytes.size(), at + piece.size());
    for (std::uint64_t o = from; o < to; ++o)
        piece[o - at] = run.bytes[o - run.offset];
}

} // namespace

PatchInput ScanWithRuns(RomAccess& source, std::vector<ChangeRun> runs) {
    PatchInput input;
    input.size = source.Size();
    input.runs = std::move(runs);
    // The runs must be sorted and must not overlap: then the last one reaches furthest, and
    // checking it covers them all.
    if (!input.runs.empty() &&
        input.runs.back().offset + input.runs.back().bytes.size() > input.size)
        throw PatchRefused(PathText(source.path()) +
                           ": the change reaches past the end of the file");
    std::vector<std::uint8_t> piece(
        static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, input.size)));
    std::size_t first = 0; // the first run that may still reach into a later piece
    for (std::uint64_t at = 0; at < input.size;) {
        const auto length =
            static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, input.size - at));
        const std::span<std::uint8_t> bytes(piece.data(), length);
        source.ReadAt(at, bytes);
        // Taken before the runs are laid over the piece, which changes it in place; the target's
        // CRC follows once they are in. Each CRC carries on from the value of the piece before.
        input.sourceCrc = Crc32(bytes, input.sourceCrc);
        const std::uint64_t end = at + length;
        // A run that crosses into this piece is kept: 10 bytes at 1048570 end at 1048580, past the
        // second piece's start at 1048576, so their last 4 are laid there.
        while (first < input.runs.size() &&
               input.runs[first].offset + input.runs[first].bytes.size() <= at)
            ++first;
        for (std::size_t r = first; r < input.runs.size() && input.runs[r].offset < end; ++r)
            LayOver(input.runs[r], at, bytes);
        input.targetCrc = Crc32(bytes, input.targetCrc);
        at = end;
    }
    return input;
}

PatchInput Compare(const fs::path& original, const fs::path& edited) {
    Reader source(original);
    Reader target(edited);
    if (source.size() != target.size())
        throw PatchRefused(PathText(edited) + ": has " + std::to_string(target.size()) +
                           " bytes, " + PathText(original) + " has " +
                           std::to_string(source.size()) +
                           "; a patch is made only between files of the same size");
    PatchInput input;
    input.size = source.size();
    std::uint64_t at = 0;
    for (;;) {
        const auto a = source.Next(); // each reader has its own buffer
        const auto b = target.Next();
        if (a.size() != b.size())
            throw InputChanged(PathText(edited) + ": the files changed while they were read");
        if (b.empty())
            break;
        input.sourceCrc = Crc32(a, input.sourceCrc);
        input.targetCrc = Crc32(b, input.targetCrc);
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (a[i] == b[i])
                continue;
            const std::uint64_t offset = at + i;
            // A differing byte right behind the last run extends it, even from one piece to the
            // next. Original 0 0 0 0 against edited 0 1 2 0 gives one run at 1 holding 1 2.
            if (input.runs.empty() ||
                input.runs.back().offset + input.runs.back().bytes.size() != offset)
                input.runs.push_back({offset, {}});
            input.runs.back().bytes.push_back(b[i]);
        }
        at += b.size();
    }
    return input;
}

std::vector<std::uint8_t> MakePatch(PatchFormat format, const PatchInput& input,
                                    const fs::path& source) {
    if (format == PatchFormat::Bps)
        return MakeBps(input.size, input.runs, input.sourceCrc, input.targetCrc);
    try {
        return MakeIps(input.runs,
                       [&](std::uint64_t offset) { return Reader(source).ByteAt(offset); });
    } catch (const PatchRefused& refused) {
        throw PatchRefused(PathText(source) + ": " + refused.what());
    }
}

EditPatch MakeEditPatch(RomAccess& rom, std::span<const ByteChange> changes, PatchFormat format) {
    EditPatch patch;
    std::vector<ChangeRun> runs = RunsOf({changes.begin(), changes.end()});
    // Counted first, because the BPS branch moves the runs away.
    patch.changed = ChangedBytes(runs);
    if (format == PatchFormat::Bps) {
        const PatchInput input = ScanWithRuns(rom, std::move(runs));
        patch.bytes = MakeBps(input.size, input.runs, input.sourceCrc, input.targetCrc);
        return patch;
    }
    try {
        patch.bytes = MakeIps(runs, [&](std::uint64_t offset) {
            std::uint8_t byte = 0;
            rom.ReadAt(offset, std::span(&byte, 1));
            return byte;
        });
    } catch (const PatchRefused& refused) {
        throw PatchRefused(PathText(rom.path()) + ": " + refused.what());
    }
    return patch;
}

std::vector<ByteChange> ChangesOf(std::span<const ByteWrite> writes, const BytesAt& bytesAt) {
    std::map<std::uint64_t, std::uint8_t> last;
    for (const ByteWrite& write : writes)
        last[write.offset] = write.value;
    std::vector<std::uint64_t> offsets;
    offsets.reserve(last.size());
    for (const auto& entry : last)
        offsets.push_back(entry.first);
    // One byte must come back per offset, in the order given, since before[i] is paired below with
    // the i-th entry of the map.
    const std::vector<std::uint8_t> before = bytesAt(offsets);
    std::vector<ByteChange> changes;
    std::size_t i = 0;
    for (const auto& [offset, after] : last) {
        if (before[i] != after)
            changes.push_back({offset, before[i], after});
        ++i;
    }
    return changes;
}

std::size_t ChangedBytes(const std::vector<ChangeRun>& runs) {
    std::size_t changed = 0;
    for (const ChangeRun& run : runs)
        changed += run.bytes.size();
    return changed;
}

void WritePatchFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    NewFile patch(path, "patch");
    patch.WriteAt(0, bytes);
    // Comes last, so that a write that throws never gets as far as putting the file in place.
    patch.Commit();
}

} // namespace kestrel::patch
