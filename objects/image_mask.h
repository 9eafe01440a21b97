#pragma once

// The outlines an image object can clip its picture to, built on its drawing rectangle, which may
// run right to left or bottom to top. Integer halves and fractions are cut towards zero.

#include "platform/geometry.h"

#include <vector>

class CDC;

// Mask shapes of an image object; NoPicture marks a new object whose file is not chosen yet.
namespace ImageMask {
constexpr int None = 0;
constexpr int Diamond = 1;
constexpr int Heart = 2;
constexpr int Ellipse = 3;
constexpr int Star = 4;
constexpr int NoPicture = 5;
} // namespace ImageMask

// The star mask has 5 to 10 points.
constexpr int kFewestStarPoints = 5;
constexpr int kMostStarPoints = 10;

// The four corners of the diamond: top, left, bottom and right middle points.
std::vector<CPoint> DiamondOutline(const CRect& rect);
// 19 points of one closed Bézier figure: the left lobe down to the tip, mirrored back up.
std::vector<CPoint> HeartOutline(const CRect& rect);
// Points on the ellipse about one pixel apart, starting at the right end.
std::vector<CPoint> EllipseOutline(const CRect& rect);
// 2 × points corners, outer and inner by turns; the first outer one is straight above the
// centre when the rectangle runs downwards.
std::vector<CPoint> StarOutline(const CRect& rect, int points);

// Intersects the clip region with the mask's outline; false, with the clip unchanged, for a mask
// that clips nothing.
bool ClipToImageMask(CDC& dc, int mask, const CRect& rect, int starPoints);
