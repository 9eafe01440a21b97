// The zoom-in and zoom-out tools: a click steps the zoom through the background-image toolbar's
// presets and brings the clicked point to the middle of the view; Ctrl turns the step around.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "image/zoom_toolbar.h"
#include "objects/obj_tool.h"
#include "res/zoom_cursors.h"
#include "view/main_frame.h"
#include "view/zoom_limits.h"

#include <algorithm>

namespace {

// The scroll position, in device pixels, that puts the document coordinate in the middle of the
// client length at the zoom; 0 when the zoomed picture fits.
int ZoomToolScroll(int docCoord, int imageLength, int clientLength, int zoomNum, int zoomDenom)
{
    const int visible = Round(static_cast<double>(clientLength) * zoomDenom / zoomNum);
    if (imageLength <= visible) return 0;
    const int start = std::max(0, docCoord - Round(static_cast<double>(clientLength) * zoomDenom / zoomNum / 2.0));
    return Round(static_cast<double>(start) * zoomNum / zoomDenom);
}

} // namespace

bool CCorvaneView::IsZoomTool(int toolId)
{
    return toolId == ToolId::ZoomIn || toolId == ToolId::ZoomOut;
}

int CCorvaneView::ZoomToolCursorId(int toolId, bool ctrl, double zoomPercent)
{
    // Ctrl makes the zoom-in tool zoom out and the other way round.
    const bool zoomingIn = (toolId == ToolId::ZoomIn) != ctrl;
    if (zoomingIn) return zoomPercent < kMostPresetZoomPercent ? res::IDC_ZOOM_IN : res::IDC_ZOOM_LIMIT;
    return zoomPercent > kLeastZoomPercent ? res::IDC_ZOOM_OUT : res::IDC_ZOOM_LIMIT;
}

void CCorvaneView::SetZoomToolCursor(bool ctrl)
{
    const int id = ZoomToolCursorId(CObjTool::GetCurrentToolId(), ctrl, GetZoom() * 100);
    setCursor(res::ZoomCursor(static_cast<res::ZoomCursorId>(id)));
}

void CCorvaneView::OnZoomToolClick(CPoint docPoint, bool ctrl)
{
    if (IsEditingText()) EndTextEdit();
    setFocus(Qt::MouseFocusReason);
    const int num = m_nZoomNum;
    const int denom = m_nZoomDenom;
    CZoomToolBar& bar = static_cast<CMainFrame&>(GetParentFrame()).GetImageBar();
    if ((CObjTool::GetCurrentToolId() == ToolId::ZoomIn) != ctrl) bar.ZoomIn();
    else bar.ZoomOut();
    if (num == m_nZoomNum && denom == m_nZoomDenom) return;

    const CSize image = GetDocument()->GetImageSize();
    const CRect client = GetClientRect();
    ScrollToClamped({ZoomToolScroll(docPoint.x, image.cx, client.Width(), m_nZoomNum, m_nZoomDenom),
                     ZoomToolScroll(docPoint.y, image.cy, client.Height(), m_nZoomNum, m_nZoomDenom)});
    UpdateRulerRanges();
}
