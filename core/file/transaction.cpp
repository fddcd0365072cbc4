#include "file/transaction.h"

#include "file/journal.h"

#include <algorithm>
#include <map>

namespace kestrel::detail {

namespace {

// Puts back the old byte of every write that was made (all but `failed`), trying each
// one even when another fails, then syncs; throws the outcome. A position that the file
// no longer reaches (another program cut it) is not written: the file is never extended.
[[noreturn]] void Restore(RomFile& file, std::span<const JournalEntry> made, std::size_t failed,
                          const RomError& failure, SaveJournal& journal) {
    std::string again;
    bool changed = false;
    try {
        file.RefreshSize();
    } catch (const RomError& e) {
        again = e.detail();
    }
    for (std::size_t i = made.size(); i-- > 0;) {
        if (i == failed || made[i].offset >= file.size())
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
    // One entry per position: the byte before the save and the last one it writes; the
    // entries are written in their order, each once.
    std::map<std::uint64_t, std::size_t> entryOf;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto [at, fresh] = entryOf.try_emplace(writes[i].offset, content.entries.size());
        if (fresh)
            content.entries.push_back({writes[i].offset, old[i], writes[i].value});
        else
            content.entries[at->second].after = writes[i].value;
    }
    // A save that changes no byte writes nothing, and keeps the file's times and mode.
    if (std::all_of(content.entries.begin(), content.entries.end(),
                    [](const JournalEntry& e) { return e.before == e.after; }))
        return;
    SaveJournal journal(file.ops(), file.path(), content); // rule 2
    const std::span<const JournalEntry> entries(content.entries);

    std::size_t attempted = 0;
    bool written = false; // the last write attempted did write
    try {
        if (!file.writable()) { // rule 3
            file.PrepareToWrite();
            // Its lock changed hands: another save may have come between.
            if (ReadInRuns(file, offsets) != old) {
                file.RestoreReadOnly();
                throw RomError(RomError::Kind::ChangedOnDisk, file.path(), {});
            }
            journal.Progress(0, file.Status().changed);
        }
    } catch (const RomError&) {
        journal.Discard();
        throw;
    }
    try {
        for (const JournalEntry& entry : entries) { // rule 4
            ++attempted;
            written = false;
            file.WriteByte(entry.offset, entry.after);
            written = true;
            const FileStatus now = file.Status();
            if (now.size != content.size)
                throw RomError(RomError::Kind::WriteFailed, file.path(),
                               "the file changed size while it was saved (another program made "
                               "it " + std::to_string(now.size) + " bytes, it had " +
                                   std::to_string(content.size) + ")");
            journal.Progress(static_cast<std::uint32_t>(attempted), now.changed);
        }
    } catch (const RomError& failure) {
        // A write that failed wrote nothing; one followed by a changed size did write.
        Restore(file, entries.first(attempted), written ? attempted : attempted - 1, failure,
                journal);
    }
    try {
        file.Sync(); // rule 5
    } catch (const RomError& failure) {
        Restore(file, entries, entries.size(), failure, journal);
    }
    journal.Discard();
}

} // namespace kestrel::detail
