#include "file/journal.h"

#include "file/rom_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace kestrel::detail {

namespace fs = std::filesystem;
using Outcome = RecoveryNote::Outcome;
using Reason = RecoveryNote::Reason;

namespace {

constexpr char kMagic[] = "KESTREL-JOURNAL2"; // 16 bytes; the digit is the format's version
constexpr std::size_t kMagicLength = 16;
constexpr std::size_t kCountAt = kMagicLength + 5 * 8 + kHeaderRunLength;
constexpr std::size_t kEntriesAt = kCountAt + 4;
constexpr std::size_t kEntryLength = 10;
constexpr std::size_t kChecksumLength = 8;
constexpr std::size_t kProgressLength = 16; // done (4), change time (8), check (4)
// More than any save writes; anything longer is not a journal of ours.
constexpr std::uint32_t kMaxEntries = 4096;
// How far past the progress record the change time may be for the file to be as the
// save left it (rule 8), in nanoseconds.
constexpr std::uint64_t kOneWrite = 250'000'000;
constexpr std::uint64_t kMaxJournalBytes =
    kEntriesAt + kMaxEntries * kEntryLength + kChecksumLength + kProgressLength;

std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

void PutLe(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t GetLe(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t{in[at + static_cast<std::size_t>(i)]} << (8 * i);
    return value;
}

} // namespace

std::size_t JournalRunEnd(std::span<const JournalEntry> entries, std::size_t begin) {
    if (begin >= entries.size())
        return entries.size();
    std::size_t end = begin + 1;
    while (end < entries.size() && entries[end - 1].offset != UINT64_MAX &&
           entries[end].offset == entries[end - 1].offset + 1)
        ++end;
    return end;
}

namespace {

std::vector<std::uint8_t> ProgressRecord(std::uint32_t done, std::uint64_t changed) {
    std::vector<std::uint8_t> record;
    PutLe(record, done, 4);
    PutLe(record, changed, 8);
    PutLe(record, Fnv1a(record) & 0xFFFFFFFFu, 4);
    return record;
}

bool NoFile(const std::error_code& ec) {
    return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

std::string Hex(std::uint64_t value) {
    std::string text(16, '0');
    for (int i = 0; i < 16; ++i)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[(value >> (60 - 4 * i)) & 0xF];
    return text;
}

RecoveryNote Note(Outcome outcome, Reason why, const fs::path& path, std::string text = {}) {
    return {outcome, why, path, std::move(text)};
}

std::optional<RecoveryNote> FolderNote(FolderCheck check, const fs::path& folder,
                                       const std::error_code& ec) {
    switch (check) {
    case FolderCheck::Own:
    case FolderCheck::Missing:
        return std::nullopt;
    case FolderCheck::Unsearchable:
        return Note(Outcome::LeftAlone, Reason::FolderUnsearchable, folder,
                    "the folder of journals " + folder.string() +
                        " cannot be searched: " + ec.message());
    case FolderCheck::NotOwn:
        break;
    }
    return Note(Outcome::LeftAlone, Reason::FolderNotOwn, folder,
                "the folder of journals " + folder.string() +
                    " is not your own, is a link, or others may write it");
}

// A journal opened by rule 6, closed when this ends.
struct OpenJournalFile {
    FileOps& ops;
    fs::path path;
    int handle = -1;
    ~OpenJournalFile() { Close(); }
    void Close() {
        if (handle >= 0) {
            std::error_code ignored;
            ops.Close(handle, ignored);
            handle = -1;
        }
    }
    // Cancels it in place, then removes the name. A cancelled journal that a power cut
    // brings back is removed by the next open without a word, so the folder is synced
    // only where the cancelling failed. Errors are not reported: the file is already as
    // it should stay. The folder passed rule 6, so the name still is this journal.
    void Remove() {
        std::error_code ec;
        const std::array<std::uint8_t, kMagicLength> zeros{};
        if (ops.WriteAt(handle, 0, zeros, ec) != zeros.size() && !ec)
            ec = std::make_error_code(std::errc::io_error);
        // A sync of the data alone: the file's size and blocks stay as they were synced.
        if (!ec)
            ops.Sync(handle, ec);
        const bool cancelled = !ec;
        Close(); // before the removal, which Windows needs
        ec.clear();
        ops.Remove(path, ec);
        if (!ec && !cancelled)
            ops.SyncFolder(path.parent_path(), ec);
    }
};

std::array<std::uint8_t, kHeaderRunLength> HeaderRun(RomFile& file) {
    std::array<std::uint8_t, kHeaderRunLength> run{};
    if (file.size() >= kHeaderRunOffset + kHeaderRunLength)
        file.Read(kHeaderRunOffset, run);
    return run;
}

// Puts every old byte back where it is not there, trying all of them, then syncs.
void RollBack(RomFile& file, const fs::path& journalPath, const JournalContent& journal,
              const std::vector<std::uint8_t>& now) {
    std::string failures;
    for (std::size_t i = journal.entries.size(); i-- > 0;) {
        if (now[i] == journal.entries[i].before)
            continue;
        try {
            file.WriteByte(journal.entries[i].offset, journal.entries[i].before);
        } catch (const RomError& e) {
            failures += (failures.empty() ? "" : "; ") + e.detail();
        }
    }
    try {
        file.Sync();
    } catch (const RomError& e) {
        failures += (failures.empty() ? "" : "; ") + e.detail();
    }
    if (!failures.empty())
        throw RomError(RomError::Kind::RestoreFailed, file.path(),
                       "undoing an interrupted save: " + failures + "; the journal " +
                           journalPath.string() + " stays for the next open");
}

// What the recovery has learnt so far of the file and its journal.
struct Found {
    RomFile& file;
    std::optional<JournalChoice> choice;
    FileStatus status; // the file's
    OpenJournalFile journalFile;
    std::uint64_t journalSize = 0;
    JournalContent journal{};
    bool birthsKnown = false;
    std::vector<std::uint8_t> now{}; // the file's bytes at the journal's positions

    RecoveryNote Leave(Reason why, const std::string& text) const {
        return Note(Outcome::LeftAlone, why, journalFile.path, text);
    }
    RecoveryNote RemoveJournal(Outcome outcome, Reason why, std::string text = {}) {
        journalFile.Remove();
        return Note(outcome, why, journalFile.path, std::move(text));
    }
};

// Each step below ends the recovery with the note it returns, or lets it go on.
using Step = std::optional<RecoveryNote>;

// Rule 6, the folder: no folder, no journal.
Step CheckFolderOfJournals(FileOps& ops) {
    const fs::path folder = JournalFolder();
    if (folder.empty())
        return RecoveryNote{};
    std::error_code ec;
    const FolderCheck check = ops.CheckFolder(folder, ec);
    if (check == FolderCheck::Missing)
        return RecoveryNote{};
    return FolderNote(check, folder, ec);
}

// Rule 6, the journal: opened without following a link, a regular file with one name, the
// user's own, and nobody else's to write.
Step OpenOwnJournal(Found& f) {
    FileOps& ops = f.file.ops();
    std::error_code ec;
    f.journalFile.handle = ops.OpenJournal(f.journalFile.path, ec);
    if (f.journalFile.handle < 0) {
        if (NoFile(ec))
            return RecoveryNote{};
        if (ec == std::errc::too_many_symbolic_link_levels)
            return f.Leave(Reason::NotOwnJournal, "it is a symbolic link");
        if (ec == NotRegularFileError())
            return f.Leave(Reason::NotOwnJournal, "it is not a regular file");
        return f.Leave(Reason::Unreadable, "it cannot be read: " + ec.message());
    }
    const FileStatus own = ops.Status(f.journalFile.handle, ec);
    if (ec)
        return f.Leave(Reason::Unreadable, "it cannot be read: " + ec.message());
    if (!own.identity.ownedByUser)
        return f.Leave(Reason::NotOwnJournal, "it belongs to another user");
    if (own.links != 1)
        return f.Leave(Reason::NotOwnJournal, "it has more than one name");
    if (own.othersMayWrite)
        return f.Leave(Reason::NotOwnJournal, "others may write it");
    f.journalSize = own.size;
    return std::nullopt;
}

// Rule 7: whole and its checksum right.
Step ReadWholeJournal(Found& f) {
    if (f.journalSize > kMaxJournalBytes)
        return f.Leave(Reason::NotKestrels, "it is damaged or not a journal of Kestrel");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(f.journalSize));
    std::error_code ec;
    if (f.file.ops().ReadAt(f.journalFile.handle, 0, bytes, ec) != bytes.size() || ec)
        return f.Leave(Reason::Unreadable,
                       "it cannot be read: " + (ec ? ec.message() : std::string("it is shorter")));
    switch (DecodeJournal(bytes, f.journal)) {
    case JournalState::Incomplete:
        return f.RemoveJournal(Outcome::Removed, Reason::NothingChanged,
                               "it was cancelled, or cut short before the file was changed");
    case JournalState::Foreign:
        return f.Leave(Reason::NotKestrels, "it is damaged or not a journal of Kestrel");
    case JournalState::Complete:
        break;
    }
    return std::nullopt;
}

// Rule 7: it names this very file, the birth time told where the file system keeps one.
Step CheckNamesThisFile(Found& f) {
    const FileIdentity& named = f.journal.identity;
    const FileIdentity& file = f.status.identity;
    if (named.device != file.device || named.index != file.index)
        return f.Leave(Reason::NotKestrels, "it names another file");
    f.birthsKnown = named.birth != 0 && file.birth != 0;
    if (f.birthsKnown && named.birth != file.birth) {
        if (f.choice)
            return f.Leave(Reason::NotKestrels, "it was written for a file that no longer exists");
        return f.RemoveJournal(Outcome::Removed, Reason::FileGone,
                               "it was written for a file that no longer exists");
    }
    return std::nullopt;
}

// Rules 7 and 8: the same header, only positions a save of this file writes, each inside
// the file; then the file's bytes there are read.
Step ReadListedPositions(Found& f, const SavePositions& positions) {
    // Another header may be another build, whose positions the journal does not list.
    if (!f.choice && HeaderRun(f.file) != f.journal.header)
        return f.Leave(Reason::MayHaveChanged, "the file's header changed since");
    const std::set<std::uint64_t> saved = positions(f.file);
    std::set<std::uint64_t> seen;
    std::vector<std::uint64_t> offsets;
    for (const JournalEntry& entry : f.journal.entries) {
        if (saved.count(entry.offset) == 0 || !seen.insert(entry.offset).second)
            return f.Leave(Reason::NotKestrels,
                           "it lists positions that a save of this file does not write");
        offsets.push_back(entry.offset);
    }
    const std::uint64_t highest =
        offsets.empty() ? 0 : *std::max_element(offsets.begin(), offsets.end());
    if (!offsets.empty() && highest >= f.file.size()) {
        if (f.choice)
            throw RomError(RomError::Kind::TooShort, f.file.path(),
                           "the journal " + f.journalFile.path.string() + " needs byte " +
                               std::to_string(highest) + ", the file has " +
                               std::to_string(f.file.size()) + " bytes");
        return f.Leave(Reason::MayHaveChanged, "the file changed size since");
    }
    f.now = ReadInRuns(f.file, offsets);
    return std::nullopt;
}

// The prefixes of the journal's order that fit the file's bytes: [first, last]; `neither`
// when some position holds neither its old byte nor its new one.
struct FittingPrefixes {
    std::size_t first = 0, last = 0;
    bool neither = false;
};

FittingPrefixes PrefixesThatFit(const std::vector<JournalEntry>& entries,
                                const std::vector<std::uint8_t>& now) {
    const std::size_t n = entries.size();
    FittingPrefixes fit{0, n, false};
    for (std::size_t i = 0; i < n; ++i) {
        const JournalEntry& entry = entries[i];
        fit.neither = fit.neither || (now[i] != entry.before && now[i] != entry.after);
        if (now[i] != entry.before)
            fit.first = i + 1;
        if (now[i] != entry.after && fit.last == n)
            fit.last = i;
    }
    return fit;
}

// Rule 8 for a save cut short midway: the first `done` entries new, the run that starts
// there (the one in flight) any mix, the rest old. A write stopped by a kill can set the
// change time without writing its bytes, so the time may have moved on by that one write:
// a moment, not the time another program takes to come along once the save has died.
Step CheckAsTheSaveLeftIt(const Found& f, const FittingPrefixes& fit) {
    if (!f.birthsKnown)
        return f.Leave(Reason::CannotTellFiles,
                       "this file system keeps no creation times, so a file that replaced "
                       "the one of the journal cannot be told from it");
    if (f.status.size != f.journal.size)
        return f.Leave(Reason::MayHaveChanged, "the file changed size since");
    const std::size_t done = f.journal.done;
    const bool asLeft = done <= fit.last && fit.first <= JournalRunEnd(f.journal.entries, done) &&
                        f.status.changed >= f.journal.doneChanged &&
                        f.status.changed - f.journal.doneChanged < kOneWrite;
    if (!asLeft)
        return f.Leave(Reason::MayHaveChanged,
                       "the file was changed after the save was cut short (its change time "
                       "or its bytes say so)");
    return std::nullopt;
}

// Rules 8 to 11 by the bytes the file holds at the journal's positions.
RecoveryNote ActOnTheBytes(Found& f) {
    const FittingPrefixes fit = PrefixesThatFit(f.journal.entries, f.now);
    if (fit.neither)
        return f.Leave(Reason::MayHaveChanged,
                       "its positions hold bytes that are neither the old nor the new ones");
    if (fit.first == 0) // rule 9: nothing of the save reached the file
        return f.RemoveJournal(Outcome::Removed, Reason::NothingChanged,
                               "the save was cut short before it changed the file");
    if (fit.last == f.journal.entries.size()) { // rule 9: all of it did
        f.file.Sync();
        return f.RemoveJournal(Outcome::Finished, Reason::None);
    }
    if (Step problem = CheckAsTheSaveLeftIt(f, fit)) // rule 11: the user chooses
        return *problem;
    RollBack(f.file, f.journalFile.path, f.journal, f.now); // rule 10
    return f.RemoveJournal(Outcome::Undone, Reason::None);
}

// Rules 6 to 11, or the user's choice.
RecoveryNote Act(RomFile& file, const SavePositions& positions,
                 std::optional<JournalChoice> choice) {
    if (Step end = CheckFolderOfJournals(file.ops()))
        return *end;
    const FileStatus status = file.Status();
    Found f{file, choice, status, {file.ops(), JournalPath(status.identity)}};
    if (Step end = OpenOwnJournal(f))
        return *end;
    if (choice == JournalChoice::Keep)
        return f.RemoveJournal(Outcome::Removed, Reason::ByChoice, "as you chose");
    if (Step end = ReadWholeJournal(f))
        return *end;
    if (Step end = CheckNamesThisFile(f))
        return *end;
    if (Step end = ReadListedPositions(f, positions))
        return *end;
    if (choice == JournalChoice::Undo) {
        RollBack(file, f.journalFile.path, f.journal, f.now);
        return f.RemoveJournal(Outcome::Undone, Reason::ByChoice);
    }
    return ActOnTheBytes(f);
}

// As text: a path joined step by step is split anew at each step.
fs::path::string_type StateFolder() {
#ifdef _WIN32
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local)
        return (fs::path(local) / L"Kestrel").native();
    return {};
#else
    const auto under = [](std::string folder, std::string_view rest) {
        if (!folder.ends_with('/'))
            folder += '/';
        return folder += rest;
    };
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return under(state, "kestrel");
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return under(home, ".local/state/kestrel");
    return {};
#endif
}

[[noreturn]] void RefuseSave(const fs::path& rom, const std::string& why) {
    throw RomError(RomError::Kind::NotWritten, rom, why);
}

// Rule 6 for a save: the folder of journals, made where it is missing, the user's own.
fs::path ReadyFolderOfJournals(FileOps& ops, const fs::path& rom) {
    const fs::path folder = JournalFolder();
    if (folder.empty())
        RefuseSave(rom, "no folder for the journal is known (HOME is not set)");
    std::error_code ec;
    FolderCheck check = ops.CheckFolder(folder, ec);
    if (check == FolderCheck::Missing) {
        fs::create_directories(folder.parent_path(), ec);
        ec.clear();
        if (fs::create_directory(folder, ec))
            fs::permissions(folder, fs::perms::owner_all, ec);
        ec.clear();
        check = ops.CheckFolder(folder, ec);
    }
    if (check == FolderCheck::Missing)
        RefuseSave(rom, "the folder of journals " + folder.string() + " cannot be made");
    if (const auto problem = FolderNote(check, folder, ec))
        RefuseSave(rom, problem->reason);
    return folder;
}

// Rule 2: creates the journal (never over another), writes it, syncs it and its folder;
// returns its open handle. Where any of it fails, nothing of it stays.
int WriteNewJournal(FileOps& ops, const fs::path& rom, const fs::path& path, const fs::path& folder,
                    std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    // Closed whatever happens, as a process's handles are when it ends (Windows cannot
    // remove a file that is still open).
    OpenJournalFile created{ops, path, ops.Create(path, ec)};
    if (created.handle < 0)
        RefuseSave(rom, "the journal " + path.string() + " could not be written: " +
                            (ec == std::errc::file_exists
                                 ? std::string("a journal of this file exists already")
                                 : ec.message()));
    const std::size_t done = ops.WriteAt(created.handle, 0, bytes, ec);
    if (!ec && done != bytes.size())
        ec = std::make_error_code(std::errc::no_space_on_device);
    if (!ec)
        ops.Sync(created.handle, ec);
    if (!ec)
        ops.SyncFolder(folder, ec);
    if (ec) {
        created.Close();
        std::error_code ignored;
        ops.Remove(path, ignored);
        RefuseSave(rom, "the journal " + path.string() + " could not be written: " + ec.message());
    }
    const int handle = created.handle;
    created.handle = -1;
    return handle;
}

} // namespace

std::vector<std::uint8_t> EncodeJournal(const JournalContent& content) {
    std::vector<std::uint8_t> out(kMagic, kMagic + kMagicLength);
    PutLe(out, content.identity.device, 8);
    PutLe(out, content.identity.index, 8);
    PutLe(out, content.identity.birth, 8);
    PutLe(out, content.size, 8);
    PutLe(out, content.changed, 8);
    out.insert(out.end(), content.header.begin(), content.header.end());
    PutLe(out, content.entries.size(), 4);
    for (const JournalEntry& entry : content.entries) {
        PutLe(out, entry.offset, 8);
        out.push_back(entry.before);
        out.push_back(entry.after);
    }
    PutLe(out, Fnv1a(out), 8);
    const auto progress = ProgressRecord(content.done, content.doneChanged);
    out.insert(out.end(), progress.begin(), progress.end());
    return out;
}

JournalState DecodeJournal(std::span<const std::uint8_t> bytes, JournalContent& out) {
    const std::size_t start = std::min(bytes.size(), kMagicLength);
    const auto first = bytes.first(start);
    if (std::all_of(first.begin(), first.end(), [](std::uint8_t b) { return b == 0; }))
        return JournalState::Incomplete; // empty, or cancelled after its save
    if (std::memcmp(first.data(), kMagic, start) != 0)
        return JournalState::Foreign;
    if (bytes.size() < kEntriesAt)
        return JournalState::Incomplete;
    const std::uint64_t count = GetLe(bytes, kCountAt, 4);
    if (count > kMaxEntries)
        return JournalState::Foreign;
    const std::size_t body =
        kEntriesAt + static_cast<std::size_t>(count) * kEntryLength + kChecksumLength;
    if (bytes.size() < body + kProgressLength)
        return JournalState::Incomplete;
    if (bytes.size() > body + kProgressLength ||
        GetLe(bytes, body - kChecksumLength, 8) != Fnv1a(bytes.first(body - kChecksumLength)))
        return JournalState::Foreign;

    out.identity.device = GetLe(bytes, kMagicLength, 8);
    out.identity.index = GetLe(bytes, kMagicLength + 8, 8);
    out.identity.birth = GetLe(bytes, kMagicLength + 16, 8);
    out.size = GetLe(bytes, kMagicLength + 24, 8);
    out.changed = GetLe(bytes, kMagicLength + 32, 8);
    std::copy_n(bytes.begin() + kMagicLength + 40, kHeaderRunLength, out.header.begin());
    out.entries.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kEntriesAt + i * kEntryLength;
        out.entries.push_back({GetLe(bytes, at, 8), bytes[at + 8], bytes[at + 9]});
    }
    const auto done = static_cast<std::uint32_t>(GetLe(bytes, body, 4));
    const std::uint64_t changed = GetLe(bytes, body + 4, 8);
    const bool whole = GetLe(bytes, body + 12, 4) == (Fnv1a(bytes.subspan(body, 12)) & 0xFFFFFFFFu);
    out.done = whole && done <= count ? done : 0;
    out.doneChanged = whole && done <= count ? changed : out.changed;
    return JournalState::Complete;
}

fs::path JournalFolder() {
    return fs::path(StateFolder());
}

fs::path JournalPath(const FileIdentity& identity) {
    fs::path::string_type file = StateFolder();
    file += fs::path::preferred_separator;
    for (const char c : Hex(identity.device) + "-" + Hex(identity.index) + ".kestrel-journal")
        file += static_cast<fs::path::value_type>(c);
    return fs::path(std::move(file));
}

bool JournalPresent(FileOps& ops, const FileIdentity& identity) {
    if (StateFolder().empty())
        return false;
    // Something that cannot be looked at may be a journal: the recovery tells what.
    std::error_code ec;
    return ops.Exists(JournalPath(identity), ec);
}

std::optional<RecoveryNote> FolderProblem(FileOps& ops) {
    const fs::path folder = JournalFolder();
    if (folder.empty())
        return std::nullopt;
    std::error_code ec;
    const FolderCheck check = ops.CheckFolder(folder, ec);
    return FolderNote(check, folder, ec);
}

SaveJournal::SaveJournal(FileOps& ops, const fs::path& rom, const JournalContent& content)
    : ops_(ops) {
    const fs::path folder = ReadyFolderOfJournals(ops_, rom);
    path_ = JournalPath(content.identity);
    const std::vector<std::uint8_t> bytes = EncodeJournal(content);
    progressAt_ = bytes.size() - kProgressLength;
    // Kept open for its progress and for cancelling it in place at the end.
    handle_ = WriteNewJournal(ops_, rom, path_, folder, bytes);
}

SaveJournal::~SaveJournal() {
    if (handle_ >= 0) {
        std::error_code ignored;
        ops_.Close(handle_, ignored);
    }
}

void SaveJournal::Progress(std::uint32_t done, std::uint64_t changed) {
    std::error_code ignored;
    ops_.WriteAt(handle_, progressAt_, ProgressRecord(done, changed), ignored);
}

void SaveJournal::Discard() {
    OpenJournalFile journal{ops_, path_, handle_};
    handle_ = -1;
    journal.Remove();
}

RecoveryNote RecoverInterruptedSave(RomFile& file, const SavePositions& positions) {
    return Act(file, positions, std::nullopt);
}

RecoveryNote SettleInterruptedSave(RomFile& file, const SavePositions& positions,
                                   JournalChoice choice) {
    const RecoveryNote note = Act(file, positions, choice);
    if (note.outcome == Outcome::None)
        throw RomError(RomError::Kind::JournalKept, file.path(), "no journal of it was found");
    if (note.outcome == Outcome::LeftAlone)
        throw RomError(RomError::Kind::JournalKept, file.path(),
                       note.journal.string() + ": " + note.reason);
    return note;
}

} // namespace kestrel::detail
