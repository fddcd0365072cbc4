#include "messages.h"

#include "kestrel_core.h"
#include "localiser.h"
#include "string_ids.h"

#include <QDir>
#include <QMessageBox>

namespace kestrel {
namespace {

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString Detail(const RomError& error) {
    return QString::fromStdString(error.detail());
}

// The core names the field in English at the start of its detail.
std::optional<Field> NamedField(const RomError& error) {
    if (error.kind() != RomError::Kind::NoByteForm)
        return std::nullopt;
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        if (error.detail().rfind(FieldLabel(field), 0) == 0)
            return field;
    }
    return std::nullopt;
}

QString NoByteFormField(const RomError& error) {
    const std::optional<Field> field = NamedField(error);
    return field ? FieldName(*field) : Detail(error);
}

} // namespace

void ShowWarning(QWidget* owner, const QString& text) {
    QMessageBox::warning(owner, QStringLiteral("Kestrel"), text);
}

QString FieldName(Field field) {
    return S(kStrFirstFieldName + static_cast<int>(field));
}

QString RomErrorText(const RomError& error, const QString& path, FileAccess access) {
    const QString file = Native(path);
    switch (error.kind()) {
    case RomError::Kind::NotFound:
        return S(kStrFileMissing).arg(file);
    case RomError::Kind::NoPermission:
        return S(access == FileAccess::Write ? kStrNoWritePermission : kStrNoPermission).arg(file);
    case RomError::Kind::TooShort:
        return S(kStrTooShort).arg(file);
    case RomError::Kind::ReadFailed:
        return S(kStrReadFailed).arg(file, Detail(error));
    case RomError::Kind::WriteFailed:
        return S(kStrWriteFailedRestored).arg(file, Detail(error));
    case RomError::Kind::RestoreFailed:
        return S(kStrRestoreFailed).arg(file, Detail(error));
    case RomError::Kind::NoByteForm:
        return S(kStrNoByteForm).arg(file, NoByteFormField(error));
    case RomError::Kind::NotLoadedBuild:
        return S(kStrNotLoadedBuild).arg(file);
    case RomError::Kind::NotRegularFile:
        return S(kStrNotRegularFile).arg(file);
    case RomError::Kind::Busy:
        return S(kStrBusy).arg(file);
    case RomError::Kind::NotWritten:
        return S(kStrNotWritten).arg(file, Detail(error));
    case RomError::Kind::ChangedOnDisk:
        return S(kStrChangedOnDisk).arg(file);
    case RomError::Kind::JournalKept:
        return S(kStrJournalKept).arg(file, Detail(error));
    case RomError::Kind::BadOffset:
        // The window passes only the offset table's bases: this is a fault of its own.
        break;
    }
    return S(kStrReadFailed).arg(file, Detail(error));
}

QString RecoveryText(const QString& path, const RecoveryNote& note) {
    switch (note.outcome) {
    case RecoveryNote::Outcome::None:
        break;
    case RecoveryNote::Outcome::Undone:
        return S(kStrSaveUndone).arg(Native(path));
    case RecoveryNote::Outcome::LeftAlone:
        return S(kStrJournalLeftAlone)
            .arg(Native(path), QString::fromStdString(note.reason),
                 Native(QString::fromStdString(note.journal.string())));
    }
    return {};
}

QString GiftCodeChangedText(const QString& path) {
    return S(kStrGiftCodeChanged).arg(Native(path));
}

QString RivalPartyDiffersText(const QString& path, int frame, int species) {
    const auto field = static_cast<Field>(static_cast<int>(Field::Species3) + frame);
    return S(kStrRivalPartyDiffers).arg(Native(path), FieldName(field), QString::number(species));
}

QString NoEntryText(const QString& path, Field field) {
    return S(kStrNoEntry).arg(Native(path), FieldName(field));
}

QString NoNumberText(const QString& path, Field field) {
    return S(kStrNoNumber).arg(Native(path), FieldName(field));
}

QString LevelText(const QString& path, Field field) {
    return S(kStrLevelOutOfRange).arg(Native(path), FieldName(field));
}

QString EmptyStarterText(const QString& path, Field field) {
    return S(kStrEmptyStarter).arg(Native(path), FieldName(field));
}

std::optional<Field> FieldAtFault(const RomError& error) {
    return NamedField(error);
}

QString NotLoadedBuildText(const QString& path) {
    return S(kStrNotLoadedBuild).arg(Native(path));
}

QString RivalItemIgnoredText(const QString& path, int frame) {
    const auto species = static_cast<Field>(static_cast<int>(Field::Species3) + frame);
    return S(kStrRivalItemIgnored).arg(Native(path), FieldName(species));
}

} // namespace kestrel
