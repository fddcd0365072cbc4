#include "rom_document.h"

#include "file_paths.h"
#include "messages.h"
#include "patch_files.h"

namespace kestrel {

LoadedFile RomDocument::Load(const QString& path, bool maleRival) {
    RomAccess file(ToPath(path), RomAccess::Mode::Read);
    LoadedFile loaded{file.recovery(), file.Header(), {}, {}, {}};
    loaded.rom = AcceptRom(loaded.header, maleRival);
    if (loaded.rom) {
        try {
            loaded.read = file.Read(*loaded.rom);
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

SaveResult RomDocument::save(const StarterValues& values, QString& recovery) {
    RomAccess file(ToPath(path_), RomAccess::Mode::Write);
    recovery = RecoveryText(path_, file.recovery());
    const std::vector<ByteWrite> writes = file.PlanSave(*rom_, values, &*loaded_);
    SaveResult result;
    result.changed = patch::ChangesOf(writes, [&](const std::vector<std::uint64_t>& offsets) {
                         return file.BytesAt(offsets);
                     }).size();
    file.Write(*rom_, values, &*loaded_);
    loaded_ = file.Read(*rom_);
    if (values.rivalItem != std::array<int, 3>{0, 0, 0})
        result.records = file.RivalRecords(*rom_);
    file.Close();
    return result;
}

std::optional<Written> RomDocument::exportPatch(QWidget* owner, const StarterValues& values,
                                                RetailWatch& retail) const {
    return ExportPatch(owner, {path_, *rom_, values, *loaded_}, retail);
}

std::optional<Written> RomDocument::saveCopy(QWidget* owner, const StarterValues& values,
                                             const QStringList& romFilters) const {
    return SaveCopy(owner, {path_, *rom_, values, *loaded_}, romFilters);
}

} // namespace kestrel
