/*
 * Shows and redraws the two rulers and turns a drag that starts on a ruler into a new guide line.
 * The document holds the flag that says whether rulers are wanted; showing them renders their
 * scales and then sets the range that matches the scroll position. A guide drag runs through
 * begin, continue and end, which share the pending flag and the orientation. The guide is created
 * only once the mouse reaches the view, and from then on the guide tool handles the drag.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "view/main_frame.h"
#include "view/ruler_bar.h"

#include <algorithm>

namespace {

constexpr int kTablePaneOnly = 1;
constexpr int kLastLayoutMode = 3;

CMainFrame& MainFrameOf(const CCorvaneView& view)
{
    // The cast is unchecked, so these methods need a view whose parent frame is a CMainFrame.
    return static_cast<CMainFrame&>(view.GetParentFrame());
}

} // namespace

void CCorvaneView::OnToggleRulers()
{
    CCorvaneDoc* document = GetDocument();
    document->SetRulerShown(!document->IsRulerShown());
    ShowRulers(document->IsRulerShown());
}

void CCorvaneView::OnUpdateToggleRulers(CCmdUI* ui)
{
    ui->Enable(GetDocument()->HasImage());
    ui->SetCheck(GetDocument()->IsRulerShown());
}

// Changes the bars' visibility but not the document's flag. The print preview relies on this: it
// hides the rulers and afterwards restores them from the flag.
void CCorvaneView::ShowRulers(bool show)
{
    CMainFrame& frame = MainFrameOf(*this);
    frame.GetHorzRuler().setVisible(show);
    frame.GetVertRuler().setVisible(show);
    UpdateRulers();
}

void CCorvaneView::UpdateRulers()
{
    const CCorvaneDoc* document = GetDocument();
    if (!document->HasImage() || !document->IsRulerShown()) return;
    CMainFrame& frame = MainFrameOf(*this);
    const CSize image = document->GetImageSize();
    frame.GetHorzRuler().Render(image.cx, m_nZoomNum, m_nZoomDenom, document->GetUnit());
    frame.GetVertRuler().Render(image.cy, m_nZoomNum, m_nZoomDenom, document->GetUnit());
    UpdateRulerRanges();
    frame.GetHorzRuler().update();
    frame.GetVertRuler().update();
}

void CCorvaneView::UpdateRulerRanges()
{
    const CCorvaneDoc* document = GetDocument();
    if (!document || !document->HasImage() || !document->IsRulerShown()) return;
    CMainFrame& frame = MainFrameOf(*this);
    const CSize zoomed = ZoomedImageSize();
    CRulerBarBase& horz = frame.GetHorzRuler();
    CRulerBarBase& vert = frame.GetVertRuler();
    horz.SetVisStart(m_ptScroll.x);
    // The range ends with the picture, not the window: scrolled to 300 in an 800 wide view, a
    // zoomed width of 1000 ends it at 1000 instead of 1100.
    horz.SetVisEnd(std::min(m_ptScroll.x + width(), zoomed.cx));
    vert.SetVisStart(m_ptScroll.y);
    vert.SetVisEnd(std::min(m_ptScroll.y + height(), zoomed.cy));
}

void CCorvaneView::ApplyWindowLayout(int mode)
{
    CCorvaneDoc* document = GetDocument();
    // Modes above 3 are ignored. Mode 1 clears the document's flag, so the rulers stay hidden in
    // later layouts until they are switched on again; the other modes just apply the flag.
    if (!document->HasImage() || mode > kLastLayoutMode) return;
    if (mode == kTablePaneOnly) document->SetRulerShown(false);
    ShowRulers(document->IsRulerShown());
}

// Only arms the drag: no guide exists in the document until ContinueGuideFromRuler sees the mouse
// inside the view.
bool CCorvaneView::BeginGuideFromRuler(int orientation)
{
    m_guideSelection.clear();
    m_bGuidePending = true;
    m_nGuideOrientation = orientation;
    GetParentFrame().SetActiveView(this);
    return true;
}

void CCorvaneView::ContinueGuideFromRuler(CPoint clientPoint)
{
    CObjTool* guideTool = CObjTool::FindTool(ToolId::Guide);
    if (!guideTool) return;
    if (!m_bGuidePending) {
        // Once the guide has been created, further moves belong to the guide tool, as long as it
        // is current and the view has the mouse capture.
        if (HasCapture() && CObjTool::GetCurrentToolId() == ToolId::Guide) guideTool->OnMouseMove(this, 0, clientPoint);
        return;
    }
    // Outside the view the drag stays pending, so a later move can still create the guide.
    if (!rect().contains(clientPoint.ToQPoint()) || !GetDocument()->HasImage()) return;
    // Cleared before the guide is added, so that one drag creates one guide and the next move
    // takes the branch above.
    m_bGuidePending = false;
    CPoint docPoint = clientPoint;
    ClientToDoc(docPoint);
    const bool vertical = m_nGuideOrientation == GuideOrientation::Vertical;
    // A vertical guide is placed by its x and a horizontal one by its y, both in document
    // coordinates; the tool below still gets the client point.
    GetDocument()->AddGuide(vertical ? docPoint.x : docPoint.y, m_nGuideOrientation);
    GetDocument()->SetGuideShown(true);
    CObjTool::SetCurrentToolId(ToolId::Guide);
    // The guide tool picks the new guide up where it lies under the mouse.
    guideTool->OnLButtonDown(this, 0, clientPoint, true);
    CMainFrame& frame = MainFrameOf(*this);
    (vertical ? frame.GetVertRuler() : frame.GetHorzRuler()).ClearDrag();
    RedrawForm();
}

void CCorvaneView::EndGuideFromRuler(CPoint clientPoint)
{
    // A release before the mouse reached the view ends here with nothing to undo, since no guide
    // was added.
    m_bGuidePending = false;
    if (CObjTool* guideTool = CObjTool::FindTool(ToolId::Guide);
        guideTool && HasCapture() && CObjTool::GetCurrentToolId() == ToolId::Guide)
        guideTool->OnLButtonUp(this, 0, clientPoint);
    m_bGuideDragged = false;
}
