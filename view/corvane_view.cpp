/*
 * Implements the form view's ties to its document, the conversion between document and client
 * coordinates, and the redrawing of changed objects. Conversions use the zoom fraction and
 * m_ptScroll, which is kept in zoomed pixels. Change notices arrive in UpdateObjects and are
 * narrowed down to the area of one object, of the selection or, failing that, the whole form.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "platform/profile.h"
#include "view/main_frame.h"

#include <algorithm>

CCorvaneView::CCorvaneView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), CView(document, frame),
      m_nTextDblClickMode(GetProfileInt(QStringLiteral("Environ"), QStringLiteral("ModeInTextDblClick"), 0)),
      m_tableLinkPrint(LoadTableLinkPrint())
{
    setFocusPolicy(Qt::StrongFocus);
    CreateScrollBars();
    setAcceptDrops(true);
    document.SetFormView(this);
    if (IsAvailable()) {
        SetDefaultWindow(this);
        if (!OpenSourceManager()) OnError(0);
    }
}

CCorvaneView::~CCorvaneView()
{
    WriteProfileInt(QStringLiteral("Environ"), QStringLiteral("ModeInTextDblClick"), m_nTextDblClickMode);
    SaveTableLinkPrint(m_tableLinkPrint);
    // The document may have been given another view meanwhile; only a registration that still
    // points here is removed.
    if (CCorvaneDoc* document = GetDocument(); document && document->GetFormView() == this) document->SetFormView(nullptr);
}

CCorvaneDoc* CCorvaneView::GetDocument() const
{
    // The cast holds because the constructor accepts nothing but a CCorvaneDoc.
    return static_cast<CCorvaneDoc*>(CView::GetDocument());
}

void CCorvaneView::ScrollToPosition(CPoint position)
{
    m_ptScroll = {std::max(position.x, 0), std::max(position.y, 0)};
    UpdateScrollBars();
    UpdateRulerRanges();
    update();
}

// Zooms first, then takes off the scroll position: at 1/2 with a scroll of 100, document x 500
// becomes 250 - 100 = 150. Going through double keeps the product from overflowing an int. The
// denominator must not be 0.
void CCorvaneView::DocToClient(CPoint& point) const
{
    point.x = Round(static_cast<double>(point.x) * m_nZoomNum / m_nZoomDenom) - m_ptScroll.x;
    point.y = Round(static_cast<double>(point.y) * m_nZoomNum / m_nZoomDenom) - m_ptScroll.y;
}

namespace {

// A rectangle converts corner by corner, so that it keeps its orientation.
template <class Convert>
void ConvertCorners(CRect& rect, Convert convert)
{
    CPoint topLeft = rect.TopLeft();
    CPoint bottomRight = rect.BottomRight();
    convert(topLeft);
    convert(bottomRight);
    rect = CRect(topLeft, bottomRight);
}

} // namespace

void CCorvaneView::DocToClientRect(CRect& rect) const
{
    ConvertCorners(rect, [this](CPoint& point) { DocToClient(point); });
}

// The reverse order of DocToClient: the scroll position is added before the zoom is undone. Below
// 100 % a round trip can lose detail; at 1/4 without scrolling, 1201 becomes 300 and comes back as
// 1200.
void CCorvaneView::ClientToDoc(CPoint& point) const
{
    point.x = Round(static_cast<double>(point.x + m_ptScroll.x) * m_nZoomDenom / m_nZoomNum);
    point.y = Round(static_cast<double>(point.y + m_ptScroll.y) * m_nZoomDenom / m_nZoomNum);
}

void CCorvaneView::ClientToDocRect(CRect& rect) const
{
    ConvertCorners(rect, [this](CPoint& point) { ClientToDoc(point); });
}

bool CCorvaneView::IsSelected(const CObject* object, bool guide) const
{
    if (guide) return std::find(m_guideSelection.begin(), m_guideSelection.end(), object) != m_guideSelection.end();
    return std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
}

void CCorvaneView::SendCommand(unsigned id)
{
    OnCmdMsg(id, CmdAction::Execute, nullptr);
}

void CCorvaneView::InvalObj(CDrawObj* object)
{
    CRect rect = object->GetDrawnArea();
    DocToClientRect(rect);
    // The conversion keeps the orientation, and inflating a rectangle with swapped edges would
    // shrink it.
    rect.NormalizeRect();
    // The antialiased edge of the drawing.
    rect.InflateRect(1, 1);
    if (object->IsDragging()) {
        // The outline runs along the right and bottom edges too.
        rect.InflateRect(0, 0, 1, 1);
    } else if (IsSelected(object, false)) {
        // Room for the handles around a selected object. With a handle size of 5, a client area of
        // (100, 100, 200, 200) grows to (94, 94, 206, 206). A dragged object takes the branch
        // above, without this margin.
        rect.InflateRect(GetDocument()->GetHandleSize(), GetDocument()->GetHandleSize());
    }
    RedrawForm(rect.ToQRect());
}

void CCorvaneView::InvalGuide(CGuideLine* guide)
{
    CRect rect = guide->GetRect();
    rect.NormalizeRect();
    DocToClientRect(rect);
    rect.NormalizeRect();
    // Also gives a guide that is zero pixels wide after zooming an area to redraw.
    rect.InflateRect(1, 1);
    RedrawForm(rect.ToQRect());
}

void CCorvaneView::Invalidate()
{
    // The background picture may have changed in place.
    m_scaledBackground = {};
    RedrawForm();
}

void CCorvaneView::UpdateObjects(CView* sender, int hint, CObject* object, bool guide)
{
    OnUpdateObjects(sender, hint, object, guide);
}

void CCorvaneView::OnUpdateObjects(CView* /*sender*/, int hint, CObject* object, bool guide)
{
    // Hint 1 redraws the one object passed, if its type agrees with the guide flag; a null or
    // mismatched object redraws nothing.
    if (hint == 1) {
        if (auto* guideLine = dynamic_cast<CGuideLine*>(object); guide && guideLine) InvalGuide(guideLine);
        if (auto* drawObj = dynamic_cast<CDrawObj*>(object); !guide && drawObj) InvalObj(drawObj);
        return;
    }
    // Hint 2 without an object stands for the whole selection, of guides or of drawing objects.
    // With an object it falls through to the full redraw, as other hints do.
    if (hint == 2 && !object) {
        if (guide) {
            for (CGuideLine* selected : m_guideSelection) InvalGuide(selected);
        } else {
            for (CDrawObj* selected : m_selection) InvalObj(selected);
        }
        return;
    }
    RedrawForm();
}
