#include "file/transaction.h"

#include "file/journal.h"

#include <algorithm>
#include <map>

namespace kestrel::detail {

namespace {

// Puts back the old byte of every write that was made (all but `failed`), trying each
// one even when another fails, then syncs; throws the outcome.
[[noreturn]] void Restore(RomFile& file, std::span<const ByteWrite> made,
                          std::span<const std::uint8_t> old, std::size_t failed,
                          const RomError& failure, SaveJournal& journal) {
    std::string again;
    bool changed = false;
    for (std::size_t i = made.size(); i-- > 0;) {
        if (i == failed)
            continue;
        changed = true;
        try {
            file.WriteByte(made[i].offset, old[i]);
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
    // Another program may have cut the file since it was opened; it is never extended.
    file.RefreshSize();
    std::vector<std::uint64_t> offsets(writes.size());
    std::transform(writes.begin(), writes.end(), offsets.begin(),
                   [](const ByteWrite& w) { return w.offset; });
    const std::vector<std::uint8_t> old = ReadInRuns(file, offsets); // refuses a short file

    JournalContent content;
    content.identity = file.Identity();
    content.size = file.size();
    if (file.size() >= kHeaderRunOffset + kHeaderRunLength)
        file.Read(kHeaderRunOffset, content.header);
    // One entry per position: the byte before the save and the last one it writes.
    std::map<std::uint64_t, std::size_t> entryOf;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const auto [at, fresh] = entryOf.try_emplace(writes[i].offset, content.entries.size());
        if (fresh)
            content.entries.push_back({writes[i].offset, old[i], writes[i].value});
        else
            content.entries[at->second].after = writes[i].value;
    }
    SaveJournal journal(file.ops(), file.path(), content);

    std::size_t attempted = 0;
    try {
        for (const ByteWrite& w : writes) {
            ++attempted;
            file.WriteByte(w.offset, w.value);
        }
    } catch (const RomError& failure) {
        Restore(file, writes.first(attempted), std::span(old).first(attempted), attempted - 1,
                failure, journal);
    }
    try {
        file.Sync();
    } catch (const RomError& failure) {
        Restore(file, writes, old, writes.size(), failure, journal);
    }
    journal.Discard();
}

} // namespace kestrel::detail
