/*
 * Keeps a figure's corners, centre, side lengths, slopes, handles and position rectangle in step
 * while it is placed, turned, resized or moved. SetGeometry lays the corners out unturned, Rotate
 * turns them about the centre, and RecalcBoundingRect derives the other values after a caller has
 * moved them. A line has no such figure and is turned through its rectangle alone. Rotate and
 * SetBounds invalidate the old area before they touch the geometry and end with FinishChange.
 */
#include "objects/shape_object.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/direction_angle.h"
#include "objects/shape_turn.h"
#include "view/corvane_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

double Distance(const CDoublePoint& a, const CDoublePoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

struct CornerBounds {
    double minX, maxX, minY, maxY;
};

CornerBounds BoundsOf(const std::array<CDoublePoint, 4>& c)
{
    const auto [minX, maxX] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [minY, maxY] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, maxX, minY, maxY};
}

} // namespace

CCorvaneView* CBDrawRect::FormView() const
{
    return m_pDocument ? m_pDocument->GetFormView() : nullptr;
}

void CBDrawRect::InvalidateArea(CCorvaneView* view)
{
    if (view) view->InvalObj(this);
    else Invalidate();
}

// Must run before the geometry changes, because InvalidateArea passes on the object as it stands
// and no saved rectangle.
void CBDrawRect::InvalidateBeforeChange(CCorvaneView* view)
{
    if (!m_bInvalidateOldArea) {
        m_bInvalidateOldArea = true;
        return;
    }
    InvalidateArea(view);
}

void CBDrawRect::FinishChange(CCorvaneView* view)
{
    if (m_pDocument) m_pDocument->SetModifiedFlag(true);
    InvalidateArea(view);
}

void CBDrawRect::PlaceOverRect(const CRect& rect)
{
    // Corners 0 and 3 lie on the side the rotation handle points to, in the arrangement that a
    // creation drag towards the lower right leaves, whichever way the rectangle was drawn: a
    // figure drawn towards the upper left then stands upright like any other.
    const int minX = std::min(rect.left, rect.right);
    const int maxX = std::max(rect.left, rect.right);
    const int minY = std::min(rect.top, rect.bottom);
    const int maxY = std::max(rect.top, rect.bottom);
    m_ptCorner = {CDoublePoint(maxX, maxY), CDoublePoint(minX, maxY), CDoublePoint(minX, minY), CDoublePoint(maxX, minY)};

    // The signed width and height give the right centre for a rectangle drawn backwards too: left
    // 100 and right 20 give -80 and a centre of 60, while the side length becomes 80 and the
    // handle radius 20.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    m_dHandleRadius = std::fabs(width / 4.0);
    m_dSideHeight = std::abs(height);
    m_dSideWidth = std::abs(width);
    m_ptCenter = {rect.left + width / 2.0, rect.top + height / 2.0};
    m_ptRotateHandle = {m_ptCenter.x + m_dHandleRadius, m_ptCenter.y};
    m_dSideSlope = {0.0, kVerticalSlope, 0.0, kVerticalSlope};
}

void CBDrawRect::SetGeometry(const CRect& rect)
{
    m_rcPosition = rect;
    PlaceOverRect(rect);
    m_sizeRound.cx = m_sizeRound.cx <= m_dSideWidth ? 30 : Round(m_dSideWidth / 2);
    m_sizeRound.cy = m_sizeRound.cy <= m_dSideHeight ? 30 : Round(m_dSideHeight / 2);
    m_ptRoundHandle = {m_dSideWidth / 2 + m_ptCenter.x - m_sizeRound.cx / 2.0,
                       m_dSideHeight / 2 + m_ptCenter.y - m_sizeRound.cy / 2.0};
}

double CBDrawRect::GetSideWidth() const
{
    return Distance(m_ptCorner[0], m_ptCorner[1]);
}

double CBDrawRect::GetSideHeight() const
{
    return Distance(m_ptCorner[0], m_ptCorner[3]);
}

// The rotation is not stored as a number but read from the direction of the rotation handle, so
// moving the handle or the centre alone changes the angle.
double CBDrawRect::GetAngle(int shapeType) const
{
    if (shapeType == -1) shapeType = m_nShapeType;
    if (shapeType == ShapeType::Line) return GetLineAngle();
    return DirectionAngle(m_ptCenter, m_ptRotateHandle);
}

double CBDrawRect::GetAngleToPoint(CDoublePoint point) const
{
    return DirectionAngle(m_ptCenter, point);
}

CDoublePoint CBDrawRect::RoundHandleFor(double screenAngle) const
{
    const CDoublePoint offset = Turn({m_dSideWidth / 2 - m_sizeRound.cx / 2.0, m_dSideHeight / 2 - m_sizeRound.cy / 2.0}, screenAngle);
    return {m_ptCenter.x + offset.x, m_ptCenter.y + offset.y};
}

void CBDrawRect::SetAngle(double angle)
{
    CCorvaneView* view = FormView();
    if (m_nShapeType == ShapeType::Line) {
        if (view) view->InvalObj(this);
        // The (left, top) end stays and the other end is laid out at the old length. Screen y
        // grows downwards, hence the minus before the sine: length 100 at 90 degrees puts bottom
        // 100 above top.
        const double length = std::hypot(m_rcPosition.Width(), m_rcPosition.Height());
        m_rcPosition.right = m_rcPosition.left + Round(std::cos(angle) * length);
        m_rcPosition.bottom = m_rcPosition.top - Round(std::sin(angle) * length);
        if (view) view->InvalObj(this);
        return;
    }
    const double radius = Distance(m_ptCenter, m_ptRotateHandle);
    Rotate({m_ptCenter.x + std::cos(angle) * radius, m_ptCenter.y - std::sin(angle) * radius}, view);
}

bool CBDrawRect::RotateBy(int degrees)
{
    double angle = GetAngle(-1);
    // The sum is brought back by one full turn at most: 170 degrees plus 90 is 260 and becomes
    // -100. SetAngle needs just the sine and cosine, so an angle outside the range still gives the
    // same direction.
    if (angle < 0) angle += 2 * pi;
    angle += degrees * pi / 180;
    if (angle > pi) angle -= 2 * pi;
    SetAngle(angle);
    return true;
}

void CBDrawRect::Rotate(CDoublePoint point, CCorvaneView* view)
{
    InvalidateBeforeChange(view);

    const CDoublePoint c = m_ptCenter;
    // The corners are rebuilt from the stored side lengths, not from the present corners, which
    // are rounded to whole coordinates below; repeated turns therefore do not add up rounding
    // errors.
    const double w = m_dSideWidth;
    const double h = m_dSideHeight;
    std::array<CDoublePoint, 4> unturned{CDoublePoint(c.x + w / 2, c.y + h / 2), CDoublePoint(c.x - w / 2, c.y + h / 2),
                                         CDoublePoint(c.x - w / 2, c.y - h / 2), CDoublePoint(c.x + w / 2, c.y - h / 2)};
    // Keep the corners' arrangement: corner 0 stays on the side of corner 3 it was on.
    const double a = ScreenAngle();
    const double c0y = m_ptCorner[0].y;
    const double c3y = m_ptCorner[3].y;
    // Dragging a corner past the opposite side can leave the figure mirrored. Less than a quarter
    // turn either way, an unmirrored corner 0 lies below corner 3, beyond that above it. At angle
    // 0, corner 0 at y 10 and corner 3 at y 50 mean a mirrored figure, and both pairs are swapped.
    // The angle has to be read before the handle moves, since the corners still belong to the old
    // one.
    if ((0 <= a && a < pi / 2 && c0y < c3y) || (pi / 2 < a && a <= pi && c0y > c3y) || (-pi < a && a <= -pi / 2 && c0y > c3y) ||
        (-pi / 2 < a && a < 0 && c0y < c3y)) {
        std::swap(unturned[0], unturned[3]);
        std::swap(unturned[1], unturned[2]);
    }

    if (point == c) {
        FinishChange(view);
        return;
    }

    const double r = m_dHandleRadius;
    double hx = 0;
    double hy = point.y > c.y ? r : -r;
    if (point.x != c.x) {
        const double length = Distance(c, point);
        hx = (point.x - c.x) * r / length;
        hy = (point.y - c.y) * r / length;
    }
    // A turn by a quarter or half (the rotation commands) leaves rounding noise across the axis;
    // the figure's sides must stay exactly upright then, or the side slopes become huge and the
    // corner and side drags that intersect them go astray.
    const double noise = r * 1e-9;
    if (std::fabs(hx) <= noise) hx = 0;
    if (std::fabs(hy) <= noise) hy = 0;
    m_ptRotateHandle = {c.x + hx, c.y + hy};
    // Read back from the stored handle, so that an offset lost in the addition counts as zero here
    // too. The corner and side drags test the same coordinates for equality to tell an upright
    // figure from a slanted one.
    hx = m_ptRotateHandle.x - c.x;
    hy = m_ptRotateHandle.y - c.y;
    // Slopes 0 and 2 follow the figure's x axis, 1 and 3 the perpendicular: a handle offset of (3,
    // 4) gives 4/3 and -3/4.
    if (hx == 0) m_dSideSlope = {kVerticalSlope, 0.0, kVerticalSlope, 0.0};
    else if (hy == 0) m_dSideSlope = {0.0, kVerticalSlope, 0.0, kVerticalSlope};
    else m_dSideSlope = {hy / hx, -hx / hy, hy / hx, -hx / hy};

    const double turned = ScreenAngle();
    for (int i = 0; i < 4; ++i) {
        const CDoublePoint offset = Turn({unturned[i].x - c.x, unturned[i].y - c.y}, turned);
        m_ptCorner[i] = CDoublePoint(Round(c.x + offset.x), Round(c.y + offset.y));
    }
    m_ptRoundHandle = RoundHandleFor(turned);

    // Stored turned over in both axes.
    const CornerBounds box = BoundsOf(m_ptCorner);
    m_rcPosition = CRect(Round(box.maxX), Round(box.maxY), Round(box.minX), Round(box.minY));
    FinishChange(view);
}

// The steps build on one another: centre and side lengths first, then the rotation handle, whose
// direction ScreenAngle reads for the rounding handle. The slopes are input and stay as they are,
// so callers must move the corners without turning the sides.
void CBDrawRect::RecalcBoundingRect()
{
    if (m_nShapeType == ShapeType::Line) return;

    // Stored turned over left to right.
    const CornerBounds box = BoundsOf(m_ptCorner);
    m_rcPosition = CRect(Round(box.maxX), Round(box.minY), Round(box.minX), Round(box.maxY));

    m_ptCenter = {(m_ptCorner[0].x + m_ptCorner[2].x) / 2, (m_ptCorner[0].y + m_ptCorner[2].y) / 2};
    m_dSideHeight = GetSideHeight();
    m_dSideWidth = GetSideWidth();
    m_dHandleRadius = m_dSideWidth / 4;

    // The handle lies on the figure's x axis, on the side of corners 0 and 3.
    const double r = m_dHandleRadius;
    const double m0 = m_dSideSlope[0];
    double ox = 0;
    double oy = r;
    // Steps the radius along the slope: radius 5 and slope 4/3 give (3, 4), and the corners decide
    // the signs below. The vertical slope is kept out because r * m0 could overflow.
    if (m0 != kVerticalSlope) {
        const double length = std::hypot(m0, 1.0);
        ox = std::fabs(r / length);
        oy = std::fabs(r * m0 / length);
    }
    const double sideMiddleX = (m_ptCorner[0].x + m_ptCorner[3].x) / 2;
    m_ptRotateHandle.x = sideMiddleX < m_ptCenter.x ? m_ptCenter.x - ox : m_ptCenter.x + ox;
    m_ptRotateHandle.y = m_ptCorner[0].y < m_ptCorner[1].y ? m_ptCenter.y - oy : m_ptCenter.y + oy;

    // A rounding larger than its side shrinks to half the side, so width 20 with a rounding of 30
    // gives 10. The handle is placed from the result.
    if (m_dSideWidth < m_sizeRound.cx) m_sizeRound.cx = Round(m_dSideWidth / 2);
    if (m_dSideHeight < m_sizeRound.cy) m_sizeRound.cy = Round(m_dSideHeight / 2);
    m_ptRoundHandle = RoundHandleFor(ScreenAngle());
}

CRect CBDrawRect::GetUnrotatedRect() const
{
    const double w = GetSideWidth();
    const double h = GetSideHeight();
    CRect rect(Round(m_ptCenter.x - w / 2), Round(m_ptCenter.y - h / 2), Round(m_ptCenter.x + w / 2), Round(m_ptCenter.y + h / 2));
    rect.NormalizeRect();
    return rect;
}

void CBDrawRect::OnPositionChanged(const CRect& oldPosition)
{
    // A line's ends are its rectangle; every other shape carries its figure along.
    if (m_nShapeType == ShapeType::Line) return;
    const CDoublePoint shift(m_rcPosition.left - oldPosition.left, m_rcPosition.top - oldPosition.top);
    for (CDoublePoint& corner : m_ptCorner) corner += shift;
    m_ptCenter += shift;
    m_ptRotateHandle += shift;
    m_ptRoundHandle += shift;
    m_dSideHeight = GetSideHeight();
    m_dSideWidth = GetSideWidth();
    m_dHandleRadius = m_dSideWidth / 4;
}

void CBDrawRect::SetBounds(int x, int y, int width, int height, bool scroll)
{
    if (m_bFixed) return;
    CCorvaneView* view = FormView();
    InvalidateBeforeChange(view);

    // Corner 2 stays; the others are laid out anew along the figure's axes.
    const double angle = GetAngle(-1);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const CDoublePoint c2 = m_ptCorner[2];
    // Width and height run along the figure's axes, not the screen's. At angle 0 with corner 2 at
    // (10, 10), 80 by 40 puts corner 1 at (10, 50), corner 0 at (90, 50) and corner 3 at (90, 10).
    m_ptCorner[1] = {c2.x + height * sine, c2.y + height * cosine};
    m_ptCorner[0] = {m_ptCorner[1].x + width * cosine, m_ptCorner[1].y - width * sine};
    m_ptCorner[3] = {c2.x + width * cosine, c2.y - width * sine};
    RecalcBoundingRect();

    const CRect& box = m_rcPosition;
    const int boxWidth = std::abs(box.Width());
    const int boxHeight = std::abs(box.Height());
    // The bounding box keeps the orientation its edges are stored in.
    CRect target(x, y, x + boxWidth, y + boxHeight);
    // OnPositionChanged compares left with left and top with top, so the target must store its
    // edges the same way round. From left 80, right 0 to a box spanning 10 to 90, left has to
    // become 90 for a shift of 10.
    if (box.left > box.right) std::swap(target.left, target.right);
    if (box.top > box.bottom) std::swap(target.top, target.bottom);
    const CPoint centre = target.CenterPoint();
    MoveTo(target, view, centre.x, centre.y, scroll);
    FinishChange(view);
}
