#include "twips.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kestrel {
namespace {

constexpr double kDrawnPoints = 9.0;
constexpr double kDrawnDpi = 96.0;

} // namespace

double LayoutScale(const QFont& font, double logicalDpi) {
    if (logicalDpi <= 0)
        logicalDpi = kDrawnDpi;
    // A font given in pixels has no point size; its pixels are the points at this dpi.
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / logicalDpi;
    return std::max(1.0, points * logicalDpi / (kDrawnPoints * kDrawnDpi));
}

double LayoutScale(const QWidget* window) {
    return LayoutScale(window->font(), window->logicalDpiY());
}

// At scale 1 this is (twips + 7) / 15 or twips / 15, as the windows were laid out.
int TwipScale::operator()(int twips) const {
    const double half = rounding_ == Rounding::Nearest ? kTwipsPerPixel / 2 : 0;
    return static_cast<int>(std::floor((twips * scale_ + half) / kTwipsPerPixel));
}

QRect TwipScale::operator()(int left, int top, int width, int height) const {
    return {(*this)(left), (*this)(top), (*this)(width), (*this)(height)};
}

QRect TwipScale::edges(int left, int top, int width, int height) const {
    const int x = (*this)(left);
    const int y = (*this)(top);
    return {x, y, (*this)(left + width) - x, (*this)(top + height) - y};
}

QSize TwipScale::size(int width, int height) const {
    return {(*this)(width), (*this)(height)};
}

int TwipScale::pixels(int pixelsAtOne) const {
    return static_cast<int>(std::lround(pixelsAtOne * scale_));
}

} // namespace kestrel
