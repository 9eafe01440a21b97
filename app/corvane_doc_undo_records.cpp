#include "app/corvane_doc.h"

#include "app/document_undo_records.h"
#include "objects/draw_obj.h"
#include "platform/archive.h"
#include "res/string_table.h"
#include "table/table.h"
#include "view/corvane_view.h"

#include <algorithm>

namespace {

struct RecordTexts {
    int kind;
    unsigned undoText;
    unsigned redoText;
};

constexpr RecordTexts kRecordTexts[] = {
    {DocUndoAction::ObjectsCreated, 61678, 61680},
    {DocUndoAction::ObjectsDeleted, 61679, 61681},
    {DocUndoAction::ObjectsPasted, 61688, 61689},
    {DocUndoAction::AttributesChanged, 62050, 62051},
    {DocUndoAction::ObjectsOutsideImageDeleted, 62054, 62055},
};

// The object leaves the view's selection and the document, which hands it over.
std::unique_ptr<CDrawObj> TakeOffForm(CCorvaneDoc& doc, CDrawObj* object)
{
    if (CCorvaneView* view = doc.GetFormView()) view->RemoveFromSelection(object);
    return doc.RemoveObject(object);
}

// Every object of the record leaves the form, which the record then holds.
void TakeAllOffForm(CCorvaneDoc& doc, ObjectListUndoPayload& record)
{
    record.HoldEach(doc.GetObjects(), [&doc](CDrawObj* object) { return TakeOffForm(doc, object); });
}

// The record's objects go back, handed back in the record's order: on top of the drawing order,
// or with `atTheirPlaces` where they were taken from, so that what covered what is so again.
std::vector<CDrawObj*> PutBackOnForm(CCorvaneDoc& doc, ObjectListUndoPayload& record, bool atTheirPlaces)
{
    std::vector<ObjectListUndoPayload::Held> held = record.ReleaseHeld();
    std::vector<CDrawObj*> restored;
    std::vector<std::pair<std::size_t, CDrawObj*>> byPlace;
    for (ObjectListUndoPayload::Held& object : held) {
        restored.push_back(doc.AppendObject(std::move(object.object)));
        byPlace.emplace_back(object.place, restored.back());
    }
    if (!atTheirPlaces) return restored;
    // From the front, each object's place is behind only objects that were before it already.
    std::stable_sort(byPlace.begin(), byPlace.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, object] : byPlace) doc.MoveObjectInList(object, std::min(place, doc.GetObjects().size() - 1));
    return restored;
}

// Every object's present record is taken before any is loaded: a loaded number rewrites the
// expressions of other listed objects, whose saved state must not carry that rewrite.
void SwapAttributes(CCorvaneDoc& doc, AttributeSnapshot& snapshot)
{
    std::vector<QByteArray> present;
    present.reserve(snapshot.saved.size());
    for (const AttributeSnapshot::Saved& saved : snapshot.saved) present.push_back(StoreRecord(doc, *saved.object));
    for (std::size_t i = 0; i < snapshot.saved.size(); ++i) {
        AttributeSnapshot::Saved& saved = snapshot.saved[i];
        const int numberBefore = saved.object->m_nNumber;
        LoadRecord(doc, *saved.object, saved.record);
        if (saved.object->m_nKind == DrawObjKind::Text) doc.RenumberReferences(numberBefore, saved.object->m_nNumber);
        saved.record = std::move(present[i]);
    }
    CTable* table = doc.GetTable();
    for (AttributeSnapshot::SavedCell& cell : snapshot.cells) {
        if (!table || cell.row < 0 || cell.row >= table->GetRowCount() || cell.column < 0 || cell.column >= table->GetColCount())
            continue;
        QString present = table->GetCellText(cell.row, cell.column);
        table->SetCellText(cell.row, cell.column, cell.text);
        cell.text = std::move(present);
    }
}

template <class Payload>
bool Holds(const std::unique_ptr<CUndoPayload>& data)
{
    return dynamic_cast<const Payload*>(data.get()) != nullptr;
}

// Removes every entry of the participant from the groups, and with each the participant's newest
// step on that side; groups left empty go.
void RemoveParticipant(std::deque<CUndoGroup>& groups, CUndoHandler* participant, void (CUndoHandler::*popNewest)())
{
    for (CUndoGroup& group : groups)
        for (auto removed = std::erase(group, participant); removed > 0; --removed) (participant->*popNewest)();
    std::erase_if(groups, [](const CUndoGroup& group) { return group.empty(); });
}

} // namespace

QByteArray StoreRecord(CCorvaneDoc& doc, CDrawObj& object)
{
    CArchive ar = CArchive::ForStoring();
    ar.m_pDocument = &doc;
    object.Serialize(ar);
    return ar.Buffer();
}

void LoadRecord(CCorvaneDoc& doc, CDrawObj& object, const QByteArray& record)
{
    CArchive ar = CArchive::ForLoading(record);
    ar.m_pDocument = &doc;
    object.Serialize(ar);
}

bool CCorvaneDoc::AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data)
{
    CUndoHandler::AddUndoStep(actionKind);
    const auto texts = std::find_if(std::begin(kRecordTexts), std::end(kRecordTexts),
                                    [actionKind](const RecordTexts& entry) { return entry.kind == actionKind; });
    if (texts == std::end(kRecordTexts)) return false;

    std::unique_ptr<CUndoPayload> payload;
    switch (actionKind) {
    case DocUndoAction::ObjectsCreated:
        if (Holds<ObjectListUndoPayload>(data)) payload = std::move(data);
        break;
    case DocUndoAction::ObjectsOutsideImageDeleted:
        if (auto* deleted = dynamic_cast<ObjectListUndoPayload*>(data.get())) {
            TakeAllOffForm(*this, *deleted);
            payload = std::move(data);
        }
        break;
    case DocUndoAction::ObjectsDeleted:
    case DocUndoAction::ObjectsPasted:
        if (const std::vector<CDrawObj*> selection = SelectedObjects(); !selection.empty()) {
            auto objects = std::make_unique<ObjectListUndoPayload>(selection);
            if (actionKind == DocUndoAction::ObjectsDeleted)
                TakeAllOffForm(*this, *objects);
            payload = std::move(objects);
        }
        break;
    case DocUndoAction::AttributesChanged:
        if (!SelectedObjects().empty() && Holds<AttributeSnapshot>(data)) payload = std::move(data);
        break;
    }
    if (!payload) return false;
    PushUndoStep(std::make_unique<CUndoStep>(actionKind, std::move(payload), res::LoadString(texts->undoText),
                                             res::LoadString(texts->redoText)));
    return true;
}

void CCorvaneDoc::Undo()
{
    ReplayRecord(true);
}

void CCorvaneDoc::Redo()
{
    ReplayRecord(false);
}

void CCorvaneDoc::ReplayRecord(bool undo)
{
    std::unique_ptr<CUndoStep> record = undo ? TakeNewestUndoStep() : TakeNewestRedoStep();
    if (!record) return;
    const int kind = record->GetType();
    bool cellsSwapped = false;
    if (auto* snapshot = record->GetDataAs<AttributeSnapshot>()) {
        SwapAttributes(*this, *snapshot);
        cellsSwapped = !snapshot->cells.empty();
    } else if (auto* objects = record->GetDataAs<ObjectListUndoPayload>()) {
        const bool madeObjects = kind == DocUndoAction::ObjectsCreated || kind == DocUndoAction::ObjectsPasted;
        if (madeObjects == undo) {
            // Undoing a creation or paste, redoing a deletion.
            TakeAllOffForm(*this, *objects);
        } else if (kind == DocUndoAction::ObjectsDeleted && undo) {
            // Deleted objects come back as the selection, over the objects that stayed.
            CCorvaneView* view = GetFormView();
            if (view) view->m_selection.clear();
            for (CDrawObj* restored : PutBackOnForm(*this, *objects, false))
                if (view) view->Select(restored, true);
        } else {
            PutBackOnForm(*this, *objects, true);
        }
    }
    // Every text linked to a cell the step wrote follows it, not only the texts it recorded.
    if (cellsSwapped) RefreshLinkedTexts(true, false, -1, -1, -1, -1, false);
    else RecalcFormulas(false);
    if (CCorvaneView* view = GetFormView()) view->Invalidate();
    if (undo) PushRedoStep(std::move(record));
    else PushUndoStep(std::move(record));
}

std::unique_ptr<AttributeSnapshot> CCorvaneDoc::SnapshotSelection()
{
    auto snapshot = std::make_unique<AttributeSnapshot>();
    for (CDrawObj* object : SelectedObjects()) snapshot->saved.push_back({object, StoreRecord(*this, *object)});
    return snapshot;
}

int CCorvaneDoc::RemoveObjectFromRecord(CUndoStep& record, const CDrawObj* object)
{
    if (auto* objects = record.GetDataAs<ObjectListUndoPayload>()) {
        if (!objects->Remove(object)) return -1;
        return objects->IsEmpty() ? 1 : 0;
    }
    if (auto* snapshot = record.GetDataAs<AttributeSnapshot>()) {
        if (!snapshot->Remove(object)) return -1;
        return snapshot->saved.empty() ? 1 : 0;
    }
    return -1;
}

void CCorvaneDoc::PurgeObjectFromUndo(CDrawObj* object)
{
    RemoveParticipant(m_redoGroups, object, &CUndoHandler::PopRedoStep);
    RemoveParticipant(m_undoGroups, object, &CUndoHandler::PopUndoStep);
    PurgeFromRecords(object, false);
    PurgeFromRecords(object, true);
}

void CCorvaneDoc::PurgeFromRecords(const CDrawObj* object, bool undoSide)
{
    // Every kind of record is searched: an attribute snapshot or a deletion that still named the
    // object would replay onto a destroyed one.
    for (std::size_t i = 0; i < Steps(undoSide).size();) {
        CUndoStep* record = Steps(undoSide)[i].get();
        if (RemoveObjectFromRecord(*record, object) != 1) {
            ++i;
            continue;
        }
        RemoveRecordFromGroups(record, undoSide);
        DeleteUndoStep(TakeStep(record, undoSide), undoSide);
    }
}

void CCorvaneDoc::RemoveRecordFromGroups(const CUndoStep* record, bool undoSide)
{
    // The document's entries in the groups, newest group first and each group from its head, pair
    // with the document's records from the newest.
    const StepList& records = Steps(undoSide);
    std::deque<CUndoGroup>& groups = undoSide ? m_undoGroups : m_redoGroups;
    auto paired = records.begin();
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        for (auto entry = group->begin(); entry != group->end(); ++entry) {
            if (*entry != this) continue;
            if (paired == records.end()) return;
            if ((paired++)->get() != record) continue;
            group->erase(entry);
            if (group->empty()) groups.erase(group);
            return;
        }
    }
}

void CCorvaneDoc::DeleteSelectedObjects()
{
    CCorvaneView* view = GetFormView();
    if (!view || view->m_selection.empty()) return;
    view->UpdateObjects(nullptr, 2, nullptr, false);
    if (AddUndoStep(DocUndoAction::ObjectsDeleted)) PushUndoGroup({this});
    RecalcFormulas(false);
}
