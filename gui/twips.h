#pragma once

// The windows' positions are kept in twips as they were drawn, for a 9-point font at
// 96 dpi, where 15 twips are one logical pixel. A larger font (a desktop's large text, a
// font DPI that Qt does not turn into a device pixel ratio) makes every twip larger in
// the same proportion, so that a window grows with the text it holds. Qt scales logical
// pixels to the screen.
#include <QRect>
#include <QSize>

class QFont;
class QWidget;

namespace kestrel {

inline constexpr int kTwipsPerPixel = 15;

// The main window was drawn rounding to the nearest pixel, the About window dropping
// the remainder; each keeps its own rounding so that nothing in it moves.
enum class Rounding { Nearest, Down };

// max(1, pointSize × logicalDpi / (9 × 96)): 1 for the font the windows were drawn for.
double LayoutScale(const QFont& font, double logicalDpi);
// The scale for `window`'s own font on its screen.
double LayoutScale(const QWidget* window);

// Twips to pixels at one scale, with one window's rounding.
class TwipScale {
  public:
    constexpr TwipScale() = default;
    constexpr TwipScale(double scale, Rounding rounding) : scale_(scale), rounding_(rounding) {}

    constexpr double scale() const { return scale_; }

    int operator()(int twips) const;
    QRect operator()(int left, int top, int width, int height) const;
    QSize size(int width, int height) const;
    // The same rectangle with each edge rounded where it lies: two boxes drawn to end on
    // the same twip end on the same pixel, whatever the scale.
    QRect edges(int left, int top, int width, int height) const;
    // A distance drawn in pixels rather than twips (a gap between captions).
    int pixels(int pixelsAtOne) const;

  private:
    double scale_ = 1.0;
    Rounding rounding_ = Rounding::Nearest;
};

} // namespace kestrel
