/*
 * Converts points and rectangles between logical and device units on a CDC over a small white
 * image, and compares them with figures worked out by hand. MapAnisotropic sets the scale, so a
 * device value is logical × viewport / window, shifted by the two origins. Other tests cover the
 * map modes' own rules for extents, the stack of saved states and the capabilities reported for an
 * image, a memory context and a PDF page. Each test builds its own contexts, so no mapping carries
 * over.
 */
#include "foundation/mapping_conversions.h"
#include "platform/cdc.h"

#include "tests/support/canvas.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The mode has to be set first: a context in MM_TEXT ignores new extents, so setting them earlier
// would lose them.
void MapAnisotropic(CDC& dc, CSize window, CSize viewport)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(window);
    dc.SetViewportExt(viewport);
}

} // namespace

TEST(CdcMapping, AnisotropicRoundsHalvesAwayFromZeroAfterTheProduct)
{
    QImage image = WhiteCanvas(4, 4);
    CDC dc(image);
    MapAnisotropic(dc, {3, 3}, {2, 2});
    struct Case {
        int logical;
        int device;
    };
    // The scale is 2/3: 3 gives 2, and 1 gives 0.67, rounded to 1. Rounding the scale before
    // multiplying would turn 3 into 3.
    for (const Case& c : {Case{3, 2}, Case{1, 1}, Case{-1, -1}, Case{0, 0}, Case{-3, -2}}) {
        CPoint point(c.logical, c.logical);
        LPtoDPPoints(dc, &point, 1);
        EXPECT_EQ(point, CPoint(c.device, c.device)) << "logical " << c.logical;
    }
    CPoint device(1, -1);
    DPtoLPPoints(dc, &device, 1);
    EXPECT_EQ(device, CPoint(2, -2));  // 1.5 and -1.5 go away from zero
}

TEST(CdcMapping, RectanglesConvertEveryEdgeWithTheOrigins)
{
    QImage image = WhiteCanvas(4, 4);
    CDC dc(image);
    MapAnisotropic(dc, {1, 1}, {3, 2});
    dc.SetWindowOrg(10, 20);
    dc.SetViewportOrg(-5, 7);
    CRect rect(10, 20, 13, 23);
    LPtoDPRect(dc, rect);
    // Left is (10 - 10) × 3 - 5 = -5 and right (13 - 10) × 3 - 5 = 4; bottom is (23 - 20) × 2 + 7
    // = 13.
    EXPECT_EQ(rect, CRect(-5, 7, 4, 13));
    DPtoLPRect(dc, rect);
    EXPECT_EQ(rect, CRect(10, 20, 13, 23));
}

TEST(CdcMapping, TextModeIgnoresExtentsButKeepsOrigins)
{
    QImage image = WhiteCanvas(4, 4);
    CDC dc(image);
    MapAnisotropic(dc, {5, 5}, {10, 10});
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    dc.SetWindowExt(7, 7);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    dc.SetWindowOrg(3, 4);
    CPoint point(3, 4);
    dc.LPtoDP(&point);
    EXPECT_EQ(point, CPoint(0, 0));
}

TEST(CdcMapping, IsotropicKeepsLogicalUnitsSquare)
{
    QImage image = WhiteCanvas(4, 4);
    CDC dc(image);
    dc.SetMapMode(MM_ISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(300, -200);
    // The scales asked for are 3 and 2; the smaller wins, so 300 shrinks to 200 while the negative
    // y keeps its sign.
    EXPECT_EQ(dc.GetViewportExt(), CSize(200, -200));
}

TEST(CdcMapping, SaveAndRestoreBringBackMappingAndObjects)
{
    QImage image = WhiteCanvas(4, 4);
    CDC dc(image);
    CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    const int level = dc.SaveDC();
    MapAnisotropic(dc, {1, 1}, {4, 4});
    CPen* previous = dc.SelectObject(&red);
    dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    // -1 undoes just the latest save, so the pen selected before it stays.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetCurrentPen(), &red);
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetCurrentPen(), previous);
    // Restoring to the first level emptied the stack, so nothing is left to restore.
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(CdcMapping, DeviceCapabilitiesOfBitmapsAndPdfPages)
{
    QImage image = WhiteCanvas(300, 200);
    // 11811 dots a metre × 0.0254 is 299.9994, which must be reported as 300 dpi.
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    CDC dc(image);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 300);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 200);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 0);
    EXPECT_FALSE(dc.IsPrinting());

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSY), CDC::kScreenDpi);

    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("page.pdf"));
    printer.setResolution(600);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 10, 20), QPageLayout::Millimeter));
    CDC page(printer);
    EXPECT_TRUE(page.IsPrinting());
    EXPECT_EQ(page.GetDeviceCaps(LOGPIXELSX), 600);
    // The PDF engine keeps sizes in whole points, so pixels are near, not exact.
    EXPECT_NEAR(page.GetDeviceCaps(PHYSICALWIDTH), 4960, 4);  // 210 mm at 600 dpi
    EXPECT_NEAR(page.GetDeviceCaps(PHYSICALHEIGHT), 7016, 4);
    EXPECT_NEAR(page.GetDeviceCaps(PHYSICALOFFSETX), 236, 4);  // 10 mm
    EXPECT_NEAR(page.GetDeviceCaps(PHYSICALOFFSETY), 472, 4);
    EXPECT_NEAR(page.GetDeviceCaps(HORZRES), page.GetDeviceCaps(PHYSICALWIDTH) - 2 * page.GetDeviceCaps(PHYSICALOFFSETX), 1);
    EXPECT_NEAR(page.GetDeviceCaps(HORZSIZE), 190, 1);
}
