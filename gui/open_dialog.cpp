/*
 * Runs Qt's file dialogs modally and hands back the chosen path. Both dialogs record an accepted
 * path in lastPath_, but only showOpen reads it, so a save can decide where the next open starts.
 * Cancelling returns early and leaves lastPath_ as it was.
 */
#include "open_dialog.h"

#include "twips.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace kestrel {
namespace {

// Large enough for the name, size, type and date columns: 800 x 500 pixels at the font
// the windows were drawn for, larger with a larger font.
void GiveRoomForColumns(QFileDialog& dialog, const QWidget* owner) {
    const double scale = owner ? LayoutScale(owner->window()) : 1.0;
    dialog.resize(static_cast<int>(800 * scale), static_cast<int>(500 * scale));
}

} // namespace

QString OpenDialog::showOpen(QWidget* owner, const QString& title, const QString& initDir,
                             const QString& filter) {
    QString dir = initDir;
    // A folder given by the caller wins over the remembered one. With neither, the empty text
    // leaves the choice to the platform.
    if (dir.isEmpty() && !lastPath_.isEmpty())
        dir = QFileInfo(lastPath_).absolutePath();
    QFileDialog dialog(owner, title, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile); // existing files in existing folders only
    GiveRoomForColumns(dialog, owner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().front();
    lastPath_ = path;
    return path;
}

namespace {

// "bps" of "BPS patch (*.bps)".
QString ExtensionOf(const QString& filter) {
    // For "BPS patch (*.bps)" the star is at 11 and the closing bracket at 16, so mid(13, 3) gives
    // "bps". Searching from the star skips spaces in the description; of several patterns the
    // first counts, and a filter without "*." gives empty text.
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    const qsizetype end = filter.indexOf(QRegularExpression(QStringLiteral("[ );]")), star);
    return filter.mid(star + 2, end < 0 ? -1 : end - star - 2);
}

} // namespace

QString OpenDialog::showSave(QWidget* owner, const QString& title, const QString& suggested,
                             const QStringList& filters, QString* chosenFilter) {
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    GiveRoomForColumns(dialog, owner);
    const QFileInfo place(suggested);
    dialog.setDirectory(place.absolutePath());
    dialog.selectFile(place.fileName());
    // value(0) yields empty text for an empty list, where indexing would be invalid. The
    // connection below keeps the suffix in step when the user picks another filter.
    dialog.setDefaultSuffix(ExtensionOf(filters.value(0)));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().front();
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    lastPath_ = path;
    return path;
}

} // namespace kestrel
