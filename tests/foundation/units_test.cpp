/*
 * Checks conversions between pixels, units and inches, and the choice of a ruler step. The step is
 * picked from the number of units that one screen centimetre covers at the given zoom, then
 * expressed both in image pixels and in screen pixels.
 */
#include "foundation/units.h"

#include <gtest/gtest.h>

TEST(Units, ConversionsByUnitCode)
{
    // 100 pixels at 200 dpi are half an inch, which is 12.7 mm.
    EXPECT_DOUBLE_EQ(PixelsToUnit(kUnitMillimetre, 200, 100), 12.7);
    EXPECT_DOUBLE_EQ(UnitToPixels(kUnitMillimetre, 200, 12.7), 100);
    EXPECT_DOUBLE_EQ(UnitToPixels(kUnitPoint, 72, 10), 10);
    EXPECT_DOUBLE_EQ(UnitToPixels(kUnitInch, 300, 1.5), 450);
    EXPECT_DOUBLE_EQ(PixelsToUnit(kUnitCentimetre, 254, 100), 1);
    EXPECT_DOUBLE_EQ(UnitToInches(kUnitCentimetre, 2.54), 1);
    EXPECT_DOUBLE_EQ(UnitToInches(kUnitPoint, 36), 0.5);
    EXPECT_DOUBLE_EQ(PixelsToUnit(kUnitPixel, 200, 33.5), 33.5);
    EXPECT_DOUBLE_EQ(UnitToPixels(kUnitPixel, 200, 33.5), 33.5);
    // A pixel has no length without a resolution, so this gives 0, as the unknown unit codes below
    // do.
    EXPECT_EQ(UnitToInches(kUnitPixel, 33.5), 0);
    for (const int unit : {-1, 5, 100}) {
        EXPECT_EQ(PixelsToUnit(unit, 200, 100), 0);
        EXPECT_EQ(UnitToPixels(unit, 200, 100), 0);
        EXPECT_EQ(UnitToInches(unit, 100), 0);
    }
}

TEST(Units, RulerStepTakesTheLowerValueUpToTheIntegerMidpoint)
{
    // Midpoints are whole numbers: between 1 and 2 it is 1, so 1.5 goes up to 2, and between 2 and
    // 5 it is 3, so 3 stays at 2. Beyond 200 the step grows no further.
    const struct {
        double wanted;
        int step;
    } cases[] = {
        {0.2, 1}, {1, 1}, {1.5, 2}, {2, 2}, {3, 2}, {3.2, 5}, {7, 5}, {7.5, 10}, {15, 10}, {15.5, 20},
        {35, 20}, {75, 50}, {150, 100}, {151, 200}, {200, 200}, {5000, 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseRulerStep(c.wanted), c.step) << c.wanted;
}

TEST(Units, RulerStepForAScreenCentimetre)
{
    // 96 dpi screen, 200 dpi image: one screen centimetre shows 4.8 mm at zoom 1, 2.4 mm at zoom 2.
    RulerStep ruler = GetNiceRulerStep(kUnitMillimetre, 96, 1, 200);
    EXPECT_EQ(ruler.step, 5);
    EXPECT_DOUBLE_EQ(ruler.stepInPixels, 200 * 5 / 25.4);
    EXPECT_DOUBLE_EQ(ruler.stepOnScreen, 200 * 5 / 25.4);
    ruler = GetNiceRulerStep(kUnitMillimetre, 96, 2, 200);
    EXPECT_EQ(ruler.step, 2);
    EXPECT_DOUBLE_EQ(ruler.stepInPixels, 200 * 2 / 25.4);
    EXPECT_DOUBLE_EQ(ruler.stepOnScreen, 2 * 200 * 2 / 25.4);
    // In pixels the step is a pixel count: 37.8 screen pixels a centimetre at zoom 0.5 show 75.6.
    ruler = GetNiceRulerStep(kUnitPixel, 96, 0.5, 200);
    // 75.6 lies above 75, the midpoint of 50 and 100, so 100 is taken; zoom 0.5 halves it on
    // screen.
    EXPECT_EQ(ruler.step, 100);
    EXPECT_DOUBLE_EQ(ruler.stepInPixels, 100);
    EXPECT_DOUBLE_EQ(ruler.stepOnScreen, 50);
}
