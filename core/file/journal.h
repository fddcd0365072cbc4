#pragma once

// The rollback journal of a save: before the first byte of a ROM changes, the file's
// identity and every position with its old and new byte are written to
// `<name>.kestrel-journal` beside it (or, where that folder cannot hold it, to the
// user's state folder) and synced; it is removed once the ROM is written and synced.
// A journal found at the next open is the trace of a save that was cut short.
#include "file/recovery.h"
#include "file/rom_file.h"
#include "image/rom_header.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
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
    std::array<std::uint8_t, kHeaderRunLength> header{};
    std::vector<JournalEntry> entries;
};

std::vector<std::uint8_t> EncodeJournal(const JournalContent& content);

enum class JournalState {
    Complete,   // whole, checksum right
    Incomplete, // cut short while it was written (the ROM was not touched yet), or cancelled
    Foreign,    // not a journal this program wrote, or damaged
};
JournalState DecodeJournal(std::span<const std::uint8_t> bytes, JournalContent& out);

// Where the journal of `rom` lies: beside it, and in the state folder ($XDG_STATE_HOME/
// kestrel, ~/.local/state/kestrel; %LOCALAPPDATA%\Kestrel), named after the ROM's
// absolute path. The second is empty when no state folder is known.
std::filesystem::path JournalBeside(const std::filesystem::path& rom);
std::filesystem::path JournalInStateFolder(const std::filesystem::path& rom);

// The journal of a save in progress. Writing it is the save's first change; nothing
// removes it but Discard, so that a save cut short leaves it behind.
class SaveJournal {
  public:
    // Writes and syncs the journal and its folder. Throws RomError NotWritten when
    // neither folder can hold it (the ROM is untouched).
    SaveJournal(FileOps& ops, const std::filesystem::path& rom, const JournalContent& content);
    ~SaveJournal(); // closes its handle and leaves the journal where it is
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    // Removes it once the ROM is as it should stay (written and synced). It is first
    // cancelled in place through its handle (first bytes zeroed, its data synced), so
    // that the removal needs no sync of the folder: a journal that a power cut brings
    // back reads as cancelled, and the save that returned stays done. Where cancelling
    // fails, the removal is synced with its folder instead.
    void Discard();

  private:
    bool TryWrite(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                  std::string& why);
    FileOps& ops_;
    std::filesystem::path path_;
    int handle_ = -1; // open from its writing until Discard
};

// The positions a save of the file open in `file` may change, asked only when a journal
// is found: the caller knows the builds and their field maps, the journal does not.
using SavePositions = std::function<std::set<std::uint64_t>(RomFile& file)>;

// Looks for a journal of the file and acts on it. `file` is open for writing and
// locked exclusively, so no save of it is running. A complete journal that names this
// very file, lists only positions `positions` gives for it, and finds each of
// them holding its old or its new byte is rolled back (old bytes written and synced,
// journal removed); an incomplete one is removed; any other is left as it is, with
// nothing written. Throws RomError RestoreFailed when the rollback itself failed (the
// journal stays for the next try).
RecoveryNote RecoverInterruptedSave(RomFile& file, const SavePositions& positions);

// Whether a journal of `rom` may exist, without reading it.
bool JournalPresent(FileOps& ops, const std::filesystem::path& rom);

} // namespace kestrel::detail
