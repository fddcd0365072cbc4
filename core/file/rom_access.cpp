#include "file/rom_access.h"

#include "file/journal.h"
#include "file/retail_check.h"
#include "file/rom_file.h"
#include "file/rom_reads.h"
#include "file/transaction.h"
#include "values/field_map.h"

namespace kestrel {

namespace detail {

// The file of one operation: opened once, locked (shared for reading, exclusive for
// writing), and any save of it that was cut short undone first. Reading, when it finds
// a journal, opens the file for writing instead to undo that save and goes on with that
// handle. Writing refuses (JournalKept) when a journal cannot be honoured.
class OpenedRom {
  public:
    OpenedRom(FileOps& ops, const std::filesystem::path& path, bool forWriting);
    RomFile& file() { return *file_; }
    const RecoveryNote& recovery() const { return note_; }

  private:
    std::unique_ptr<RomFile> file_;
    RecoveryNote note_;
};

OpenedRom::OpenedRom(FileOps& ops, const std::filesystem::path& path, bool forWriting) {
    file_ = std::make_unique<RomFile>(ops, path, forWriting);
    if (forWriting) {
        file_->Lock(true);
        note_ = RecoverInterruptedSave(*file_, SavePositionsOf);
        if (note_.why == RecoveryNote::Reason::FolderUnsearchable ||
            note_.why == RecoveryNote::Reason::FolderNotOwn)
            throw RomError(RomError::Kind::NotWritten, path, note_.reason);
        if (note_.outcome == RecoveryNote::Outcome::LeftAlone)
            throw RomError(RomError::Kind::JournalKept, path,
                           note_.journal.string() + ": " + note_.reason);
        return;
    }
    // A shared lock waits for a save by another program to end.
    file_->Lock(false);
    if (auto problem = FolderProblem(ops)) {
        note_ = *problem;
        return;
    }
    const FileIdentity identity = file_->Identity();
    if (!JournalPresent(ops, identity))
        return;
    // A journal with no save running: the save was cut short, and undoing it needs the
    // file open for writing and locked against every other reader and writer.
    file_.reset();
    try {
        file_ = std::make_unique<RomFile>(ops, path, true, false);
    } catch (const RomError& error) {
        if (error.kind() != RomError::Kind::NoPermission)
            throw;
        file_ = std::make_unique<RomFile>(ops, path, false);
        file_->Lock(false);
        note_ = {RecoveryNote::Outcome::LeftAlone, RecoveryNote::Reason::CannotWrite,
                 JournalPath(identity), "the file cannot be opened for writing to act on it"};
        return;
    }
    file_->Lock(true);
    note_ = RecoverInterruptedSave(*file_, SavePositionsOf);
}

namespace {

std::array<int, 3> RivalSpecies(const StarterValues& values) {
    return {values.species[3], values.species[4], values.species[5]};
}

// The values' bytes, then (with the option) the later battles' that pass their checks
// against the rival species the file holds now and those saved.
std::vector<ByteWrite> PlanWith(RomFile& file, const AcceptedRom& rom, const StarterValues& values,
                                const StarterRead& now, bool rivalFollows) {
    std::vector<ByteWrite> writes =
        PlanWritesFrom(file, MapForFamily(rom.family), rom.bases, values, now.giftCodeKnown);
    if (!rivalFollows)
        return writes;
    if (const SetupLookup setup = LaterBattleSetupIn(file, rom); setup.setup) {
        FileImage image(file);
        const LaterBattlePlan later =
            PlanLaterBattles(image, *setup.setup, RivalSpecies(now.values), RivalSpecies(values));
        writes.insert(writes.end(), later.writes.begin(), later.writes.end());
    }
    return writes;
}

} // namespace

} // namespace detail

RecoveryNote SettleInterruptedSave(detail::FileOps& ops, const std::filesystem::path& path,
                                   JournalChoice choice) {
    detail::RomFile file(ops, path, true);
    file.Lock(true);
    const RecoveryNote note = detail::SettleInterruptedSave(file, detail::SavePositionsOf, choice);
    try {
        file.Close();
    } catch (const RomError&) {
        // What was written is synced.
    }
    return note;
}

RecoveryNote SettleInterruptedSave(const std::filesystem::path& path, JournalChoice choice) {
    return SettleInterruptedSave(detail::SystemFileOps(), path, choice);
}

bool RomAccess::lockless() const noexcept {
    return opened_->file().lockless();
}

RomAccess::RomAccess(const std::filesystem::path& path, Mode mode)
    : RomAccess(detail::SystemFileOps(), path, mode) {}

RomAccess::RomAccess(detail::FileOps& ops, const std::filesystem::path& path, Mode mode)
    : path_(path), opened_(std::make_unique<detail::OpenedRom>(ops, path, mode == Mode::Write)) {}

RomAccess::~RomAccess() = default;

const RecoveryNote& RomAccess::recovery() const noexcept {
    return opened_->recovery();
}

RomHeader RomAccess::Header() {
    return detail::HeaderFrom(opened_->file());
}

StarterRead RomAccess::Read(const AcceptedRom& rom) {
    return detail::ReadStartersFrom(opened_->file(), detail::MapForFamily(rom.family), rom.bases,
                                    true);
}

std::array<std::optional<std::uint64_t>, 3> RomAccess::RivalRecords(const AcceptedRom& rom) {
    const detail::FamilyMap& map = detail::MapForFamily(rom.family);
    detail::CheckPlaces(path_, map, rom.bases);
    return detail::FindRivalRecordsIn(opened_->file(), map, rom.bases, {true, true, true});
}

std::vector<std::uint8_t> RomAccess::BytesAt(std::span<const std::uint64_t> offsets) {
    return detail::ReadInRuns(opened_->file(), offsets);
}

std::uint64_t RomAccess::Size() const noexcept {
    return opened_->file().size();
}

void RomAccess::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) {
    opened_->file().Read(offset, out);
}

std::vector<ByteWrite> RomAccess::Plan(const AcceptedRom& rom, const StarterValues& values,
                                       bool rivalFollows) {
    detail::RomFile& file = opened_->file();
    const detail::FamilyMap& map = detail::MapForFamily(rom.family);
    return detail::PlanWith(file, rom, values, detail::ReadStartersFrom(file, map, rom.bases, true),
                            rivalFollows);
}

LaterBattles RomAccess::LaterBattlesOf(const AcceptedRom& rom, const StarterValues& shown) {
    detail::RomFile& file = opened_->file();
    const detail::FamilyMap& map = detail::MapForFamily(rom.family);
    const StarterRead now = detail::ReadStartersFrom(file, map, rom.bases, true);
    LaterBattles later;
    const detail::SetupLookup setup = detail::LaterBattleSetupIn(file, rom);
    if (!setup.setup) {
        later.lack = setup.lack;
        later.unavailable = setup.why;
        return later;
    }
    detail::FileImage image(file);
    later.battles = detail::InspectLaterBattles(
        image, *setup.setup, detail::RivalSpecies(now.values), detail::RivalSpecies(shown));
    return later;
}

std::vector<ByteWrite> RomAccess::PlanSave(const AcceptedRom& rom, const StarterValues& values,
                                           const StarterRead* loaded, bool rivalFollows) {
    detail::RomFile& file = opened_->file();
    // The same title, code and version give the same family and bases: the file is
    // still the build that was identified.
    if (AcceptRom(detail::HeaderFrom(file), rom.maleRival) != rom)
        throw RomError(RomError::Kind::NotLoadedBuild, path_, {});
    const detail::FamilyMap& map = detail::MapForFamily(rom.family);
    const StarterRead now = detail::ReadStartersFrom(file, map, rom.bases, true);
    if (loaded && now != *loaded)
        throw RomError(RomError::Kind::ChangedOnDisk, path_, {});
    return detail::PlanWith(file, rom, values, now, rivalFollows);
}

void RomAccess::Write(const AcceptedRom& rom, const StarterValues& values,
                      const StarterRead* loaded, bool rivalFollows) {
    detail::RomFile& file = opened_->file();
    if (!file.forWriting())
        throw RomError(RomError::Kind::NotWritten, path_, "opened for reading only");
    detail::ApplyWrites(file, PlanSave(rom, values, loaded, rivalFollows));
}

std::optional<RetailCheck> RomAccess::CheckRetail(std::span<const RetailImage> table,
                                                  std::stop_token stop, RetailRead read) {
    return detail::CheckRetailIn(opened_->file(), table, std::move(stop), read);
}

void RomAccess::Close() {
    detail::RomFile& file = opened_->file();
    if (!file.forWriting()) {
        file.Close();
        return;
    }
    // Every write was synced before the save returned: a failing close cannot undo it.
    try {
        file.Close();
    } catch (const RomError&) {
    }
}

} // namespace kestrel
