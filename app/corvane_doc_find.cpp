/*
 * Finds and replaces text across the document's text objects with a queue: FindNext moves objects
 * from m_find.candidates to m_find.visited, and RestartFind turns the visited ones into a new
 * pass. The lists hold plain pointers into the document's objects, so PrepareFind rebuilds them
 * before each dialog opens. Replacements record undo steps per object and are then pushed as one
 * group.
 */
#include "app/corvane_doc.h"

#include "objects/draw_obj.h"
#include "objects/object_undo_steps.h"
#include "platform/cmd_ui.h"
#include "platform/standard_ids.h"
#include "table/table.h"
#include "view/corvane_view.h"
#include "view/find_text_dialogs.h"

#include <algorithm>
#include <unordered_set>

namespace {

bool IsTextObject(const CDrawObj* object)
{
    return object->m_nKind == DrawObjKind::Text;
}

} // namespace

bool CCorvaneDoc::HasTextObject(const std::vector<CDrawObj*>& objects)
{
    return std::any_of(objects.begin(), objects.end(), IsTextObject);
}

void CCorvaneDoc::BuildFindList()
{
    // Drops the current object and both lists of the last search, so no pointer from it is carried
    // over.
    m_find = {};
    std::vector<CDrawObj*> source = SelectedObjects();
    // One selected object does not narrow the search.
    if (source.size() < 2) {
        source.clear();
        for (const auto& object : m_state.objects) source.push_back(object.get());
    }
    for (CDrawObj* object : source) {
        if (!IsTextObject(object)) continue;
        object->Invalidate();
        m_find.candidates.push_back(object);
    }
}

void CCorvaneDoc::PrepareFind()
{
    BuildFindList();
    if (CTable* table = GetTable()) table->InitFindRange();
}

// Each call goes on behind the last object looked at. With candidates A, B, C and a hit in B,
// visited becomes A, B and the next call starts at C. On false the queue is empty and current is
// the last object tried.
bool CCorvaneDoc::FindNext(const QString& search, const FindOptions& options)
{
    if (m_find.current) m_find.current->Invalidate();
    while (!m_find.candidates.empty()) {
        CDrawObj* object = m_find.candidates.front();
        m_find.candidates.pop_front();
        m_find.visited.push_back(object);
        m_find.current = object;
        if (object->FindText(search, options) >= 0) return true;
    }
    return false;
}

bool CCorvaneDoc::RestartFind()
{
    // A pass still under way is left alone; true means only that a new one was set up, not that it
    // will hit.
    if (!m_find.candidates.empty()) return false;
    m_find.candidates.assign(m_find.visited.begin(), m_find.visited.end());
    m_find.visited.clear();
    return true;
}

// Adds the undo step before the text changes. The caller must still push the object in an undo
// group.
void CCorvaneDoc::ReplaceInObject(CDrawObj& object, const QString& search, const QString& replacement,
                                  const FindOptions& options)
{
    object.AddUndoStep(ObjectUndoAction::TextReplace);
    object.ReplaceText(search, replacement, options);
    object.Invalidate();
}

void CCorvaneDoc::ReplaceCurrent(const QString& search, const QString& replacement, const FindOptions& options)
{
    if (!m_find.current) return;
    ReplaceInObject(*m_find.current, search, replacement, options);
    PushUndoGroup({m_find.current});
    SetModifiedFlag(true);
}

// Replaces in the current object, then in the rest of the pass, then in all visited ones again.
// With A, B, C and B current, the first loop reaches C and the second one A; B and C may hit again
// but are skipped through the set.
void CCorvaneDoc::ReplaceAll(const QString& search, const QString& replacement, const FindOptions& options)
{
    CUndoGroup group;
    // Each object is replaced in once: a replacement that holds the search text is no new hit.
    std::unordered_set<CDrawObj*> replaced;
    const auto replace = [&](CDrawObj* object) {
        if (!replaced.insert(object).second) return;
        ReplaceInObject(*object, search, replacement, options);
        group.push_back(object);
    };
    if (m_find.current) replace(m_find.current);
    while (FindNext(search, options)) replace(m_find.current);
    m_find.candidates.insert(m_find.candidates.end(), m_find.visited.begin(), m_find.visited.end());
    m_find.visited.clear();
    while (FindNext(search, options)) replace(m_find.current);
    // One group for all objects lets a single undo take back the whole command.
    if (!group.empty()) PushUndoGroup(std::move(group));
    SetModifiedFlag(true);
}

void CCorvaneDoc::OnEditFindReplace(unsigned id)
{
    // Ends text editing before the object list is built and the dialog opens.
    EndTextEditing();
    if (IsEmpty()) return;
    PrepareFind();
    if (id == ID_EDIT_FIND) {
        CFindTextDialog dialog(*this, m_pFormView);
        dialog.DoModal();
    } else {
        CReplaceTextDialog dialog(*this, m_pFormView);
        dialog.DoModal();
    }
}

void CCorvaneDoc::OnUpdateEditFindReplace(CCmdUI* ui)
{
    if (HasTempTextsObject()) {
        ui->Enable(false);
        return;
    }
    // A table is enough to enable the commands, because PrepareFind gives it a find range of its
    // own.
    if (GetTable()) {
        ui->Enable(true);
        return;
    }
    // Unlike in BuildFindList, a single selected object is judged alone here.
    std::vector<CDrawObj*> source = SelectedObjects();
    if (source.empty())
        for (const auto& object : m_state.objects) source.push_back(object.get());
    ui->Enable(HasTextObject(source));
}
