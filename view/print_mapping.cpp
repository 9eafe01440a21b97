/*
 * Turns resolution, magnification, offset and stretch into the window extent and origin for
 * drawing a page.
 */
#include "view/print_mapping.h"

#include "foundation/round.h"

#include <algorithm>
#include <cmath>

namespace {

double UsableRate(double rate)
{
    return std::isfinite(rate) && rate > 0.0 ? rate : 1.0;
}

} // namespace

PrintWindowMapping ComputePrintMapping(const PrintMappingInput& input)
{
    double rx = UsableRate(input.widthRate);
    double ry = UsableRate(input.heightRate);
    // In image pixels: half an inch at 96 dpi and rate 2 gives 24, which doubled is half an inch
    // again.
    const int originX = Round(input.dpiX * input.offsetX / rx);
    const int originY = Round(input.dpiY * input.offsetY / ry);
    if (input.stretchFormat != 0 && input.imageSize.cx > 0 && input.imageSize.cy > 0 && input.printableWidth > 0.0
        && input.printableHeight > 0.0) {
        rx = input.dpiX * input.printableWidth / input.imageSize.cx;
        ry = input.dpiY * input.printableHeight / input.imageSize.cy;
        if (input.stretchFormat == 2) rx = ry = std::min(rx, ry);
    }
    // At least 1, since an extent rounded down to 0 would leave no scale.
    return {{std::max(Round(input.dpiX / rx), 1), std::max(Round(input.dpiY / ry), 1)}, {-originX, -originY}};
}
