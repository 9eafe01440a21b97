#include "objects/shape_object.h"

#include "foundation/round.h"
#include "objects/corner_order.h"
#include "objects/shape_turn.h"
#include "platform/gdi_constants.h"
#include "platform/gdi_objects.h"
#include "view/corvane_view.h"

#include <cmath>
#include <numbers>

namespace {

// The program's own cursors for the shape handles; their pictures are free.
constexpr Qt::CursorShape kRotationCursor = Qt::OpenHandCursor;
constexpr Qt::CursorShape kLineEndCursor = Qt::CrossCursor;
constexpr Qt::CursorShape kRoundingCursor = Qt::PointingHandCursor;

bool IsCorner(int handle)
{
    return handle == 1 || handle == 3 || handle == 5 || handle == 7;
}

bool IsSide(int handle)
{
    return handle == 2 || handle == 4 || handle == 6 || handle == 8;
}

} // namespace

int CBDrawRect::GetHandleCount()
{
    switch (m_nShapeType) {
    case ShapeType::Line: return 2;
    case ShapeType::RoundRect: return 11;
    case ShapeType::Unchosen: return 0;
    default: return 10;
    }
}

CPoint CBDrawRect::GetHandle(int handle)
{
    if (m_nShapeType == ShapeType::Line) return CDrawObj::GetHandle(handle == 2 ? 5 : handle);
    if (m_nShapeType == ShapeType::Unchosen) return CDrawObj::GetHandle(1);

    CCorvaneView* view = FormView();
    const auto client = [&](const CDoublePoint& point) {
        CPoint pixel(Round(point.x), Round(point.y));
        if (view) view->DocToClient(pixel);
        return pixel;
    };
    // The middle of a side, halved in client pixels.
    const auto middle = [&](int from, int to) {
        const CPoint a = client(m_ptCorner[from]);
        const CPoint b = client(m_ptCorner[to]);
        return CPoint(a.x - (a.x - b.x) / 2, a.y - (a.y - b.y) / 2);
    };
    switch (handle) {
    case 1:
    case 3:
    case 5:
    case 7: return client(m_ptCorner[(handle - 1) / 2]);
    case 2: return middle(0, 1);
    case 4: return middle(2, 1);
    case 6: return middle(3, 2);
    case 8: return middle(3, 0);
    case ShapeHandle::Center: return client(m_ptCenter);
    case ShapeHandle::Rotation: return client(m_ptRotateHandle);
    case ShapeHandle::Rounding: return client(m_ptRoundHandle);
    default: return CDrawObj::GetHandle(handle);
    }
}

Qt::CursorShape CBDrawRect::GetHandleCursor(int handle)
{
    if (m_nShapeType == ShapeType::Line) {
        if (handle == 1 || handle == 2) return kLineEndCursor;
        if (handle == 5 || handle == 7) return Qt::SizeAllCursor;
    } else {
        if (handle == ShapeHandle::Rounding) return kRoundingCursor;
        if (handle == ShapeHandle::Center) return Qt::SizeAllCursor;
        if (handle == ShapeHandle::Rotation) return kRotationCursor;
    }
    // The handle that lies where handle n of an unturned object would, by steps of 45 degrees.
    const int degrees = Round(GetAngle(-1) * 180 / std::numbers::pi);
    const bool normal = IsCornerOrderNormal();
    int tenths = normal ? -10 * degrees : 10 * degrees;
    if (tenths < 0) tenths += 3600;
    int turned = handle + (tenths + 225) / 450;
    if (turned > 8) turned -= 8;
    if (!normal) {
        turned = 8 - turned;
        if (turned == 0) turned = 8;
    }
    return CDrawObj::GetHandleCursor(turned);
}

bool CBDrawRect::IsCornerOrderNormal()
{
    return CornersRunClockwise(m_ptCorner);
}

void CBDrawRect::MoveHandleTo(int handle, CPoint point, CCorvaneView* view)
{
    if (m_bFixed) return;
    if (m_nShapeType == ShapeType::Line) {
        CDrawObj::MoveHandleTo(handle == 2 ? 5 : handle, point, view);
        return;
    }
    if (m_nShapeType == ShapeType::Unchosen || handle <= 0) {
        // A fresh shape follows its position; the next paint rebuilds its figure from it.
        CDrawObj::MoveHandleTo(handle, point, view);
        return;
    }
    if (IsCorner(handle)) MoveCornerHandle(handle, point, view);
    else if (IsSide(handle)) MoveSideHandle(handle, point, view, false);
    else if (handle == ShapeHandle::Rotation) Rotate(CDoublePoint(point), view);
    else if (handle == ShapeHandle::Rounding) DragSpecialHandle(handle, point, view);
}

namespace {

// Whether side s (corner s to corner s + 1) runs horizontally on the screen, for a shape whose
// axes lie along the screen's: sides 0 and 2 run along the figure's x axis.
bool SideIsHorizontal(int side, bool xAxisHorizontal)
{
    return (side % 2 == 0) == xAxisHorizontal;
}

// Moves `corner` along its side of the given direction so that it stays on the side's line
// through `point`.
void FollowAlongSide(CDoublePoint& corner, bool sideHorizontal, const CPoint& point)
{
    if (sideHorizontal) corner.y = point.y;
    else corner.x = point.x;
}

} // namespace

bool CBDrawRect::MoveCornerHandle(int handle, CPoint point, CCorvaneView* view)
{
    InvalidateBeforeChange(view);
    const int i = (handle - 1) / 2;
    const int next = (i + 1) % 4;
    const int opposite = (i + 2) % 4;
    const int previous = (i + 3) % 4;
    auto& c = m_ptCorner;
    const auto& m = m_dSideSlope;
    const double px = point.x;
    const double py = point.y;

    if (m_ptRotateHandle.x == m_ptCenter.x || m_ptRotateHandle.y == m_ptCenter.y) {
        // The neighbours each take the pointer's coordinate across their side to the corner.
        const bool xAxisHorizontal = m_ptRotateHandle.y == m_ptCenter.y;
        FollowAlongSide(c[next], SideIsHorizontal(i, xAxisHorizontal), point);
        FollowAlongSide(c[previous], SideIsHorizontal(previous, xAxisHorizontal), point);
    } else {
        // Each neighbour slides along its far side to where the dragged corner's sides, kept
        // parallel through the pointer, meet it.
        const double b = c[next].y - m[next] * c[next].x;
        c[next].x = ((py - px * m[i]) - b) / (m[next] - m[i]);
        c[next].y = m[next] * c[next].x + b;
        const double b2 = c[previous].y - m[opposite] * c[previous].x;
        c[previous].x = ((py - px * m[previous]) - b2) / (m[opposite] - m[previous]);
        c[previous].y = m[opposite] * c[previous].x + b2;
    }
    c[i] = CDoublePoint(point);

    RecalcBoundingRect();
    FinishChange(view);
    return true;
}

bool CBDrawRect::MoveSideHandle(int handle, CPoint point, CCorvaneView* view, bool collapse)
{
    InvalidateBeforeChange(view);
    const std::array<CDoublePoint, 4> kept = m_ptCorner;
    const int j = (handle - 2) / 2;
    const int next = (j + 1) % 4;
    const int opposite = (j + 2) % 4;
    const int previous = (j + 3) % 4;
    auto& c = m_ptCorner;
    const auto& m = m_dSideSlope;

    if (m_ptRotateHandle.x == m_ptCenter.x || m_ptRotateHandle.y == m_ptCenter.y) {
        const bool horizontal = SideIsHorizontal(j, m_ptRotateHandle.y == m_ptCenter.y);
        FollowAlongSide(c[j], horizontal, point);
        FollowAlongSide(c[next], horizontal, point);
    } else {
        // The side moves parallel to itself through the pointer; its corners stay on the
        // neighbouring sides' lines.
        const double b0 = point.y - point.x * m[j];
        const double b3 = c[previous].y - m[previous] * c[previous].x;
        c[j].x = (b3 - b0) / (m[j] - m[previous]);
        c[j].y = m[previous] * c[j].x + b3;
        const double b2 = c[opposite].y - m[next] * c[opposite].x;
        c[next].x = (b2 - b0) / (m[j] - m[next]);
        c[next].y = m[next] * c[next].x + b2;
    }
    if (collapse && c[0] == c[1] && c[1] == c[2] && c[2] == c[3]) m_ptCorner = kept;

    RecalcBoundingRect();
    FinishChange(view);
    return true;
}

void CBDrawRect::DragSpecialHandle(int handle, CPoint point, CCorvaneView* view)
{
    if (handle != ShapeHandle::Rounding) return;
    InvalidateBeforeChange(view);

    const double halfWidth = m_dSideWidth / 2;
    const double halfHeight = m_dSideHeight / 2;
    const double a = ScreenAngle();
    const auto at = [&](double x, double y) {
        const CDoublePoint offset = Turn({x, y}, a);
        return CPoint(Round(m_ptCenter.x + offset.x), Round(m_ptCenter.y + offset.y));
    };
    // The figure's own (+x, +y) quarter, where the corner arc's centre may go.
    const CPoint quarter[] = {at(halfWidth, halfHeight), at(halfWidth, 0), at(0, 0), at(0, halfHeight)};
    CRgn region;
    region.CreatePolygonRgn(quarter, 4, ALTERNATE);
    if (region.PtInRegion(point)) {
        const double dx = point.x - m_ptCenter.x;
        const double dy = point.y - m_ptCenter.y;
        const double u = dx * std::cos(a) + dy * std::sin(a);
        const double v = -dx * std::sin(a) + dy * std::cos(a);
        m_sizeRound = {Round(2 * (halfWidth - u)), Round(2 * (halfHeight - v))};
        m_ptRoundHandle = CDoublePoint(point);
    }
    FinishChange(view);
}
