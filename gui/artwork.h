#pragma once

// The pictures of the windows, taken from the Qt resource.
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

namespace kestrel {

// The picture `resource` drawn `size` device-independent pixels large on `shownOn`,
// from its `name@2x.png` beside it where the screen has more than one pixel per unit.
// Null when the resource is missing.
QPixmap ArtworkPixmap(const QString& resource, QSize size, const QWidget* shownOn);

// An icon of square picture files `pattern` (with %1 for the size; PNG, or raw RGBA
// pixels where the name ends in .rgba) at the given sizes, each file decoded the first time a
// pixmap of it is asked for. QIcon::addFile decodes every file at once, which a start would pay for
// sizes that no window shows (offscreen none, Windows two of them). Sizes whose file is missing are
// left out.
QIcon LazyIcon(const QString& pattern, const QList<int>& sizes);

} // namespace kestrel
