/*
 * Works out where a picture lies in the measuring area and turns the ends of the guide into an
 * angle and back. LayoutPicture starts from the inner square and centres within the outer one,
 * both built from the width alone. AngleFromGuide and GuideFromTenths are inverses of each other
 * up to whole pixels, with y growing downwards. Nothing is kept between calls.
 */
#include "image/skew_geometry.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace skew {

namespace {

// Equals 180 / kPi with the same rounded pi, so both directions of the conversion agree.
constexpr double kDegreesPerRadian = 57.29577950560105;
constexpr double kPi = 3.141592654;

} // namespace

CRect Square(int width)
{
    return CRect(width / 7, width / 7, 6 * width / 7, 6 * width / 7);
}

CRect OuterSquare(int width)
{
    return CRect(width / 20, width / 20, 19 * width / 20, 19 * width / 20);
}

PictureLayout LayoutPicture(int width, CSize image, int divisor)
{
    const CRect square = Square(width);
    const CRect outer = OuterSquare(width);
    PictureLayout layout{square, 0};
    // An empty image keeps the whole square, and the fitting below never divides by a zero side.
    if (image.cx <= 0 || image.cy <= 0) return layout;
    CRect& picture = layout.picture;
    if (divisor > 0) {
        if (image.cx / divisor >= square.Width()) layout.scrollBars |= 1;
        if (image.cy / divisor >= square.Height()) layout.scrollBars |= 2;
    }
    const int shownWidth = divisor > 0 ? image.cx / divisor : 0;
    const int shownHeight = divisor > 0 ? image.cy / divisor : 0;
    switch (layout.scrollBars) {
    case 0:
        if (divisor > 0) {
            // At width 700, an image of 800 by 600 at divisor 2 is shown 400 by 300: x is 115 and
            // y 165, so it runs from 150 to 550 and from 200 to 500.
            const int x = (outer.Width() - shownWidth) / 2;
            const int y = (outer.Height() - shownHeight) / 2;
            picture = CRect(outer.left + x, outer.top + y, outer.right - x, outer.bottom - y);
        } else if (image.cx >= image.cy) {
            // A picture under a hundredth of the square would give a scale of 0: it is scaled
            // to the square directly.
            const long long scale = static_cast<long long>(image.cx) * 100 / square.Width();
            // In a square of 500, 2000 by 1000 gives scale 400 and height 250.
            const long long height = scale > 0 ? image.cy * 100LL / scale : image.cy * static_cast<long long>(square.Width()) / image.cx;
            const int y = static_cast<int>((outer.Height() - height) / 2);
            picture = CRect(square.left, outer.top + y, square.right, outer.bottom - y);
        } else {
            const long long scale = static_cast<long long>(image.cy) * 100 / square.Height();
            const long long shown = scale > 0 ? image.cx * 100LL / scale : image.cx * static_cast<long long>(square.Height()) / image.cy;
            const int x = static_cast<int>((outer.Width() - shown) / 2);
            picture = CRect(outer.left + x, square.top, outer.right - x, square.bottom);
        }
        break;
    case 1:
        // Left and right stay those of the square; the height is centred together with the bar's
        // side.
        picture.top = outer.top + (outer.Height() - shownHeight - kScrollBarSide) / 2;
        picture.bottom = picture.top + shownHeight;
        break;
    case 2:
        picture.left = outer.left + (outer.Width() - shownWidth - kScrollBarSide) / 2;
        picture.right = picture.left + shownWidth;
        break;
    default:
        picture.right -= kScrollBarSide;
        picture.bottom -= kScrollBarSide;
        break;
    }
    return layout;
}

double AngleFromGuide(QPoint first, QPoint second, bool horizontal)
{
    const double slope = horizontal ? static_cast<double>(first.y() - second.y()) / (second.x() - first.x())
                                    : -static_cast<double>(second.x() - first.x()) / (first.y() - second.y());
    return std::atan(slope) * kDegreesPerRadian;
}

int TruncatedTenths(double degrees)
{
    return static_cast<int>(std::trunc(degrees * 10));
}

void GuideFromTenths(int tenths, const CRect& square, bool horizontal, QPoint& first, QPoint& second)
{
    const double radians = tenths / 10.0 * kPi / 180;
    const int centre = (square.top + square.bottom) / 2;
    if (horizontal) {
        // For 100 tenths and ends 500 apart the offset is 44. The ends then differ by 88, which
        // reads back as 9.98 degrees, so 99 tenths.
        const int offset = static_cast<int>(std::trunc(std::tan(radians) * (second.x() - first.x()) / 2));
        first.setY(centre + offset);
        second.setY(centre - offset);
    } else {
        const int offset = static_cast<int>(std::trunc(std::tan(radians) * (second.y() - first.y()) / 2));
        first.setX(centre - offset);
        second.setX(centre + offset);
    }
}

QString TenthsText(int tenths)
{
    const int magnitude = std::abs(tenths);
    QString text = tenths < 0 ? QStringLiteral("-") : QString();
    // The tens digit is left out when it is 0, the units digit is not: -5 gives "-0.5".
    if (magnitude / 100 != 0) text += QString::number(magnitude / 100);
    return text + QString::number(magnitude / 10 % 10) + u'.' + QString::number(magnitude % 10);
}

} // namespace skew
