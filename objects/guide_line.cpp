/*
 * Keeps a line at a fractional position across the page and hit-tests, moves, stores and draws it.
 * HitTest and Intersects both work on the strip from GetRect, in document units, while Draw scales
 * by the view's zoom itself and draws in device pixels. The document supplies the page size and
 * the lock, so without one the guide neither moves nor draws.
 */
#include "objects/guide_line.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/cdc.h"
#include "view/corvane_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

IMPLEMENT_SERIAL(CGuideLine, CObject, 1)

namespace {

constexpr int kStripWidth = 4;
constexpr int kStripHalfWidth = 2;
// Far beyond any page, near enough to zero that the strip stays within whole pixels.
constexpr double kLargestPosition = std::numeric_limits<int>::max() / 2;

constexpr COLORREF kGuideColor = RGB(0, 0, 200);
constexpr COLORREF kSelectedColor = RGB(200, 0, 200);
constexpr COLORREF kSelectedPlacingColor = RGB(200, 200, 200);

} // namespace

CGuideLine::CGuideLine(int orientation, double position, CCorvaneDoc* document)
    : m_pDocument(document), m_dPosition(position), m_nOrientation(orientation)
{
}

void CGuideLine::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_nOrientation) << m_dPosition;
        return;
    }
    m_pDocument = ar.m_pDocument;
    LONG orientation = 0;
    double position = 0.0;
    ar >> orientation >> position;
    if (orientation != GuideOrientation::Horizontal && orientation != GuideOrientation::Vertical)
        throw CArchiveException(CArchiveException::badFormat);
    // Clamping would let a NaN through, and GetRect could not convert it to an int.
    if (!std::isfinite(position))
        throw CArchiveException(CArchiveException::badFormat);
    m_nOrientation = orientation;
    // A guide beyond the range the view can place one stays at its edge.
    m_dPosition = std::clamp(position, -kLargestPosition, kLargestPosition);
}

CRect CGuideLine::GetRect() const
{
    const CSize page = m_pDocument ? m_pDocument->GetImageSize() : CSize();
    // The cast cuts toward zero: position 100.5 gives 98, and the strip runs from 98 up to but not
    // including 102.
    const int near = static_cast<int>(m_dPosition - kStripHalfWidth);
    if (IsVertical()) return {near, 0, near + kStripWidth, page.cy};
    return {0, near, page.cx, near + kStripWidth};
}

int CGuideLine::HitTest(CPoint point) const
{
    if (!GetRect().PtInRect(point)) return GuideHit::None;
    return IsVertical() ? GuideHit::Vertical : GuideHit::Horizontal;
}

bool CGuideLine::Intersects(const CRect& rect) const
{
    // IntersectRect expects ordered edges, and a rectangle dragged up or to the left has them
    // reversed.
    CRect normal = rect;
    normal.NormalizeRect();
    CRect common;
    return common.IntersectRect(normal, GetRect());
}

void CGuideLine::MoveTo(CCorvaneView* view, int dx, int dy)
{
    if (!m_pDocument || (m_pDocument->AreGuidesLocked() && !m_bPlacing)) return;
    const double moved = m_dPosition + (IsVertical() ? dx : dy);
    const CSize page = m_pDocument->GetImageSize();
    // A move that would leave the page is dropped whole, not cut short: a guide at 5 moved by -8
    // stays at 5. The far edge itself is already outside.
    if (moved < 0 || moved >= (IsVertical() ? page.cx : page.cy)) return;
    // Invalidated before and after the change, because the guide's area follows its position and
    // both the old and the new place need repainting.
    if (view) view->InvalGuide(this);
    m_dPosition = moved;
    if (view) view->InvalGuide(this);
    m_pDocument->SetModifiedFlag(true);
}

void CGuideLine::Invalidate()
{
    if (CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr) view->UpdateObjects(nullptr, 1, this, true);
}

void CGuideLine::Draw(CDC& dc, bool printing) const
{
    if (printing || !m_pDocument || !m_pDocument->HasImage()) return;
    const CCorvaneView* view = m_pDocument->GetFormView();
    const bool selected = view && view->IsSelected(this, true);
    const COLORREF color = !selected ? kGuideColor : m_bPlacing ? kSelectedPlacingColor : kSelectedColor;
    CPen pen(m_bPlacing ? PS_DOT : PS_SOLID, 0, color);

    CRect clip;
    // The clip box must be read before the switch to MM_TEXT, while it is still in document units
    // like the page it is intersected with.
    dc.GetClipBox(&clip);
    clip.NormalizeRect();
    const CSize page = m_pDocument->GetImageSize();
    CRect span;
    span.IntersectRect(clip, CRect(0, 0, page.cx, page.cy));
    const double zoom = view ? view->GetZoom() : 1.0;
    // Position 10.5 at zoom 2 lies on pixel 21.
    const int at = Round(zoom * m_dPosition);

    // Whole device pixels: the line lies on the same pixel at every zoom.
    const int saved = dc.SaveDC();
    // From here coordinates are pixels, so the ends of the span are multiplied by the zoom as
    // well.
    dc.SetMapMode(MM_TEXT);
    CPen* oldPen = dc.SelectObject(&pen);
    if (IsVertical()) {
        dc.MoveTo(at, static_cast<int>(zoom * span.top));
        dc.LineTo(at, static_cast<int>(zoom * span.bottom));
    } else {
        dc.MoveTo(static_cast<int>(zoom * span.left), at);
        dc.LineTo(static_cast<int>(zoom * span.right), at);
    }
    // The local pen is deselected before it is destroyed; RestoreDC then brings back the mapping
    // mode.
    dc.SelectObject(oldPen);
    dc.RestoreDC(saved);
}

// The cursor shows the direction of movement: a horizontal guide moves up and down, hence the
// vertical split.
Qt::CursorShape GuideCursor(int hit)
{
    switch (hit) {
    case GuideHit::Horizontal: return Qt::SplitVCursor;
    case GuideHit::Vertical: return Qt::SplitHCursor;
    default: return Qt::CrossCursor;
    }
}
