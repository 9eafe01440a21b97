#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/obj_tool.h"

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

void CCorvaneView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GetDocument()->HasImage()) return QWidget::mousePressEvent(event);
    m_bNewMoveGroup = true;
    CPoint docPoint = ClientPoint(*event);
    ClientToDoc(docPoint);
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
    if (CObjTool* tool = CurrentTool()) tool->OnMouseMove(this, KeyFlags(event->modifiers()), ClientPoint(*event));
}

void CCorvaneView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GetDocument()->HasImage()) return QWidget::mouseReleaseEvent(event);
    if (CObjTool* tool = CurrentTool()) tool->OnLButtonUp(this, KeyFlags(event->modifiers()), ClientPoint(*event));
    m_bNewMoveGroup = true;
    m_bGuideDragged = false;
}

void CCorvaneView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GetDocument()->HasImage()) return QWidget::mouseDoubleClickEvent(event);
    if (IsEditingText()) EndTextEdit();
    if (CObjTool* tool = CurrentTool()) tool->OnLButtonDblClk(this, KeyFlags(event->modifiers()), ClientPoint(*event));
}

// Shift reaches the tool once per press, however long the key repeats.
void CCorvaneView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Shift || !GetDocument()->HasImage()) return QWidget::keyPressEvent(event);
    if (m_bShiftDown) return;
    m_bShiftDown = true;
    if (CObjTool* tool = CurrentTool()) tool->OnShiftDown(this);
}

void CCorvaneView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Shift || !GetDocument()->HasImage()) return QWidget::keyReleaseEvent(event);
    if (CObjTool* tool = CurrentTool()) tool->OnShiftUp(this);
    m_bShiftDown = false;
}
