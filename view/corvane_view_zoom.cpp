#include "view/corvane_view.h"

#include "app/corvane_doc.h"

void CCorvaneView::UpdateScrollSizes()
{
    const CSize image = GetDocument()->GetImageSize();
    SetScrollSizes(CSize(static_cast<int>(static_cast<long long>(image.cx) * m_nZoomNum / m_nZoomDenom),
                         static_cast<int>(static_cast<long long>(image.cy) * m_nZoomNum / m_nZoomDenom)));
    update();
}

void CCorvaneView::ZoomFitPage()
{
    const CSize image = GetDocument()->GetImageSize();
    const CRect client = GetClientRect();
    m_bFitPage = true;
    if (image.cx <= 0 || image.cy <= 0 || client.Width() <= 0 || client.Height() <= 0) {
        m_nZoomNum = m_nZoomDenom = 1;
    } else if (static_cast<long long>(client.Width()) * image.cy <= static_cast<long long>(client.Height()) * image.cx) {
        m_nZoomNum = client.Width();
        m_nZoomDenom = image.cx;
    } else {
        m_nZoomNum = client.Height();
        m_nZoomDenom = image.cy;
    }
    ScrollToPosition(CPoint(0, 0));
    UpdateScrollSizes();
    Invalidate();
}

void CCorvaneView::OnZoom100()
{
    m_bFitPage = false;
    m_nZoomNum = m_nZoomDenom = 1;
    UpdateScrollSizes();
    Invalidate();
}

void CCorvaneView::UpdateRulers()
{
    // The view draws no rulers of its own; nothing follows the image yet.
}

void CCorvaneView::ShowRulers(bool shown)
{
    GetDocument()->SetRulerShown(shown);
}

void CCorvaneView::OnToggleRulers()
{
    ShowRulers(!GetDocument()->IsRulerShown());
    Invalidate();
}
