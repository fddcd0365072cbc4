#include "rom_export.h"

#include "file_paths.h"
#include "localiser.h"
#include "main_window.h"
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

const QString kBpsFilter = QStringLiteral("BPS patch (*.bps)");
const QString kIpsFilter = QStringLiteral("IPS patch (*.ips)");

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

std::vector<ByteWrite> PlannedWrites(const EditedRom& edited) {
    return PlanStarterWrites(ToPath(edited.path), edited.rom.family, edited.rom.bases,
                             edited.values);
}

} // namespace

QStringList PatchFilters() {
    return {kBpsFilter, kIpsFilter};
}

void ExportPatch(QWidget* owner, const EditedRom& edited, RetailWatch& retail) {
    const fs::path rom = ToPath(edited.path);
    QString target;
    try {
        if (patch::ChangesOf(rom, PlannedWrites(edited)).empty()) {
            ShowInformation(owner, S(kStrPatchChangesNothing).arg(Native(edited.path)));
            return;
        }
        if (!ConfirmBase(owner, edited.path, retail))
            return;
        QString filter;
        OpenDialog dialog;
        target = dialog.showSave(owner, S(kStrExportDialogTitle),
                                 BesideRom(edited.path, QString(), QStringLiteral("bps")),
                                 PatchFilters(), &filter);
        if (target.isEmpty())
            return;
        if (IsTheRom(target, edited.path)) {
            ShowWarning(owner, S(kStrPatchIsTheRom).arg(Native(target)));
            return;
        }
        // The file may have been replaced while the dialog was open.
        if (!edited.stillLoaded()) {
            ShowWarning(owner, NotLoadedBuildText(edited.path));
            return;
        }
        const std::vector<patch::ByteChange> changes = patch::ChangesOf(rom, PlannedWrites(edited));
        const fs::path out = ToPath(target);
        const patch::PatchFormat format = patch::PatchFormatOf(out).value_or(
            filter == kIpsFilter ? patch::PatchFormat::Ips : patch::PatchFormat::Bps);
        // Only BPS needs the whole file, for its CRC32s.
        const patch::PatchInput input =
            format == patch::PatchFormat::Bps
                ? patch::ScanWithRuns(rom, patch::RunsOf(changes))
                : patch::PatchInput{fs::file_size(rom), patch::RunsOf(changes), 0, 0};
        patch::WritePatchFile(out, patch::MakePatch(format, input, rom));
        ShowInformation(
            owner, S(kStrPatchWritten).arg(Native(target)).arg(patch::ChangedBytes(input.runs)));
    } catch (const RomError& error) {
        ShowWarning(owner, RomErrorText(error, edited.path));
    } catch (const patch::FileError& error) {
        ShowWarning(owner, FileErrorText(error, target, edited.path));
    } catch (const patch::PatchRefused&) {
        ShowWarning(owner, S(kStrIpsOutOfReach).arg(Native(target)));
    } catch (const patch::InputChanged&) {
        ShowWarning(owner, S(kStrChangedWhileRead).arg(Native(edited.path)));
    }
}

bool SaveCopy(QWidget* owner, const EditedRom& edited) {
    QString target;
    try {
        OpenDialog dialog;
        target = dialog.showSave(
            owner, S(kStrSaveCopyDialogTitle),
            BesideRom(edited.path, QStringLiteral("-edited"), QFileInfo(edited.path).suffix()),
            MainWindow::RomFilter().split(QStringLiteral(";;")));
        if (target.isEmpty())
            return false;
        if (IsTheRom(target, edited.path)) {
            ShowWarning(owner, S(kStrCopyIsTheRom).arg(Native(target)));
            return false;
        }
        if (!edited.stillLoaded()) {
            ShowWarning(owner, NotLoadedBuildText(edited.path));
            return false;
        }
        patch::CopyWithWrites(ToPath(edited.path), ToPath(target), PlannedWrites(edited));
        return true;
    } catch (const RomError& error) {
        ShowWarning(owner, RomErrorText(error, edited.path));
    } catch (const patch::FileError& error) {
        ShowWarning(owner, FileErrorText(error, target, edited.path));
    }
    return false;
}

} // namespace kestrel
