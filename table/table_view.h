#pragma once

// The table view, the right pane of the main window: the spreadsheet of the document's table
// data. It keeps its own record of the cells the user selected, refreshes what is linked to the
// cells when records or cells change, offers the row, column and cell menus, holds the editing
// keys back while a mouse button is down in the sheet, and moves the active cell after Enter in
// the direction the user chose.

#include "platform/sheet_print.h"
#include "platform/spread_sheet7.h"
#include "platform/view.h"
#include "table/cell_range.h"
#include "table/formula_sheet.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class CCmdUI;
class CCorvaneDoc;
class CMainFrame;
class CTable;
class CTableProgressDlg;
class CTableZoomToolBar;
class QPrinter;

class CTableView : public QWidget, public CView, private SpreadSheetListener {
    Q_OBJECT
    DECLARE_COMMAND_MAP()

public:
    // Control coordinates: column 1 the marks, row 0 and column 0 the headers.
    struct Block {
        int col = 0;
        int col2 = 0;
        int row = 0;
        int row2 = 0;
        bool operator==(const Block&) const = default;
    };

    CTableView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent);
    ~CTableView() override;

    CCorvaneDoc* GetDocument() const;

    // The hidden sheet on which the document evaluates calculated texts.
    CFormulaSheet& GetFormulaSheet() { return m_formulaSheet; }
    CSpreadSheet7& GetDataSheet() { return *m_pDataSheet; }

    // Shows the document's table data, or hides the sheet without any.
    void ShowTable();
    // 1..100 shows the reading progress; anything else closes it.
    void ShowProgress(int percent);
    // The main window's zoom box, which shows this pane's zoom.
    void SetZoomToolBar(CTableZoomToolBar* bar);
    int GetZoomPercent() const { return m_nZoomPercent; }
    void SetZoomPercent(int percent) { m_nZoomPercent = percent; }
    // 10..300; rescales fonts and sizes.
    bool SetZoom(int percent);
    // 0 done, -1 refused for more than 600000 cells.
    int AutoFitCells();

    const Block& GetRecordedBlock() const { return m_recorded; }
    void SetRecordedBlock(const Block& block) { m_recorded = block; }
    QPoint GetRightClickCell() const { return m_rightClick; }
    int GetEnterAction() const { return m_nEnterAction; }
    bool IsShortcutGateOpen() const { return m_bShortcutGate; }
    int GetDraggedColumn() const { return m_nDraggedColumn; }
    // The menu the context menu would open at the right-clicked cell: 168, 171, 210 or 0.
    int ContextMenuId() const;

    // The data-sheet events, public so the view is driven the same way from the sheet and tests.
    void OnBlockSelected(int col, int row, int col2, int row2) override;
    void OnClick(int col, int row) override;
    void OnButtonClicked(int col, int row) override;
    void OnRightClick(int col, int row, QPoint pos) override;
    void OnCellChanged(int col, int row) override;
    void OnKeyDown(int key, int shift) override;
    void OnMouseDown(Qt::MouseButton button, int shift, QPoint pos) override;
    void OnMouseUp(Qt::MouseButton button, int shift, QPoint pos) override;
    void OnMouseMove(Qt::MouseButtons buttons, int shift, QPoint pos) override;
    void OnContextMenu(QPoint globalPos) override;

    // Commands.
    void OnEnterDirection(unsigned id);
    void OnUpdateEnterDirection(CCmdUI* ui);
    void OnFieldNameRow();
    void OnUpdateFieldNameRow(CCmdUI* ui);
    void OnCopy();
    void OnCut();
    void OnClear();
    void OnPaste();
    void OnUpdatePaste(CCmdUI* ui);
    void OnAddColumn();
    void OnInsertColumn();
    void OnDeleteColumns();
    void OnUpdateAddColumn(CCmdUI* ui);
    void OnUpdateDeleteColumns(CCmdUI* ui);
    void OnAddRow();
    void OnInsertRow();
    void OnDeleteRows();
    void OnUpdateAddRow(CCmdUI* ui);
    void OnUpdateDeleteRows(CCmdUI* ui);
    void OnUndo();
    void OnRedo();
    void OnUpdateUndo(CCmdUI* ui);
    void OnUpdateRedo(CCmdUI* ui);
    void OnAutoCellSize();
    void OnManualCellSize();
    void OnZoomIn();
    void OnZoomOut();
    void OnUpdateNeedsTable(CCmdUI* ui);
    void OnUpdateZoomIn(CCmdUI* ui);
    void OnUpdateZoomOut(CCmdUI* ui);
    // Table printing: its settings sheet, its preview and the job. Nothing without table data or
    // without a printer (the user is told).
    void EditPrintSettings();
    void PreviewTable();
    void PrintTable();
    // Copies the table into the print sheet and sets the job up with the table's paper and
    // orientation; the pages it takes on that printer.
    int LoadPrintSheet(CTable& table, QPrinter& printer);
    const CSheetModel& GetPrintSheet() const { return m_printSheet; }

    // Text objects on the form from the recorded block of cells, placed as the user says.
    void OnCreateTextGrid();
    void OnUpdateCreateTextGrid(CCmdUI* ui);

    // The form's selection, guide and bulk-text tools, chosen while this pane is active.
    void OnTool(unsigned id);
    void OnUpdateTool(CCmdUI* ui);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The pane becomes the frame's active view when its sheet takes the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CTable* Table() const;
    bool ReadyToPrintTable() const;
    SheetPrintSettings JobSettings(const QPrinter& printer) const;
    int SheetRows() const;
    int SheetCols() const;
    int FirstRecordRow() const;
    // The edit commands do nothing on a block that starts in the mark column or the field-name row.
    bool GuardPasses() const;
    void RefreshAll();
    void RefreshBlock();
    void ClearRightClick() { m_rightClick = {}; }
    // A right click on a row or column header outside the recorded block makes that row or
    // column the block, so the menu's commands act on what was clicked.
    void SelectRightClickedHeader();
    void FormatNewRow(int row);
    void FormatNewColumn(int col);
    // Every mark of the record rows, set or cleared together.
    void ToggleAllMarks();
    // The recorded block within the record rows and the data columns, as table rows and columns.
    std::optional<TableCellRange> RecordedDataCells() const;
    // Runs a command of the view when its update handler enables it.
    void RunCommand(unsigned id);
    // Starts the drag that links a text object of the form to the dragged column.
    void StartColumnDrag();

    CSpreadSheet7* m_pDataSheet;
    CSpreadSheet7* m_pFormulaSheet; // never shown
    CFormulaSheet m_formulaSheet;
    // The copy of the table the last table print laid out.
    CSheetModel m_printSheet;
    QPointer<CTableProgressDlg> m_pReadProgress;
    QPointer<CTableZoomToolBar> m_pZoomToolBar;
    int m_nDraggedColumn = 0;
    int m_nZoomPercent = 100;
    QPoint m_rightClick; // column, row
    Block m_recorded;
    bool m_bOutsideClick = false;
    int m_nEnterAction = 2;
    bool m_bShortcutGate = true;
    bool m_bMarkHeaderClicked = false;
    bool m_bDragStarted = false;
};
