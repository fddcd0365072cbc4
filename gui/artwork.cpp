#include "artwork.h"

#include <QIcon>
#include <QWidget>

namespace kestrel {

QPixmap ArtworkPixmap(const QString& resource, QSize size, const QWidget* shownOn) {
    // QPixmap(resource) reads the 1x file alone and leaves it soft at 200 %; QIcon finds
    // the @2x file beside it and scales the nearest one down to the screen's ratio.
    const qreal ratio = shownOn ? shownOn->devicePixelRatioF() : 1.0;
    return QIcon(resource).pixmap(size, ratio);
}

} // namespace kestrel
