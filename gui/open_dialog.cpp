#include "open_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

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

} // namespace kestrel
