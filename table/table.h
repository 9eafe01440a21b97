#pragma once

// The table data of a document: rows and columns of cell texts, a print mark on every row, the
// optional field-name row and the row that is the current record, whose cells the linked text
// objects show.

#include "objects/undo_handler.h"
#include "platform/win_types.h"

#include <QString>

#include <vector>

class CArchive;

// The page settings of the table data's own printing, kept in its record.
struct TablePrintLayout {
    bool sheetBorder = false;
    bool reservedFlag = false;
    bool grid = false;
    bool colouredHeaders = false;
    bool usedRangeOnly = false;
    int orientation = 0;
    int pageOrder = 0;
    WORD paperSize = 0;
    // Millimetres.
    double bottomMargin = 0.0;
    double leftMargin = 0.0;
    double rightMargin = 0.0;
    double topMargin = 0.0;
    std::vector<int> columnBreaks;
    std::vector<int> rowBreaks;

    bool operator==(const TablePrintLayout&) const = default;
};

class CTable : public CUndoHandler {
public:
    // The largest table: rows, and table columns without the mark column.
    static constexpr int kMostRows = 65535;
    static constexpr int kMostColumns = 259;

    CTable() = default;

    // An empty table of that size, every row marked for printing.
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

    // The print mark of a row; a row outside the table reads unmarked and takes no mark. In
    // field-name mode the first row's mark is kept for when the mode ends.
    bool GetRowFlag(int row) const;
    void SetRowFlag(int row, bool marked);

    // The first row holds the field names.
    bool IsHeaderRowMode() const { return m_bHeaderRow; }
    void SetHeaderRowMode() { m_bHeaderRow = true; }
    void ClearHeaderRowMode() { m_bHeaderRow = false; }

    TablePrintLayout& GetPrintLayout() { return m_printLayout; }

    // The table record: field-name mode, current row, row and column counts, each row's mark
    // and cell texts, the print layout and two reserved strings. A record that does not hold
    // together throws CArchiveException and leaves the table as it was.
    void Serialize(CArchive& ar);

private:
    bool HasCell(int row, int column) const;
    bool HasRow(int row) const { return row >= 0 && row < GetRowCount(); }
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    std::vector<std::vector<QString>> m_cells;
    std::vector<bool> m_rowMarks;
    int m_nColumns = 0;
    int m_nCurrentRow = 0;
    bool m_bHeaderRow = false;
    TablePrintLayout m_printLayout;
};
