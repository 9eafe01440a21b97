#pragma once

// The spreadsheet grid: a widget over a sheet model, addressed from 1 with row 0 and column 0 as
// the headers. It paints only the rows on screen, so any row of the largest sheet paints as fast
// as the first. It reports what the user does to a listener, in this order: the button press,
// then a click on the cell or header, then the button of a mark cell, then the block that a
// header click or drag selected, then the release. Keys go to the listener before the grid
// moves the active cell; the grid has no clipboard or undo keys of its own, but it keeps every
// key typed into it, those of the window's shortcuts included, for itself and its listener.

#include "platform/sheet_model.h"

#include <QAbstractScrollArea>

#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

// Shift states as the listener gets them.
enum : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

class SpreadSheetListener {
public:
    virtual ~SpreadSheetListener() = default;
    virtual void OnMouseDown(Qt::MouseButton /*button*/, int /*shift*/, QPoint /*pos*/) {}
    virtual void OnMouseUp(Qt::MouseButton /*button*/, int /*shift*/, QPoint /*pos*/) {}
    virtual void OnMouseMove(Qt::MouseButtons /*buttons*/, int /*shift*/, QPoint /*pos*/) {}
    virtual void OnClick(int /*col*/, int /*row*/) {}
    // A mark cell's button was pressed; its text has already flipped.
    virtual void OnButtonClicked(int /*col*/, int /*row*/) {}
    // -1 bounds: whole rows or whole columns.
    virtual void OnBlockSelected(int /*col*/, int /*row*/, int /*col2*/, int /*row2*/) {}
    virtual void OnRightClick(int /*col*/, int /*row*/, QPoint /*pos*/) {}
    virtual void OnContextMenu(QPoint /*globalPos*/) {}
    virtual void OnEditMode(int /*col*/, int /*row*/, bool /*editing*/, bool /*changed*/) {}
    // The user typed a new text into the cell.
    virtual void OnCellChanged(int /*col*/, int /*row*/) {}
    virtual void OnKeyDown(int /*key*/, int /*shift*/) {}
};

class CSpreadSheet7 : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Where Enter moves the active cell: 1 up, 2 down, 3 left, 4 right.
    enum EnterAction { EnterUp = 1, EnterDown = 2, EnterLeft = 3, EnterRight = 4 };
    // Pixels of one unit of column width and of row height at any zoom; the sizes carry the zoom.
    static constexpr double kPixelsPerWidthUnit = 8.0;
    static constexpr double kPixelsPerHeightUnit = 4.0 / 3.0;

    explicit CSpreadSheet7(QWidget* parent = nullptr);
    ~CSpreadSheet7() override;

    void SetModel(std::shared_ptr<CSheetModel> model);
    CSheetModel* GetModel() const { return m_model.get(); }
    void SetListener(SpreadSheetListener* listener) { m_pListener = listener; }

    int GetActiveCol() const { return m_nActiveCol; }
    int GetActiveRow() const { return m_nActiveRow; }
    void SetActiveCell(int col, int row);
    // One block, which also moves the active cell to its first cell.
    void SetSelection(int col, int row, int col2, int row2);
    // One more block beside those already selected, as Ctrl with the mouse adds one.
    void AddSelection(const SheetBlock& block);
    int GetSelBlockCount() const { return static_cast<int>(m_blocks.size()); }
    SheetBlock GetSelection(int index) const;
    // Off: a Ctrl click starts a new selection, as a plain one does; on: it adds a block.
    void SetMultiBlocks(bool on) { m_bMultiBlocks = on; }
    bool IsEditing() const;
    void SetEnterAction(int action) { m_nEnterAction = action; }
    int GetEnterAction() const { return m_nEnterAction; }

    // Where a navigation key (arrows, Home, End, Page Up, Page Down, with or without Ctrl) moves
    // the active cell; none for any other key.
    std::optional<QPoint> NavigationTarget(int key, int shift) const;

    // In pixels of the widget's viewport; empty for a cell off the sheet.
    QRect CellRect(int col, int row) const;
    int LastVisibleCol() const;
    int LastVisibleRow() const;
    // Width units for the widest text of a column, height units for the tallest of a row.
    double MaxTextColWidth(int col) const;
    double MaxTextRowHeight(int row) const;
    // After the model changed behind the grid's back.
    void Refresh();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab belongs to the grid, not to focus changes.
    bool focusNextPrevChild(bool next) override;

private:
    struct Hit {
        int col = -1;
        int row = -1;
    };
    int ColumnX(int col) const;
    int ColumnWidthPx(int col) const;
    int RowHeightPx(int row) const;
    int RowY(int row) const;
    int RowAtY(int y) const;
    int ColAtX(int x) const;
    Hit HitTest(QPoint pos) const;
    void EnsureRowOffsets() const;
    void RebuildRowOffsets() const;
    void UpdateScrollBars();
    void EnsureVisible(int col, int row);
    void MoveActive(int col, int row);
    // Rows that one Page Up or Page Down moves by: those the viewport shows.
    int PageRows() const;
    void BeginEdit(const QString& initial, bool replace);
    void EndEdit(bool keep);
    void FontFor(QFont& font, const CellLook& look) const;
    QString HeaderText(int col, int row) const;

    std::shared_ptr<CSheetModel> m_model;
    SpreadSheetListener* m_pListener = nullptr;
    std::vector<SheetBlock> m_blocks;
    int m_nActiveCol = 1;
    int m_nActiveRow = 1;
    int m_nEnterAction = EnterDown;
    // While a drag selects: the header or cell it started on.
    Hit m_dragStart;
    // The block the press selected, already reported for a header.
    SheetBlock m_pressBlock;
    bool m_bDragging = false;
    bool m_bMultiBlocks = false;
    QLineEdit* m_pEditor = nullptr;
    int m_nEditCol = 0;
    int m_nEditRow = 0;
    QString m_editOriginal;
    mutable std::vector<qint64> m_rowOffsets; // top of every row, in pixels, row 0 at 0
    mutable bool m_bRowOffsetsValid = false;
};
