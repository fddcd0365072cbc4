/*
 * Replaces single bytes of an existing file so that a failed save is undone. ApplyWrites first
 * probes the length through a read-only handle, then makes the file writable, and ReadInRuns
 * fetches each byte about to be replaced before the first one changes. If a write, the sync or the
 * close throws RomError, Restore puts the fetched bytes back and throws a kind that tells whether
 * that worked. The old bytes and the writes share one index order, which the undo depends on.
 */
#include "starters/write_engine.h"

#include <algorithm>
#include <numeric>

namespace kestrel::detail {

std::vector<std::uint8_t> ReadInRuns(RomFile& file, std::span<const std::uint64_t> offsets) {
    std::vector<std::uint8_t> result(offsets.size());
    if (offsets.empty())
        return result;
    // The highest offset lying inside the file proves the same for the rest, so one check covers
    // the list before anything is read.
    file.RequireRange(*std::max_element(offsets.begin(), offsets.end()), 1);

    // Sorting indices instead of offsets keeps each byte's place in the result: {5000, 10, 12}
    // gives order {1, 2, 0}, and as 5000 - 12 exceeds kRunGap it takes two reads, 10 to 12 and
    // 5000 alone.
    std::vector<std::size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t l, std::size_t r) { return offsets[l] < offsets[r]; });

    std::vector<std::uint8_t> run;
    std::size_t first = 0;
    while (first < order.size()) {
        // Grow the run while the next offset lies within kRunGap of its end.
        std::size_t last = first;
        while (last + 1 < order.size() &&
               offsets[order[last + 1]] - offsets[order[last]] <= kRunGap)
            ++last;
        const std::uint64_t start = offsets[order[first]];
        run.resize(static_cast<std::size_t>(offsets[order[last]] - start + 1));
        file.Read(start, run);
        for (std::size_t i = first; i <= last; ++i)
            result[order[i]] = run[static_cast<std::size_t>(offsets[order[i]] - start)];
        first = last + 1;
    }
    return result;
}

namespace {

// Puts the old bytes back through a fresh handle, then reports the first failure.
[[noreturn]] void Restore(FileOps& ops, const std::filesystem::path& path,
                          std::span<const ByteWrite> written, std::span<const std::uint8_t> old,
                          const RomError& failure) {
    try {
        RomFile file(ops, path, true);
        // The old bytes were all read before the first write, so an offset that occurs twice gets
        // the same byte back both times.
        for (std::size_t i = written.size(); i-- > 0;)
            file.WriteByte(written[i].offset, old[i]);
        file.Sync();
        file.Close();
    } catch (const RomError& again) {
        throw RomError(RomError::Kind::RestoreFailed, path,
                       failure.detail() + "; putting the old bytes back: " + again.detail());
    }
    throw RomError(RomError::Kind::WriteFailed, path, failure.detail());
}

} // namespace

void ApplyWrites(FileOps& ops, const std::filesystem::path& path,
                 std::span<const ByteWrite> writes) {
    if (!writes.empty()) {
        // A file that ends too early is refused before its read-only mark is cleared.
        RomFile probe(ops, path, false);
        probe.RequireRange(std::max_element(writes.begin(), writes.end(),
                                            [](const ByteWrite& l, const ByteWrite& r) {
                                                return l.offset < r.offset;
                                            })->offset,
                           1);
        probe.Close();
    }
    std::error_code ec;
    // This runs even for an empty list, which then returns with no byte touched.
    ops.MakeWritable(path, ec);
    if (ec)
        throw RomError(OpenErrorKind(ec, true), path, ec.message());
    if (writes.empty())
        return;

    std::vector<std::uint64_t> offsets(writes.size());
    std::transform(writes.begin(), writes.end(), offsets.begin(),
                   [](const ByteWrite& w) { return w.offset; });
    std::vector<std::uint8_t> old;
    std::size_t attempted = 0;
    try {
        RomFile file(ops, path, true);
        old = ReadInRuns(file, offsets); // also refuses a file that ends too early
        for (const ByteWrite& w : writes) {
            // Counted before the call, because a write that throws may still have changed the
            // byte, which must then be among those put back.
            ++attempted;
            file.WriteByte(w.offset, w.value);
        }
        file.Sync();
        file.Close();
    } catch (const RomError& failure) {
        if (attempted == 0) // nothing was written: the file is as it was
            throw;
        Restore(ops, path, writes.first(attempted), std::span(old).first(attempted), failure);
    }
}

} // namespace kestrel::detail
