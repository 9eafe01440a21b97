#pragma once

// The table data of a document: rows and columns of cell texts and the row that is the current
// record, whose cells the linked text objects show.

#include "objects/undo_handler.h"

#include <QString>

#include <vector>

class CTable : public CUndoHandler {
public:
    CTable() = default;

    // An empty table of that size.
    void NewTable(int rows, int columns);
    int GetRowCount() const { return static_cast<int>(m_cells.size()); }
    int GetColCount() const { return m_nColumns; }

    int GetCurrentRow() const { return m_nCurrentRow; }
    void SetCurrentRow(int row) { m_nCurrentRow = row; }

    // A cell outside the table reads empty and takes no text.
    QString GetCellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    QString GetCurrentRecordCell(int column) const { return GetCellText(m_nCurrentRow, column); }
    void SetCurrentRecordCell(int column, const QString& text) { SetCellText(m_nCurrentRow, column, text); }

private:
    bool HasCell(int row, int column) const;

    std::vector<std::vector<QString>> m_cells;
    int m_nColumns = 0;
    int m_nCurrentRow = 0;
};
