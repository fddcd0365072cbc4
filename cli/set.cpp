// set: checks every value, then writes the ROM, prints the change (--dry-run) or writes
// it as a patch (--patch).
#include "cli/commands.h"
#include "cli/failure.h"
#include "cli/fields.h"
#include "cli/paths.h"
#include "cli/rom_access.h"
#include "patch_files.h"

namespace kestrel::cli {

namespace fs = std::filesystem;

namespace {

// The values with every assignment applied; throws Failure (exit code 2) for the first
// value refused.
StarterValues AssignedValues(const RomAccess& rom, const Arguments& args) {
    StarterValues values = rom.Values().values;
    for (const Assignment& assignment : args.assignments) {
        const Field field = assignment.field->field;
        if (!rom.Values().giftCodeKnown &&
            (field == Field::StarterLevel || field == Field::HeldItem))
            throw Failure(kExitRefused,
                          PathText(rom.path()) + ": " + std::string(assignment.field->name) +
                              ": unavailable: the game code that holds it was changed by another "
                              "tool");
        try {
            ValueOf(values, assignment.field->field) =
                ResolveValue(*assignment.field, assignment.value, rom.family() == Family::Rse);
        } catch (const ValueRefused& refused) {
            throw Failure(kExitRefused, PathText(rom.path()) + ": " +
                                            std::string(assignment.field->name) + ": " +
                                            refused.what());
        }
    }
    return values;
}

// Refuses the option where the ROM has no later battles to follow (exit code 2), and
// names each battle the save leaves alone.
void CheckLaterBattles(RomAccess& rom, const StarterValues& values, std::ostream& err) {
    const LaterBattles later = rom.LaterBattlesOf(values);
    if (!later.unavailable.empty())
        throw Failure(kExitRefused, PathText(rom.path()) +
                                        ": --rival-follows: the rival's later battles cannot "
                                        "be changed: " +
                                        later.unavailable);
    for (const LaterBattle& battle : later.battles)
        if (!battle.problem.empty())
            err << "kestrel-cli: warning: " << PathText(rom.path()) << ": the later battle "
                << battle.place << " (trainer " << battle.trainerId << ", rival" << battle.frame + 1
                << ") is left as it is: " << battle.problem << '\n';
}

void PrintDryRun(std::ostream& out, const std::vector<ByteChange>& changes) {
    if (changes.empty())
        out << "no byte would change\n";
    for (const ByteChange& change : changes)
        out << change.offset << ": " << int{change.before} << " -> " << int{change.after} << '\n';
}

// Whether the file's owner may not write it: a save of the user's own such file makes it
// writable, which the output then says.
bool OwnerMayNotWrite(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

} // namespace

std::string Bytes(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

int RunSet(const Arguments& args, std::ostream& out, std::ostream& err, Progress& progress) {
    const bool writesRom = !args.dryRun && !args.patchOut;
    progress.nothingWritten = writesRom;
    // Seen before the file is opened: the mark may be cleared as soon as it is.
    const bool readOnly = writesRom && OwnerMayNotWrite(args.files.front());
    // A set that writes holds the file's lock from reading the values to its write.
    RomAccess rom(args.files.front(), args.maleRival, writesRom, err);
    // A patch or a dry run shows what a save would do: a journal that blocks saving
    // blocks them too, since the file may not be what the save would start from.
    if (rom.recovery().outcome == RecoveryNote::Outcome::LeftAlone)
        throw RomError(RomError::Kind::JournalKept, rom.path(),
                       PathText(rom.recovery().journal) + ": " + rom.recovery().reason);
    const StarterValues values = AssignedValues(rom, args);
    if (args.rivalFollows)
        CheckLaterBattles(rom, values, err);
    const std::vector<ByteChange> changes = rom.PlannedChanges(values, args.rivalFollows);

    if (args.dryRun) {
        PrintDryRun(out, changes);
        return kExitDone;
    }
    if (args.patchOut) {
        const fs::path& path = rom.path();
        RefuseOverwritingInput(*args.patchOut, {path});
        const RetailCheck retail = *rom.Retail();
        patch::WritePatchFile(*args.patchOut,
                              patch::MakeEditPatch(rom.handle(), changes, *args.patchFormat).bytes);
        progress.done = "the patch " + PathText(*args.patchOut) + " was written, " +
                        Bytes(changes.size()) + " changed";
        out << PathText(*args.patchOut) << ": patch written, " << Bytes(changes.size())
            << " changed\n";
        if (retail.image && retail.state != RetailState::Clean)
            err << "kestrel-cli: warning: " << PathText(path) << " is " << retail.image->name
                << " but not a clean retail image (" << RetailStateName(retail.state)
                << "): the patch applies to this very file only\n";
        return kExitDone;
    }
    // Nothing to change, nothing written: the file keeps its mode and its time.
    if (changes.empty()) {
        out << PathText(rom.path()) << ": nothing to change\n";
        return kExitDone;
    }
    rom.Write(values, args.rivalFollows);
    progress.nothingWritten = false;
    progress.done = PathText(rom.path()) + " was written, " + Bytes(changes.size()) + " changed";
    out << PathText(rom.path()) << ": " << Bytes(changes.size()) << " changed\n";
    if (readOnly && !OwnerMayNotWrite(rom.path()))
        out << PathText(rom.path()) << ": was read-only: made writable to save it\n";
    return kExitDone;
}

} // namespace kestrel::cli
