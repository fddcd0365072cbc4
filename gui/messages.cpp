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
QString NoByteFormField(const RomError& error) {
    for (int f = 0; f < kFieldCount; ++f) {
        const auto field = static_cast<Field>(f);
        if (error.detail().rfind(FieldLabel(field), 0) == 0)
            return FieldName(field);
    }
    return Detail(error);
}

} // namespace

void ShowWarning(QWidget* owner, const QString& text) {
    QMessageBox::warning(owner, QStringLiteral("Kestrel"), text);
}

QString FieldName(Field field) {
    return S(kStrFirstFieldName + static_cast<int>(field));
}

QString RomErrorText(const RomError& error, const QString& path) {
    const QString file = Native(path);
    switch (error.kind()) {
    case RomError::Kind::NotFound:
        return S(kStrFileMissing).arg(file);
    case RomError::Kind::NoPermission:
        return S(kStrNoPermission).arg(file);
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
        return S(kStrReadFailed).arg(file, QString::fromUtf8(KindName(error.kind())));
    case RomError::Kind::BadOffset:
        // The window passes only the offset table's bases: this is a fault of its own.
        break;
    }
    return S(kStrReadFailed).arg(file, Detail(error));
}

QString NoEntryText(const QString& path, Field field) {
    return S(kStrNoEntry).arg(Native(path), FieldName(field));
}

QString NoNumberText(const QString& path, Field field) {
    return S(kStrNoNumber).arg(Native(path), FieldName(field));
}

QString NotLoadedBuildText(const QString& path) {
    return S(kStrNotLoadedBuild).arg(Native(path));
}

QString RivalItemIgnoredText(const QString& path, int frame) {
    const auto species = static_cast<Field>(static_cast<int>(Field::Species3) + frame);
    return S(kStrRivalItemIgnored).arg(Native(path), FieldName(species));
}

} // namespace kestrel
