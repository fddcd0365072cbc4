#pragma once

// How the windows' twips become pixels, and where a window goes on its screen.
//
// Positions are kept in twips as the windows were drawn, for a 9-point font at 96 dpi,
// where 15 twips are one logical pixel. A larger font (a desktop's "large text", a font
// DPI that Qt does not turn into a device pixel ratio) makes every twip larger in the
// same proportion, so the layout grows with the text it holds. Qt itself scales logical
// pixels to the screen's device pixels.
#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace kestrel {

// max(1, pointSize × logicalDpi / (9 × 96)): 1 for the font the windows were drawn for.
double LayoutScale(const QFont& font, double logicalDpi);
// The scale for `window`'s own font on its screen.
double LayoutScale(const QWidget* window);

class TwipScale {
  public:
    constexpr TwipScale() = default;
    explicit constexpr TwipScale(double scale) : scale_(scale) {}

    constexpr double scale() const { return scale_; }

    // Twips to pixels. At scale 1 this is (twips + 7) / 15, the rounding the windows
    // were laid out with.
    int operator()(int twips) const;
    QRect operator()(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;
    // A distance given in pixels at scale 1 (a gap between captions, a line's width).
    int pixels(int pixelsAtOne) const;

  private:
    double scale_ = 1.0;
};

// Where a window whose frame (title bar included) is `frame` large goes inside `area`:
// centred, then moved inside the area; along an axis where it is larger than the area
// it starts at the area's edge (top or left). Returns the frame's top left.
QPoint PlaceInside(const QSize& frame, const QRect& area);

// Places the top-level `window` on the available area of its screen by PlaceInside.
// Before the window manager has framed the window its frame is estimated from the
// style's title bar and border.
void PlaceOnScreen(QWidget* window);

} // namespace kestrel
