/*
 * Converts lengths by way of the number of units per inch and picks ruler steps from the result.
 * Pixels have no entry in that table, so the pixel conversions handle them before asking it.
 */
#include "foundation/units.h"

#include <array>
#include <optional>

namespace {

constexpr double kCentimetresPerInch = 2.54;

std::optional<double> UnitsPerInch(int unit)
{
    switch (unit) {
    case kUnitMillimetre: return 25.4;
    case kUnitInch: return 1.0;
    case kUnitPoint: return 72.0;
    case kUnitCentimetre: return kCentimetresPerInch;
    default: return std::nullopt;
    }
}

} // namespace

double PixelsToUnit(int unit, double dpi, double pixels)
{
    if (unit == kUnitPixel)
        return pixels;
    const auto perInch = UnitsPerInch(unit);
    return perInch ? pixels * *perInch / dpi : 0;
}

double UnitToPixels(int unit, double dpi, double value)
{
    if (unit == kUnitPixel)
        return value;
    const auto perInch = UnitsPerInch(unit);
    return perInch ? dpi * value / *perInch : 0;
}

double UnitToInches(int unit, double value)
{
    const auto perInch = UnitsPerInch(unit);
    return perInch ? value / *perInch : 0;
}

int ChooseRulerStep(double wanted)
{
    static constexpr std::array<int, 8> kSteps{1, 2, 5, 10, 20, 50, 100, 200};
    if (wanted <= 1)
        return kSteps.front();
    for (std::size_t i = 1; i < kSteps.size(); ++i) {
        // The midpoint is an integer division: between 2 and 5 it is 3, so 3 gives 2 while 3.1
        // gives 5.
        if (kSteps[i] > wanted)
            return wanted <= (kSteps[i - 1] + kSteps[i]) / 2 ? kSteps[i - 1] : kSteps[i];
    }
    return kSteps.back();
}

RulerStep GetNiceRulerStep(int unit, double screenDpi, double zoom, double imageDpi)
{
    // Image pixels covered by one screen centimetre: 96 dpi at zoom 2 gives about 18.9. In a 96
    // dpi image that is 5 mm, so the step is 5 and spans about 37.8 device pixels.
    const double pixelsPerScreenCentimetre = screenDpi / kCentimetresPerInch / zoom;
    RulerStep result;
    result.step = ChooseRulerStep(PixelsToUnit(unit, imageDpi, pixelsPerScreenCentimetre));
    result.stepInPixels = UnitToPixels(unit, imageDpi, result.step);
    result.stepOnScreen = result.stepInPixels * zoom;
    return result;
}
