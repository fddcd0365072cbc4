/*
 * Centres a window in the free area of its screen and tells how large its client area may be
 * there. Both count the frame through FrameMargins, so a window within AvailableClientSize also
 * fits with its frame.
 */
#include "placement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace kestrel {
namespace {

// Length 400 in an area of 1000 starting at 100 gives 400. One that does not fit starts at the
// area's edge, keeping its top left corner visible.
int PlaceAlong(int length, int start, int areaLength) {
    if (length >= areaLength)
        return start;
    return start + (areaLength - length) / 2;
}

QMargins FrameMargins(const QWidget* window) {
    QMargins frame;
    if (const QWindow* handle = window->windowHandle())
        frame = handle->frameMargins();
    // Before the native window exists its margins are unknown, so the style's measures stand in.
    if (frame.isNull()) {
        const QStyle* style = window->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        frame = QMargins(border, title + border, border, border);
    }
    return frame;
}

} // namespace

QSize AvailableClientSize(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return window->maximumSize();
    return screen->availableGeometry().size().shrunkBy(FrameMargins(window));
}

QPoint PlaceInside(const QSize& frame, const QRect& area) {
    return {PlaceAlong(frame.width(), area.left(), area.width()),
            PlaceAlong(frame.height(), area.top(), area.height())};
}

void PlaceOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // A top-level window's position is that of its frame.
    window->move(
        PlaceInside(window->size().grownBy(FrameMargins(window)), screen->availableGeometry()));
}

} // namespace kestrel
