#pragma once

// The pictures of the windows, taken from the Qt resource.
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace kestrel {

// The picture `resource` drawn `size` device-independent pixels large on `shownOn`,
// from its `name@2x.png` beside it where the screen has more than one pixel per unit.
// Null when the resource is missing.
QPixmap ArtworkPixmap(const QString& resource, QSize size, const QWidget* shownOn);

} // namespace kestrel
