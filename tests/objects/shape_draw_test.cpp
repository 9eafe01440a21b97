/*
 * Paints shapes into a small white image through a CDC and judges the result by single pixels,
 * rows of pixels or the amount of ink. Figure() supplies a shape with a thin black pen and no
 * brush, which a test then alters before Paint() or PaintDragOutline(). The image keeps what was
 * painted, so a test that needs a clean one assigns a new canvas first. Shape() destroys the
 * previous shape, so what is needed from one has to be read before the next is made.
 */
#include "platform/cdc.h"
#include "platform/gdi_constants.h"
#include "tests/objects/shape_fixture.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class ShapeDraw : public ShapeTest {
protected:
    // A figure over (10, 10) - (110, 60) drawn towards the lower right, black pen of width 1 and
    // no brush.
    CBDrawRect& Figure(int type, const CRect& drawn = {110, 60, 10, 10})
    {
        CBDrawRect& s = Shape(drawn, type);
        s.m_logPen = {PS_SOLID, {1, 1}, kBlack};
        s.m_logBrush = {BS_NULL, kBlack, 0};
        return s;
    }
    void Paint(CBDrawRect& s)
    {
        // The CDC ends with the call, before a test reads or replaces the image it draws on.
        CDC dc(image);
        s.Draw(dc, false);
    }
    void PaintDragOutline(CBDrawRect& s)
    {
        CDC dc(image);
        s.DrawDragOutline(dc);
    }
    // Counts over the margin too, so ink outside the figure's box is included.
    int Ink() const { return InkCount(image, 0, 0, image.width(), image.height()); }

    // Leaves a margin of 10 pixels left of and above the usual box and 19 right of and below it,
    // where stray ink would show.
    QImage image = WhiteCanvas(130, 80);
};

TEST_F(ShapeDraw, AFreshShapeIsAPlainRectangleWithASolidPenEvenWhenDashed)
{
    CBDrawRect& s = Shape({60, 40, 10, 10}, ShapeType::Unchosen);  // dotted pen RGB(100, 0, 0), violet brush
    s.m_bDash = true;
    Paint(s);
    // A dotted or dashed edge would leave gaps, so each pixel of the top edge is checked.
    for (int x = 10; x < 60; ++x) EXPECT_EQ(PixelAt(image, x, 10), RGB(100, 0, 0)) << x;
    EXPECT_EQ(PixelAt(image, 30, 25), RGB(228, 128, 255));
    EXPECT_EQ(PixelAt(image, 30, 45), kWhite);

    // Its figure follows its position at every paint.
    s.MoveHandleTo(1, {0, 0}, view());
    Paint(s);
    // Handle 1 took (left, top) from (60, 40) to (0, 0) while (right, bottom) stayed at (10, 10).
    // Corner 0 is again the lower right one.
    EXPECT_EQ(s.m_ptCorner, (std::array<CDoublePoint, 4>{CDoublePoint(10, 10), CDoublePoint(0, 10), CDoublePoint(0, 0),
                                                         CDoublePoint(10, 0)}));
}

TEST_F(ShapeDraw, WithoutOutlineOnlyTheFillIsDrawn)
{
    CBDrawRect& s = Figure(ShapeType::Rectangle);
    s.m_logBrush = {BS_SOLID, kRed, -1};
    s.m_bShowOutline = false;
    Paint(s);
    EXPECT_EQ(PixelAt(image, 60, 35), kRed);
    EXPECT_EQ(PixelAt(image, 60, 5), kWhite);
    int black = 0;
    // Black is the pen's colour alone here, so a single black pixel would come from the outline.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) black += PixelAt(image, x, y) == kBlack;
    EXPECT_EQ(black, 0);
}

TEST_F(ShapeDraw, HatchesAreDrawnOnWhite)
{
    // On a grey ground the white between the hatch lines can only come from the shape's own
    // painting.
    image.fill(QColor(128, 128, 128));
    CBDrawRect& s = Figure(ShapeType::Rectangle);
    s.m_logBrush = {BS_HATCHED, kBlue, HS_HORIZONTAL};
    s.m_bShowOutline = false;
    Paint(s);
    std::set<int> hatched;
    for (int y = 12; y < 58; ++y) {
        const COLORREF pixel = PixelAt(image, 60, y);
        if (pixel == kBlue) hatched.insert(y);
        else EXPECT_EQ(pixel, kWhite) << y;
    }
    // One line every 8 pixels.
    ASSERT_FALSE(hatched.empty());
    // Starts one period before the first line, so that the first comparison holds by itself.
    int previous = *hatched.begin() - 8;
    for (int y : hatched) {
        EXPECT_EQ(y - previous, 8);
        previous = y;
    }
    EXPECT_EQ(PixelAt(image, 60, 5), RGB(128, 128, 128));
}

TEST_F(ShapeDraw, ADashedOutlineIsCutIntoDashesOverAFillWithoutPen)
{
    CBDrawRect& s = Figure(ShapeType::Rectangle);
    s.m_logBrush = {BS_SOLID, kRed, -1};
    s.m_bDash = true;
    // A dash paints both its end pixels. Columns 93 to 110 therefore hold three pixels of the
    // second dash, four blank ones at 96 to 99 and the eleven of the first dash.
    s.m_nDashLength = 10;
    s.m_nDashGap = 5;
    Paint(s);
    // The outline starts at corner 0, the lower right, and runs left along the bottom: dashes
    // from 110 to 100 and from 95 to 85.
    EXPECT_EQ(RowPattern(image, 60, 93, 111), "###....###########");
    EXPECT_EQ(PixelAt(image, 60, 35), kRed);
}

TEST_F(ShapeDraw, EveryFigureDashesItsOutline)
{
    for (int type = ShapeType::Rectangle; type <= ShapeType::CheckMark; ++type) {
        image = WhiteCanvas(130, 80);
        CBDrawRect& solid = Figure(type);
        solid.m_logPen.lopnWidth = {2, 2};
        Paint(solid);
        const int solidInk = Ink();

        image = WhiteCanvas(130, 80);
        CBDrawRect& dashed = Figure(type);
        dashed.m_logPen.lopnWidth = {2, 2};
        dashed.m_bDash = true;
        dashed.m_nDashLength = 6;
        dashed.m_nDashGap = 6;
        Paint(dashed);
        // Equal dashes and gaps leave about half of the ink. The wide bounds allow for the pen's
        // width and for dashes cut short, yet still catch an outline that is solid or missing.
        EXPECT_GT(Ink(), solidInk / 4) << type;
        EXPECT_LT(Ink(), solidInk * 3 / 4) << type;
    }
}

TEST_F(ShapeDraw, TheDragOutlineSkipsTheDashes)
{
    CBDrawRect& plain = Figure(ShapeType::Ellipse);
    PaintDragOutline(plain);
    const QImage plainOutline = image;

    image = WhiteCanvas(130, 80);
    CBDrawRect& dashed = Figure(ShapeType::Ellipse);
    dashed.m_bDash = true;
    dashed.m_logPen.lopnWidth = {5, 5};
    PaintDragOutline(dashed);
    // The second shape also has a pen five times as wide, so neither the dashes nor the pen width
    // may affect the drag outline.
    EXPECT_EQ(image, plainOutline);
    // Two blank images would be equal as well.
    EXPECT_GT(Ink(), 0);

    image = WhiteCanvas(130, 80);
    PaintDragOutline(Shape({60, 40, 10, 10}, ShapeType::Unchosen));
    EXPECT_EQ(Ink(), 0);
}

TEST_F(ShapeDraw, ACheckMarkIsAnOpenStroke)
{
    CBDrawRect& check = Figure(ShapeType::CheckMark);
    check.m_logPen.lopnWidth = {3, 3};
    Paint(check);
    // From a third up the left side down to the bottom and up to the top right corner, and not
    // back.
    EXPECT_NE(PixelAt(image, 11, 43), kWhite);
    EXPECT_NE(PixelAt(image, 43, 59), kWhite);
    EXPECT_NE(PixelAt(image, 108, 12), kWhite);
    // A closing line from (10, 43) to (110, 10) would pass through (60, 27).
    EXPECT_EQ(PixelAt(image, 60, 27), kWhite);
}

TEST_F(ShapeDraw, FiguresStayInsideTheirBox)
{
    for (int type = ShapeType::Rectangle; type <= ShapeType::CheckMark; ++type) {
        image = WhiteCanvas(130, 80);
        CBDrawRect& s = Figure(type);
        s.m_logBrush = {BS_SOLID, kBlack, -1};
        Paint(s);
        // The box includes column 110 and row 60, hence the bounds 111 and 61. Some ink is
        // required first, because an empty image would pass the next check.
        EXPECT_GT(InkCount(image, 10, 10, 111, 61), 0) << type;
        EXPECT_EQ(Ink(), InkCount(image, 10, 10, 111, 61)) << type;
    }
}

TEST_F(ShapeDraw, StarsAndHeartsDrawnTowardsTheUpperLeftStandUpright)
{
    // Drawn from (110, 60) to (10, 10): the press point is the left top.
    for (const CRect& drawn : {CRect(110, 60, 10, 10), CRect(10, 10, 110, 60)}) {
        image = WhiteCanvas(130, 80);
        CBDrawRect& star = Figure(ShapeType::Star, drawn);
        // With a solid fill one pixel tells a point from a notch. A star turned over would fail
        // both checks below.
        star.m_logBrush = {BS_SOLID, kBlack, -1};
        Paint(star);
        EXPECT_NE(PixelAt(image, 60, 12), kWhite) << drawn.left;  // the top point
        EXPECT_EQ(PixelAt(image, 60, 55), kWhite) << drawn.left;  // between the two lower points

        image = WhiteCanvas(130, 80);
        CBDrawRect& heart = Figure(ShapeType::Heart, drawn);
        heart.m_logBrush = {BS_SOLID, kBlack, -1};
        Paint(heart);
        EXPECT_EQ(PixelAt(image, 60, 12), kWhite) << drawn.left;  // the dip at the top
        EXPECT_NE(PixelAt(image, 60, 57), kWhite) << drawn.left;  // the tip at the bottom
    }
}

TEST_F(ShapeDraw, ALineRunsBetweenItsEndsWhateverItsOutlineFlag)
{
    CBDrawRect& line = Figure(ShapeType::Line, {10, 40, 110, 40});
    line.m_logPen = {PS_SOLID, {3, 3}, kBlue};
    // For other figures this flag removes the outline; a line would have nothing left to show.
    line.m_bShowOutline = false;
    Paint(line);
    EXPECT_EQ(PixelAt(image, 60, 40), kBlue);
    EXPECT_EQ(PixelAt(image, 60, 30), kWhite);

    image = WhiteCanvas(130, 80);
    PaintDragOutline(line);
    EXPECT_NE(PixelAt(image, 10, 40), kWhite);
}

} // namespace

namespace {

// Shapes as large as a file may hold used to overflow int and to walk dashes, hatches and
// outlines over their whole size; only the device's few pixels are work now.
TEST_F(ShapeDraw, ShapesAtTheEdgeOfTheCoordinateRangeDrawOnlyWhatCanBeSeen)
{
    // The box is 2 · 16777216 = 33554432 wide and high, so even the square of a side is far beyond
    // an int.
    constexpr int far = 1 << 24;
    for (int type = ShapeType::Line; type <= ShapeType::Unchosen; ++type) {
        image = WhiteCanvas(130, 80);
        CBDrawRect& s = Figure(type, {far, far, -far, -far});
        s.m_logPen = {PS_SOLID, {3, 3}, kBlack};
        s.m_logBrush = {BS_HATCHED, kBlue, HS_CROSS};
        s.m_bDash = true;
        // Dash and gap of 1 would cut each side of the box into 16777216 dashes if all of them
        // were walked.
        s.m_nDashLength = 1;
        s.m_nDashGap = 1;
        s.SetAngle(0.5);
        s.RecalcBoundingRect();
        Paint(s);
        PaintDragOutline(s);
        CDC dc(image);
        // No pixel is compared: what counts is that painting, drag outline and tracker all return
        // for every type.
        s.DrawTracker(dc, 1);
    }
}

} // namespace
