#include "objects/corner_order.h"

#include <cmath>
#include <numbers>

namespace {

// The angle of (dx, dy) about the middle, anticlockwise with y taken upwards, in [0, 2π).
double AngleAboutMiddle(double dx, double dy)
{
    constexpr double pi = std::numbers::pi;
    if (dx == 0) return dy <= 0 ? pi / 2 : 3 * pi / 2;
    const double alpha = std::atan(std::fabs(dy) / std::fabs(dx));
    if (dx > 0) return dy <= 0 ? alpha : 2 * pi - alpha;
    return dy <= 0 ? pi - alpha : pi + alpha;
}

} // namespace

bool CornersRunClockwise(const std::array<CDoublePoint, 4>& corners)
{
    const double middleX = (corners[0].x + corners[2].x) / 2;
    const double middleY = (corners[0].y + corners[2].y) / 2;
    std::array<double, 4> angle;
    for (int i = 0; i < 4; ++i) angle[i] = AngleAboutMiddle(corners[i].x - middleX, corners[i].y - middleY);
    // Clockwise on the screen is a falling angle all the way round from some corner.
    for (int start = 0; start < 4; ++start) {
        bool falling = true;
        for (int step = 0; step < 3 && falling; ++step)
            falling = angle[(start + step + 1) % 4] <= angle[(start + step) % 4];
        if (falling) return true;
    }
    return false;
}
