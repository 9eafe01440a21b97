#include "platform/dib_from_image.h"
#include "platform/rect_recognition.h"
#include "tests/support/geometry_printer.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

namespace {

// An A4 page at 200 dpi with a ruled table of 5 rows and 4 columns of 250 x 150 pixels from
// (200, 300), whose lines are `line` pixels wide and centred on the grid. The first two cells of
// the top row are merged, the third horizontal line has a 2-pixel gap, and the cells hold
// digits and the characters 口 and 田.
constexpr int kLeft = 200;
constexpr int kTop = 300;
constexpr int kColumnWidth = 250;
constexpr int kRowHeight = 150;
constexpr int kRows = 5;
constexpr int kColumns = 4;

int ColumnX(int column) { return kLeft + column * kColumnWidth; }
int RowY(int row) { return kTop + row * kRowHeight; }

QImage RuledPage(int line)
{
    QImage page(1654, 2339, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const int half = line / 2;
    for (int row = 0; row <= kRows; ++row)
        painter.fillRect(ColumnX(0) - half, RowY(row) - half, ColumnX(kColumns) - ColumnX(0) + line, line, Qt::black);
    for (int column = 0; column <= kColumns; ++column) {
        const int top = column == 1 ? RowY(1) : RowY(0);
        painter.fillRect(ColumnX(column) - half, top - half, line, RowY(kRows) - top + line, Qt::black);
    }
    painter.fillRect(ColumnX(2) + 100, RowY(2) - half, 2, line, Qt::white);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int row = 1; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            painter.drawText(ColumnX(column) + 30, RowY(row) + 90, row % 2 ? QStringLiteral("1234") : QStringLiteral("口田"));
    return page;
}

std::vector<CRect> ExpectedCells()
{
    std::vector<CRect> cells{{ColumnX(0), RowY(0), ColumnX(2), RowY(1)}};
    for (int column = 2; column < kColumns; ++column) cells.emplace_back(ColumnX(column), RowY(0), ColumnX(column + 1), RowY(1));
    for (int row = 1; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            cells.emplace_back(ColumnX(column), RowY(row), ColumnX(column + 1), RowY(row + 1));
    return cells;
}

bool Near(const CRect& a, const CRect& b)
{
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 && std::abs(a.right - b.right) <= 1 &&
           std::abs(a.bottom - b.bottom) <= 1;
}

// Every expected cell is found once, within a pixel of its line middles, and nothing else is.
void ExpectCells(std::vector<CRect> found, const std::vector<CRect>& expected)
{
    EXPECT_EQ(found.size(), expected.size());
    for (const CRect& cell : expected) {
        const auto match = std::find_if(found.begin(), found.end(), [&cell](const CRect& box) { return Near(box, cell); });
        if (match == found.end()) {
            ADD_FAILURE() << "no box for " << ::testing::PrintToString(cell);
            continue;
        }
        found.erase(match);
    }
}

TEST(RectRecognition, FindsEveryCellThroughTheMiddlesOfItsLinesWhateverTheirWidth)
{
    for (const int line : {1, 3, 6}) {
        SCOPED_TRACE(line);
        ExpectCells(FindRuledBoxes(RuledPage(line)), ExpectedCells());
    }
}

TEST(RectRecognition, AStrokeAcrossABoxDoesNotSplitIt)
{
    // A cancelled field, struck through corner to corner and at a shallower slant.
    QImage page = RuledPage(1);
    QPainter painter(&page);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(ColumnX(0), RowY(2), ColumnX(1), RowY(3));
    painter.drawLine(ColumnX(2), RowY(4) - 10, ColumnX(3), RowY(3) + 10);
    painter.end();
    ExpectCells(FindRuledBoxes(page), ExpectedCells());
}

TEST(RectRecognition, AFrameOfThickLinesIsMeasuredAtItsLineMiddles)
{
    // 2 x 3 inches at 200 dpi, lines 6 pixels wide.
    QImage page(1654, 2339, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).fillRect(QRect(297, 397, 406, 606), Qt::black);
    QPainter(&page).fillRect(QRect(303, 403, 394, 594), Qt::white);
    ExpectCells(FindRuledBoxes(page), {{300, 400, 700, 1000}});
}

TEST(RectRecognition, BmptoMemSearchesAnAreaOfAnyPixelFormatInWholePicturePixels)
{
    const QImage page = RuledPage(3).convertToFormat(QImage::Format_Indexed8);
    const GlobalBlock dib = PackedDibFromImage(page, 7874, 7874);
    std::vector<CRect> rects(kMostRecognizedRects);
    const CRect area(ColumnX(2) - 20, RowY(3) - 20, ColumnX(4) + 20, RowY(4) + 20);
    const int count = BmptoMem(dib, rects.data(), area);
    ExpectCells({rects.begin(), rects.begin() + count},
                {{ColumnX(2), RowY(3), ColumnX(3), RowY(4)}, {ColumnX(3), RowY(3), ColumnX(4), RowY(4)}});
    EXPECT_EQ(BmptoMem(dib, rects.data(), CRect(0, 0, 0, 0)), static_cast<int>(ExpectedCells().size()));
    EXPECT_EQ(BmptoMem(dib, rects.data(), CRect(5000, 5000, 6000, 6000)), 0);

    QImage blank(400, 300, QImage::Format_RGB888);
    blank.fill(Qt::white);
    EXPECT_EQ(BmptoMem(PackedDibFromImage(blank, 7874, 7874), rects.data(), CRect(0, 0, 0, 0)), 0);
    EXPECT_EQ(BmptoMem(GlobalBlock{1, 2, 3}, rects.data(), CRect(0, 0, 0, 0)), 0);
}

} // namespace
