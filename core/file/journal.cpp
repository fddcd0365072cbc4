#include "file/journal.h"

#include "file/rom_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace kestrel::detail {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[] = "KESTREL-JOURNAL1"; // 16 bytes; the digit is the format's version
constexpr std::size_t kMagicLength = 16;
constexpr std::size_t kCountAt = kMagicLength + 4 * 8 + kHeaderRunLength;
constexpr std::size_t kEntriesAt = kCountAt + 4;
constexpr std::size_t kEntryLength = 10;
constexpr std::size_t kChecksumLength = 8;
// More than any save writes; anything longer is not a journal of ours.
constexpr std::uint32_t kMaxEntries = 4096;
constexpr std::uint64_t kMaxJournalBytes =
    kEntriesAt + kMaxEntries * kEntryLength + kChecksumLength;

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

bool NoFile(const std::error_code& ec) {
    return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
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

// Removes a journal and syncs its folder, so that a journal acted on does not come back
// after a power cut; where the removal fails, spoils its first bytes so that it reads as
// cancelled. Errors are not reported: the ROM is already as it should stay.
void RemoveJournal(FileOps& ops, const fs::path& path) {
    std::error_code ec;
    ops.Remove(path, ec);
    if (!ec) {
        ops.SyncFolder(path.parent_path(), ec);
        return;
    }
    ec.clear();
    const int handle = ops.Open(path, true, ec);
    if (handle < 0)
        return;
    const std::array<std::uint8_t, kMagicLength> zeros{};
    ops.WriteAt(handle, 0, zeros, ec);
    ops.Sync(handle, ec);
    ops.Close(handle, ec);
}

std::array<std::uint8_t, kHeaderRunLength> HeaderRun(RomFile& file) {
    std::array<std::uint8_t, kHeaderRunLength> run{};
    if (file.size() >= kHeaderRunOffset + kHeaderRunLength)
        file.Read(kHeaderRunOffset, run);
    return run;
}

// Why the journal cannot be honoured for this file; empty when it can.
std::string Mismatch(RomFile& file, const JournalContent& journal, const SavePositions& positions,
                     std::vector<std::uint8_t>& now) {
    if (!(file.Identity() == journal.identity) || file.size() != journal.size)
        return "it was written for another file";
    if (HeaderRun(file) != journal.header)
        return "the file's header changed since";
    const std::set<std::uint64_t> own = positions(file);
    std::set<std::uint64_t> seen;
    std::vector<std::uint64_t> offsets;
    for (const JournalEntry& entry : journal.entries) {
        if (own.count(entry.offset) == 0 || !seen.insert(entry.offset).second)
            return "it lists positions that a save of this build does not write";
        offsets.push_back(entry.offset);
    }
    now = ReadInRuns(file, offsets);
    for (std::size_t i = 0; i < offsets.size(); ++i)
        if (now[i] != journal.entries[i].before && now[i] != journal.entries[i].after)
            return "the file was changed by another program since";
    return {};
}

// Puts every old byte back, trying all of them, then syncs.
void RollBack(RomFile& file, const fs::path& journalPath, const JournalContent& journal,
              const std::vector<std::uint8_t>& now) {
    std::string failures;
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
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

} // namespace

std::vector<std::uint8_t> EncodeJournal(const JournalContent& content) {
    std::vector<std::uint8_t> out(kMagic, kMagic + kMagicLength);
    PutLe(out, content.identity.device, 8);
    PutLe(out, content.identity.index, 8);
    PutLe(out, content.identity.birth, 8);
    PutLe(out, content.size, 8);
    out.insert(out.end(), content.header.begin(), content.header.end());
    PutLe(out, content.entries.size(), 4);
    for (const JournalEntry& entry : content.entries) {
        PutLe(out, entry.offset, 8);
        out.push_back(entry.before);
        out.push_back(entry.after);
    }
    PutLe(out, Fnv1a(out), 8);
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
    const std::size_t whole =
        kEntriesAt + static_cast<std::size_t>(count) * kEntryLength + kChecksumLength;
    if (bytes.size() < whole)
        return JournalState::Incomplete;
    if (bytes.size() > whole ||
        GetLe(bytes, whole - kChecksumLength, 8) != Fnv1a(bytes.first(whole - kChecksumLength)))
        return JournalState::Foreign;

    out.identity.device = GetLe(bytes, kMagicLength, 8);
    out.identity.index = GetLe(bytes, kMagicLength + 8, 8);
    out.identity.birth = GetLe(bytes, kMagicLength + 16, 8);
    out.size = GetLe(bytes, kMagicLength + 24, 8);
    std::copy_n(bytes.begin() + kMagicLength + 32, kHeaderRunLength, out.header.begin());
    out.entries.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kEntriesAt + i * kEntryLength;
        out.entries.push_back({GetLe(bytes, at, 8), bytes[at + 8], bytes[at + 9]});
    }
    return JournalState::Complete;
}

fs::path JournalBeside(const fs::path& rom) {
    fs::path journal = rom;
    journal += ".kestrel-journal";
    return journal;
}

// The ROM's path as the state folder's journal is named after: absolute and normal, so
// that every spelling of one path names one journal.
fs::path::string_type NormalAbsolute(const fs::path& rom) {
#ifndef _WIN32
    // Most paths are absolute and normal already; telling so costs far less than the
    // normalising, which builds the path anew component by component.
    const std::string& native = rom.native();
    bool normal = native.starts_with('/');
    for (std::size_t at = 0; normal && at < native.size();) {
        const std::size_t next = std::min(native.find('/', at + 1), native.size());
        const std::string_view part(native.data() + at + 1, next - at - 1);
        normal = !(part.empty() && next < native.size()) && part != "." && part != "..";
        at = next;
    }
    if (normal)
        return native;
#endif
    std::error_code ec;
    return fs::absolute(rom, ec).lexically_normal().native();
}

fs::path JournalInStateFolder(const fs::path& rom) {
    fs::path::string_type file = StateFolder();
    if (file.empty())
        return {};
    const fs::path::string_type absolute = NormalAbsolute(rom);
    const auto* data = reinterpret_cast<const std::uint8_t*>(absolute.data());
    const std::uint64_t hash =
        Fnv1a(std::span(data, absolute.size() * sizeof(fs::path::value_type)));
    // The hash tells files apart; the name, shortened, tells a person which ROM it was.
    file += fs::path::preferred_separator;
    for (int i = 0; i < 16; ++i)
        file += static_cast<fs::path::value_type>("0123456789abcdef"[(hash >> (60 - 4 * i)) & 0xF]);
    file += static_cast<fs::path::value_type>('-');
    file += rom.filename().native().substr(0, 80);
    for (const char c : std::string_view(".kestrel-journal"))
        file += static_cast<fs::path::value_type>(c);
    return fs::path(std::move(file));
}

bool JournalPresent(FileOps& ops, const fs::path& rom) {
    // Something that cannot be looked at may be a journal: the recovery tells what.
    std::error_code ec;
    if (ops.Exists(JournalBeside(rom), ec))
        return true;
    const fs::path state = JournalInStateFolder(rom);
    return !state.empty() && ops.Exists(state, ec);
}

SaveJournal::SaveJournal(FileOps& ops, const fs::path& rom, const JournalContent& content)
    : ops_(ops) {
    const std::vector<std::uint8_t> bytes = EncodeJournal(content);
    std::string besideWhy, stateWhy;
    const fs::path beside = JournalBeside(rom);
    if (TryWrite(beside, bytes, besideWhy)) {
        path_ = beside;
        return;
    }
    const fs::path state = JournalInStateFolder(rom);
    if (!besideWhy.starts_with("exists") && !state.empty()) {
        std::error_code ec;
        if (fs::create_directories(state.parent_path(), ec))
            fs::permissions(state.parent_path(), fs::perms::owner_all, ec);
        if (TryWrite(state, bytes, stateWhy)) {
            path_ = state;
            return;
        }
    }
    throw RomError(RomError::Kind::NotWritten, rom,
                   "the journal " + beside.string() + " could not be written: " + besideWhy +
                       (stateWhy.empty() ? "" : "; nor " + state.string() + ": " + stateWhy));
}

bool SaveJournal::TryWrite(const fs::path& path, std::span<const std::uint8_t> bytes,
                           std::string& why) {
    std::error_code ec;
    int handle = ops_.Create(path, ec);
    if (handle < 0) {
        why = ec == std::errc::file_exists ? "exists already (from an earlier save)" : ec.message();
        return false;
    }
    // Closed whatever happens, as a process's handles are when it ends.
    struct Closer {
        FileOps& ops;
        int& handle;
        ~Closer() {
            if (handle >= 0) {
                std::error_code ignored;
                ops.Close(handle, ignored);
            }
        }
    } closer{ops_, handle};
    const std::size_t done = ops_.WriteAt(handle, 0, bytes, ec);
    if (!ec && done != bytes.size())
        ec = std::make_error_code(std::errc::no_space_on_device);
    if (!ec)
        ops_.Sync(handle, ec);
    if (!ec)
        ops_.SyncFolder(path.parent_path(), ec);
    if (ec) {
        why = ec.message();
        std::error_code ignored;
        ops_.Close(handle, ignored);
        handle = -1;
        ops_.Remove(path, ignored);
        return false;
    }
    // Kept open for cancelling it in place at the end.
    handle_ = handle;
    handle = -1;
    return true;
}

SaveJournal::~SaveJournal() {
    if (handle_ >= 0) {
        std::error_code ignored;
        ops_.Close(handle_, ignored);
    }
}

void SaveJournal::Discard() {
    std::error_code ec;
    const std::array<std::uint8_t, kMagicLength> zeros{};
    if (ops_.WriteAt(handle_, 0, zeros, ec) != zeros.size() && !ec)
        ec = std::make_error_code(std::errc::io_error);
    // A sync of the data alone: the file's size and blocks stay as they were synced.
    if (!ec)
        ops_.Sync(handle_, ec);
    std::error_code ignored;
    ops_.Close(handle_, ignored); // closed before the removal, which Windows needs
    handle_ = -1;
    if (ec) {
        RemoveJournal(ops_, path_);
        return;
    }
    // Should this fail, the journal stays cancelled and the next open removes it.
    ops_.Remove(path_, ignored);
}

RecoveryNote RecoverInterruptedSave(RomFile& file, const SavePositions& positions) {
    FileOps& ops = file.ops();
    RecoveryNote note;
    for (const fs::path& path : {JournalBeside(file.path()), JournalInStateFolder(file.path())}) {
        if (path.empty())
            continue;
        const auto leave = [&](const std::string& why) {
            note = {RecoveryNote::Outcome::LeftAlone, path, why};
        };
        std::error_code ec;
        // A look at the name is cheaper than an open that fails, and nearly always
        // finds nothing.
        if (!ops.Exists(path, ec))
            continue;
        ec.clear();
        const int handle = ops.Open(path, false, ec);
        if (handle < 0) {
            if (!NoFile(ec))
                leave("it cannot be read: " + ec.message());
            continue;
        }
        const FileIdentity owner = ops.Identity(handle, ec);
        const std::uint64_t size = ec ? 0 : ops.Size(handle, ec);
        std::vector<std::uint8_t> bytes;
        if (!ec && owner.ownedByUser && size <= kMaxJournalBytes) {
            bytes.resize(static_cast<std::size_t>(size));
            if (ops.ReadAt(handle, 0, bytes, ec) != bytes.size() && !ec)
                ec = std::make_error_code(std::errc::io_error);
        }
        std::error_code ignored;
        ops.Close(handle, ignored);
        if (ec) {
            leave("it cannot be read: " + ec.message());
            continue;
        }
        if (!owner.ownedByUser) {
            leave("it belongs to another user");
            continue;
        }
        JournalContent journal;
        switch (size > kMaxJournalBytes ? JournalState::Foreign : DecodeJournal(bytes, journal)) {
        case JournalState::Incomplete:
            RemoveJournal(ops, path);
            continue;
        case JournalState::Foreign:
            leave("it is damaged or not a journal of Kestrel");
            continue;
        case JournalState::Complete:
            break;
        }
        std::vector<std::uint8_t> now;
        if (const std::string why = Mismatch(file, journal, positions, now); !why.empty()) {
            leave(why);
            continue;
        }
        RollBack(file, path, journal, now);
        RemoveJournal(ops, path);
        if (note.outcome == RecoveryNote::Outcome::None)
            note = {RecoveryNote::Outcome::Undone, path, {}};
    }
    return note;
}

} // namespace kestrel::detail
