// Keys in the form view: Tab through the objects, arrow nudges, the form's shortcuts, and typing
// that opens direct editing of the selected text object with the typed character.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/draw_obj.h"
#include "objects/obj_tool.h"
#include "objects/object_undo_steps.h"
#include "platform/frame_wnd.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "view/text_edit_wnd.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>

#include <algorithm>

namespace {

CObjTool* CurrentTool()
{
    return CObjTool::FindTool(CObjTool::GetCurrentToolId());
}

bool IsTab(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
}

} // namespace

bool CCorvaneView::focusNextPrevChild(bool /*next*/)
{
    return false;
}

void CCorvaneView::keyPressEvent(QKeyEvent* event)
{
    if (!GetDocument()->HasImage()) return QWidget::keyPressEvent(event);
    if (!OnKeyDown(*event)) OnChar(*event);
}

bool CCorvaneView::OnKeyDown(QKeyEvent& event)
{
    EndTextEdit();
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    CFrameWnd& frame = GetParentFrame();
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (GetDocument()->HasTempTextsObject()) return true;
        SelectNextObject(event.key() == Qt::Key_Backtab || shift);
        return true;
    case Qt::Key_Shift:
        // The tool hears of a press once, however long the key repeats.
        if (!m_bShiftDown) {
            m_bShiftDown = true;
            if (CObjTool* tool = CurrentTool()) tool->OnShiftDown(this);
        }
        return true;
    case Qt::Key_Control:
        if (!IsZoomTool(CObjTool::GetCurrentToolId())) break;
        if (const QPoint at = mapFromGlobal(QCursor::pos()); at.x() >= 0 && at.y() >= 0) {
            SetZoomToolCursor(true);
            return true;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (m_selection.empty()) break;
        NudgeSelection(event.key() == Qt::Key_Left ? CSize(-1, 0) : event.key() == Qt::Key_Right ? CSize(1, 0) : event.key() == Qt::Key_Up ? CSize(0, -1) : CSize(0, 1));
        return true;
    case Qt::Key_Delete:
        frame.OnCommand(ID_EDIT_CLEAR);
        return true;
    default:
        break;
    }
    if (ctrl) {
        switch (event.key()) {
        case Qt::Key_A: frame.OnCommand(ID_EDIT_SELECT_ALL_OBJECTS); return true;
        case Qt::Key_C: frame.OnCommand(ID_EDIT_COPY); return true;
        case Qt::Key_V: frame.OnCommand(ID_EDIT_PASTE); return true;
        case Qt::Key_X: frame.OnCommand(ID_EDIT_CUT); return true;
        case Qt::Key_Z: frame.OnCommand(shift ? ID_EDIT_REDO : ID_EDIT_UNDO); return true;
        default: break;
        }
    }
    // Keys with Alt are the menu bar's.
    const bool alt = event.modifiers() & Qt::AltModifier;
    if (!ctrl && !shift && !alt && event.key() != Qt::Key_Control && event.key() != Qt::Key_Alt) SendCommand(ID_EDIT_TEXT_DIRECT);
    return false;
}

void CCorvaneView::OnChar(QKeyEvent& event)
{
    if (event.text().isEmpty()) return;
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool alt = event.modifiers() & Qt::AltModifier;
    // A capital is typed with Shift: a key that types text opens the editor with or without it.
    const bool shiftWithoutText = (event.modifiers() & Qt::ShiftModifier) && TypedText(event).isEmpty();
    if (ctrl || alt || shiftWithoutText || IsTab(event)) return;
    SendCommand(ID_EDIT_TEXT_DIRECT);
    // The character that opened the editor is its first input, replacing the selected text.
    if (m_pEditor) QApplication::sendEvent(m_pEditor, &event);
}

void CCorvaneView::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases keep a held arrow's nudges in one undo group.
    if (event->isAutoRepeat() || !GetDocument()->HasImage()) return QWidget::keyReleaseEvent(event);
    EndTextEdit();
    if (event->key() == Qt::Key_Shift) {
        if (CObjTool* tool = CurrentTool()) tool->OnShiftUp(this);
        m_bShiftDown = false;
    } else if (event->key() == Qt::Key_Control && IsZoomTool(CObjTool::GetCurrentToolId())) {
        SetZoomToolCursor(false);
        return;
    }
    // Within a drag the next step belongs to the drag still under way.
    if (!m_bButtonDown) m_bNewMoveGroup = true;
    Invalidate();
}

void CCorvaneView::SelectNextObject(bool backwards)
{
    const auto& objects = GetDocument()->GetObjects();
    if (objects.empty()) return;
    const auto count = static_cast<qsizetype>(objects.size());
    qsizetype next = backwards ? count - 1 : 0;
    if (!m_selection.empty()) {
        const auto found = std::find_if(objects.begin(), objects.end(), [this](const auto& object) { return object.get() == m_selection.front(); });
        if (found == objects.end()) return;
        const qsizetype at = found - objects.begin();
        next = backwards ? (at + count - 1) % count : (at + 1) % count;
    }
    Select(objects[next].get(), false);
}

void CCorvaneView::NudgeSelection(CSize step)
{
    if (m_bNewMoveGroup) {
        CUndoGroup group;
        for (CDrawObj* object : m_selection) {
            const int action = object->m_nKind == DrawObjKind::Shape ? ObjectUndoAction::ShapeMove : ObjectUndoAction::Move;
            if (object->AddUndoStep(action)) group.push_back(object);
        }
        if (!group.empty()) GetDocument()->PushUndoGroup(std::move(group));
        m_bNewMoveGroup = false;
    }
    for (CDrawObj* object : m_selection) {
        CRect position = object->m_rcPosition;
        position.OffsetRect(step.cx, step.cy);
        const CPoint center = position.CenterPoint();
        object->MoveTo(position, this, center.x, center.y, true);
    }
}
