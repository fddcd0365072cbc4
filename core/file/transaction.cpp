#include "file/transaction.h"

#include "file/journal.h"

#include <algorithm>
#include <map>

namespace kestrel::detail {

namespace {

// Adjacent positions a save changes, with their bytes before and after it.
struct Run {
    std::uint64_t offset;
    std::vector<std::uint8_t> before, after;
};

// Each position once, with the byte there now and the last one the save writes, and only
// where the two differ: what the journal lists and the save writes. By offset.
std::vector<JournalEntry> ChangedEntries(std::span<const ByteWrite> writes,
                                         std::span<const std::uint8_t> old) {
    std::map<std::uint64_t, JournalEntry> last;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const JournalEntry entry{writes[i].offset, old[i], writes[i].value};
        const auto [at, fresh] = last.try_emplace(writes[i].offset, entry);
        if (!fresh)
            at->second.after = writes[i].value;
    }
    std::vector<JournalEntry> changed;
    for (const auto& [offset, entry] : last)
        if (entry.before != entry.after)
            changed.push_back(entry);
    return changed;
}

std::vector<Run> RunsOf(std::span<const JournalEntry> entries) {
    std::vector<Run> runs;
    for (const JournalEntry& entry : entries) {
        if (runs.empty() || runs.back().offset + runs.back().after.size() != entry.offset)
            runs.push_back({entry.offset, {}, {}});
        runs.back().before.push_back(entry.before);
        runs.back().after.push_back(entry.after);
    }
    return runs;
}

// Puts back the old bytes of the runs in `made`, trying each one even when another
// fails, then syncs; throws the outcome.
[[noreturn]] void Restore(RomFile& file, std::span<const Run> made, const RomError& failure,
                          SaveJournal& journal) {
    std::string again;
    const auto note = [&](const RomError& e) { again += (again.empty() ? "" : "; ") + e.detail(); };
    for (std::size_t i = made.size(); i-- > 0;) {
        try {
            file.Write(made[i].offset, made[i].before);
        } catch (const RomError& e) {
            note(e);
        }
    }
    if (!made.empty()) {
        try {
            file.Sync();
        } catch (const RomError& e) {
            note(e);
        }
    }
    if (!again.empty())
        throw RomError(RomError::Kind::RestoreFailed, file.path(),
                       failure.detail() + "; putting the old bytes back: " + again +
                           "; the journal " + journal.path().string() +
                           " stays, so that the next open puts them back");
    journal.Discard();
    throw RomError(made.empty() ? RomError::Kind::NotWritten : RomError::Kind::WriteFailed,
                   file.path(), failure.detail());
}

JournalContent ContentFor(RomFile& file, std::vector<JournalEntry> entries) {
    JournalContent content;
    content.identity = file.Identity();
    content.size = file.size();
    if (file.size() >= kHeaderRunOffset + kHeaderRunLength)
        file.Read(kHeaderRunOffset, content.header);
    content.entries = std::move(entries);
    return content;
}

} // namespace

void ApplyWrites(RomFile& file, std::span<const ByteWrite> writes) {
    if (writes.empty())
        return;
    // Another program may have cut the file since it was opened; it is never extended.
    file.RefreshSize();
    std::vector<std::uint64_t> offsets(writes.size());
    std::transform(writes.begin(), writes.end(), offsets.begin(),
                   [](const ByteWrite& w) { return w.offset; });
    const std::vector<std::uint8_t> old = ReadInRuns(file, offsets); // refuses a short file
    std::vector<JournalEntry> changed = ChangedEntries(writes, old);
    if (changed.empty())
        return; // the file holds every byte already: nothing to write, nothing to journal
    const std::vector<Run> runs = RunsOf(changed);
    SaveJournal journal(file.ops(), file.path(), ContentFor(file, std::move(changed)));

    std::size_t written = 0;
    try {
        for (; written < runs.size(); ++written)
            file.Write(runs[written].offset, runs[written].after);
    } catch (const RomError& failure) {
        // A run the system wrote in part is put back with the others.
        const std::size_t made = written + (file.lastWriteDone() > 0 ? 1 : 0);
        Restore(file, std::span(runs).first(made), failure, journal);
    }
    try {
        file.Sync();
    } catch (const RomError& failure) {
        Restore(file, runs, failure, journal);
    }
    journal.Discard();
}

} // namespace kestrel::detail
