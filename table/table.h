#pragma once

// The table data of a document: rows and columns of cell texts, the print mark of every row
// (the marked rows are the records of merge printing), the optional field-name row, the width of
// every column as the spreadsheet pane shows it, the page settings of its own printing, and the
// row that is the current record, whose cells the linked text objects show.
//
// The cells live in a sheet model that the spreadsheet pane shows: table row r is sheet row r + 1,
// table column c is sheet column c + 2, and sheet column 1 holds the print marks ("1" marked).
// Each table has a model of its own, so a table being loaded never touches the one on show.

#include "objects/undo_handler.h"
#include "platform/win_types.h"

#include "platform/sheet_model.h"

#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

class CArchive;
class CCorvaneDoc;
struct FindOptions;

// The page settings of the table data's own printing, kept in its record.
struct TablePrintLayout {
    bool sheetBorder = true;
    bool reservedFlag = false;
    bool grid = true;
    bool colouredHeaders = true;
    bool usedRangeOnly = true;
    int orientation = 1;
    int pageOrder = 1;
    WORD paperSize = 9;
    // Millimetres.
    double bottomMargin = 25.4;
    double leftMargin = 25.4;
    double rightMargin = 25.4;
    double topMargin = 25.4;
    std::vector<int> columnBreaks;
    std::vector<int> rowBreaks;

    bool operator==(const TablePrintLayout&) const = default;
};

// The face of the table's cells and headers.
const QString& TableFontName();

class CTable : public CUndoHandler {
public:
    // Cell types of the mark column: a row's mark, and the field-name row's empty mark.
    static constexpr int kMarkCellType = 10;
    static constexpr int kFieldNameMarkCellType = 5;
    // The largest table: rows, and table columns without the mark column.
    static constexpr int maxRows = 65535;
    static constexpr int maxColumns = 259;

    // The longest text a cell takes while it is typed, and the longest a file gives it.
    static constexpr int maxCellText = 2000;

    CTable();
    ~CTable() override;

    // The document whose table view shows this table's progress; none for a table on its own.
    void SetDocument(CCorvaneDoc* document) { m_pDocument = document; }
    // The cells, marks and look that the spreadsheet pane shows.
    const std::shared_ptr<CSheetModel>& GetSheet() const { return m_sheet; }

    // An empty table of that size with every row marked; the field-name mode stays. Refused
    // (false, nothing changed) beyond the largest table.
    bool NewTable(int rows, int columns);
    int GetRowCount() const { return m_sheet->GetMaxRows(); }
    int GetColCount() const { return std::max(0, m_sheet->GetMaxCols() - 1); }
    void SetRowCount(int rows) { m_sheet->SetMaxRows(rows); }
    void SetColCount(int columns) { m_sheet->SetMaxCols(columns + 1); }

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
    const TablePrintLayout& GetPrintLayout() const { return m_printLayout; }
    std::vector<int>& GetColBreaks() { return m_printLayout.columnBreaks; }
    std::vector<int>& GetRowBreaks() { return m_printLayout.rowBreaks; }
    // After deletions: breaks beyond the row or column count go.
    void DropBreaksBeyondSize();

    // The table record: field-name mode, current row, row and column counts, each row's mark
    // and cell texts, the print layout and two reserved strings. A record that does not hold
    // together throws CArchiveException and leaves the table as it was.
    void Serialize(CArchive& ar);

    // Table-data files, chosen by the path's extension ("mtd", "csv", "xls", any letter case).
    // A failed read leaves the table as it was. The sheet index is for workbooks; -1 asks.
    bool LoadTableFile(const QString& path, int sheetIndex = -1);
    bool SaveTableFile(const QString& path);
    bool WriteMtdFile(const QString& path);
    bool ReadMtdFile(const QString& path);
    bool WriteCsvFile(const QString& path);
    bool ReadCsvFile(const QString& path);
    // Workbooks: one sheet "Sheet1" of texts out; the chosen sheet's values in.
    bool ExportXls(const QString& path);
    bool ImportXls(const QString& path, int sheetIndex);
    // The last load ended because the user chose not to go on: no error to report.
    bool WasLoadCancelled() const { return m_bLoadCancelled; }

    // Row and column edits, recorded for undo first. Adding or inserting beyond the largest table
    // is refused (false, nothing recorded or changed). Deleting takes the rows or columns of the
    // blocks selected in the pane, each once, or the range given when none is selected.
    bool AddRow();
    bool AddColumn();
    bool InsertRow(int row);
    bool InsertColumn(int column);
    void DeleteRows(int firstRow, int lastRow);
    void DeleteColumns(int firstColumn, int lastColumn);
    // Empties the cells of the selected blocks, or the one cell (firstRow, firstColumn) when none
    // is selected; marks and headers are never touched. -1 sides cover the whole table.
    void ClearCells(int firstRow, int firstColumn, int lastRow, int lastColumn);

    // Cell blocks on the clipboard under the program's own format; other formats stay on it.
    void CopyCellBlock(int firstRow, int firstColumn, int lastRow, int lastColumn);
    void CutCellBlock(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // The block's first cell goes to (row, column). A block that does not fit is refused with a
    // message and changes nothing. The block's size comes back; 0 × 0 when nothing was pasted.
    void PasteCellBlock(int row, int column, int& rows, int& columns);
    static bool IsCellBlockOnClipboard();

    // Find and replace over a range of cells: the block selected in the pane, or the whole table.
    // The search runs down each column of the range, then on to the next column.
    bool InitFindRange();
    // The pane's first selected block in table coordinates; false for a single cell, a whole-row
    // or whole-column selection and a block in the mark column or the header row.
    bool GetSelectedBlock(int& firstRow, int& firstColumn, int& lastRow, int& lastColumn) const;
    bool FindNext(const QString& text, const FindOptions& options);
    bool IsFindFinished() const;
    bool RestartFind();
    void SelectCell(int row, int column) const;
    void ReplaceCurrent(const QString& text, const QString& replacement, const FindOptions& options);
    void ReplaceAll(const QString& text, const QString& replacement, const FindOptions& options);

    bool AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data = {}) override;
    void Undo() override;
    void Redo() override;

    // The font, edit length and marks of a new or freshly read table, over the whole sheet.
    void FormatWholeSheet();
    // Mark boxes in the mark column of the sheet's rows first..last.
    void FormatMarkCells(int firstSheetRow, int lastSheetRow);
    // Takes the cells, marks and sizes of `sheet` in one step, after a read has fully succeeded.
    void TakeSheet(CSheetModel&& sheet);

private:
    bool HasCell(int row, int column) const;
    bool HasRow(int row) const { return row >= 0 && row < GetRowCount(); }
    int FirstRecordRow() const { return m_bHeaderRowMode ? 1 : 0; }
    void ApplyHeaderRowLook();
    // The font, edit length and mark boxes of the sheet's rows first..last, as a new table's rows
    // have them. Rows that undo puts back at either end of the sheet lie outside the formats
    // that once covered them.
    void FormatRecordRows(int firstSheetRow, int lastSheetRow);
    // CSV and workbooks keep no marks, settings or breaks: the user says whether to go on.
    static bool AskBeforeSavingWithoutSettings();
    void ShowProgress(int percent) const;
    // The blocks selected in the pane, in sheet coordinates; none without a pane.
    std::vector<SheetBlock> SelectedBlocks() const;
    int ZoomPercent() const;
    // The pane's grid shows the cells as they are after a change made behind its back.
    void RepaintPane() const;
    // False, with nothing recorded, for a clear that covers no cell.
    bool RecordBlockStep(int type, int firstRow, int firstColumn, int lastRow, int lastColumn);
    void ReplayCellExchange(const CUndoStep& step);
    void ReplayLineDeletion(const CUndoStep& step, bool undo);
    void ReplayReplacements(const CUndoStep& step);
    // Replaces the matched part in one cell; the text it had before, or none without a match.
    std::optional<QString> ReplaceInCell(int row, int column, const QString& text, const QString& replacement,
                                         const FindOptions& options);
    void Store(CArchive& ar) const;
    void Load(CArchive& ar);

    std::shared_ptr<CSheetModel> m_sheet;
    CCorvaneDoc* m_pDocument = nullptr;
    int m_nCurrentRow = 0;
    bool m_bLoadCancelled = false;
    bool m_bHeaderRowMode = false;
    bool m_bSavedFirstRowFlag = true;
    TablePrintLayout m_printLayout;
    // The range being searched and the cell of the last hit (-1, -1 before the first step).
    struct TableFindState {
        int firstRow = 0;
        int firstColumn = 0;
        int lastRow = -1;
        int lastColumn = -1;
        int row = -1;
        int column = -1;
    } m_find;
};
