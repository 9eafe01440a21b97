/*
 * Turns handle drags and requested bounds into a new stored rectangle, and answers hit tests
 * against it. The stored edges may run backwards, so left can exceed right; sizes and hit tests
 * use a normalised copy, while handles work on the edges as stored. MoveHandleTo and SetBounds
 * build a candidate rectangle and pass it to MoveTo, which stores it, invalidates, scrolls and
 * marks the document modified.
 */
#include "objects/draw_obj.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "view/corvane_view.h"

CDrawObj::CDrawObj() = default;

CRect CDrawObj::GetNormalizedPosition() const
{
    CRect position = m_rcPosition;
    position.NormalizeRect();
    return position;
}

int CDrawObj::GetHandleCount()
{
    return 8;
}

CPoint CDrawObj::GetHandle(int handle)
{
    CRect rect = m_rcPosition;
    // Without a form view the points stay in document pixels. Handle 1 sits at the stored left and
    // top, so in a mirrored rectangle the numbers move with the edges and still match those
    // MoveHandleTo changes.
    if (CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr) view->DocToClientRect(rect);
    const int centerX = rect.CenterPoint().x;
    const int centerY = rect.CenterPoint().y;
    switch (handle) {
    case 2: return {centerX, rect.top};
    case 3: return {rect.right, rect.top};
    case 4: return {rect.right, centerY};
    case 5: return {rect.right, rect.bottom};
    case 6: return {centerX, rect.bottom};
    case 7: return {rect.left, rect.bottom};
    case 8: return {rect.left, centerY};
    default: return {rect.left, rect.top};
    }
}

CRect CDrawObj::GetHandleRect(int handle, CCorvaneView* /*view*/)
{
    const CPoint point = GetHandle(handle);
    const int half = m_pDocument ? m_pDocument->GetHandleSize() : 3;
    return {point.x - half, point.y - half, point.x + half, point.y + half};
}

Qt::CursorShape CDrawObj::GetHandleCursor(int handle)
{
    // Mirroring in one axis exchanges the diagonals, so handle 3 becomes 5 and takes the other
    // diagonal cursor. Handle 8 would become 0 and fall to the diagonal default, hence the wrap
    // back to 8.
    if (m_nKind != DrawObjKind::Shape && !IsCornerOrderNormal()) {
        handle = 8 - handle;
        if (handle == 0) handle = 8;
    }
    switch (handle) {
    case 2:
    case 6: return Qt::SizeVerCursor;
    case 3:
    case 7: return Qt::SizeBDiagCursor;
    case 4:
    case 8: return Qt::SizeHorCursor;
    default: return Qt::SizeFDiagCursor;
    }
}

void CDrawObj::Draw(CDC& /*dc*/, bool /*printing*/) {}

void CDrawObj::MoveTo(const CRect& position, CCorvaneView* view, int x, int y, bool scroll)
{
    if (m_bFixed) return;

    CPoint scrollTo;
    if (view) {
        // Keep the reference point in sight, without scrolling past the background image: the
        // point and the scroll range are both in device pixels.
        const double zoom = view->GetZoom();
        const int zoomedX = Round(x * zoom);
        const int zoomedY = Round(y * zoom);
        scrollTo = view->GetScrollPosition();
        const CRect client = view->GetClientRect();
        const CSize total = view->GetTotalSize();
        const int rangeX = total.cx - client.Width();
        const int rangeY = total.cy - client.Height();
        // With a client width of 800, a total of 1000 and no scroll, a point at 900 scrolls to
        // 100; one at 1100 would need 300, beyond the range of 200, and leaves the offset alone.
        if (zoomedX > client.Width() + scrollTo.x && rangeX > 0 && zoomedX - client.Width() <= rangeX)
            scrollTo.x = zoomedX - client.Width();
        if (zoomedX <= scrollTo.x && zoomedX >= 0) scrollTo.x = zoomedX;
        if (zoomedY <= scrollTo.y && zoomedY >= 0) scrollTo.y = zoomedY;
        if (zoomedY > client.Height() + scrollTo.y && rangeY > 0 && zoomedY - client.Height() <= rangeY)
            scrollTo.y = zoomedY - client.Height();
    }

    if (position == m_rcPosition) return;

    if (m_bInvalidateOldArea) {
        if (view) view->InvalObj(this);
    } else {
        // A cleared flag skips the old area for one move only.
        m_bInvalidateOldArea = true;
    }
    const CRect old = m_rcPosition;
    m_rcPosition = position;
    // The kind reacts before the second InvalObj, so that call sees its updated state with the new
    // rectangle.
    OnPositionChanged(old);
    if (view) {
        view->InvalObj(this);
        if (scroll) view->ScrollToPosition(scrollTo);
    }
    if (m_pDocument) m_pDocument->SetModifiedFlag(true);
}

CRect CDrawObj::WidenedForHitTest() const
{
    // An empty rectangle contains no point and meets no other, so without widening a perfectly
    // flat line could not be picked.
    CRect rect = GetNormalizedPosition();
    // A line one pixel thin or less is hit within 2 pixels of it.
    if (rect.Width() <= 1) {
        rect.left -= 2;
        rect.right += 2;
    }
    if (rect.Height() <= 1) {
        rect.top -= 2;
        rect.bottom += 2;
    }
    return rect;
}

int CDrawObj::HitTest(CPoint point, CCorvaneView* view, bool selected)
{
    if (selected) {
        // GetHandleRect answers in client pixels, so the point is converted first. Where handles
        // overlap on a small object, the lowest number wins.
        if (view) view->DocToClient(point);
        const int count = GetHandleCount();
        for (int handle = 1; handle <= count; ++handle) {
            if (GetHandleRect(handle, view).PtInRect(point)) return handle;
        }
        return 0;
    }
    return WidenedForHitTest().PtInRect(point) ? 1 : 0;
}

bool CDrawObj::Intersects(const CRect& rect)
{
    CRect other = rect;
    other.NormalizeRect();
    CRect common;
    return common.IntersectRect(WidenedForHitTest(), other);
}

void CDrawObj::MoveHandleTo(int handle, CPoint point, CCorvaneView* view)
{
    // The edges are not reordered when a drag crosses the opposite side, so the same handle number
    // keeps following the pointer.
    CRect position = m_rcPosition;
    switch (handle) {
    case 2: position.top = point.y; break;
    case 3: position.right = point.x; position.top = point.y; break;
    case 4: position.right = point.x; break;
    case 5: position.right = point.x; position.bottom = point.y; break;
    case 6: position.bottom = point.y; break;
    case 7: position.left = point.x; position.bottom = point.y; break;
    case 8: position.left = point.x; break;
    default: position.left = point.x; position.top = point.y; break;
    }
    MoveTo(position, view, point.x, point.y, true);
}

int CDrawObj::GetHeight()
{
    return GetNormalizedPosition().Height();
}

int CDrawObj::GetWidth()
{
    return GetNormalizedPosition().Width();
}

namespace {

// The span from `start` over `length`, running the way the stored edges `first` and `second` run.
void OrientSpan(int first, int second, int start, int length, int& newFirst, int& newSecond)
{
    // Stored edges 50 and 10 run backwards, so start 100 with length 30 gives 130 and 100.
    newFirst = second < first ? start + length : start;
    newSecond = second < first ? start : start + length;
}

} // namespace

void CDrawObj::SetBounds(int x, int y, int width, int height, bool scroll)
{
    if (m_bFixed) return;
    CRect position;
    OrientSpan(m_rcPosition.left, m_rcPosition.right, x, width, position.left, position.right);
    OrientSpan(m_rcPosition.top, m_rcPosition.bottom, y, height, position.top, position.bottom);
    const CPoint center = position.CenterPoint();
    MoveTo(position, m_pDocument ? m_pDocument->GetFormView() : nullptr, center.x, center.y, scroll);
}

void CDrawObj::Invalidate()
{
    if (CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr) view->UpdateObjects(nullptr, 1, this, false);
}

void CDrawObj::SetDragOrigin(bool dragging)
{
    if (!m_pDocument || !m_pDocument->HasImage()) return;
    m_bDragging = dragging;
    // Ending a drag leaves the last origin in place.
    if (dragging) m_ptDragOrigin = GetNormalizedPosition().TopLeft();
}
