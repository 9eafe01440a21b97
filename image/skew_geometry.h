#pragma once

// The measuring geometry of the skew correction: the square the guide lies in, where the picture
// is shown at each zoom, and the conversions between the guide's ends and its angle.

#include "platform/geometry.h"

#include <QPoint>

namespace skew {

// The sides of the shown scroll bars, in pixels.
constexpr int kScrollBarSide = 15;
// Angles are kept as whole tenths of a degree within ±45°.
constexpr int kMostTenths = 450;

// Built from the width alone, so that it is always a square.
CRect Square(int width);
CRect OuterSquare(int width);

// Where the picture lies for an image of the size, shown at 1 / divisor (0 fits it into the
// square), and which scroll bars it needs: bit 1 horizontal, bit 2 vertical.
struct PictureLayout {
    CRect picture;
    int scrollBars = 0;
};
PictureLayout LayoutPicture(int width, CSize image, int divisor);

// The guide's angle in degrees from its ends: positive for a guide turned counter-clockwise as
// shown.
double AngleFromGuide(QPoint first, QPoint second, bool horizontal);
// Degrees as whole tenths, truncated toward zero.
int TruncatedTenths(double degrees);
// The guide through the square's centre for an angle in tenths, the other coordinates kept.
void GuideFromTenths(int tenths, const CRect& square, bool horizontal, QPoint& first, QPoint& second);
// The angle as the dialog shows it: "-12.3", "0.5", "45.0".
QString TenthsText(int tenths);

} // namespace skew
