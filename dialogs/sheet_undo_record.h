#pragma once

// The objects' records and the current table record's cells as a sheet found them, so that what
// the sheet wrote can be recorded as one undo step, or put back when the sheet is cancelled.

#include "dialogs/attribute_page.h"

#include <QByteArray>
#include <QStringList>

class CCorvaneDoc;

class SheetUndoRecord {
public:
    SheetUndoRecord(CCorvaneDoc& document, const DrawObjList& list);

    // True when a sheet has written into an object already (Apply, or a page that writes at once).
    bool HasChanges() const;
    // Records the objects whose record differs from the one found, and the cells that linked
    // texts wrote, as one undo group; nothing when nothing changed.
    void Commit();
    // Puts the objects and the current record's cells back; formulas that named an object by a
    // number the sheet changed name it by its old number again.
    void Restore();

private:
    CCorvaneDoc& m_document;
    DrawObjList m_list;
    std::vector<QByteArray> m_records;
    int m_nRow = -1;
    QStringList m_cells;
};
