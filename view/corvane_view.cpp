#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/draw_obj.h"
#include "view/main_frame.h"

#include <algorithm>

CCorvaneView::CCorvaneView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), CView(document, frame)
{
    document.SetFormView(this);
}

CCorvaneView::~CCorvaneView()
{
    if (CCorvaneDoc* document = GetDocument(); document && document->GetFormView() == this) document->SetFormView(nullptr);
}

CCorvaneDoc* CCorvaneView::GetDocument() const
{
    return static_cast<CCorvaneDoc*>(CView::GetDocument());
}

void CCorvaneView::ScrollToPosition(CPoint position)
{
    m_ptScroll = {std::max(position.x, 0), std::max(position.y, 0)};
    update();
}

void CCorvaneView::DocToClient(CPoint& point) const
{
    point.x = Round(static_cast<double>(point.x) * m_nZoomNum / m_nZoomDenom) - m_ptScroll.x;
    point.y = Round(static_cast<double>(point.y) * m_nZoomNum / m_nZoomDenom) - m_ptScroll.y;
}

void CCorvaneView::DocToClientRect(CRect& rect) const
{
    CPoint topLeft = rect.TopLeft();
    CPoint bottomRight = rect.BottomRight();
    DocToClient(topLeft);
    DocToClient(bottomRight);
    rect = CRect(topLeft, bottomRight);
}

void CCorvaneView::ClientToDoc(CPoint& point) const
{
    point.x = Round(static_cast<double>(point.x + m_ptScroll.x) * m_nZoomDenom / m_nZoomNum);
    point.y = Round(static_cast<double>(point.y + m_ptScroll.y) * m_nZoomDenom / m_nZoomNum);
}

bool CCorvaneView::IsSelected(const CObject* object, bool guide) const
{
    if (guide) return false;
    return std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
}

bool CCorvaneView::IsEditingObject(const CDrawObj* /*object*/) const
{
    // There is no in-place text editor yet.
    return false;
}

void CCorvaneView::InvalObj(CDrawObj* object)
{
    CRect rect = object->GetNormalizedPosition();
    DocToClientRect(rect);
    rect.NormalizeRect();
    if (IsSelected(object, false)) rect.InflateRect(GetDocument()->GetHandleSize(), GetDocument()->GetHandleSize());
    update(rect.ToQRect());
}

void CCorvaneView::UpdateObjects(CView* sender, int hint, CObject* object, bool guide)
{
    OnUpdateObjects(sender, hint, object, guide);
}

void CCorvaneView::OnUpdateObjects(CView* /*sender*/, int hint, CObject* object, bool guide)
{
    if (hint == 1 && !guide) {
        if (auto* drawObj = dynamic_cast<CDrawObj*>(object)) InvalObj(drawObj);
        return;
    }
    update();
}
