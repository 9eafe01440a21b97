// The finder against printed and scanned forms: A4 pages of ruled tables drawn at 300 and 200 dpi,
// then spoilt as scanners spoil them. A found box counts for a cell when the two overlap by at
// least 80 % of their union, each box for one cell at most.

#include "platform/rect_recognition.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

enum class Spoil { None, SaltAndPepper, Jpeg60, Turned };

struct PageSet {
    const char* name;
    int dpi;
    Spoil spoil;
    double degrees;
    double leastPrecision;
    double leastRecall;
};

// A cell in page coordinates before any turning, as a rectangle of doubles.
struct Cell {
    double left, top, right, bottom;
};

// Three tables of 4 rows and 4 columns, 1.25 x 0.6 inches a cell, ruled with lines of 1, 3 and 6
// pixels from the top down. In each the first two cells of the top row are merged and the third
// horizontal line has a 2-pixel gap; the cells hold digits and 口 田.
constexpr int kRows = 4;
constexpr int kColumns = 4;
constexpr double kCellWidth = 1.25;
constexpr double kCellHeight = 0.6;
constexpr double kLeft = 1.0;
constexpr double kFirstTop = 1.0;
constexpr double kTableStep = 3.2;
constexpr int kLineWidths[] = {1, 3, 6};

QImage DrawPage(int dpi, std::vector<Cell>& cells)
{
    const auto px = [dpi](double inches) { return static_cast<int>(inches * dpi + 0.5); };
    QImage page(px(8.27), px(11.69), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(px(0.2));
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int table = 0; table < 3; ++table) {
        const int line = kLineWidths[table];
        const int half = line / 2;
        const double top = kFirstTop + table * kTableStep;
        const auto x = [&](int column) { return px(kLeft + column * kCellWidth); };
        const auto y = [&](int row) { return px(top + row * kCellHeight); };
        for (int row = 0; row <= kRows; ++row)
            painter.fillRect(x(0) - half, y(row) - half, x(kColumns) - x(0) + line, line, Qt::black);
        for (int column = 0; column <= kColumns; ++column) {
            const int from = column == 1 ? y(1) : y(0);
            painter.fillRect(x(column) - half, from - half, line, y(kRows) - from + line, Qt::black);
        }
        painter.fillRect(x(2) + px(0.4), y(2) - half, 2, line, Qt::white);
        cells.push_back({double(x(0)), double(y(0)), double(x(2)), double(y(1))});
        for (int column = 2; column < kColumns; ++column)
            cells.push_back({double(x(column)), double(y(0)), double(x(column + 1)), double(y(1))});
        for (int row = 1; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                cells.push_back({double(x(column)), double(y(row)), double(x(column + 1)), double(y(row + 1))});
                painter.drawText(x(column) + px(0.15), y(row) + px(0.4),
                                 row % 2 ? QStringLiteral("1234") : QStringLiteral("口田"));
            }
    }
    return page;
}

void AddSaltAndPepper(QImage& page)
{
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> x(0, page.width() - 1);
    std::uniform_int_distribution<int> y(0, page.height() - 1);
    const qint64 specks = qint64(page.width()) * page.height() / 50;
    for (qint64 i = 0; i < specks; ++i) page.setPixel(x(random), y(random), i % 2 ? 0xFFFFFFFFu : 0xFF000000u);
}

QImage AsJpeg(const QImage& page, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPG", quality);
    return QImage::fromData(bytes, "JPG");
}

// Turns the page about its centre as a slanted scan does; the cells keep their size and move
// with their centres.
QImage Turned(const QImage& page, double degrees, std::vector<Cell>& cells)
{
    QTransform turn;
    turn.translate(page.width() / 2.0, page.height() / 2.0);
    turn.rotate(degrees);
    turn.translate(-page.width() / 2.0, -page.height() / 2.0);
    QImage turned(page.size(), QImage::Format_RGB32);
    turned.fill(Qt::white);
    QPainter painter(&turned);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(turn);
    painter.drawImage(0, 0, page);
    for (Cell& cell : cells) {
        const QPointF centre = turn.map(QPointF((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        const double halfWidth = (cell.right - cell.left) / 2;
        const double halfHeight = (cell.bottom - cell.top) / 2;
        cell = {centre.x() - halfWidth, centre.y() - halfHeight, centre.x() + halfWidth, centre.y() + halfHeight};
    }
    return turned;
}

double OverlapOfUnion(const Cell& cell, const CRect& box)
{
    const double width = std::min<double>(cell.right, box.right) - std::max<double>(cell.left, box.left);
    const double height = std::min<double>(cell.bottom, box.bottom) - std::max<double>(cell.top, box.top);
    if (width <= 0 || height <= 0) return 0;
    const double both = width * height;
    const double cellArea = (cell.right - cell.left) * (cell.bottom - cell.top);
    const double boxArea = double(box.Width()) * box.Height();
    return both / (cellArea + boxArea - both);
}

// How many cells have a box of their own.
int MatchedCells(const std::vector<Cell>& cells, std::vector<CRect> boxes)
{
    int matched = 0;
    for (const Cell& cell : cells) {
        auto best = boxes.end();
        double bestOverlap = 0.8;
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            const double overlap = OverlapOfUnion(cell, *box);
            if (overlap >= bestOverlap) {
                bestOverlap = overlap;
                best = box;
            }
        }
        if (best == boxes.end()) continue;
        ++matched;
        boxes.erase(best);
    }
    return matched;
}

class RecognitionSets : public ::testing::TestWithParam<PageSet> {};

TEST_P(RecognitionSets, FindTheirCells)
{
    const PageSet& set = GetParam();
    std::vector<Cell> cells;
    QImage page = DrawPage(set.dpi, cells);
    switch (set.spoil) {
    case Spoil::None: break;
    case Spoil::SaltAndPepper: AddSaltAndPepper(page); break;
    case Spoil::Jpeg60: page = AsJpeg(page, 60); break;
    case Spoil::Turned: page = Turned(page, set.degrees, cells); break;
    }
    const std::vector<CRect> boxes = FindRuledBoxes(page);
    const int matched = MatchedCells(cells, boxes);
    const double precision = boxes.empty() ? 0 : double(matched) / boxes.size();
    const double recall = double(matched) / cells.size();
    RecordProperty("precision", QString::number(precision, 'f', 3).toStdString());
    RecordProperty("recall", QString::number(recall, 'f', 3).toStdString());
    EXPECT_GE(precision, set.leastPrecision) << boxes.size() << " boxes, " << matched << " of " << cells.size() << " cells";
    EXPECT_GE(recall, set.leastRecall) << boxes.size() << " boxes, " << matched << " of " << cells.size() << " cells";
}

// The test frame of the print-position adjustment, 2 x 3 inches at 200 dpi in 6-pixel lines, on a
// page that went through the scanner turned: the box is still the frame through its line middles.
TEST(TurnedFrame, IsMeasuredAtItsLineMiddles)
{
    for (const double degrees : {0.5, -1.0}) {
        SCOPED_TRACE(degrees);
        QImage page(1654, 2339, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).fillRect(QRect(297, 397, 406, 606), Qt::black);
        QPainter(&page).fillRect(QRect(303, 403, 394, 594), Qt::white);
        std::vector<Cell> frame{{300, 400, 700, 1000}};
        const std::vector<CRect> boxes = FindRuledBoxes(Turned(page, degrees, frame));
        ASSERT_EQ(boxes.size(), 1u);
        // The frame's pixel 300 covers 300 to 301 of the turned plane, so its line middles turn
        // as 300.5 does; the box names them by pixel.
        EXPECT_NEAR(boxes[0].left, frame[0].left - 0.5, 1);
        EXPECT_NEAR(boxes[0].top, frame[0].top - 0.5, 1);
        EXPECT_NEAR(boxes[0].right, frame[0].right - 0.5, 1);
        EXPECT_NEAR(boxes[0].bottom, frame[0].bottom - 0.5, 1);
    }
}

std::string SetName(const ::testing::TestParamInfo<PageSet>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RecognitionSets,
    ::testing::Values(PageSet{"Clean300", 300, Spoil::None, 0, 1.0, 1.0}, PageSet{"Clean200", 200, Spoil::None, 0, 1.0, 1.0},
                      PageSet{"Noise300", 300, Spoil::SaltAndPepper, 0, 0.98, 0.98},
                      PageSet{"Noise200", 200, Spoil::SaltAndPepper, 0, 0.98, 0.98},
                      PageSet{"Jpeg300", 300, Spoil::Jpeg60, 0, 0.98, 0.98}, PageSet{"Jpeg200", 200, Spoil::Jpeg60, 0, 0.98, 0.98},
                      PageSet{"HalfDegree300", 300, Spoil::Turned, 0.5, 0.95, 0.95},
                      PageSet{"HalfDegree200", 200, Spoil::Turned, 0.5, 0.95, 0.95},
                      PageSet{"OneDegree300", 300, Spoil::Turned, 1.0, 0.95, 0.95},
                      PageSet{"OneDegree200", 200, Spoil::Turned, 1.0, 0.95, 0.95}),
    SetName);

} // namespace
