/*
 * Draws toolbar pictures with QPainter and finds the one that belongs to a command id. Small
 * helpers set up pens and brushes and draw boxes, arrows, tables and letters; the picture
 * functions combine them in a space of 16 by 16 units with y growing downwards. Later shapes cover
 * earlier ones, so the order of calls inside a picture is part of the drawing. Pen and brush are
 * left as the last helper set them, while clips and transforms are undone before a function
 * returns. CommandPicture searches the table at the end and hands back a function pointer without
 * drawing anything.
 */
#include "res/command_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace res {
namespace {

// The inks of the Breeze theme the common commands' pictures come from.
const QColor kInk(0x23, 0x26, 0x29);
const QColor kPaper(0xfc, 0xfc, 0xfc);
const QColor kBlue(0x3d, 0xae, 0xe9);
// The fourth value is alpha, 112 of 255, so shapes filled with this let what lies beneath show
// through.
const QColor kPaleBlue(0x3d, 0xae, 0xe9, 0x70);
const QColor kRed(0xda, 0x44, 0x53);
const QColor kGreen(0x27, 0xae, 0x60);
const QColor kOrange(0xf6, 0x74, 0x00);
const QColor kYellow(0xfd, 0xbc, 0x4b);
const QColor kGrey(0xbd, 0xc3, 0xc7);

// Also clears the brush, so a caller that wants a filled outline must set its brush after this
// call. The flat cap ends a line exactly at its end point, which keeps shafts and ticks at the
// length given.
void Pen(QPainter& p, const QColor& colour, qreal width = 1.0, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
}

void Fill(QPainter& p, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
}

// The outline is centred on the rectangle's edge and reaches half a unit to both sides. That is
// why coordinates here often end in .5: an edge at 0.5 is inked from 0 to 1, a whole pixel at 16
// pixels and not two half-covered ones.
void Box(QPainter& p, const QRectF& r, const QColor& fill = kPaper, const QColor& outline = kInk)
{
    Pen(p, outline);
    p.setBrush(fill);
    p.drawRect(r);
}

void DashedBox(QPainter& p, const QRectF& r)
{
    Pen(p, kBlue, 1.0, Qt::DashLine);
    p.drawRect(r);
}

void Line(QPainter& p, QPointF from, QPointF to, const QColor& colour = kInk, qreal width = 1.0)
{
    Pen(p, colour, width);
    p.drawLine(from, to);
}

// A filled arrow head whose tip is at `tip`, pointing along `radians` (y grows downwards).
void Head(QPainter& p, QPointF tip, qreal radians, const QColor& colour)
{
    // The length runs along the slanted sides, and the spread is the angle in radians between a
    // side and the axis. The head is therefore 3.2 * cos(0.5) = 2.8 units deep and 2 * 3.2 *
    // sin(0.5) = 3.1 wide.
    constexpr qreal length = 3.2, spread = 0.5;
    const auto back = [&](qreal side) {
        return tip - QPointF(std::cos(radians + side) * length, std::sin(radians + side) * length);
    };
    Fill(p, colour);
    p.drawPolygon(QPolygonF{tip, back(spread), back(-spread)});
}

qreal Direction(QPointF from, QPointF to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x());
}

// The shaft stops short of the tip so that the head stays pointed.
QPointF ShortOf(QPointF from, QPointF to, qreal by)
{
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    // From (8, 0) to (8, 6) with `by` 2 the result is (8, 4). A line no longer than `by` collapses
    // to its start, which also avoids dividing by zero when both points are the same.
    return length > by ? to - d * (by / length) : from;
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour = kBlue)
{
    // Cutting 2 units off the shaft leaves it 0.8 inside the 2.8 deep head, so no gap shows
    // between the two.
    Line(p, from, ShortOf(from, to, 2.0), colour);
    Head(p, to, Direction(from, to), colour);
}

void DoubleArrow(QPainter& p, QPointF a, QPointF b, const QColor& colour = kBlue)
{
    // ShortOf shortens the end given second, hence the swapped arguments: between x 3.5 and x 12.5
    // the shaft runs from 5.5 to 10.5, and both heads keep their points.
    Line(p, ShortOf(b, a, 2.0), ShortOf(a, b, 2.0), colour);
    Head(p, a, Direction(b, a), colour);
    Head(p, b, Direction(a, b), colour);
}

// An arc about `centre`, from `startDegrees` over `spanDegrees` (counter-clockwise when positive),
// with a head at its end.
void TurnArrow(QPainter& p, QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees, const QColor& colour = kBlue)
{
    Pen(p, colour, 1.2);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The shaft ends 18 degrees before the tip, about 1.9 units at radius 6, to leave room for the
    // head. copysign makes the cut shorten the arc in either sense of turning: 180 becomes 162 and
    // -150 becomes -132.
    const qreal shaftSpan = spanDegrees - std::copysign(18.0, spanDegrees);
    // QPainter::drawArc counts angles in sixteenths of a degree.
    p.drawArc(circle, static_cast<int>(startDegrees * 16), static_cast<int>(shaftSpan * 16));
    const qreal end = (startDegrees + spanDegrees) * std::numbers::pi / 180;
    // Angles grow counter-clockwise while y grows downwards, so the sine is negated. With centre
    // (8, 8), radius 6, start 0 and span 180 the tip is at (2, 8).
    const QPointF tip = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
    const qreal sense = spanDegrees > 0 ? 1 : -1;
    // The head follows the tangent of the circle at the tip, reversed by `sense` for a clockwise
    // turn. For the half turn ending at 180 degrees the direction is (0, 1), straight down.
    Head(p, tip, std::atan2(-std::cos(end) * sense, -std::sin(end) * sense), colour);
}

// Sun over a hill, the sign of a picture, inside `r`.
void Landscape(QPainter& p, const QRectF& r)
{
    // The saved state keeps the clip from cutting off whatever the caller draws next. Sizes and
    // positions are fractions of `r`, so one scene serves both a full window and a narrow pane.
    p.save();
    p.setClipRect(r);
    Fill(p, kOrange);
    const qreal sun = std::min(r.width(), r.height()) / 4;
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.32), sun / 1.4, sun / 1.4);
    Fill(p, kGreen);
    p.drawPolygon(QPolygonF{{r.left(), r.bottom()},
                            {r.left() + r.width() * 0.45, r.top() + r.height() * 0.45},
                            {r.left() + r.width() * 0.65, r.top() + r.height() * 0.7},
                            {r.left() + r.width() * 0.8, r.top() + r.height() * 0.55},
                            {r.right(), r.bottom() - r.height() * 0.1},
                            {r.right(), r.bottom()}});
    p.restore();
}

void Picture(QPainter& p, const QRectF& r)
{
    Box(p, r);
    // The frame's outline reaches half a unit inwards. The scene therefore meets it at the right
    // and bottom and leaves half a unit of paper at the left and top.
    Landscape(p, r.adjusted(1, 1, -0.5, -0.5));
}

// `columns` and `rows` must be at least 1, as the size is divided by them; a count of 1 draws no
// inner line in that direction.
void Table(QPainter& p, const QRectF& r, int columns, int rows, bool header = false)
{
    Box(p, r);
    const qreal w = r.width() / columns, h = r.height() / rows;
    // The band comes before the grid lines so that the column lines cross it, and it starts half a
    // unit inside to spare the outline.
    if (header) {
        Fill(p, kBlue);
        p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, h - 0.5));
    }
    // Rounding and adding 0.5 puts a line on whole units even when the columns don't divide
    // evenly. A table 11 wide from 2.5 with 3 columns has w = 3.67; its lines would fall at 6.17
    // and 9.83 and are drawn at 6.5 and 10.5.
    for (int c = 1; c < columns; ++c) Line(p, {std::round(r.left() + c * w) + 0.5, r.top()}, {std::round(r.left() + c * w) + 0.5, r.bottom()});
    for (int row = 1; row < rows; ++row)
        Line(p, {r.left(), std::round(r.top() + row * h) + 0.5}, {r.right(), std::round(r.top() + row * h) + 0.5});
}

void Handles(QPainter& p, const QRectF& r)
{
    Fill(p, kBlue);
    for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        p.drawRect(QRectF(corner - QPointF(1, 1), QSizeF(2, 2)));
}

// A four-pointed spark, the sign of something done by itself.
void Spark(QPainter& p, QPointF centre, qreal radius)
{
    // Points at the full radius alternate with points at the waist, going round clockwise. The
    // smaller the waist, the thinner the rays: radius 3.5 gives a waist of 1.
    const qreal waist = radius / 3.5;
    Fill(p, kOrange);
    p.drawPolygon(QPolygonF{centre + QPointF(0, -radius), centre + QPointF(waist, -waist), centre + QPointF(radius, 0),
                            centre + QPointF(waist, waist), centre + QPointF(0, radius), centre + QPointF(-waist, waist),
                            centre + QPointF(-radius, 0), centre + QPointF(-waist, -waist)});
}

void Padlock(QPainter& p, QPointF topLeft)
{
    Pen(p, kInk, 1.4);
    p.drawArc(QRectF(topLeft + QPointF(1.5, 0), QSizeF(4, 5)), 0, 180 * 16);
    Line(p, topLeft + QPointF(1.5, 2.5), topLeft + QPointF(1.5, 4), kInk, 1.4);
    Line(p, topLeft + QPointF(5.5, 2.5), topLeft + QPointF(5.5, 4), kInk, 1.4);
    // Drawn last so that the body, which starts at 3.5, covers the ends of the shackle's legs,
    // which reach down to 4.
    Box(p, QRectF(topLeft + QPointF(0.5, 3.5), QSizeF(6, 4.5)), kYellow);
}

// The letter A, stroked, standing on `base` with the height given.
void LetterA(QPainter& p, QPointF baseLeft, qreal height)
{
    const qreal half = height * 0.42;
    QPen pen(kInk, height / 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF apex = baseLeft + QPointF(half, -height);
    p.drawPolyline(QPolygonF{baseLeft, apex, baseLeft + QPointF(2 * half, 0)});
    // The bar starts and ends just inside the centre lines of the legs, by about 0.05 of the
    // height, which is within their stroke of a fifth of the height. Its ends therefore don't
    // stick out.
    p.drawLine(baseLeft + QPointF(half * 0.5, -height * 0.38), baseLeft + QPointF(half * 1.5, -height * 0.38));
}

void LetterT(QPainter& p, const QRectF& r)
{
    Fill(p, kInk);
    const qreal bar = r.height() / 5;
    p.drawRect(QRectF(r.left(), r.top(), r.width(), bar));
    p.drawRect(QRectF(r.center().x() - bar / 2, r.top(), bar, r.height()));
}

void TextLines(QPainter& p, qreal left, qreal top, qreal width, int lines)
{
    // Lines are 3 units apart, and the second, fourth and so on are a third shorter, for a ragged
    // right edge: a width of 6 gives lengths 6, 4, 6.
    for (int i = 0; i < lines; ++i) Line(p, {left, top + i * 3 + 0.5}, {left + width - (i % 2) * width / 3, top + i * 3 + 0.5}, kGrey);
}

void WindowFrame(QPainter& p)
{
    // The outline and the title bar leave x from 1 to 15 and y from 4 to 14 free. The pane
    // pictures fill exactly that area, so a change here must be carried over to them.
    Box(p, QRectF(0.5, 1.5, 15, 13));
    Fill(p, kInk);
    p.drawRect(QRectF(0.5, 1.5, 15, 2.5));
}

// An arrow coming down into the top of what lies below it.
void LoadingArrow(QPainter& p)
{
    // The tip stops at y 6, so a picture that uses this has its frame at 6.5, whose outline begins
    // at 6.
    Arrow(p, {8, 0}, {8, 6});
}

// An arrow going down into a tray.
void SavingArrow(QPainter& p)
{
    // Starts at 8.5 because the picture being saved sits above it, with its frame's lower edge at
    // 7.5 and the outline ending at 8.
    Arrow(p, {8, 8.5}, {8, 14.5});
    Pen(p, kInk);
    p.drawPolyline(QPolygonF{{1.5, 11}, {1.5, 15.5}, {14.5, 15.5}, {14.5, 11}});
}

// --- main toolbar

void PrintPosition(QPainter& p)
{
    Box(p, {2.5, 0.5, 11, 15});
    DoubleArrow(p, {3.5, 8}, {12.5, 8});
    DoubleArrow(p, {8, 2}, {8, 14});
}

void PrintBackground(QPainter& p)
{
    Picture(p, {3.5, 0.5, 9, 7});
    Box(p, {0.5, 7.5, 15, 6}, kGrey);
    Line(p, {3, 10.5}, {13, 10.5});
    Fill(p, kGreen);
    p.drawRect(QRectF(12, 8.5, 2, 1));
}

void Rulers(QPainter& p)
{
    Pen(p, kInk);
    p.setBrush(kYellow);
    p.drawPolygon(QPolygonF{{0.5, 0.5}, {15.5, 0.5}, {15.5, 4.5}, {4.5, 4.5}, {4.5, 15.5}, {0.5, 15.5}});
    for (int i = 0; i < 5; ++i) {
        // Ticks stand at 6.5, 8.5, 10.5, 12.5 and 14.5 with lengths 3, 2, 3, 2, 3, and the same
        // numbers serve both arms of the ruler.
        const qreal at = 6.5 + i * 2, length = i % 2 ? 2 : 3;
        Line(p, {at, 0.5}, {at, 0.5 + length});
        Line(p, {0.5, at}, {0.5 + length, at});
    }
}

void Grid(QPainter& p)
{
    // The corners (6, 6) and (14, 10) are the centres of grid dots, since a dot from 5.25 is 1.5
    // wide and centred on 6. The box thus appears snapped to the grid, and the dots are drawn over
    // it.
    Box(p, {6, 6, 8, 4}, kPaleBlue, kBlue);
    Fill(p, kInk);
    for (qreal y : {1.25, 5.25, 9.25, 13.25})
        for (qreal x : {1.25, 5.25, 9.25, 13.25}) p.drawRect(QRectF(x, y, 1.5, 1.5));
}

void BackgroundPaneOnly(QPainter& p)
{
    WindowFrame(p);
    Landscape(p, {1, 4, 14, 10});
}

void BothPanes(QPainter& p)
{
    WindowFrame(p);
    Landscape(p, {1, 4, 7, 10});
    Line(p, {8.5, 4}, {8.5, 14.5});
    Line(p, {8.5, 7.5}, {15.5, 7.5});
    Line(p, {8.5, 10.5}, {15.5, 10.5});
    Line(p, {12.5, 4}, {12.5, 14.5});
}

void TablePaneOnly(QPainter& p)
{
    WindowFrame(p);
    for (qreal y : {7.5, 10.5}) Line(p, {0.5, y}, {15.5, y});
    for (qreal x : {5.5, 10.5}) Line(p, {x, 4}, {x, 14.5});
}

// --- background image toolbar

void Scan(QPainter& p)
{
    Box(p, {0.5, 8.5, 15, 6}, kGrey);
    Line(p, {2, 11.5}, {14, 11.5}, kBlue, 1.5);
    Line(p, {0.5, 8}, {14, 2}, kInk, 1.5);
    Fill(p, kInk);
    p.drawRect(QRectF(11, 13, 3, 0.8));
}

void LoadBackground(QPainter& p)
{
    Picture(p, {0.5, 6.5, 15, 9});
    LoadingArrow(p);
}

void SaveBackground(QPainter& p)
{
    Picture(p, {3.5, 0.5, 9, 7});
    SavingArrow(p);
}

void Skew(QPainter& p)
{
    Pen(p, kBlue, 1.0, Qt::DashLine);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    p.save();
    // The origin moves to the centre of the dashed frame, so the sheet tilts about the point both
    // share. A negative angle turns counter-clockwise on screen.
    p.translate(8, 8);
    p.rotate(-14);
    Box(p, {-4.5, -5.5, 9, 11});
    TextLines(p, -3, -3, 6, 3);
    p.restore();
}

void RotatedPicture(QPainter& p, bool upsideDown)
{
    const QRectF frame(3.5, 8.5, 9, 7);
    Box(p, frame);
    p.save();
    if (upsideDown) {
        // Painter transforms reach the points in reverse order: the scene's centre moves to the
        // origin, turns there and moves back. The frame is drawn before this and stays as it was.
        p.translate(frame.center());
        p.rotate(180);
        p.translate(-frame.center());
    }
    Landscape(p, frame.adjusted(1, 1, -0.5, -0.5));
    p.restore();
}

void RotateBackgroundLeft(QPainter& p)
{
    RotatedPicture(p, false);
    // Ends at 160 degrees, on the left. The turn to the right starts at 170 and spans -150 to end
    // at 20, its exact mirror image.
    TurnArrow(p, {8, 8}, 6, 10, 150);
}

void RotateBackgroundHalf(QPainter& p)
{
    RotatedPicture(p, true);
    TurnArrow(p, {8, 8}, 6, 0, 180);
}

void RotateBackgroundRight(QPainter& p)
{
    RotatedPicture(p, false);
    TurnArrow(p, {8, 8}, 6, 170, -150);
}

// --- table data toolbar

void TableNew(QPainter& p)
{
    Table(p, {0.5, 3.5, 12, 12}, 3, 3);
    Spark(p, {13, 3}, 3);
}

void TableLoad(QPainter& p)
{
    Table(p, {0.5, 6.5, 15, 9}, 3, 3);
    LoadingArrow(p);
}

void TableSave(QPainter& p)
{
    Table(p, {2.5, 0.5, 11, 7}, 3, 2);
    SavingArrow(p);
}

void CellSizeBase(QPainter& p)
{
    Table(p, {0.5, 6.5, 12, 9}, 2, 2);
    DoubleArrow(p, {0.5, 3}, {12.5, 3});
}

void AutoCellSize(QPainter& p)
{
    CellSizeBase(p);
    Spark(p, {13.5, 10}, 2.5);
}

void ManualCellSize(QPainter& p)
{
    CellSizeBase(p);
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF{{10.5, 7.5}, {10.5, 15}, {12.3, 13.3}, {13.6, 15.8}, {14.8, 15.2}, {13.6, 12.7}, {16, 12.5}});
}

// --- object toolbar

void AutoRecognize(QPainter& p)
{
    Table(p, {0.5, 0.5, 12, 12}, 3, 3);
    Line(p, {12.5, 12.5}, {15.5, 15.5}, kInk, 2);
    Pen(p, kBlue, 1.5);
    p.setBrush(kPaper);
    // The paper-filled lens hides the table beneath it and the inner end of the handle, which
    // starts 2.8 from the lens's centre, inside the radius of 3.2.
    p.drawEllipse(QPointF(10.5, 10.5), 3.2, 3.2);
}

void RecognitionRange(QPainter& p)
{
    DashedBox(p, {1.5, 1.5, 13, 13});
    Table(p, {4.5, 4.5, 7, 7}, 2, 2);
    Handles(p, {1.5, 1.5, 13, 13});
}

void Select(QPainter& p)
{
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF{{4.5, 0.5}, {4.5, 13}, {7.5, 10.2}, {9.8, 15.2}, {12, 14.2}, {9.7, 9.3}, {13.5, 9.3}});
}

void Guide(QPainter& p)
{
    Pen(p, kBlue, 1.0, Qt::DashLine);
    p.drawLine(QPointF(0, 5.5), QPointF(16, 5.5));
    p.drawLine(QPointF(10.5, 0), QPointF(10.5, 16));
    Fill(p, kInk);
    // The tips of the two edge markers, (2.5, 5.5) and (10.5, 13.5), lie on the dashed lines, so a
    // marker and its line must be moved together.
    p.drawPolygon(QPolygonF{{0, 3}, {0, 8}, {2.5, 5.5}});
    p.drawPolygon(QPolygonF{{8, 16}, {13, 16}, {10.5, 13.5}});
}

void TextTool(QPainter& p)
{
    LetterT(p, {2, 2, 12, 12});
    Line(p, {5, 15}, {11, 15}, kBlue, 1.5);
}

void BulkText(QPainter& p)
{
    Table(p, {0.5, 0.5, 15, 15}, 2, 2);
    for (const QPointF at : {QPointF(2.5, 2.5), QPointF(10, 2.5), QPointF(2.5, 10), QPointF(10, 10)}) LetterT(p, {at, QSizeF(3.5, 3.5)});
}

void FieldInfo(QPainter& p)
{
    Box(p, {0.5, 5.5, 15, 10});
    TextLines(p, 3, 9, 10, 2);
    Fill(p, kBlue);
    p.drawRect(QRectF(0.5, 0.5, 9, 5));
    Line(p, {2.5, 3}, {7.5, 3}, kPaper, 1.2);
}

void Shape(QPainter& p)
{
    Box(p, {0.5, 0.5, 10, 10});
    Pen(p, kBlue);
    p.setBrush(kPaleBlue);
    p.drawEllipse(QRectF(5.5, 5.5, 10, 10));
}

void ImageTool(QPainter& p)
{
    Picture(p, {0.5, 1.5, 15, 13});
}

void Barcode(QPainter& p)
{
    Fill(p, kInk);
    // Pairs of left edge and width.
    constexpr qreal bars[][2] = {{1, 1}, {3, 2}, {6, 1}, {8, 1}, {10, 2}, {13, 1}, {14.5, 0.8}};
    for (const auto& bar : bars) p.drawRect(QRectF(bar[0], 2, bar[1], 12));
}

void TableObject(QPainter& p)
{
    Table(p, {0.5, 1.5, 15, 13}, 3, 3, true);
}

void Properties(QPainter& p)
{
    // Pairs of the knob's position along its track and the track's y; the knob's box is centred on
    // that y.
    constexpr qreal knobs[][2] = {{4, 3.5}, {10, 8.5}, {6, 13.5}};
    for (const auto& knob : knobs) {
        Line(p, {0.5, knob[1]}, {15.5, knob[1]});
        Box(p, {knob[0] - 0.5, knob[1] - 2, 3, 4}, kBlue);
    }
}

void TransparentAll(QPainter& p)
{
    for (qreal at : {0.5, 3.5, 6.5}) Box(p, {at, at, 9, 9}, kPaleBlue);
}

void ToggleTransparency(QPainter& p)
{
    const QRectF square(2.5, 2.5, 11, 11);
    Box(p, square);
    Fill(p, kGrey);
    for (int row = 0; row < 5; ++row)
        for (int column = row % 2; column < 5; column += 2) p.drawRect(QRectF(3 + column * 2, 3 + row * 2, 2, 2));
    Handles(p, square);
}

void LockAll(QPainter& p)
{
    Box(p, {0.5, 0.5, 9, 9});
    Box(p, {3.5, 3.5, 9, 9});
    Padlock(p, {8.5, 7});
}

void ToggleLock(QPainter& p)
{
    DashedBox(p, {1.5, 1.5, 10, 10});
    Handles(p, {1.5, 1.5, 10, 10});
    Padlock(p, {8.5, 7});
}

// --- align toolbar

void SameWidth(QPainter& p)
{
    Box(p, {3.5, 0.5, 9, 4});
    Box(p, {3.5, 9.5, 9, 6});
    DoubleArrow(p, {3.5, 7}, {12.5, 7});
}

void SameHeight(QPainter& p)
{
    Box(p, {0.5, 3.5, 4, 9});
    Box(p, {9.5, 3.5, 6, 9});
    DoubleArrow(p, {7, 3.5}, {7, 12.5});
}

void SameSize(QPainter& p)
{
    Box(p, {0.5, 0.5, 7, 7});
    Box(p, {8.5, 8.5, 7, 7});
    DoubleArrow(p, {9, 1}, {15, 7});
    DoubleArrow(p, {1, 9}, {7, 15});
}

void RotateObjectHalf(QPainter& p)
{
    Box(p, {4.5, 8.5, 7, 7});
    TextLines(p, 6, 11, 4, 2);
    TurnArrow(p, {8, 8}, 6, 0, 180);
}

// --- font toolbar

void SizeUp(QPainter& p)
{
    LetterA(p, {0.5, 15}, 12);
    Fill(p, kBlue);
    p.drawPolygon(QPolygonF{{13, 1}, {16, 5.5}, {10, 5.5}});
}

void SizeDown(QPainter& p)
{
    LetterA(p, {1.5, 15}, 8);
    Fill(p, kBlue);
    p.drawPolygon(QPolygonF{{10, 1}, {16, 1}, {13, 5.5}});
}

void AutoSize(QPainter& p)
{
    LetterA(p, {0.5, 15}, 10);
    Spark(p, {12.5, 3.5}, 3.5);
}

// --- PDF toolbar

void SavePdf(QPainter& p)
{
    Pen(p, kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF{{2.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 15.5}, {2.5, 15.5}});
    p.drawPolyline(QPolygonF{{10.5, 0.5}, {10.5, 3.5}, {13.5, 3.5}});
    Fill(p, kRed);
    p.drawRect(QRectF(0.5, 7.5, 15, 6));
    QFont font(QStringLiteral("IPAGothic"));
    font.setBold(true);
    // The size is in grid units, because the painter's scale applies to text as well: on a 32
    // pixel icon the letters are 10 pixels high.
    font.setPixelSize(5);
    p.setFont(font);
    // Text is drawn with the pen, and Fill has just switched that off.
    p.setPen(kPaper);
    p.drawText(QRectF(0.5, 7.5, 15, 6), Qt::AlignCenter, QStringLiteral("PDF"));
}

struct OwnPicture {
    unsigned id;
    PictureDrawing drawing;
};

// Maps command ids to drawings, in no order that the search relies on. 32771 to 32773 are the
// ID_WINDOW_ values of res/command_ids.h written as numbers, so the two places must agree.
constexpr OwnPicture kOwnPictures[] = {
    {32800, PrintPosition},        {32956, PrintBackground},       {32989, Rulers},
    {32980, Grid},                 {32771, BackgroundPaneOnly},    {32773, BothPanes},
    {32772, TablePaneOnly},        {32781, Scan},                  {32984, LoadBackground},
    {32985, SaveBackground},       {32787, Skew},                  {32917, RotateBackgroundLeft},
    {32918, RotateBackgroundHalf}, {32919, RotateBackgroundRight}, {32777, TableNew},
    {32981, TableLoad},            {32986, TableSave},             {32776, AutoCellSize},
    {32778, ManualCellSize},       {32951, AutoRecognize},         {32979, RecognitionRange},
    {32789, Select},               {33067, Guide},                 {32788, TextTool},
    {33075, BulkText},             {32801, FieldInfo},             {32949, Shape},
    {32958, ImageTool},            {32998, Barcode},               {33055, TableObject},
    {33009, Properties},           {32946, TransparentAll},        {32926, ToggleTransparency},
    {32940, LockAll},              {32936, ToggleLock},            {32935, SameWidth},
    {32934, SameHeight},           {32987, SameSize},              {32993, RotateObjectHalf},
    {59394, SizeUp},               {59395, SizeDown},              {59396, AutoSize},
    {33094, SavePdf},
};

} // namespace

PictureDrawing CommandPicture(unsigned commandId)
{
    // A linear search in which the first match wins, so a second entry for the same id would never
    // be reached.
    const auto found = std::find_if(std::begin(kOwnPictures), std::end(kOwnPictures),
                                    [commandId](const OwnPicture& picture) { return picture.id == commandId; });
    return found == std::end(kOwnPictures) ? nullptr : found->drawing;
}

} // namespace res
