#include "rom_export.h"

#include "file_paths.h"
#include "localiser.h"
#include "messages.h"
#include "open_dialog.h"
#include "patch_files.h"
#include "retail_watch.h"
#include "rom_copy.h"
#include "string_ids.h"

#include "kestrel_core.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace kestrel {

namespace fs = std::filesystem;

namespace {

QString BpsFilter() {
    return S(kStrBpsPatchFilter) + QStringLiteral(" (*.bps)");
}

QString IpsFilter() {
    return S(kStrIpsPatchFilter) + QStringLiteral(" (*.ips)");
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void ShowInformation(QWidget* owner, const QString& text) {
    QMessageBox::information(owner, QStringLiteral("Kestrel"), text);
}

// `name` in the ROM's folder: the ROM's name with another extension, or with a suffix.
QString BesideRom(const QString& romPath, const QString& suffix, const QString& extension) {
    const QFileInfo rom(romPath);
    QString name = rom.completeBaseName() + suffix;
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return rom.absoluteDir().filePath(name);
}

bool IsTheRom(const QString& chosen, const QString& romPath) {
    std::error_code ec;
    return fs::equivalent(ToPath(chosen), ToPath(romPath), ec);
}

// A patch from anything but a clean retail image applies to that one file: ask first.
bool ConfirmBase(QWidget* owner, const QString& romPath, RetailWatch& retail) {
    const std::optional<RetailCheck> check = retail.result();
    if (!check || !check->image || check->state == RetailState::Clean)
        return true;
    const int text = check->state == RetailState::KestrelFieldsChanged ? kStrBaseFieldsChanged
                                                                       : kStrBaseModified;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kestrel"), S(text).arg(Native(romPath)),
                    QMessageBox::NoButton, owner);
    QPushButton* exportButton = box.addButton(S(kStrExportButton), QMessageBox::AcceptRole);
    QPushButton* cancelButton = box.addButton(S(kStrCancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    box.exec();
    return box.clickedButton() == exportButton;
}

QString FileErrorText(const patch::FileError& error, const QString& target,
                      const QString& romPath) {
    switch (error.kind()) {
    case patch::FileError::Kind::IsInput:
        return S(kStrCopyIsTheRom).arg(Native(romPath));
    case patch::FileError::Kind::NotRegularFile:
        return S(kStrNewFileNotRegular).arg(Native(target));
    case patch::FileError::Kind::CreateFailed:
    case patch::FileError::Kind::WriteFailed:
        break;
    }
    return S(kStrNewFileFailed).arg(Native(target), QString::fromStdString(error.reason()));
}

// What Save would write now and what it changes, with Save's checks (the file still the
// build, still holding what was loaded), through the handle that reads it.
struct Planned {
    std::vector<ByteWrite> writes;
    std::vector<patch::ByteChange> changes; // each offset once, where the file differs
    RivalRecords records;
    std::vector<LaterBattle> skipped;
};

Planned PlanOn(RomAccess& file, const EditedRom& edited) {
    Planned planned;
    planned.writes = file.PlanSave(edited.rom, edited.values, &edited.loaded, edited.rivalFollows);
    planned.changes =
        patch::ChangesOf(planned.writes, [&](const std::vector<std::uint64_t>& offsets) {
            return file.BytesAt(offsets);
        });
    if (edited.values.rivalItem != std::array<int, 3>{0, 0, 0})
        planned.records = file.RivalRecords(edited.rom);
    if (edited.rivalFollows)
        for (LaterBattle& battle : file.LaterBattlesOf(edited.rom, edited.values).battles)
            if (!battle.problem.empty())
                planned.skipped.push_back(std::move(battle));
    return planned;
}

// The open for planning may undo a save that another Kestrel left cut short; that is
// told once the file is closed again, before the command's own outcome.
class RecoveryBox {
  public:
    RecoveryBox(QWidget* owner, const QString& path) : owner_(owner), path_(path) {}
    void note(const RomAccess& file) { text_ = RecoveryText(path_, file.recovery()); }
    void show() {
        if (!text_.isEmpty())
            ShowWarning(owner_, text_);
        text_.clear();
    }

  private:
    QWidget* owner_;
    QString path_;
    QString text_;
};

} // namespace

QStringList PatchFilters() {
    return {BpsFilter(), IpsFilter()};
}

namespace {

// Whether the edit changes any byte of the file, planned before any dialog is shown.
bool ChangesAnything(const EditedRom& edited, RecoveryBox& recovery) {
    RomAccess file(ToPath(edited.path), RomAccess::Mode::Read);
    recovery.note(file);
    const bool changes = !PlanOn(file, edited).changes.empty();
    file.Close();
    recovery.show();
    return changes;
}

// Where the patch goes, with its format from the name or else the filter chosen; empty
// when the user cancels or chooses the ROM itself.
QString AskPatchTarget(QWidget* owner, const EditedRom& edited, patch::PatchFormat& format) {
    QString filter;
    OpenDialog dialog;
    const QString target = dialog.showSave(owner, S(kStrExportDialogTitle),
                                           BesideRom(edited.path, QString(), QStringLiteral("bps")),
                                           PatchFilters(), &filter);
    if (target.isEmpty())
        return {};
    if (IsTheRom(target, edited.path)) {
        ShowWarning(owner, S(kStrPatchIsTheRom).arg(Native(target)));
        return {};
    }
    format =
        patch::PatchFormatOf(ToPath(target))
            .value_or(filter == IpsFilter() ? patch::PatchFormat::Ips : patch::PatchFormat::Bps);
    return target;
}

// Planned again: the file may have changed while the dialog was open. The handle stays
// open (another program's save waits) until the patch is written. Returns the bytes the
// patch changes (0 writes no patch) and the later battles it leaves alone.
Written WritePatch(const EditedRom& edited, const QString& target, patch::PatchFormat format,
                   RecoveryBox& recovery) {
    const fs::path rom = ToPath(edited.path);
    RomAccess file(rom, RomAccess::Mode::Read);
    recovery.note(file);
    const Planned planned = PlanOn(file, edited);
    std::size_t changed = 0;
    if (!planned.changes.empty()) {
        const patch::EditPatch made = patch::MakeEditPatch(file, planned.changes, format);
        patch::WritePatchFile(ToPath(target), made.bytes);
        changed = made.changed;
    }
    file.Close();
    recovery.show();
    return Written{target, changed, {}, planned.skipped};
}

// Called from a handler: what the failure that is being handled means, after what the
// open undid.
void ShowFailure(QWidget* owner, RecoveryBox& recovery, const EditedRom& edited,
                 const QString& target, Output output) {
    recovery.show();
    try {
        throw;
    } catch (const patch::FileError& error) {
        ShowWarning(owner, FileErrorText(error, target, edited.path));
    } catch (const patch::PatchRefused&) {
        ShowWarning(owner, S(kStrIpsOutOfReach).arg(Native(target)));
    } catch (const patch::InputChanged&) {
        ShowWarning(owner, S(kStrChangedWhileRead).arg(Native(edited.path)));
    } catch (const RomError& error) {
        ShowWarning(owner, RomErrorText(error, edited.path, FileAccess::Read, output));
    }
}

} // namespace

std::optional<Written> ExportPatch(QWidget* owner, const EditedRom& edited, RetailWatch& retail) {
    RecoveryBox recovery(owner, edited.path);
    QString target;
    try {
        if (!ChangesAnything(edited, recovery)) {
            ShowInformation(owner, S(kStrPatchChangesNothing).arg(Native(edited.path)));
            return std::nullopt;
        }
        if (!ConfirmBase(owner, edited.path, retail))
            return std::nullopt;
        patch::PatchFormat format = patch::PatchFormat::Bps;
        target = AskPatchTarget(owner, edited, format);
        if (target.isEmpty())
            return std::nullopt;
        Written written = WritePatch(edited, target, format, recovery);
        const std::size_t changed = written.changed;
        if (changed == 0) {
            ShowInformation(owner, S(kStrPatchChangesNothing).arg(Native(edited.path)));
            return std::nullopt;
        }
        ShowInformation(owner, S(kStrPatchWritten).arg(Native(target), QString::number(changed)));
        return written;
    } catch (const std::exception&) {
        ShowFailure(owner, recovery, edited, target, Output::Patch);
    }
    return std::nullopt;
}

std::optional<Written> SaveCopy(QWidget* owner, const EditedRom& edited,
                                const QStringList& romFilters) {
    RecoveryBox recovery(owner, edited.path);
    QString target;
    try {
        OpenDialog dialog;
        target = dialog.showSave(
            owner, S(kStrSaveCopyDialogTitle),
            BesideRom(edited.path, QStringLiteral("-edited"), QFileInfo(edited.path).suffix()),
            romFilters);
        if (target.isEmpty())
            return std::nullopt;
        if (IsTheRom(target, edited.path)) {
            ShowWarning(owner, S(kStrCopyIsTheRom).arg(Native(target)));
            return std::nullopt;
        }
        // The copy is made while the handle that planned it is open: another program's
        // save waits, so the copy is of the file that was checked.
        RomAccess file(ToPath(edited.path), RomAccess::Mode::Read);
        recovery.note(file);
        const Planned planned = PlanOn(file, edited);
        patch::CopyWithWrites(file, ToPath(target), planned.writes);
        file.Close();
        recovery.show();
        return Written{target, planned.changes.size(), planned.records, planned.skipped};
    } catch (const std::exception&) {
        ShowFailure(owner, recovery, edited, target, Output::Copy);
    }
    return std::nullopt;
}

} // namespace kestrel
