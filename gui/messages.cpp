#include "messages.h"

#include "kestrel_core.h"
#include "localiser.h"

#include <QDir>
#include <QMessageBox>

namespace kestrel {
namespace {

// Message numbers; %1 is the file, %2 the detail or the field.
enum Message {
    kFileMissing = 3000,
    kNoPermission = 3001,
    kTooShort = 3002,
    kReadFailed = 3003,
    kWriteFailedRestored = 3004,
    kRestoreFailed = 3005,
    kNoByteForm = 3006,
    kNotLoadedBuild = 3007,
    kNoEntry = 3008,
    kNoNumber = 3009,
    kRivalItemIgnored = 3011,
    kFirstFieldName = 3020,
};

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
    return S(kFirstFieldName + static_cast<int>(field));
}

QString RomErrorText(const RomError& error, const QString& path) {
    const QString file = Native(path);
    switch (error.kind()) {
    case RomError::Kind::NotFound:
        return S(kFileMissing).arg(file);
    case RomError::Kind::NoPermission:
        return S(kNoPermission).arg(file);
    case RomError::Kind::TooShort:
        return S(kTooShort).arg(file);
    case RomError::Kind::ReadFailed:
        return S(kReadFailed).arg(file, Detail(error));
    case RomError::Kind::WriteFailed:
        return S(kWriteFailedRestored).arg(file, Detail(error));
    case RomError::Kind::RestoreFailed:
        return S(kRestoreFailed).arg(file, Detail(error));
    case RomError::Kind::NoByteForm:
        return S(kNoByteForm).arg(file, NoByteFormField(error));
    case RomError::Kind::NotLoadedBuild:
        return S(kNotLoadedBuild).arg(file);
    case RomError::Kind::NotRegularFile:
        return S(kReadFailed).arg(file, QString::fromUtf8(KindName(error.kind())));
    }
    return S(kReadFailed).arg(file, Detail(error));
}

QString NoEntryText(const QString& path, Field field) {
    return S(kNoEntry).arg(Native(path), FieldName(field));
}

QString NoNumberText(const QString& path, Field field) {
    return S(kNoNumber).arg(Native(path), FieldName(field));
}

QString NotLoadedBuildText(const QString& path) {
    return S(kNotLoadedBuild).arg(Native(path));
}

QString RivalItemIgnoredText(const QString& path, int frame) {
    const auto species = static_cast<Field>(static_cast<int>(Field::Species3) + frame);
    return S(kRivalItemIgnored).arg(Native(path), FieldName(species));
}

} // namespace kestrel
