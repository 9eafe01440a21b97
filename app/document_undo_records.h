#pragma once

// The records the document keeps as an undo participant of its own.

#include "objects/undo_step.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

class CCorvaneDoc;
class CDrawObj;

// Action kinds (and step types) of the document's records.
namespace DocUndoAction {
constexpr int ObjectsCreated = 4;
constexpr int ObjectsDeleted = 5;
constexpr int ObjectsPasted = 9;
constexpr int AttributesChanged = 20;
constexpr int ObjectsOutsideImageDeleted = 21;
} // namespace DocUndoAction

// The objects an action created, pasted or deleted, in order. While an object is in the
// document's object list the document owns it; while it is out of it (a deleted object until its
// deletion is undone, a created or pasted one once its creation is undone) the record holds it
// and destroys it with itself.
class ObjectListUndoPayload : public CUndoPayload {
public:
    explicit ObjectListUndoPayload(const std::vector<CDrawObj*>& objects);
    ~ObjectListUndoPayload() override;

    std::vector<CDrawObj*> Objects() const;
    bool IsEmpty() const { return m_entries.empty(); }
    struct Held {
        std::unique_ptr<CDrawObj> object;
        // Its index in the document's objects before any listed object was taken out.
        std::size_t place;
    };
    // Holds each listed object that `take` hands over as it takes it out of `objects`, the
    // document's list, and remembers the place it had there.
    void HoldEach(const std::vector<std::unique_ptr<CDrawObj>>& objects,
                  const std::function<std::unique_ptr<CDrawObj>(CDrawObj*)>& take);
    // Hands back the objects held, in list order; the list still names them.
    std::vector<Held> ReleaseHeld();
    // Takes the object off the list, destroying it when the record holds it; false when the list
    // does not name it.
    bool Remove(const CDrawObj* object);

private:
    struct Entry {
        CDrawObj* object;
        std::unique_ptr<CDrawObj> held;
        std::size_t place = 0;
    };
    std::vector<Entry> m_entries;
};

// The object's record as the document stores it, and that record read back into the object.
QByteArray StoreRecord(CCorvaneDoc& doc, CDrawObj& object);
void LoadRecord(CCorvaneDoc& doc, CDrawObj& object, const QByteArray& record);

// The state of objects before an attribute dialog changed them: each object with the record its
// Serialize wrote, in the order of the selection when the snapshot was taken.
struct AttributeSnapshot : CUndoPayload {
    struct Saved {
        CDrawObj* object;
        QByteArray record;
    };
    std::vector<Saved> saved;
    // Cells of the table data that linked texts wrote, with the text each held before.
    struct SavedCell {
        int row;
        int column;
        QString text;
    };
    std::vector<SavedCell> cells;

    // Takes the object's saved record out; false when the snapshot does not hold one.
    bool Remove(const CDrawObj* object);
};
