/*
 * Checks, pixel by pixel, that CDC follows the GDI drawing rules on a small white image: which
 * edge pixels a figure covers, how pens, brushes and the mapping mode change that, and how clips,
 * paths and memory contexts behave. Most tests draw inside an inner block and compare afterwards.
 * In the row patterns '#' is black, '.' is white and '?' is another colour, which is why some
 * tests start from a blue or grey surface. Tests that select nothing rely on the default black
 * pen, white brush and opaque white background.
 */
#include "platform/cdc.h"

#include "tests/support/canvas.h"

#include <gtest/gtest.h>

TEST(CdcDrawing, LinesLeaveOutTheirLastPixel)
{
    QImage image = WhiteCanvas(12, 3);
    {
        CDC dc(image);
        dc.MoveTo(1, 1);
        EXPECT_TRUE(dc.LineTo(6, 1));
        EXPECT_EQ(dc.GetCurrentPosition(), CPoint(6, 1));
        // This line starts at the current position, x = 6, which the first one left unpainted. The
        // two cover 1 to 5 and 6 to 9, so joined lines leave no gap and paint no pixel twice.
        dc.LineTo(10, 1);
    }
    EXPECT_EQ(RowPattern(image, 1, 0, 12), ".#########..");
}

TEST(CdcDrawing, RectangleExcludesRightAndBottomEdges)
{
    QImage image = WhiteCanvas(8, 8);
    {
        CDC dc(image);
        CBrush grey(RGB(128, 128, 128));
        dc.SelectObject(&grey);
        // Right and bottom are exclusive: the outline runs over columns 1 to 5 and rows 1 to 4,
        // leaving columns 2 to 4 for the grey brush.
        dc.Rectangle(1, 1, 6, 5);
    }
    EXPECT_EQ(RowPattern(image, 1, 0, 8), ".#####..");
    EXPECT_EQ(RowPattern(image, 2, 0, 8), ".#???#..");
    EXPECT_EQ(RowPattern(image, 4, 0, 8), ".#####..");
    EXPECT_EQ(RowPattern(image, 5, 0, 8), "........");
}

TEST(CdcDrawing, NullPenRectangleFillsOnePixelLess)
{
    QImage image = WhiteCanvas(8, 8);
    {
        CDC dc(image);
        dc.SelectStockObject(NULL_PEN);
        dc.SelectStockObject(BLACK_BRUSH);
        // Without a pen the fill also gives up the last column and row that the outline would have
        // taken, so it ends at column 4 and row 3.
        dc.Rectangle(1, 1, 6, 5);
    }
    EXPECT_EQ(RowPattern(image, 1, 0, 8), ".####...");
    EXPECT_EQ(RowPattern(image, 3, 0, 8), ".####...");
    EXPECT_EQ(RowPattern(image, 4, 0, 8), "........");
}

TEST(CdcDrawing, FiguresFollowTheMappingAndPenWidthsScale)
{
    QImage image = WhiteCanvas(20, 20);
    {
        CDC dc(image);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(3, 3);
        dc.SelectStockObject(NULL_PEN);
        dc.SelectStockObject(BLACK_BRUSH);
        dc.Rectangle(1, 1, 4, 2);  // device 3..12 × 3..6, one pixel less without a pen
        // Width 1 is a logical width, so the mapping makes it three device pixels. The line at
        // logical y = 5 is centred on device row 15 and clear of the rectangle.
        CPen wide(PS_SOLID, 1, RGB(0, 0, 0));
        dc.SelectObject(&wide);
        dc.MoveTo(1, 5);
        dc.LineTo(5, 5);  // three device pixels thick
    }
    EXPECT_EQ(RowPattern(image, 3, 0, 14), "...########...");
    EXPECT_EQ(RowPattern(image, 4, 0, 14), "...########...");
    EXPECT_EQ(RowPattern(image, 5, 0, 14), "..............");
    // Column 9 crosses both figures, so counting its ink measures the height of the rectangle and
    // the thickness of the line together.
    EXPECT_EQ(InkCount(image, 9, 0, 10, 20), 2 + 3);  // the rectangle's two rows and the line's three
}

TEST(CdcDrawing, DottedPenFillsItsGapsWithTheBackgroundOnlyWhenOpaque)
{
    QImage image = WhiteCanvas(14, 3);
    // Blue tells an untouched gap ('?') from one painted with the white background colour ('.').
    image.fill(QColor(0, 0, 255));
    {
        CDC dc(image);
        CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
        dc.SelectObject(&dotted);
        dc.MoveTo(0, 0);
        dc.LineTo(12, 0);
        dc.SetBkMode(TRANSPARENT);
        dc.MoveTo(0, 2);
        dc.LineTo(12, 2);
    }
    // Dots and gaps are three pixels each. Column 12 is the excluded end of the line and stays
    // blue even in opaque mode.
    EXPECT_EQ(RowPattern(image, 0, 0, 13), "###...###...?");
    EXPECT_EQ(RowPattern(image, 2, 0, 13), "###???###????");
}

TEST(CdcDrawing, HatchBrushDrawsItsPatternOverTheBackgroundColour)
{
    QImage image = WhiteCanvas(16, 16);
    image.fill(QColor(0, 0, 255));
    {
        CDC dc(image);
        CBrush cross(HS_CROSS, RGB(0, 0, 0));
        dc.SelectObject(&cross);
        dc.SelectStockObject(NULL_PEN);
        dc.SetBkColor(RGB(255, 255, 255));
        // With no pen the fill stops one pixel short, so 17 is needed to cover all 16 columns and
        // rows.
        dc.Rectangle(0, 0, 17, 17);
    }
    // The pattern repeats every eight pixels, with its lines on the last row and column of each
    // tile: row 7 is solid, while row 3 shows only columns 7 and 15.
    EXPECT_EQ(RowPattern(image, 7, 0, 16), "################");
    EXPECT_EQ(RowPattern(image, 3, 0, 16), ".......#.......#");
}

TEST(CdcDrawing, NullBrushLeavesTheInsideAlone)
{
    QImage image = WhiteCanvas(8, 8);
    image.fill(QColor(0, 0, 255));
    {
        CDC dc(image);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(0, 0, 8, 8);
    }
    EXPECT_EQ(PixelAt(image, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 4, 4), RGB(0, 0, 255));
}

TEST(CdcDrawing, SelectingReturnsThePreviousObjectAndRejectsUncreatedOnes)
{
    QImage image = WhiteCanvas(2, 2);
    CDC dc(image);
    CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
    CPen* stock = dc.SelectObject(&pen);
    EXPECT_EQ(stock, GetStockObject(BLACK_PEN));
    CPen never;
    // A pen that was never created is refused with null, and the pen selected before it stays
    // current.
    EXPECT_EQ(dc.SelectObject(&never), nullptr);
    EXPECT_EQ(dc.GetCurrentPen(), &pen);
    // Putting the stock pen back also matters for lifetime: pen is declared after dc and so is
    // destroyed first, and must not still be selected then.
    EXPECT_EQ(dc.SelectObject(stock), &pen);
    EXPECT_EQ(dc.SelectStockObject(NULL_BRUSH), GetStockObject(WHITE_BRUSH));
    // The hatch index 9 lies beyond the six standard styles, 0 to 5, so creation has to fail.
    LOGBRUSH bad{BS_HATCHED, 0, 9};
    CBrush brush;
    EXPECT_FALSE(brush.CreateBrushIndirect(&bad));
}

TEST(CdcDrawing, ClipRectanglesLimitDrawingAndSaveDcRestoresThem)
{
    QImage image = WhiteCanvas(10, 4);
    {
        CDC dc(image);
        dc.SelectStockObject(NULL_PEN);
        dc.SelectStockObject(BLACK_BRUSH);
        dc.SaveDC();
        EXPECT_EQ(dc.IntersectClipRect(2, 0, 5, 4), SIMPLEREGION);
        CRect box;
        dc.GetClipBox(&box);
        EXPECT_EQ(box, CRect(2, 0, 5, 4));
        dc.FillSolidRect(CRect(0, 0, 10, 1), RGB(0, 0, 0));
        EXPECT_EQ(dc.GetBkColor(), RGB(0, 0, 0));  // as the framework leaves it
        // -1 means the most recent SaveDC. It brings back the unclipped state, so the next fill
        // reaches all ten columns.
        dc.RestoreDC(-1);
        dc.FillSolidRect(CRect(0, 2, 10, 3), RGB(0, 0, 0));
    }
    EXPECT_EQ(RowPattern(image, 0, 0, 10), "..###.....");
    EXPECT_EQ(RowPattern(image, 2, 0, 10), "##########");
}

TEST(CdcDrawing, PathsFlattenToPointsAndBecomeClipRegions)
{
    QImage image = WhiteCanvas(20, 20);
    CDC dc(image);
    dc.BeginPath();
    const CPoint curve[] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}};
    dc.PolyBezier(curve, 4);
    dc.MoveTo(10, 10);  // the curve leaves the current position where it was
    dc.LineTo(0, 10);
    dc.CloseFigure();
    dc.EndPath();
    // A null buffer with size 0 only asks for the number of points: four from the curve and one
    // from LineTo. The MoveTo to the curve's end adds none, and CloseFigure only flags the last
    // point.
    EXPECT_EQ(dc.GetPath(nullptr, nullptr, 0), 5);
    ASSERT_TRUE(dc.FlattenPath());
    const int count = dc.GetPath(nullptr, nullptr, 0);
    ASSERT_GT(count, 5);
    std::vector<CPoint> points(static_cast<std::size_t>(count));
    std::vector<std::uint8_t> kinds(static_cast<std::size_t>(count));
    ASSERT_EQ(dc.GetPath(points.data(), kinds.data(), count), count);
    EXPECT_EQ(points.front(), CPoint(0, 10));
    EXPECT_EQ(kinds.front(), PT_MOVETO);
    EXPECT_EQ(kinds.back(), PT_LINETO | PT_CLOSEFIGURE);
    // The close flag is combined with the point's kind, so it is masked out before comparing.
    // After flattening no curve points may remain.
    for (std::size_t i = 1; i < kinds.size(); ++i) EXPECT_EQ(kinds[i] & ~PT_CLOSEFIGURE, PT_LINETO);

    // Beginning again discards the flattened figure. Pixel (3, 7) lies inside that old figure but
    // outside this rectangle, so it would turn black if the old path survived.
    dc.BeginPath();
    dc.Rectangle(5, 5, 10, 10);
    dc.EndPath();
    EXPECT_TRUE(dc.SelectClipPath(RGN_COPY));
    dc.FillSolidRect(CRect(0, 0, 20, 20), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 7, 7), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 3, 7), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 12, 7), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPath(nullptr, nullptr, 0), -1);  // the path is used up
}

TEST(CdcDrawing, PolygonRegionsTestPointsWithAlternateFilling)
{
    CRgn region;
    const CPoint triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    ASSERT_TRUE(region.CreatePolygonRgn(triangle, 3, ALTERNATE));
    EXPECT_TRUE(region.PtInRegion(2, 2));
    // (8, 8) is within the triangle's bounding box but beyond its slanted side, where x + y = 10,
    // so a mere box test would fail here.
    EXPECT_FALSE(region.PtInRegion(8, 8));
}

TEST(CdcDrawing, MemoryContextDrawsIntoItsBitmapForCopying)
{
    QImage target = WhiteCanvas(10, 10);
    CDC screen(target);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 4, 4));
    // The bitmap must be selected before drawing, as it is the surface the memory context paints
    // on. The previous one is kept so it can be put back before bitmap, declared later than
    // memory, is destroyed.
    CBitmap* original = memory.SelectObject(&bitmap);
    memory.FillSolidRect(CRect(0, 0, 4, 4), RGB(255, 0, 0));
    memory.SetPixel(1, 1, RGB(0, 255, 0));
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(0, 255, 0));
    // The 4 by 4 copy lands on columns and rows 5 to 8: the green pixel (1, 1) arrives at (6, 6),
    // and (9, 9) is the first pixel past the corner.
    ASSERT_TRUE(screen.BitBlt(5, 5, 4, 4, &memory, 0, 0, SRCCOPY));
    memory.SelectObject(original);
    EXPECT_EQ(PixelAt(target, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(target, 6, 6), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(target, 9, 9), RGB(255, 255, 255));
}
