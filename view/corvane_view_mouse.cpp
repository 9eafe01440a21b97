#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/draw_obj.h"
#include "objects/obj_tool.h"
#include "view/main_frame.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {

unsigned KeyFlags(Qt::KeyboardModifiers modifiers)
{
    unsigned flags = 0;
    if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

CPoint ClientPoint(const QMouseEvent& event)
{
    return CPoint(event.position().toPoint());
}

// The current tool; null for the zoom tools, which the view carries out itself.
CObjTool* CurrentTool()
{
    return CObjTool::FindTool(CObjTool::GetCurrentToolId());
}

} // namespace

// A press away from the bulk-text grid, or any right press while it exists, asks to commit it.
bool CCorvaneView::CommitGridOnPress(const QMouseEvent& event, CPoint docPoint)
{
    CCorvaneDoc* doc = GetDocument();
    CDrawObj* grid = doc->GetTempTextsObject();
    if (!grid) return false;
    if (event.button() == Qt::LeftButton) {
        const bool onGrid = doc->ObjectAt(docPoint) != nullptr || grid->HitTest(docPoint, this, true) != 0;
        if (onGrid) return false;
    }
    doc->CommitTempTexts();
    Invalidate();
    return true;
}

void CCorvaneView::mousePressEvent(QMouseEvent* event)
{
    // Commands chosen after a click in the form go to the form view.
    GetParentFrame().SetActiveView(this);
    m_bButtonDown = true;
    if (event->button() == Qt::RightButton) return OnRButtonDown(*event);
    if (event->button() != Qt::LeftButton || !GetDocument()->HasImage()) return QWidget::mousePressEvent(event);
    auto& frame = static_cast<CMainFrame&>(GetParentFrame());
    if (!frame.m_bComboEntered && frame.m_bComboRejected) {
        // The click that dismissed a toolbar box's refusal is not meant for the form.
        frame.m_bComboRejected = false;
        return;
    }
    CPoint docPoint = ClientPoint(*event);
    ClientToDoc(docPoint);
    if (IsZoomTool(CObjTool::GetCurrentToolId())) {
        m_bNewMoveGroup = true;
        return OnZoomToolClick(docPoint, event->modifiers() & Qt::ControlModifier);
    }
    if (CommitGridOnPress(*event, docPoint)) return;
    m_bNewMoveGroup = true;
    m_ptLast = docPoint;
    if (CObjTool::GetCurrentToolId() != ToolId::Selection && IsEditingText()) EndTextEdit();
    if (CObjTool* tool = CurrentTool()) tool->OnLButtonDown(this, KeyFlags(event->modifiers()), ClientPoint(*event), true);
}

void CCorvaneView::mouseMoveEvent(QMouseEvent* event)
{
    if (!GetDocument()->HasImage()) {
        setCursor(Qt::ArrowCursor);
        return QWidget::mouseMoveEvent(event);
    }
    if (IsZoomTool(CObjTool::GetCurrentToolId())) return SetZoomToolCursor(event->modifiers() & Qt::ControlModifier);
    if (CObjTool* tool = CurrentTool()) tool->OnMouseMove(this, KeyFlags(event->modifiers()), ClientPoint(*event));
}

void CCorvaneView::mouseReleaseEvent(QMouseEvent* event)
{
    m_bButtonDown = event->buttons() != Qt::NoButton;
    if (event->button() != Qt::LeftButton || !GetDocument()->HasImage()) return QWidget::mouseReleaseEvent(event);
    CPoint docPoint = ClientPoint(*event);
    ClientToDoc(docPoint);
    // A drag leaves no paste position: a paste then goes where the objects were copied from.
    if (docPoint != m_ptLast) m_ptLast = CPoint(0, 0);
    if (CObjTool* tool = CurrentTool()) tool->OnLButtonUp(this, KeyFlags(event->modifiers()), ClientPoint(*event));
    m_bNewMoveGroup = true;
    m_bGuideDragged = false;
    if (IsZoomTool(CObjTool::GetCurrentToolId())) SetZoomToolCursor(event->modifiers() & Qt::ControlModifier);
}

void CCorvaneView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GetDocument()->HasImage()) return QWidget::mouseDoubleClickEvent(event);
    if (IsEditingText()) EndTextEdit();
    if (CObjTool* tool = CurrentTool()) tool->OnLButtonDblClk(this, KeyFlags(event->modifiers()), ClientPoint(*event));
}

void CCorvaneView::OnRButtonDown(QMouseEvent& event)
{
    auto& frame = static_cast<CMainFrame&>(GetParentFrame());
    if (frame.m_bComboRejected) {
        frame.m_bComboRejected = false;
        return;
    }
    EndTextEdit();
    if (!GetDocument()->HasImage()) return;
    CPoint docPoint = ClientPoint(event);
    ClientToDoc(docPoint);
    // The right press that ended the bulk-text grid opens no context menu.
    m_bGridEndedByRightPress = CommitGridOnPress(event, docPoint);
    if (m_bGridEndedByRightPress) return;
    m_ptLast = docPoint;
    CDrawObj* object = GetDocument()->ObjectAt(docPoint);
    if (!object) {
        m_selection.clear();
    } else if (!IsSelected(object, false)) {
        Select(object, false);
        Invalidate();
    }
}
