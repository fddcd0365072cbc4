/*
 * Opens ROM files for the commands and turns what the core reports into messages, exit codes and
 * result rows. Identify describes one file and records a RomError in its row, while the RomAccess
 * constructor throws when a file cannot be opened or its build is not accepted. That constructor
 * fixes rom_, which RivalItemStates, PlannedChanges and Write then use. Write closes the file, so
 * it comes last.
 */
#include "cli/rom_access.h"

#include "cli/failure.h"
#include "cli/paths.h"
#include "patch_files.h"

namespace kestrel::cli {

namespace fs = std::filesystem;

namespace {

// Why a header was not accepted; empty when it was.
std::string RefusalReason(const RomHeader& header, const BuildMatch& match) {
    if (match.accepted())
        return {};
    std::string reason;
    // Joins the parts with ", ", so a header with several problems names each of them.
    auto add = [&](const std::string& part) { reason += (reason.empty() ? "" : ", ") + part; };
    if (!header.complementMatches)
        add("not a Game Boy Advance ROM (its header's complement byte does not match)");
    // The missing offset row is given as a reason only when language and title were both
    // recognised; otherwise the unknown part explains the refusal. This also keeps the empty
    // optional from being dereferenced below.
    const bool headerPartUnknown =
        !match.language || *match.language == GameLanguage::Unknown || !match.family;
    if (!match.language)
        add("unknown code");
    else if (*match.language == GameLanguage::Unknown)
        add("unknown language letter");
    if (!match.family)
        add("unknown title");
    if (!headerPartUnknown)
        add(std::string(LanguageEnglishName(*match.language)) + " " + std::string(match.game) +
            " version " + header.version + " has no offset row");
    return reason;
}

// The accepted ROM of the file's header, or the reason it is not accepted.
AcceptedRom Accept(const fs::path& path, const RomHeader& header, bool maleRival) {
    if (auto rom = AcceptRom(header, maleRival))
        return *rom;
    // The build is identified again only to word the refusal; the accepted path never needs it.
    throw Failure(kExitRefused, PathText(path) + ": not a build kestrel-cli knows (" +
                                    RefusalReason(header, IdentifyBuild(header, maleRival)) + ")");
}

} // namespace

int ExitCodeOf(RomError::Kind kind) {
    // There is no default label, so a compiler can warn about a kind that is not listed. The
    // return after the switch serves a value outside the enumeration.
    switch (kind) {
    case RomError::Kind::TooShort:
    case RomError::Kind::NoByteForm:
    case RomError::Kind::NotLoadedBuild:
    case RomError::Kind::BadOffset:
    case RomError::Kind::ChangedOnDisk:
    case RomError::Kind::JournalKept:
    case RomError::Kind::PatchRefused:
    case RomError::Kind::Refused:
        return kExitRefused;
    case RomError::Kind::IsInput:
        return kExitUsage;
    case RomError::Kind::NotFound:
    case RomError::Kind::NoPermission:
    case RomError::Kind::NotRegularFile:
    case RomError::Kind::ReadFailed:
    case RomError::Kind::WriteFailed:
    case RomError::Kind::RestoreFailed:
    case RomError::Kind::Busy:
    case RomError::Kind::NotWritten:
    case RomError::Kind::ChangedWhileRead:
        return kExitInputOutput;
    }
    return kExitInputOutput;
}

// An empty result means there is nothing to tell; the RomAccess constructor tests for it before
// printing.
std::string RecoveryLine(const fs::path& path, const RecoveryNote& note) {
    const std::string file = PathText(path), journal = PathText(note.journal);
    using Outcome = RecoveryNote::Outcome;
    using Reason = RecoveryNote::Reason;
    switch (note.outcome) {
    case Outcome::None:
        return {};
    case Outcome::Undone:
        return file + ": an interrupted save was undone through its journal " + journal +
               ", which was removed; the file is as it was before that save";
    case Outcome::Finished:
        return file + ": an interrupted save had written all its bytes; the file is kept as "
                      "that save left it, and its journal " + journal + " was removed";
    case Outcome::Removed:
        return file + ": the journal " + journal + " of an interrupted save was removed (" +
               note.reason + "); the file was not written";
    case Outcome::LeftAlone:
        break;
    }
    // These two reasons concern the folder and not a journal that was found, so the wording about
    // a journal left alone would not fit.
    if (note.why == Reason::FolderUnsearchable || note.why == Reason::FolderNotOwn)
        return file + ": " + note.reason +
               ", so whether a save of it was cut short cannot be told; nothing was written, "
               "and saving needs that folder";
    std::string line = file + ": the journal " + journal +
                       " of an interrupted save was left alone (" + note.reason +
                       "); nothing was written, and saving waits until it is removed";
    // Both commands are offered when the note leaves a choice. For a journal that is not ours or
    // cannot be read, only --keep is offered; for other reasons the line ends with the reason
    // itself.
    if (note.choice())
        line += "; to undo that save all the same: kestrel-cli journal --undo " + file +
                "; to keep the file as it is: kestrel-cli journal --keep " + file;
    else if (note.why == Reason::NotKestrels || note.why == Reason::Unreadable)
        line += "; kestrel-cli journal --keep " + file + " removes it";
    return line;
}

Identification Identify(const fs::path& path) {
    // The row starts as a success, and exitCode changes only when reading fails or the build is
    // refused.
    Identification row{path, std::nullopt, {}, {}, {}, kExitDone, {}, std::nullopt};
    try {
        kestrel::RomAccess file(path, kestrel::RomAccess::Mode::Read);
        row.recovery = file.recovery();
        row.header = file.Header();
        // The retail check reads the file through the same handle, when it can match.
        try {
            // Has its own try, so a failed check does not reach the outer handler, which would
            // turn a file with a readable header into an unreadable one.
            row.retail = file.CheckRetail(KnownRetailImages(), {}, RetailRead::WhenItCanMatch);
        } catch (const RomError&) {
            // The header was read: the rest failing is rare enough to show as no retail line.
        }
        file.Close();
    } catch (const RomError& error) {
        row.exitCode = ExitCodeOf(error.kind());
        if (error.kind() == RomError::Kind::TooShort)
            row.reason = "too short (" + error.detail() + ")";
        else
            row.reason = std::string("unreadable (") + KindName(error.kind()) +
                         (error.detail().empty() ? "" : ": " + error.detail()) + ")";
        // Returns here because the header may be missing, and the lines below dereference it.
        return row;
    }
    row.male = IdentifyBuild(*row.header, true);
    row.female = IdentifyBuild(*row.header, false);
    // The reason and exit code follow the match made with maleRival true; the other match is only
    // stored in the row.
    row.reason = RefusalReason(*row.header, row.male);
    if (!row.reason.empty())
        row.exitCode = kExitRefused;
    return row;
}

RomAccess::RomAccess(const fs::path& path, bool maleRival, bool forWriting, std::ostream& err)
    : path_(path),
      file_(std::make_unique<kestrel::RomAccess>(
          path, forWriting ? kestrel::RomAccess::Mode::Write : kestrel::RomAccess::Mode::Read)) {
    // Reported before Accept, which may throw: the user still learns that an interrupted save was
    // settled when the ROM is then refused.
    const std::string line = RecoveryLine(path, file_->recovery());
    if (!line.empty())
        err << "kestrel-cli: " << line << '\n';
    if (forWriting && file_->lockless())
        err << "kestrel-cli: " << PathText(path)
            << ": its file system has no locks, so other programs cannot be kept out of the "
               "file while it is saved\n";
    // Accept has to come first, as Read needs the accepted build.
    rom_ = Accept(path, file_->Header(), maleRival);
    read_ = file_->Read(rom_);
}

std::array<RivalItemState, 3> RomAccess::RivalItemStates() {
    std::array<RivalItemState, 3> states{};
    const auto records = file_->RivalRecords(rom_);
    // Gathers only the records that exist, so their flags can be read in one call. The result has
    // one byte for each found record, in the same order.
    std::vector<std::uint64_t> found;
    for (const auto& record : records)
        if (record)
            found.push_back(*record);
    const std::vector<std::uint8_t> flags = file_->BytesAt(found);
    std::size_t next = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        if (!records[j])
            continue;
        states[j].recordFound = true;
        // next advances only for found records. With records 0 and 2 present, flags[0] belongs to
        // state 0 and flags[1] to state 2, while state 1 keeps its defaults.
        states[j].takesEffect = flags[next++] == kPartyFlagHeldItem;
    }
    return states;
}

std::vector<ByteChange> RomAccess::PlannedChanges(const StarterValues& values, bool rivalFollows) {
    const auto plan = file_->Plan(rom_, values, rivalFollows);
    // The lambda fetches current bytes through the file already open, so the plan is compared with
    // the same file it was made for.
    return patch::ChangesOf(
        plan, [&](const std::vector<std::uint64_t>& offsets) { return file_->BytesAt(offsets); });
}

void RomAccess::Write(const StarterValues& values, bool rivalFollows) {
    file_->Write(rom_, values, nullptr, rivalFollows);
    // Closes the file with the save, so RivalItemStates and PlannedChanges have to be called
    // before Write.
    file_->Close();
}

} // namespace kestrel::cli
