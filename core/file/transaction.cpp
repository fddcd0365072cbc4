#include "file/transaction.h"

#include "file/journal.h"

#include <algorithm>
#include <map>

namespace kestrel::detail {

namespace {

// Puts back the old byte of every position that a write may have reached (`made`),
// trying each one even when another fails, then syncs; throws the outcome. A position
// that the file no longer reaches (another program cut it) is not written: the file is
// never extended.
[[noreturn]] void Restore(RomFile& file, std::span<const JournalEntry> made,
                          const RomError& failure, SaveJournal& journal) {
    std::string again;
    bool changed = false;
    try {
        file.RefreshSize();
    } catch (const RomError& e) {
        again = e.detail();
    }
    for (std::size_t i = made.size(); i-- > 0;) {
        if (made[i].offset >= file.size())
            continue;
        changed = true;
        try {
            file.WriteByte(made[i].offset, made[i].before);
        } catch (const RomError& e) {
            again += (again.empty() ? "" : "; ") + e.detail();
        }
    }
    if (changed) {
        try {
            file.Sync();
        } catch (const RomError& e) {
            again += (again.empty() ? "" : "; ") + e.detail();
        }
    }
    if (!again.empty())
        throw RomError(RomError::Kind::RestoreFailed, file.path(),
                       failure.detail() + "; putting the old bytes back: " + again +
                           "; the journal " + journal.path().string() +
                           " stays, so that the next open puts them back");
    journal.Discard();
    throw RomError(changed ? RomError::Kind::WriteFailed : RomError::Kind::NotWritten, file.path(),
                   failure.detail());
}

// Each position once, with the byte there now and the last one the save writes, and only
// where the two differ: what the journal lists and the save writes, in the file's order.
std::vector<JournalEntry> ChangedEntries(std::span<const ByteWrite> writes,
                                         std::span<const std::uint8_t> old) {
    std::map<std::uint64_t, JournalEntry> last;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto [at, fresh] =
            last.try_emplace(writes[i].offset, JournalEntry{writes[i].offset, old[i], 0});
        at->second.after = writes[i].value;
    }
    std::vector<JournalEntry> changed;
    for (const auto& [offset, entry] : last)
        if (entry.before != entry.after)
            changed.push_back(entry);
    return changed;
}

// Rule 3: a file opened without write access gets it now; its lock changes hands
// meanwhile, so the bytes are looked at again.
void PrepareToWrite(RomFile& file, std::span<const std::uint64_t> offsets,
                    const std::vector<std::uint8_t>& old, SaveJournal& journal) {
    try {
        if (file.writable())
            return;
        file.PrepareToWrite();
        if (ReadInRuns(file, offsets) != old) {
            file.RestoreReadOnly();
            throw RomError(RomError::Kind::ChangedOnDisk, file.path(), {});
        }
        journal.Progress(0, file.Status().changed);
    } catch (const RomError&) {
        journal.Discard();
        throw;
    }
}

// Rule 4: each run of adjacent changed bytes in one write, the journal's progress after
// each; on a failure every byte that reached the file is put back.
void WriteEntries(RomFile& file, std::span<const JournalEntry> entries, std::uint64_t size,
                  SaveJournal& journal) {
    std::size_t reached = 0; // entries a write may have put in the file
    std::vector<std::uint8_t> run;
    try {
        for (std::size_t begin = 0; begin < entries.size();) {
            const std::size_t end = JournalRunEnd(entries, begin);
            run.clear();
            for (std::size_t i = begin; i < end; ++i)
                run.push_back(entries[i].after);
            std::size_t put = 0;
            try {
                file.Write(entries[begin].offset, run, &put);
            } catch (const RomError&) {
                reached = begin + put; // a failed write may have written its first bytes
                throw;
            }
            reached = end;
            const FileStatus now = file.Status();
            if (now.size != size)
                throw RomError(RomError::Kind::WriteFailed, file.path(),
                               "the file changed size while it was saved (another program made "
                               "it " + std::to_string(now.size) + " bytes, it had " +
                                   std::to_string(size) + ")");
            journal.Progress(static_cast<std::uint32_t>(end), now.changed);
            begin = end;
        }
    } catch (const RomError& failure) {
        Restore(file, entries.first(reached), failure, journal);
    }
}

} // namespace

void ApplyWrites(RomFile& file, std::span<const ByteWrite> writes) {
    if (writes.empty())
        return;
    // Rule 1. Another program may have cut the file since it was opened; it is never
    // extended.
    file.RefreshSize();
    std::vector<std::uint64_t> offsets(writes.size());
    std::transform(writes.begin(), writes.end(), offsets.begin(),
                   [](const ByteWrite& w) { return w.offset; });
    const std::vector<std::uint8_t> old = ReadInRuns(file, offsets); // refuses a short file

    JournalContent content;
    const FileStatus before = file.Status();
    content.identity = before.identity;
    content.size = file.size();
    content.changed = content.doneChanged = before.changed;
    if (file.size() >= kHeaderRunOffset + kHeaderRunLength)
        file.Read(kHeaderRunOffset, content.header);
    content.entries = ChangedEntries(writes, old);
    // A save that changes no byte writes nothing, and keeps the file's times and mode.
    if (content.entries.empty())
        return;
    SaveJournal journal(file.ops(), file.path(), content); // rule 2
    PrepareToWrite(file, offsets, old, journal);
    WriteEntries(file, content.entries, content.size, journal);
    try {
        file.Sync(); // rule 5
    } catch (const RomError& failure) {
        Restore(file, content.entries, failure, journal);
    }
    journal.Discard();
}

} // namespace kestrel::detail
