/*
 * Keeps the path, the accepted build and the last known contents of the ROM, and passes edits to
 * RomAccess or the export functions. Load stores nothing in the document; accept does. Saving and
 * exporting dereference the build and the contents untested, so they need isOpen() to be true.
 */
#include "rom_document.h"

#include "file_paths.h"
#include "localiser.h"
#include "messages.h"
#include "patch_files.h"
#include "string_ids.h"

#include <QDir>

namespace kestrel {

LoadedFile RomDocument::Load(const QString& path, bool maleRival) {
    RomAccess file(ToPath(path), RomAccess::Mode::Read);
    LoadedFile loaded{file.recovery(), file.Header(), {}, {}, {}, {}};
    loaded.rom = AcceptRom(loaded.header, maleRival);
    if (loaded.rom) {
        // A failure in here is kept in readError instead of thrown, so the header and the build
        // still reach the caller. When only the second call fails, `read` is filled as well.
        try {
            loaded.read = file.Read(*loaded.rom);
            loaded.later = file.LaterBattlesOf(*loaded.rom, loaded.read->values);
        } catch (const RomError& error) {
            loaded.readError = error;
        }
    }
    file.Close();
    return loaded;
}

void RomDocument::accept(const QString& path, const AcceptedRom& rom, const StarterRead& read) {
    path_ = path;
    rom_ = rom;
    loaded_ = read;
}

void RomDocument::clear() {
    rom_.reset();
    loaded_.reset();
}

SaveResult RomDocument::save(const StarterValues& values, bool rivalFollows, QString& recovery) {
    RomAccess file(ToPath(path_), RomAccess::Mode::Write);
    // Filled in before anything is planned, so the caller has the note even when PlanSave throws.
    recovery = RecoveryText(path_, file.recovery());
    if (file.lockless()) // said with the save it concerns, as any note of its open
        recovery += (recovery.isEmpty() ? QString() : QStringLiteral("\n\n")) +
                    S(kStrNoLocks).arg(QDir::toNativeSeparators(path_));
    const std::vector<ByteWrite> writes = file.PlanSave(*rom_, values, &*loaded_, rivalFollows);
    SaveResult result;
    if (rivalFollows)
        for (LaterBattle& battle : file.LaterBattlesOf(*rom_, values).battles)
            if (!battle.problem.empty())
                result.skipped.push_back(std::move(battle));
    // Counted before the write, because afterwards the file already holds the new bytes.
    result.changed = patch::ChangesOf(writes, [&](const std::vector<std::uint64_t>& offsets) {
                         return file.BytesAt(offsets);
                     }).size();
    file.Write(*rom_, values, &*loaded_, rivalFollows);
    // The next save is checked against these contents, so they are read back from the file just
    // written.
    loaded_ = file.Read(*rom_);
    if (values.rivalItem != std::array<int, 3>{0, 0, 0})
        result.records = file.RivalRecords(*rom_);
    file.Close();
    return result;
}

std::optional<Written> RomDocument::exportPatch(QWidget* owner, const StarterValues& values,
                                                bool rivalFollows, RetailWatch& retail) const {
    return ExportPatch(owner, {path_, *rom_, values, *loaded_, rivalFollows}, retail);
}

std::optional<Written> RomDocument::saveCopy(QWidget* owner, const StarterValues& values,
                                             bool rivalFollows,
                                             const QStringList& romFilters) const {
    return SaveCopy(owner, {path_, *rom_, values, *loaded_, rivalFollows}, romFilters);
}

} // namespace kestrel
