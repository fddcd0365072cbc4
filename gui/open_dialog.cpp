#include "open_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace kestrel {

QString OpenDialog::showOpen(QWidget* owner, const QString& title, const QString& initDir,
                             const QString& filter) {
    QString dir = initDir;
    if (dir.isEmpty() && !lastPath_.isEmpty())
        dir = QFileInfo(lastPath_).absolutePath();
    // getOpenFileName accepts existing files in existing folders only.
    const QString path = QFileDialog::getOpenFileName(owner, title, dir, filter);
    if (!path.isEmpty())
        lastPath_ = path;
    return path;
}

namespace {

// "bps" of "BPS patch (*.bps)".
QString ExtensionOf(const QString& filter) {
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
    const QFileInfo place(suggested);
    dialog.setDirectory(place.absolutePath());
    dialog.selectFile(place.fileName());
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
