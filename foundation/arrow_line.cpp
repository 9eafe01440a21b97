/*
 * Draws a straight line with an optional cap at each end. DrawArrowLine has MakeArrowCap lay out
 * both caps first, because their insets decide where the line itself starts and stops; it then
 * draws the shortened line and finally the caps through DrawCap. CapFrame turns the caps' unit
 * coordinates into positions along and across the line, so one set of shape numbers serves lines
 * of different directions and widths.
 */
#include "foundation/arrow_line.h"

#include "platform/cdc.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <cmath>

namespace {

bool IsCapType(int type)
{
    // A range test, which relies on the enum values staying contiguous from kCapNone to
    // kCapEllipse.
    return type >= kCapNone && type <= kCapEllipse;
}

// Maps cap units to the line's units.
class CapFrame {
public:
    // outward must have length 1, or the cap is scaled by it as well. For a tip at (100, 50),
    // outward (1, 0) and unit 2, across is (0, 1) and Map(-1, -2) gives (96, 48).
    CapFrame(QPointF tip, QPointF outward, double unit) : m_tip(tip), m_outward(outward), m_across(-outward.y(), outward.x()), m_unit(unit) {}

    QPointF Map(double x, double y) const { return m_tip + m_unit * (x * m_across + y * m_outward); }
    QPolygonF Map(std::initializer_list<std::array<double, 2>> points) const
    {
        QPolygonF polygon;
        for (const auto& point : points)
            polygon << Map(point[0], point[1]);
        return polygon;
    }
    double Unit() const { return m_unit; }

private:
    QPointF m_tip;
    QPointF m_outward;
    QPointF m_across;
    double m_unit;
};

QPainterPath PolygonPath(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    return path;
}

// The line end under an open arrow head is finished with a small triangle pointing outwards,
// half the pen width long.
QPolygonF TriangleLineEnd(QPointF tip, QPointF from, double penWidth)
{
    // The length cannot be 0 here: MakeArrowCap returns no cap for such a line, and DrawCap leaves
    // before this call when there is no cap.
    const QLineF line(from, tip);
    const QPointF outward = (tip - from) / line.length();
    const QPointF across(-outward.y(), outward.x());
    const double half = penWidth / 2;
    return QPolygonF{tip + half * across, tip + half * outward, tip - half * across};
}

void DrawCap(QPainter& painter, const std::optional<ArrowCap>& cap, QPointF tip, QPointF from, const QPen& pen)
{
    if (!cap)
        return;
    if (cap->filled) {
        painter.fillPath(cap->outline, pen.color());
        return;
    }
    painter.strokePath(cap->outline, pen);
    QPainterPath lineEnd;
    lineEnd.addPolygon(TriangleLineEnd(tip, from, pen.widthF()));
    painter.fillPath(lineEnd, pen.color());
}

}  // namespace

std::optional<ArrowCap> MakeArrowCap(int type, QPointF tip, QPointF from, double unit)
{
    const double length = QLineF(from, tip).length();
    if (type == kCapNone || !IsCapType(type) || length == 0)
        return std::nullopt;
    const CapFrame frame(tip, (tip - from) / length, unit);
    ArrowCap cap;
    switch (type) {
    case kCapTriangle:
        cap.outline = PolygonPath(frame.Map({{-1, -2}, {0, 0}, {1, -2}, {-1, -2}}));
        // The inset matches the back edge at y = -2, so the line ends where the head begins and
        // its square end does not show beside the tip.
        cap.inset = 2.0;
        break;
    case kCapChevron:
        cap.outline.moveTo(frame.Map(-2, -4));
        cap.outline.lineTo(frame.Map(0, 0));
        cap.outline.lineTo(frame.Map(2, -4));
        // The inset stays 0, so the line runs right up to the tip, where DrawCap adds the small
        // triangle.
        cap.filled = false;
        break;
    case kCapNotched:
        cap.outline = PolygonPath(frame.Map({{-1, -2}, {0, 0}, {1, -2}, {0, -1}, {-1, -2}}));
        cap.inset = 1.0;
        break;
    case kCapDiamond:
        cap.outline = PolygonPath(frame.Map({{-1, -1}, {0, 0}, {1, -1}, {0, -2}, {-1, -1}}));
        cap.inset = 1.0;
        break;
    case kCapEllipse:
        cap.outline.addEllipse(frame.Map(0, -1), unit, unit);
        cap.inset = 1.0;
        break;
    }
    // From cap units to line units: a triangle on a pen of width 3 with scale 2 has unit 6 and an
    // inset of 12.
    cap.inset *= unit;
    return cap;
}

void DrawArrowLine(CDC& dc, int startCap, int endCap, int x1, int y1, int x2, int y2, int penWidth, float dash, float gap,
                   COLORREF color, float startScale, float endScale)
{
    if (!IsCapType(startCap) || !IsCapType(endCap))
        return;
    ScopedLogicalPainter scope(dc);
    QPainter* painter = scope.Painter();
    if (painter == nullptr)
        return;
    // A whole coordinate addresses the middle of a pixel, as on every other road of the device
    // context, so that a line of odd width covers whole pixel rows.
    painter->setTransform(painter->transform() * QTransform::fromTranslate(0.5, 0.5));

    const QPointF start(x1, y1);
    const QPointF end(x2, y2);
    const double width = penWidth;
    QPen pen(ToQColor(color), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Copied before the dash pattern is set, so that an open arrow head is stroked solid even on a
    // dashed line.
    const QPen capPen = pen;
    if (dash > 0 && gap > 0)
        pen.setDashPattern({dash, gap});

    const std::optional<ArrowCap> atStart = MakeArrowCap(startCap, start, end, width * startScale);
    const std::optional<ArrowCap> atEnd = MakeArrowCap(endCap, end, start, width * endScale);
    const double length = QLineF(start, end).length();
    const double startInset = atStart ? atStart->inset : 0;
    const double endInset = atEnd ? atEnd->inset : 0;
    // When the caps use up the whole length, only they are drawn. With pen width 3, scale 1 and
    // triangles at both ends, the insets take 12: a line of length 10 gets no shaft, one of length
    // 20 keeps 8. A length of 0 has no caps, and along stays zero to avoid the division.
    if (length == 0 || startInset + endInset < length) {
        const QPointF along = length > 0 ? (end - start) / length : QPointF();
        painter->setPen(pen);
        painter->drawLine(start + startInset * along, end - endInset * along);
    }
    // Caps come after the line so that they cover its ends. Each call names its own end as the tip
    // and the opposite end as the origin, which makes both caps point outwards.
    DrawCap(*painter, atStart, start, end, capPen);
    DrawCap(*painter, atEnd, end, start, capPen);
}
