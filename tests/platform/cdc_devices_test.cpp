/*
 * Checks CDC on the different things it can draw on: a painter owned by someone else, a widget, an
 * image and a printer. Most tests keep the context in an inner block, because its end hands back
 * the painter or finishes the output, and only then are the pixels, the pen or the file examined.
 */
#include "platform/cdc.h"

#include "tests/support/canvas.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

TEST(CdcDevices, BorrowedPainterKeepsItsClipAndGetsItsStateBack)
{
    QImage image = WhiteCanvas(10, 10);
    QPainter painter(&image);
    painter.setClipRect(0, 0, 5, 10);
    painter.setPen(QColor(1, 2, 3));
    {
        CDC dc(painter);
        CRect box;
        dc.GetClipBox(&box);
        EXPECT_EQ(box, CRect(0, 0, 5, 10));
        dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(0, 0, 0));
        // Passing null drops the context's own clip region only. The clip the painter arrived with
        // stays in force, so column 5 must remain white after both fills.
        dc.SelectClipRgn(nullptr);  // the paint area still holds
        dc.FillSolidRect(CRect(0, 0, 10, 10), RGB(0, 0, 0));
    }
    EXPECT_EQ(painter.pen().color(), QColor(1, 2, 3));
    painter.end();
    EXPECT_EQ(PixelAt(image, 4, 4), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 5, 4), RGB(255, 255, 255));
}

TEST(CdcDevices, WidgetOutsideItsPaintEventConvertsButDrawsNothing)
{
    QWidget widget;
    widget.resize(20, 20);
    // Without a paint event there is nothing to draw on, but the mapping still works: one logical
    // unit becomes two device units, so (3, 3) converts to (6, 6).
    CDC dc(widget);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, 2);
    CPoint point(3, 3);
    dc.LPtoDP(&point);
    EXPECT_EQ(point, CPoint(6, 6));
    EXPECT_FALSE(dc.LineTo(5, 5));
    EXPECT_EQ(dc.GetPainter(), nullptr);
}

TEST(CdcDevices, XorPenInvertsWhatItCrosses)
{
    QImage image = WhiteCanvas(6, 2);
    {
        CDC dc(image);
        CPen white(PS_SOLID, 0, RGB(255, 255, 255));
        dc.SelectObject(&white);
        // White XOR white is black, so the first line blackens columns 0 to 5. The second crosses
        // columns 0 to 2 again and turns them back to white.
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 0);
        dc.LineTo(6, 0);
        dc.MoveTo(0, 0);
        dc.LineTo(3, 0);
    }
    EXPECT_EQ(RowPattern(image, 0, 0, 6), "...###");
}

TEST(CdcDevices, EscapementTurnsTextAboutItsStartClockwiseForMinus900)
{
    QImage image = WhiteCanvas(60, 60);
    {
        CDC dc(image);
        LOGFONT logFont = MakeLogFont(QStringLiteral("ＭＳ ゴシック"), 20);
        // Escapement is in tenths of a degree, counted counterclockwise, so -900 is a quarter turn
        // clockwise.
        logFont.lfEscapement = -900;
        CFont font;
        font.CreateFontIndirect(&logFont);
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(30, 10, QStringLiteral("ーー"));
    }
    // The line runs down from (30, 10) and the cells lie to the left of x = 30.
    EXPECT_EQ(InkCount(image, 30, 0, 60, 60), 0);
    EXPECT_EQ(InkCount(image, 0, 0, 60, 10), 0);
    // Two cells of 20 by 20 laid downwards from (30, 10) cover x 10 to 30 and y 10 to 50.
    EXPECT_GT(InkCount(image, 10, 10, 30, 50), 0);
}

TEST(CdcDevices, PrinterPagesTakeTextAndBitmaps)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(300);
    {
        CDC dc(printer);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(200, 200);
        dc.SetViewportExt(300, 300);
        const LOGFONT logFont = MakeLogFont(QStringLiteral("ＭＳ 明朝"), 20);
        CFont font;
        font.CreateFontIndirect(&logFont);
        dc.SelectObject(&font);
        // The extent is in logical units: the 300 to 200 mapping makes the cell 30 device pixels
        // wide, but the result must stay 20.
        EXPECT_EQ(dc.GetTextExtent(QStringLiteral("あ")), CSize(20, 20));
        EXPECT_TRUE(dc.TextOut(100, 100, QStringLiteral("印刷")));
        EXPECT_TRUE(dc.Rectangle(50, 50, 400, 300));
    }
    EXPECT_GT(QFile(path).size(), 1000);
}
