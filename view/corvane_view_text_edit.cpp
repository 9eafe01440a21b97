// Direct editing of a text object in the form view: opening the in-place editor over the object,
// keeping it over the object, and storing the typed text when the editing ends.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/draw_obj.h"
#include "objects/object_undo_steps.h"
#include "platform/cmd_ui.h"
#include "table/table.h"
#include "view/text_edit_wnd.h"

#include <algorithm>

namespace {

// Control id of the editor window.
constexpr char kEditorName[] = "107";

bool IsPlainText(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Text;
}

bool ShowsDateAutomatically(const CDrawObj& object)
{
    const auto* text = dynamic_cast<const CDrawRect*>(&object);
    return text && text->m_bAutoDate;
}

} // namespace

bool CCorvaneView::IsEditingText() const
{
    return m_pEditor != nullptr;
}

bool CCorvaneView::IsEditingObject(const CDrawObj* object) const
{
    return m_pEditor && object && object == m_pEditedObject;
}

void CCorvaneView::StartTextEdit(CDrawObj* object)
{
    if (m_pEditor || !object || !IsPlainText(*object)) return;
    m_rectEditor = object->GetNormalizedPosition();
    DocToClientRect(m_rectEditor);
    m_rectEditor.NormalizeRect();
    m_pEditedObject = object;
    m_pEditor = new CTextEditWnd(this);
    m_pEditor->setObjectName(QString::fromLatin1(kEditorName));
    m_pEditor->setGeometry(m_rectEditor.ToQRect());
    m_pEditor->LoadFromObject(*object, true);
    m_pEditor->show();
    m_pEditor->setFocus();
    m_pEditor->UpdateCaret(false);
    object->Invalidate();
}

void CCorvaneView::EndTextEdit()
{
    if (!m_pEditor) return;
    // The composition belongs to the text: it is committed before the text is read.
    m_pEditor->CommitComposition();
    const QString text = m_pEditor->GetText();
    CTextEditWnd* editor = m_pEditor;
    m_pEditor = nullptr;
    // The keys typed next belong to the form again.
    if (editor->hasFocus()) setFocus();
    // The editor may be ending from inside one of its own event handlers.
    editor->hide();
    editor->deleteLater();
    m_rectEditor = CRect();

    CDrawObj* object = std::exchange(m_pEditedObject, nullptr);
    const auto& objects = GetDocument()->GetObjects();
    const bool inDocument = std::any_of(objects.begin(), objects.end(), [object](const auto& item) { return item.get() == object; });
    if (inDocument) {
        object->Invalidate();
        if (text != object->FormatNumberText()) StoreEditedText(*object, text);
    }
    Invalidate();
}

void CCorvaneView::StoreEditedText(CDrawObj& object, const QString& text)
{
    CCorvaneDoc* doc = GetDocument();
    if (object.AddUndoStep(ObjectUndoAction::TextEdit)) doc->PushUndoGroup({&object});
    object.m_strExpression.clear();
    object.SetText(text, true);
    // The format is for the form and the paper: a linked cell keeps the value as it was typed.
    object.SetText(object.FormatNumberText(), false);
    doc->AddRecentTexts(text);
    AfterTextChanged(object);
    doc->SetModifiedFlag();
}

void CCorvaneView::AfterTextChanged(const CDrawObj& object)
{
    CCorvaneDoc* doc = GetDocument();
    if (object.m_nLinkColumn <= 0) {
        doc->RecalcFormulas(false);
    } else if (const CTable* table = doc->GetTable()) {
        doc->RefreshLinkedTexts(false, false, table->GetCurrentRow(), object.m_nLinkColumn - 1, -1, -1, false);
    } else {
        doc->RefreshLinkedTexts(true, false, -1, -1, -1, -1, false);
    }
}

void CCorvaneView::RepositionTextEditor(CDrawObj* object)
{
    if (!m_pEditor || !object || object != m_pEditedObject) return;
    m_rectEditor = object->GetNormalizedPosition();
    DocToClientRect(m_rectEditor);
    m_rectEditor.NormalizeRect();
    m_pEditor->setGeometry(m_rectEditor.ToQRect());
    m_pEditor->LayoutText();
    m_pEditor->UpdateCaret(false);
    m_pEditor->update();
}

void CCorvaneView::ReloadTextEditor()
{
    if (!m_pEditor || !m_pEditedObject) return;
    m_pEditor->LoadFromObject(*m_pEditedObject, false);
    m_pEditor->setFocus();
    m_pEditor->UpdateCaret(false);
    m_pEditor->update();
}

void CCorvaneView::OnDirectTextEdit()
{
    if (m_selection.size() != 1) return;
    CDrawObj* object = m_selection.front();
    if (IsPlainText(*object) && !ShowsDateAutomatically(*object)) StartTextEdit(object);
}

void CCorvaneView::OnUpdateDirectTextEdit(CCmdUI* ui)
{
    ui->Enable(m_selection.size() == 1 && IsPlainText(*m_selection.front()));
}
