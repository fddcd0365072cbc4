#pragma once

// Where a window goes on its screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kestrel {

// Where a window whose frame (title bar included) is `frame` large goes inside `area`:
// centred, and along an axis where it is larger than the area from the area's top or
// left edge, so that its title bar and menu bar stay on the screen. Returns the frame's
// top left.
QPoint PlaceInside(const QSize& frame, const QRect& area);

// The largest size `window` can have inside its frame on the available area of its
// screen (without the task bars and panels), the frame estimated as by PlaceOnScreen.
QSize AvailableClientSize(const QWidget* window);

// Places the top-level `window` on the available area of its screen by PlaceInside.
// Before the window manager has framed the window its frame is estimated from the
// style's title bar and border.
void PlaceOnScreen(QWidget* window);

} // namespace kestrel
