#pragma once

// The windows' positions are kept in twips as they were drawn: 15 twips are one logical
// pixel at 96 dpi, and Qt scales logical pixels to the screen.
#include <QRect>

namespace kestrel {

inline constexpr int kTwipsPerPixel = 15;

// The main window was drawn rounding to the nearest pixel, the About window dropping
// the remainder; each keeps its own rounding so that nothing in it moves.
enum class Rounding { Nearest, Down };

constexpr int Px(int twips, Rounding rounding = Rounding::Nearest) {
    return rounding == Rounding::Nearest ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                                         : twips / kTwipsPerPixel;
}

constexpr QRect Twips(int left, int top, int width, int height,
                      Rounding rounding = Rounding::Nearest) {
    return {Px(left, rounding), Px(top, rounding), Px(width, rounding), Px(height, rounding)};
}

} // namespace kestrel
