/*
 * Turns twips into pixels at a scale taken from a window's font, and places a window on its
 * screen. LayoutScale yields the factor a TwipScale is built with. PlaceOnScreen measures or
 * estimates the window's frame, and PlaceInside computes the position from it, one axis at a time.
 */
#include "window_scale.h"

#include <QFont>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace kestrel {
namespace {

constexpr double kDrawnPoints = 9.0;
constexpr double kDrawnDpi = 96.0;
constexpr int kTwipsPerPixel = 15;

// A length of 600 in an area of 1920 starting at 0 gives 660. One that does not fit starts at the
// area's edge, so its beginning stays visible.
int PlaceAlong(int length, int start, int areaLength) {
    if (length >= areaLength)
        return start;
    return start + (areaLength - length) / 2;
}

} // namespace

// 12 points at 96 dpi give 1152 / 864 = 4/3; 8 points would give less than 1 and are held at 1.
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

int TwipScale::operator()(int twips) const {
    // At scale 1, 7 twips give 0 and 8 give 1. floor keeps the same steps below zero, where a bare
    // cast would round towards it.
    return static_cast<int>(std::floor((twips * scale_ + 7) / kTwipsPerPixel));
}

QRect TwipScale::operator()(int left, int top, int width, int height) const {
    return {(*this)(left), (*this)(top), (*this)(width), (*this)(height)};
}

QSize TwipScale::size(int width, int height) const {
    return {(*this)(width), (*this)(height)};
}

int TwipScale::pixels(int pixelsAtOne) const {
    return static_cast<int>(std::lround(pixelsAtOne * scale_));
}

QPoint PlaceInside(const QSize& frame, const QRect& area) {
    return {PlaceAlong(frame.width(), area.left(), area.width()),
            PlaceAlong(frame.height(), area.top(), area.height())};
}

void PlaceOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QMargins frame;
    // windowHandle() is null until the native window has been created.
    if (const QWindow* handle = window->windowHandle())
        frame = handle->frameMargins();
    if (frame.isNull()) {
        const QStyle* style = window->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
        const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
        frame = QMargins(border, title + border, border, border);
    }
    // A top-level window's position is that of its frame.
    window->move(PlaceInside(window->size().grownBy(frame), screen->availableGeometry()));
}

} // namespace kestrel
