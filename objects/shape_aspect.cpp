#include "objects/shape_object.h"

#include "foundation/round.h"
#include "objects/direction_angle.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double pi = std::numbers::pi;

// The foot of the perpendicular from `point` on the line through `from` and `to`; `from` itself
// when the two coincide.
CDoublePoint FootOnLine(const CDoublePoint& from, const CDoublePoint& to, const CDoublePoint& point)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0) return from;
    const double t = ((point.x - from.x) * dx + (point.y - from.y) * dy) / lengthSquared;
    return {from.x + t * dx, from.y + t * dy};
}

CPoint Along(const CDoublePoint& middle, double direction, double distance)
{
    return {Round(middle.x + std::cos(direction) * distance), Round(middle.y + std::sin(direction) * distance)};
}

} // namespace

void CBDrawRect::UpdateAspectRatio(int handle)
{
    if (handle == 1 || handle == 3 || handle == 5 || handle == 7) {
        const int i = (handle - 1) / 2;
        m_ptDragCorner = m_ptCorner[i];
        m_ptAnchorCorner = m_ptCorner[(i + 2) % 4];
    } else if (handle != 2 && handle != 4 && handle != 6 && handle != 8) {
        return;
    }
    m_dAspectRatio = GetSideWidth() / GetSideHeight();
}

void CBDrawRect::MoveHandleKeepAspect(int handle, CPoint point, CCorvaneView* view)
{
    // The lock holds for every handle, Shift or not.
    if (m_bFixed) return;
    if (m_nShapeType == ShapeType::Unchosen) {
        CDrawObj::MoveHandleKeepAspect(handle, point, view);
        return;
    }
    if (m_nShapeType == ShapeType::Line) {
        if (handle != 1 && handle != 2) {
            MoveHandleTo(handle, point, view);
            return;
        }
        // The line turns about its other end. Its ends keep their places in the rectangle, so
        // that the caps stay at the ends they belong to and the drag goes on with the same handle.
        const auto swapEnds = [this] {
            std::swap(m_rcPosition.left, m_rcPosition.right);
            std::swap(m_rcPosition.top, m_rcPosition.bottom);
        };
        if (handle == 1) swapEnds();
        SnapAngleTowards(point);
        if (handle == 1) swapEnds();
        return;
    }

    switch (handle) {
    case 1:
    case 3:
    case 5:
    case 7: {
        // The corner slides on the diagonal it had when the drag began.
        const CDoublePoint foot = FootOnLine(m_ptDragCorner, m_ptAnchorCorner, CDoublePoint(point));
        MoveCornerHandle(handle, CPoint(Round(foot.x), Round(foot.y)), view);
        break;
    }
    case 2:
    case 4:
    case 6:
    case 8: {
        MoveSideHandle(handle, point, view, true);
        // A figure without width or height has no ratio to keep.
        if (!std::isfinite(m_dAspectRatio) || m_dAspectRatio <= 0) break;
        // The other dimension follows the ratio, centred on the figure's middle.
        const CDoublePoint middle{(m_ptCorner[0].x + m_ptCorner[2].x) / 2, (m_ptCorner[0].y + m_ptCorner[2].y) / 2};
        if (handle == 2 || handle == 6) {
            const double half = GetSideHeight() * m_dAspectRatio / 2;
            const double towardsSide4 = std::atan2(m_ptCorner[1].y - m_ptCorner[0].y, m_ptCorner[1].x - m_ptCorner[0].x);
            MoveSideHandle(4, Along(middle, towardsSide4, half), view, true);
            MoveSideHandle(8, Along(middle, towardsSide4, -half), view, true);
        } else {
            const double half = GetSideWidth() / m_dAspectRatio / 2;
            const double towardsSide6 = std::atan2(m_ptCorner[3].y - m_ptCorner[0].y, m_ptCorner[3].x - m_ptCorner[0].x);
            MoveSideHandle(6, Along(middle, towardsSide6, half), view, true);
            MoveSideHandle(2, Along(middle, towardsSide6, -half), view, true);
        }
        break;
    }
    case ShapeHandle::Rotation: SnapAngleTowards(point); break;
    default: break;
    }
}

void CBDrawRect::SnapAngleTowards(CPoint point)
{
    // A line turns about its (left, top) end and snaps to the nearest quarter turn; a figure
    // turns about its centre and snaps up to the next 15 degrees.
    const bool line = m_nShapeType == ShapeType::Line;
    const double angle =
        line ? DirectionAngle(CDoublePoint(m_rcPosition.TopLeft()), CDoublePoint(point)) : GetAngleToPoint(CDoublePoint(point));
    int degrees = Round(angle * 180 / pi);
    if (degrees < 0) degrees += 360;
    degrees %= 360;
    const int step = line ? 90 : 15;
    int steps = degrees / step;
    if (line) steps = (degrees + step / 2) / step;
    else if (degrees % step != 0) ++steps;
    SetAngle(steps * step * pi / 180);
}
