// Commands of the form view on the selected objects other than their geometry: what a double
// click on a text does, deleting only the text, and the lock and transparency toggles.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/draw_book.h"
#include "objects/draw_rect.h"
#include "objects/object_undo_steps.h"
#include "platform/cmd_ui.h"

#include <algorithm>

namespace {

// The gate for the transparency commands: objects of other kinds are neither changed nor counted.
bool HasTransparency(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Text || object.m_nKind == DrawObjKind::TempTexts || object.m_nKind == DrawObjKind::Book;
}

// A text keeps a number instead of a flag, and only 100 counts as transparent. One at 50 is
// reported as opaque, so the toggle takes it to 100 first. The kind is tested besides the cast
// because a CDrawRect of another kind uses the flag.
bool IsTransparent(const CDrawObj& object)
{
    if (const auto* text = dynamic_cast<const CDrawRect*>(&object); text && object.m_nKind == DrawObjKind::Text)
        return text->m_nDisplayTransparency == 100;
    return object.m_bTransparent;
}

// A text is written as 100 or 0, so a value in between is lost: one at 50 that is switched on and
// off again ends at 0.
void SetTransparent(CDrawObj& object, bool transparent)
{
    if (auto* book = dynamic_cast<CDrawBook*>(&object)) book->SetTransparent(transparent);
    else if (auto* text = dynamic_cast<CDrawRect*>(&object); text && object.m_nKind == DrawObjKind::Text)
        text->m_nDisplayTransparency = transparent ? 100 : 0;
    else object.m_bTransparent = transparent;
}

// Objects without transparency do not count against the answer, so an empty range, or one of
// shapes alone, gives true. The check marks therefore also ask AnyWithTransparency. The elements
// may be the selection's raw pointers or the document's own handles.
template <class Range>
bool AllTransparent(const Range& objects)
{
    return std::all_of(std::begin(objects), std::end(objects), [](const auto& object) { return !HasTransparency(*object) || IsTransparent(*object); });
}

template <class Range>
bool AnyWithTransparency(const Range& objects)
{
    return std::any_of(std::begin(objects), std::end(objects), [](const auto& object) { return HasTransparency(*object); });
}

// True for an empty range, which is why the update handlers test for emptiness before they show a
// check mark.
template <class Range>
bool AllLocked(const Range& objects)
{
    return std::all_of(std::begin(objects), std::end(objects), [](const auto& object) { return object->m_bFixed; });
}

} // namespace

// Returns the kind shared by the whole selection, or -1 when it is empty or mixed: two texts give
// Text, a text and a book give -1.
int CCorvaneView::GetSelectionKind() const
{
    if (m_selection.empty()) return -1;
    const int kind = m_selection.front()->m_nKind;
    return std::all_of(m_selection.begin(), m_selection.end(), [kind](const CDrawObj* object) { return object->m_nKind == kind; }) ? kind : -1;
}

// Mode 0 edits the text on a double click and mode 1 opens its properties. Both commands write the
// same field, so their check marks exclude each other.
void CCorvaneView::OnDblClickEdits()
{
    EndTextEdit();
    m_nTextDblClickMode = 0;
}

void CCorvaneView::OnUpdateDblClickEdits(CCmdUI* ui)
{
    ui->SetCheck(m_nTextDblClickMode == 0);
}

void CCorvaneView::OnDblClickOpensProperties()
{
    EndTextEdit();
    m_nTextDblClickMode = 1;
}

void CCorvaneView::OnUpdateDblClickOpensProperties(CCmdUI* ui)
{
    ui->SetCheck(m_nTextDblClickMode == 1);
}

void CCorvaneView::OnDeleteTextOnly()
{
    EndTextEdit();
    CCorvaneDoc* doc = GetDocument();
    // A copy, so that a call in the loop that changes m_selection cannot invalidate the iteration.
    const std::vector<CDrawObj*> selection = m_selection;
    for (CDrawObj* object : selection) {
        if (object->m_nKind != DrawObjKind::Text || object->m_strText.isEmpty()) continue;
        // The step is taken before the expression and text are cleared, so that it can hold the
        // old state. Each text gets an undo group of its own: clearing three texts can push three
        // groups.
        if (object->AddUndoStep(ObjectUndoAction::TextEdit)) doc->PushUndoGroup({object});
        object->m_strExpression.clear();
        object->SetText(QString(), true);
        object->Invalidate();
        // FormatNumberText works on the object as it now stands, so the text and expression have
        // to be emptied first.
        object->SetText(object->FormatNumberText(), true);
        doc->AddRecentTexts(QString());
        AfterTextChanged(*object);
    }
    Invalidate();
    doc->SetModifiedFlag();
}

// Uses the same test as the loop in OnDeleteTextOnly, so the command is enabled when at least one
// selected text would be emptied.
void CCorvaneView::OnUpdateDeleteTextOnly(CCmdUI* ui)
{
    ui->Enable(std::any_of(m_selection.begin(), m_selection.end(),
                           [](const CDrawObj* object) { return object->m_nKind == DrawObjKind::Text && !object->m_strText.isEmpty(); }));
}

void CCorvaneView::OnToggleLock()
{
    EndTextEdit();
    if (m_selection.empty()) return;
    // Read before the loop, which changes the very flags it looks at. With two of three objects
    // locked it is false and all three end locked; the next call finds it true and frees them.
    const bool allLocked = AllLocked(m_selection);
    // Several objects end alike: all locked, or all free when they were all locked.
    for (CDrawObj* object : m_selection) {
        object->m_bFixed = m_selection.size() > 1 ? !allLocked : !object->m_bFixed;
        object->Invalidate();
    }
    // Only ever lowers the flag here; OnUpdateLockAll raises it once every object is found locked.
    if (!AllLocked(GetDocument()->GetObjects())) m_bAllLocked = false;
    GetDocument()->SetModifiedFlag();
}

void CCorvaneView::OnUpdateToggleLock(CCmdUI* ui)
{
    ui->Enable(!m_selection.empty());
    ui->SetCheck(!m_selection.empty() && AllLocked(m_selection));
}

// Sets every object to the flipped flag whatever its own state was, so on a form with some objects
// locked the first call locks the rest.
void CCorvaneView::OnLockAll()
{
    EndTextEdit();
    m_bAllLocked = !m_bAllLocked;
    for (const auto& object : GetDocument()->GetObjects()) object->m_bFixed = m_bAllLocked;
    GetDocument()->SetModifiedFlag();
    Invalidate();
}

void CCorvaneView::OnUpdateLockAll(CCmdUI* ui)
{
    const auto& objects = GetDocument()->GetObjects();
    // The command always turns round what the check mark shows.
    m_bAllLocked = !objects.empty() && AllLocked(objects);
    ui->Enable(!objects.empty());
    ui->SetCheck(m_bAllLocked);
}

void CCorvaneView::OnToggleTransparency()
{
    EndTextEdit();
    if (m_selection.empty()) return;
    if (AnyWithTransparency(m_selection)) {
        // One reading decides for the whole selection: a transparent book and a text at 50 give
        // false, so both become transparent, and the next call makes both opaque.
        const bool allTransparent = AllTransparent(m_selection);
        for (CDrawObj* object : m_selection)
            if (HasTransparency(*object)) SetTransparent(*object, !allTransparent);
        if (!AllTransparent(GetDocument()->GetObjects())) m_bAllTransparent = false;
        GetDocument()->SetModifiedFlag();
    }
    Invalidate();
}

void CCorvaneView::OnUpdateToggleTransparency(CCmdUI* ui)
{
    const bool any = AnyWithTransparency(m_selection);
    ui->Enable(any);
    ui->SetCheck(any && AllTransparent(m_selection));
}

void CCorvaneView::OnTransparentAll()
{
    EndTextEdit();
    m_bAllTransparent = !m_bAllTransparent;
    for (const auto& object : GetDocument()->GetObjects())
        if (HasTransparency(*object)) SetTransparent(*object, m_bAllTransparent);
    GetDocument()->SetModifiedFlag();
    Invalidate();
}

void CCorvaneView::OnUpdateTransparentAll(CCmdUI* ui)
{
    const auto& objects = GetDocument()->GetObjects();
    const bool any = AnyWithTransparency(objects);
    // Without the first test a form of shapes alone would show the check mark, since
    // AllTransparent passes over them.
    m_bAllTransparent = any && AllTransparent(objects);
    ui->Enable(any);
    ui->SetCheck(m_bAllTransparent);
}
