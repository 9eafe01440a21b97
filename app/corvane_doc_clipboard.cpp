/*
 * Copies, cuts and pastes objects through the system clipboard, and separately copies the text and
 * expression of one text object through m_textOnlyClip, which stays inside the document. Objects
 * travel as one block in the format named by ObjectClipFormat(), written by the copy and read back
 * by the paste. Both ways work on the view's m_selection, and an object paste replaces that
 * selection with the new objects. The view's last point links copy and paste, as it decides where
 * the pasted objects land.
 */
#include "app/corvane_doc.h"

#include "app/document_undo_records.h"
#include "app/object_clip_block.h"
#include "objects/draw_obj.h"
#include "platform/archive_exception.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "view/corvane_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

bool ClipboardOffersObjects()
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    // The clipboard may have no data object at all, so the pointer is tested first.
    return offered && offered->hasFormat(ObjectClipFormat());
}

bool IsTextObject(const CDrawObj* object)
{
    return object->m_nKind == DrawObjKind::Text;
}

// Moves a pasted object by the offset; the geometry points mean something only to shapes, and
// text objects leave them alone.
void MovePasted(CDrawObj& object, CSize offset)
{
    if (!IsTextObject(&object)) {
        const CDoublePoint by(offset.cx, offset.cy);
        for (CDoublePoint& corner : object.m_ptCorner) corner += by;
        object.m_ptCenter += by;
        object.m_ptRoundHandle += by;
        object.m_ptRotateHandle += by;
    }
    CRect position;
    object.GetPosition(position);
    position.OffsetRect(offset);
    object.SetPositionRect(position.left, position.top, position.right, position.bottom);
}

} // namespace

void CCorvaneDoc::OnEditCopy()
{
    CCorvaneView* view = GetFormView();
    if (!view || view->m_selection.empty()) return;
    std::vector<CDrawObj*> copied;
    // Book objects are left out of the block even when they are selected along with others.
    std::copy_if(view->m_selection.begin(), view->m_selection.end(), std::back_inserter(copied),
                 [](const CDrawObj* object) { return object->m_nKind != DrawObjKind::Book; });
    auto data = std::make_unique<QMimeData>();
    data->setData(ObjectClipFormat(), WriteObjectClipBlock(copied));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
    // A paste before the next press in the form lays the copies over the originals.
    view->SetLastPoint(CPoint(0, 0));
}

void CCorvaneDoc::OnEditCut()
{
    // The copy reads the selection, so it has to come before the deletion.
    OnEditCopy();
    DeleteSelectedObjects();
}

void CCorvaneDoc::OnUpdateEditCopy(CCmdUI* ui)
{
    const CCorvaneView* view = GetFormView();
    // A selection holding just one Book object would leave nothing to copy, since OnEditCopy drops
    // that kind.
    const bool onlyTableObject = view && view->m_selection.size() == 1 && view->m_selection.front()->m_nKind == DrawObjKind::Book;
    ui->Enable(view && !view->m_selection.empty() && !HasTempTextsObject() && !onlyTableObject);
}

void CCorvaneDoc::OnEditPaste()
{
    CCorvaneView* view = GetFormView();
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (!view || !offered || !offered->hasFormat(ObjectClipFormat())) return;
    std::vector<std::unique_ptr<CDrawObj>> pasted;
    try {
        // A block that cannot be read ends the paste here, before the selection or the object list
        // has changed.
        pasted = ReadObjectClipBlock(offered->data(ObjectClipFormat()), *this);
    } catch (const CArchiveException&) {
        AfxMessageBox(AFX_IDP_ARCH_GENERIC, MB_ICONEXCLAMATION);
        return;
    }
    view->Invalidate();
    view->m_selection.clear();

    // Clamped at zero because the result is unsigned: with three objects over the limit, -3 would
    // otherwise become a huge room. Objects beyond the room are cut from the end of the block, and
    // with no room the paste ends with an empty selection.
    const std::size_t room = std::max(0, kMostUserObjects - CountUserObjects());
    if (pasted.size() > room) {
        AfxMessageBox(IDS_TOO_MANY_OBJECTS);
        pasted.erase(pasted.begin() + static_cast<std::ptrdiff_t>(room), pasted.end());
    }
    if (pasted.empty()) return;

    // Grows to enclose the pasted objects, so that they move as a group and keep their distances.
    // With its top left at (120, 80) and a last point of (200, 100), each object moves by (80,
    // 20). A last point of (0, 0) means no move.
    CRect bounds;
    for (std::unique_ptr<CDrawObj>& object : pasted) {
        // Numbered before it joins the list, so that its stored number does not count as taken.
        if (IsTextObject(object.get())) object->m_nNumber = NextFreeObjectNumber();
        CDrawObj* added = AppendObject(std::move(object));
        view->m_selection.push_back(added);
        bounds.UnionRect(bounds, added->GetNormalizedPosition());
    }
    if (AddUndoStep(DocUndoAction::ObjectsPasted)) PushUndoGroup({this});
    if (const CPoint target = view->GetLastPoint(); target != CPoint(0, 0))
        for (CDrawObj* object : view->m_selection) MovePasted(*object, target - bounds.TopLeft());
    RecalcFormulas(false);
    SetModifiedFlag(true);
    view->Invalidate();
}

void CCorvaneDoc::OnUpdateEditPaste(CCmdUI* ui)
{
    ui->Enable(ClipboardOffersObjects() && HasImage());
}

void CCorvaneDoc::OnEditCopyTextOnly()
{
    CCorvaneView* view = GetFormView();
    if (!view) return;
    // Ending the edit comes before the selection is looked at. Only the first selected object is
    // the source, and it must be a text object.
    if (view->IsEditingText()) view->EndTextEdit();
    if (view->m_selection.empty() || !IsTextObject(view->m_selection.front())) return;
    const CDrawObj* source = view->m_selection.front();
    m_textOnlyClip = TextOnlyClip{source->m_strText, source->m_strExpression};
}

void CCorvaneDoc::OnUpdateEditCopyTextOnly(CCmdUI* ui)
{
    const CCorvaneView* view = GetFormView();
    ui->Enable(view && view->m_selection.size() == 1 && IsTextObject(view->m_selection.front()) &&
               !view->m_selection.front()->m_strText.isEmpty());
}

void CCorvaneDoc::OnEditPasteTextOnly()
{
    CCorvaneView* view = GetFormView();
    if (!view) return;
    if (view->IsEditingText()) view->EndTextEdit();
    if (view->m_selection.empty() || !m_textOnlyClip) return;
    // Each selected text object gets the same text and expression; other kinds in the selection
    // are passed over.
    for (CDrawObj* object : view->m_selection) {
        if (!IsTextObject(object)) continue;
        // The expression first, so that the text is laid out knowing it.
        object->m_strExpression = m_textOnlyClip->expression;
        object->ParseCalcReferences(object->m_strExpression);
        object->SetText(m_textOnlyClip->text, true);
    }
    view->Invalidate();
    SetModifiedFlag(true);
}

void CCorvaneDoc::OnUpdateEditPasteTextOnly(CCmdUI* ui)
{
    const CCorvaneView* view = GetFormView();
    // One text object in the selection is enough, as the paste skips the rest.
    ui->Enable(view && m_textOnlyClip && std::any_of(view->m_selection.begin(), view->m_selection.end(), IsTextObject));
}
