#pragma once

// The rollback journal of a save, and the protocol that makes a save all or nothing.
//
// Where it is. In the user's own folder of journals ($XDG_STATE_HOME/kestrel,
// ~/.local/state/kestrel; %LOCALAPPDATA%\Kestrel), named after the file's identity
// (device and file number), never after its path: whichever name opens a file (its own,
// a hard link, a symbolic link, a renamed folder) finds the same journal, any file name
// the system allows can be saved, and no journal lies in a folder other users can write.
//
// A save (ApplyWrites):
//  (1) reads, through its one handle and under the exclusive lock, the old byte at each
//      position it writes, and the file's size, identity and change time;
//  (2) writes the journal (identity, birth time, size, change time, header, each
//      position with its old and new byte in the file's order, a checksum, and a
//      progress record saying "0 positions written"), syncs it and the folder;
//                                                                      [SaveJournal]
//  (3) clears the read-only mark only now, when bytes are sure to be written; [PrepareToWrite]
//  (4) writes the positions run by run, a run being the adjacent positions that follow
//      one another in the journal's order (JournalRunEnd), each in one write; after
//      each run, looks at the file's size and change time, stops when the size changed
//      (the file is never extended), and records in the journal's progress record how
//      many positions are written (always the end of a run) and the change time they
//      left (not synced: a kill cannot lose it);
//  (5) syncs the file, cancels the journal in place (its first bytes zeroed, synced)
//      and removes it.                                                 [Discard]
//
// A journal is trusted (RecoverInterruptedSave) only when:
//  (6) the folder is the user's own and nobody else may write it, and the journal was
//      opened without following a link, is a regular file with one name, is the user's
//      own and nobody else may write it; it is removed only after those checks, in a
//      folder where no other user can swap the name;
//  (7) it is whole, its checksum right, it names this very file (device, file number,
//      and birth time: a file system that keeps no birth time cannot tell a new file
//      that reuses the number from the old one, and then Kestrel asks instead), and it
//      lists only positions a save of this file writes;
//  (8) the file is as the cut-short save left it: the same size and header, its first
//      `done` positions hold their new byte, those of the run that starts there (the
//      save was stopped during its write, or between the write and its record) any mix
//      of old and new bytes, and the rest their old one; and its change time is the one
//      recorded after the last run written, or less than a quarter of a second past it
//      (a write stopped by a kill can set the time without writing its bytes; another
//      program comes along later than that).
//
// What each outcome leaves:
//  (9)  every position holds its old byte: the save changed nothing; the journal is
//       removed (Removed). Every position holds its new byte: the save had written
//       everything; the file is synced and kept, the journal removed (Finished);
//  (10) (7) and (8) hold: the old bytes are put back and synced, the journal removed
//       (Undone);
//  (11) otherwise nothing is written and the journal stays (LeftAlone): where only (8)
//       or the birth time fails, the user chooses (SettleInterruptedSave): undo the save
//       all the same, or keep the file and remove the journal; a save is refused until
//       then.
// The tests of each rule are in tests/core/file/test_journal.cpp, by the rule's number.
#include "file/recovery.h"
#include "file/rom_file.h"
#include "image/rom_header.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace kestrel::detail {

struct JournalEntry {
    std::uint64_t offset;
    std::uint8_t before;
    std::uint8_t after;
};

struct JournalContent {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::uint64_t changed = 0; // the file's change time before the first write
    std::array<std::uint8_t, kHeaderRunLength> header{};
    std::vector<JournalEntry> entries;
    // The progress record: entries written so far (the end of a run), and the change
    // time they left.
    std::uint32_t done = 0;
    std::uint64_t doneChanged = 0;
};

// The end of the run that starts at entry `begin`: the entries after it whose positions
// follow one another, which a save writes in one write (rule 4). `entries.size()` for
// `begin` at or past the end.
std::size_t JournalRunEnd(std::span<const JournalEntry> entries, std::size_t begin);

std::vector<std::uint8_t> EncodeJournal(const JournalContent& content);

enum class JournalState {
    Complete,   // whole, checksum right
    Incomplete, // cut short while it was written (the ROM was not touched yet), or cancelled
    Foreign,    // not a journal this program wrote, or damaged
};
// A progress record that does not check out reads as "0 written" at the first change time.
JournalState DecodeJournal(std::span<const std::uint8_t> bytes, JournalContent& out);

// The folder of journals; empty when none is known (no HOME, no LOCALAPPDATA).
std::filesystem::path JournalFolder();
// The journal of the file of this identity, in that folder.
std::filesystem::path JournalPath(const FileIdentity& identity);

// The journal of a save in progress. Writing it is the save's first change; nothing
// removes it but Discard, so that a save cut short leaves it behind.
class SaveJournal {
  public:
    // Writes and syncs the journal and its folder (rule 2). Throws RomError NotWritten
    // when the folder cannot hold it (the ROM is untouched).
    SaveJournal(FileOps& ops, const std::filesystem::path& rom, const JournalContent& content);
    ~SaveJournal(); // closes its handle and leaves the journal where it is
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    // Rule 4's record; a failure to write it is no failure of the save (the next open
    // then asks rather than guesses).
    void Progress(std::uint32_t done, std::uint64_t changed);
    // Removes it once the ROM is as it should stay (written and synced). It is first
    // cancelled in place through its handle (first bytes zeroed, its data synced), so
    // that the removal needs no sync of the folder: a journal that a power cut brings
    // back reads as cancelled, and the save that returned stays done.
    void Discard();

  private:
    FileOps& ops_;
    std::filesystem::path path_;
    std::uint64_t progressAt_ = 0;
    int handle_ = -1; // open from its writing until Discard
};

// The positions a save of the file open in `file` may change, asked only when a journal
// is found: the caller knows the builds and their field maps, the journal does not.
using SavePositions = std::function<std::set<std::uint64_t>(RomFile& file)>;

// Looks for the journal of the file and acts on it by rules 6 to 11. `file` is open for
// writing and locked exclusively (or on a file system without locks), so no save of it
// is running. Throws RomError RestoreFailed when the rollback itself failed (the journal
// stays for the next try).
RecoveryNote RecoverInterruptedSave(RomFile& file, const SavePositions& positions);

// Settles a journal that RecoverInterruptedSave left alone, as the user chose: Undo
// puts the old bytes back at every position (rules 6 and 7 still hold; the positions
// must lie inside the file), Keep removes a journal that passes rule 6 whatever it
// holds. Returns what was done; throws RomError JournalKept when the journal cannot be
// settled so, RestoreFailed as above.
RecoveryNote SettleInterruptedSave(RomFile& file, const SavePositions& positions,
                                   JournalChoice choice);

// For a read: whether a journal of the file may lie in the folder (then the read opens
// the file for writing to act on it), or the folder itself is in the way (the note).
bool JournalPresent(FileOps& ops, const FileIdentity& identity);
std::optional<RecoveryNote> FolderProblem(FileOps& ops);

} // namespace kestrel::detail
