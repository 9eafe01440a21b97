/*
 * Keeps a rectangle's width-to-height ratio while one of its handles is dragged, and tells which
 * way round its corners run. UpdateAspectRatio has to record the ratio before MoveHandleKeepAspect
 * uses it. A corner drag is corrected before the handle moves, with the opposite corner held; a
 * side drag moves the handle first and then corrects the other dimension.
 */
#include "objects/draw_obj.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/corner_order.h"
#include "view/corvane_view.h"

#include <cstdlib>

bool CDrawObj::IsCornerOrderNormal()
{
    CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr;
    std::array<CDoublePoint, 4> corners;
    for (int i = 0; i < 4; ++i) {
        // Odd handles are the corners: i from 0 to 3 gives handles 1, 3, 5 and 7.
        CPoint corner = GetHandle(1 + 2 * i);
        if (view) view->ClientToDoc(corner);
        corners[i] = CDoublePoint(corner);
    }
    return CornersRunClockwise(corners);
}

void CDrawObj::UpdateAspectRatio(int /*handle*/)
{
    // Signed, as stored: a turned-over rectangle keeps its ratio through the drag. A flat
    // rectangle has no ratio to keep; the last one stays, so no drag divides by zero.
    if (m_rcPosition.Width() == 0 || m_rcPosition.Height() == 0) return;
    m_dAspectRatio = static_cast<double>(m_rcPosition.Width()) / m_rcPosition.Height();
}

void CDrawObj::AdjustPointToAspect(int anchorX, int anchorY, CPoint& point) const
{
    const int dx = point.x - anchorX;
    const int dy = point.y - anchorY;
    // The longer offset, before the ratio is applied, decides which coordinate stays. With ratio 2
    // and the anchor at (0, 0), (100, 30) becomes (100, 50) and (30, 100) becomes (200, 100).
    if (std::abs(dx) > std::abs(dy)) {
        const int height = Round(std::abs(dx) / m_dAspectRatio);
        point.y = dy > 0 ? anchorY + height : anchorY - height;
    } else {
        const int width = Round(std::abs(dy) * m_dAspectRatio);
        point.x = dx > 0 ? anchorX + width : anchorX - width;
    }
}

void CDrawObj::MoveHandleKeepAspect(int handle, CPoint point, CCorvaneView* view)
{
    const CRect before = m_rcPosition;
    switch (handle) {
    case 1: AdjustPointToAspect(before.right, before.bottom, point); break;
    case 3: AdjustPointToAspect(before.left, before.bottom, point); break;
    case 5: AdjustPointToAspect(before.left, before.top, point); break;
    case 7: AdjustPointToAspect(before.right, before.top, point); break;
    case 2:
    case 4:
    case 6:
    case 8: break;
    default: return;
    }
    MoveHandleTo(handle, point, view);
    if (handle % 2 == 1) return;

    // A side drag sets one dimension; the other follows the ratio, symmetrically about the middle.
    const CRect moved = GetNormalizedPosition();
    CRect position = m_rcPosition;
    if (handle == 2 || handle == 6) {
        // With ratio 2, a moved size of 100 by 60 wants width 120, so each side goes out by 10.
        const int change = Round((Round(moved.Height() * m_dAspectRatio) - moved.Width()) / 2.0);
        const int grow = position.left <= position.right ? change : -change;
        position.left -= grow;
        position.right += grow;
    } else {
        const int change = Round((Round(moved.Width() / m_dAspectRatio) - moved.Height()) / 2.0);
        const int grow = position.top <= position.bottom ? change : -change;
        position.top -= grow;
        position.bottom += grow;
    }
    MoveTo(position, view, point.x, point.y, true);
}
