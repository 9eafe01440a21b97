#include "app/corvane_doc.h"

#include "app/document_undo_records.h"
#include "res/string_table.h"

namespace {

constexpr std::size_t kMostUndoGroups = 30;
constexpr unsigned IDS_UNDO_CREATE = 61678;
constexpr unsigned IDS_REDO_CREATE = 61680;

} // namespace

void CCorvaneDoc::PushUndoGroup(CUndoGroup group)
{
    m_undoGroups.push_front(std::move(group));
    while (m_undoGroups.size() > kMostUndoGroups) {
        for (CUndoHandler* participant : m_undoGroups.back())
            participant->DropOldestUndoStep();
        m_undoGroups.pop_back();
    }
}

bool CCorvaneDoc::AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data)
{
    CUndoHandler::AddUndoStep(actionKind);
    if (actionKind != DocUndoAction::ObjectsCreated || !dynamic_cast<ObjectListUndoPayload*>(data.get())) return false;
    PushUndoStep(std::make_unique<CUndoStep>(actionKind, std::move(data), res::LoadString(IDS_UNDO_CREATE), res::LoadString(IDS_REDO_CREATE)));
    return true;
}
