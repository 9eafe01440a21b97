/*
 * Compares the state of a list of objects and of one table row with what it was when the record
 * was constructed. The constructor takes the baseline, so it has to run before the sheet writes
 * anything. After that, Commit turns the differences into an undo step, or Restore writes the
 * baseline back. The object pointers are kept, not copies of the objects, so the objects must
 * outlive this record.
 */
#include "dialogs/sheet_undo_record.h"

#include "app/corvane_doc.h"
#include "app/document_undo_records.h"
#include "objects/draw_obj.h"
#include "table/table.h"
#include "view/corvane_view.h"

SheetUndoRecord::SheetUndoRecord(CCorvaneDoc& document, const DrawObjList& list) : m_document(document), m_list(list)
{
    // m_records runs parallel to m_list: the same index means the same object in all the loops
    // below.
    for (CDrawObj* object : m_list) m_records.push_back(StoreRecord(document, *object));
    if (const CTable* table = document.GetTable()) {
        m_nRow = table->GetCurrentRow();
        for (int column = 0; column < table->GetColCount(); ++column) m_cells << table->GetCellText(m_nRow, column);
    }
}

bool SheetUndoRecord::HasChanges() const
{
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (StoreRecord(m_document, *m_list[i]) != m_records[i]) return true;
    return false;
}

void SheetUndoRecord::Commit()
{
    auto snapshot = std::make_unique<AttributeSnapshot>();
    // The snapshot receives the record found at the start, not the present one, because undo has
    // to bring the earlier state back.
    for (std::size_t i = 0; i < m_list.size(); ++i)
        if (StoreRecord(m_document, *m_list[i]) != m_records[i]) snapshot->saved.push_back({m_list[i], m_records[i]});
    // Cells count only while the table is still on the row that was stored. The smaller column
    // count guards both sides: with 5 stored cells and 3 columns now, columns 0 to 2 are compared.
    if (const CTable* table = m_document.GetTable(); table && table->GetCurrentRow() == m_nRow)
        for (int column = 0; column < std::min<int>(table->GetColCount(), m_cells.size()); ++column)
            if (table->GetCellText(m_nRow, column) != m_cells[column]) snapshot->cells.push_back({m_nRow, column, m_cells[column]});
    if (snapshot->saved.empty() && snapshot->cells.empty()) return;
    if (m_document.AddUndoStep(DocUndoAction::AttributesChanged, std::move(snapshot))) m_document.PushUndoGroup({&m_document});
}

void SheetUndoRecord::Restore()
{
    bool cellPutBack = false;
    if (CTable* table = m_document.GetTable(); table && table->GetCurrentRow() == m_nRow)
        for (int column = 0; column < std::min<int>(table->GetColCount(), m_cells.size()); ++column)
            if (table->GetCellText(m_nRow, column) != m_cells[column]) {
                table->SetCellText(m_nRow, column, m_cells[column]);
                cellPutBack = true;
            }
    for (std::size_t i = 0; i < m_list.size(); ++i) {
        CDrawObj& object = *m_list[i];
        object.Invalidate();
        // Must be read before LoadRecord overwrites it. If the sheet changed number 3 to 7, this
        // holds 7, the load brings back 3, and references are renumbered from 7 to 3.
        const int numberBefore = object.m_nNumber;
        LoadRecord(m_document, object, m_records[i]);
        if (object.m_nKind == DrawObjKind::Text && object.m_nNumber != numberBefore)
            m_document.RenumberReferences(numberBefore, object.m_nNumber);
        object.LayoutText();
        object.Invalidate();
    }
    // Texts outside the sheet's list that are linked to a cell put back show it again.
    if (cellPutBack) m_document.RefreshLinkedTexts(true, false, -1, -1, -1, -1, false);
    else m_document.RecalcFormulas(false);
    if (CCorvaneView* view = m_document.GetFormView()) view->Invalidate();
}
