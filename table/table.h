#pragma once

// The table data of a document: rows and columns of cell texts, the print mark of every row
// (the marked rows are the records of merge printing), the optional field-name row, the width of
// every column as the spreadsheet pane shows it, the page settings of its own printing, and the
// row that is the current record, whose cells the linked text objects show.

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
    static constexpr int maxRows = 65535;
    static constexpr int maxColumns = 259;

    CTable() = default;

    // An empty table of that size with every row marked; the field-name mode stays.
    void NewTable(int rows, int columns);
    // Reads a table-data file, the reader chosen by its extension; false leaves the table as it was.
    bool LoadTableFile(const QString& path, int sheetIndex = -1);
    int GetRowCount() const { return static_cast<int>(m_cells.size()); }
    int GetColCount() const { return m_nColumns; }

    int GetCurrentRow() const { return m_nCurrentRow; }
    void SetCurrentRow(int row) { m_nCurrentRow = row; }

    // A cell outside the table reads empty and takes no text.
    QString GetCellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    QString GetCurrentRecordCell(int column) const { return GetCellText(m_nCurrentRow, column); }
    void SetCurrentRecordCell(int column, const QString& text) { SetCellText(m_nCurrentRow, column, text); }

    // Print marks. In field-name mode row 0 reports the mark it had when the mode began and is
    // never a record. A row outside the table is not marked and takes no mark.
    bool GetRowFlag(int row) const;
    void SetRowFlag(int row, bool flag);
    // The first row holds the field names.
    bool IsHeaderRowMode() const { return m_bHeaderRowMode; }
    void SetHeaderRowMode();
    void ClearHeaderRowMode();

    // The table rows of the marked rows, in table order.
    std::vector<int> GetCheckedRows() const;
    // n = 0: the number of marked rows; n >= 1: the table row of the n-th marked row, or -1 when
    // fewer rows are marked (and for any n below 0).
    int GetCheckedRow(int n) const;
    // The cell of the n-th marked row in `column`; empty when there is no such row or column.
    QString GetRecordCell(int n, int column) const { return n >= 1 ? GetCellText(GetCheckedRow(n), column) : QString(); }

    // The column's width in the spreadsheet pane; 0 for a column outside the table.
    double GetColumnWidth(int column) const;
    void SetColumnWidth(int column, double width);

    TablePrintLayout& GetPrintLayout() { return m_printLayout; }

    // The table record: field-name mode, current row, row and column counts, each row's mark
    // and cell texts, the print layout and two reserved strings. A record that does not hold
    // together throws CArchiveException and leaves the table as it was.
    void Serialize(CArchive& ar);

private:
    bool HasCell(int row, int column) const;
    bool HasRow(int row) const { return row >= 0 && row < GetRowCount(); }
    int FirstRecordRow() const { return m_bHeaderRowMode ? 1 : 0; }
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    std::vector<std::vector<QString>> m_cells;
    std::vector<bool> m_rowFlags;
    std::vector<double> m_columnWidths;
    int m_nColumns = 0;
    int m_nCurrentRow = 0;
    bool m_bHeaderRowMode = false;
    bool m_bSavedFirstRowFlag = true;
    TablePrintLayout m_printLayout;
};
