/*
 * Connects the spreadsheet widget to the document's table: it shows the table's sheet, records the
 * block that commands act on, and turns mouse and key events into commands. Selections, clicks and
 * key moves end in m_recorded, which uses sheet coordinates: row 0 and column 0 are headers,
 * column 1 holds the marks, and data starts at column 2. Table calls count from 0, hence the
 * shifts of 1 for rows and 2 for columns. In field-name mode sheet row 1 holds the names and
 * records start at row 2.
 */
#include "table/table_view.h"

#include "app/corvane_doc.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "res/command_ids.h"
#include "res/table_column_cursor.h"
#include "table/table.h"
#include "table/table_column_drag.h"
#include "table/table_dialogs.h"
#include "table/table_zoom_toolbar.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QApplication>
#include <QDrag>
#include <QMenu>
#include <QMimeData>

namespace {

constexpr int kMarkColumn = 1;
constexpr int kFirstDataColumn = 2;
const QString kEnvironSection = QStringLiteral("Environ");
const QString kEnterActionEntry = QStringLiteral("EnterAction");

struct MenuItem {
    unsigned id;
    const char16_t* text;
};
constexpr unsigned kSeparator = 0;

// Qt shows the text after the tab as a shortcut hint; it binds no key. Entries with the id
// kSeparator become separators, and their text is ignored.
constexpr MenuItem kRowMenu[] = {
    {ID_TABLE_UNDO, u"元に戻す(&U)\tCtrl + Z"}, {ID_TABLE_REDO, u"繰り返す(&R)\tShift+Ctrl+Z"}, {kSeparator, u""},
    {ID_TABLE_ADD_ROW, u"行の追加(&A)"}, {ID_TABLE_INSERT_ROW, u"行の挿入(&I)"}, {ID_TABLE_DELETE_ROWS, u"行の削除(&N)"},
    {kSeparator, u""}, {ID_TABLE_COPY, u"ｺﾋﾟｰ(&C)\tCtrl + C"}, {ID_TABLE_CUT, u"切り取り(&X)\tCtrl + X"},
    {ID_TABLE_CLEAR, u"削除(&D)\tDEL"}, {ID_TABLE_PASTE, u"貼り付け(&P)\tCtrl + V"}};
constexpr MenuItem kColumnMenu[] = {
    {ID_TABLE_UNDO, u"元に戻す(&U)\tCtrl + Z"}, {ID_TABLE_REDO, u"繰り返す(&R)\tShift+Ctrl+Z"}, {kSeparator, u""},
    {ID_TABLE_ADD_COLUMN, u"列の追加(&A)"}, {ID_TABLE_INSERT_COLUMN, u"列の挿入(&I)"}, {ID_TABLE_DELETE_COLUMNS, u"列の削除(&N)"},
    {kSeparator, u""}, {ID_TABLE_COPY, u"ｺﾋﾟｰ(&C)\tCtrl + C"}, {ID_TABLE_PASTE, u"貼り付け(&P)\tCtrl + V"},
    {ID_TABLE_CLEAR, u"削除(&D)\tDEL"}, {ID_TABLE_CUT, u"切り取り(&X)\tCtrl + X"}};
constexpr MenuItem kCellMenu[] = {
    {ID_TABLE_UNDO, u"元に戻す(&U)\tCtrl + Z"}, {ID_TABLE_REDO, u"繰り返す(&R)\tShift+Ctrl+Z"}, {kSeparator, u""},
    {ID_TABLE_COPY, u"ｺﾋﾟｰ(&C)\tCtrl + C"}, {ID_TABLE_PASTE, u"貼り付け(&P)\tCtrl + V"},
    {ID_TABLE_CLEAR, u"削除(&D)\tDEL"}, {ID_TABLE_CUT, u"切り取り(&X)\tCtrl + X"},
    {kSeparator, u""}, {ID_TABLE_TEXT_GRID, u"表データから文字オブジェクトを作成..."}};

} // namespace

const CommandMap& CTableView::ClassCommandMap()
{
    // Built once, on the first call. Adding and inserting share an update handler, so both are
    // enabled on the same terms. The Enter range relies on the ids from ID_TABLE_ENTER_DOWN to
    // ID_TABLE_ENTER_LEFT being the directions alone, because EnterActionOf takes an id it does
    // not list for left.
    static const CommandMap map(&CView::ClassCommandMap(), {
        cmd::CommandRange(ID_TABLE_ENTER_DOWN, ID_TABLE_ENTER_LEFT, &CTableView::OnEnterDirection),
        cmd::UpdateRange(ID_TABLE_ENTER_DOWN, ID_TABLE_ENTER_LEFT, &CTableView::OnUpdateEnterDirection),
        cmd::Command(ID_TABLE_FIELD_NAME_ROW, &CTableView::OnFieldNameRow),
        cmd::Update(ID_TABLE_FIELD_NAME_ROW, &CTableView::OnUpdateFieldNameRow),
        cmd::Command(ID_TABLE_COPY, &CTableView::OnCopy),
        cmd::Command(ID_TABLE_CUT, &CTableView::OnCut),
        cmd::Command(ID_TABLE_CLEAR, &CTableView::OnClear),
        cmd::Command(ID_TABLE_PASTE, &CTableView::OnPaste),
        cmd::Update(ID_TABLE_PASTE, &CTableView::OnUpdatePaste),
        cmd::Command(ID_TABLE_ADD_COLUMN, &CTableView::OnAddColumn),
        cmd::Update(ID_TABLE_ADD_COLUMN, &CTableView::OnUpdateAddColumn),
        cmd::Command(ID_TABLE_INSERT_COLUMN, &CTableView::OnInsertColumn),
        cmd::Update(ID_TABLE_INSERT_COLUMN, &CTableView::OnUpdateAddColumn),
        cmd::Command(ID_TABLE_DELETE_COLUMNS, &CTableView::OnDeleteColumns),
        cmd::Update(ID_TABLE_DELETE_COLUMNS, &CTableView::OnUpdateDeleteColumns),
        cmd::Command(ID_TABLE_ADD_ROW, &CTableView::OnAddRow),
        cmd::Update(ID_TABLE_ADD_ROW, &CTableView::OnUpdateAddRow),
        cmd::Command(ID_TABLE_INSERT_ROW, &CTableView::OnInsertRow),
        cmd::Update(ID_TABLE_INSERT_ROW, &CTableView::OnUpdateAddRow),
        cmd::Command(ID_TABLE_DELETE_ROWS, &CTableView::OnDeleteRows),
        cmd::Update(ID_TABLE_DELETE_ROWS, &CTableView::OnUpdateDeleteRows),
        cmd::Command(ID_TABLE_UNDO, &CTableView::OnUndo),
        cmd::Update(ID_TABLE_UNDO, &CTableView::OnUpdateUndo),
        cmd::Command(ID_TABLE_REDO, &CTableView::OnRedo),
        cmd::Update(ID_TABLE_REDO, &CTableView::OnUpdateRedo),
        cmd::Command(ID_TABLE_AUTO_CELL_SIZE, &CTableView::OnAutoCellSize),
        cmd::Update(ID_TABLE_AUTO_CELL_SIZE, &CTableView::OnUpdateNeedsTable),
        cmd::Command(ID_TABLE_MANUAL_CELL_SIZE, &CTableView::OnManualCellSize),
        cmd::Update(ID_TABLE_MANUAL_CELL_SIZE, &CTableView::OnUpdateNeedsTable),
        cmd::Command(ID_TABLE_ZOOM_IN, &CTableView::OnZoomIn),
        cmd::Update(ID_TABLE_ZOOM_IN, &CTableView::OnUpdateZoomIn),
        cmd::Command(ID_TABLE_ZOOM_OUT, &CTableView::OnZoomOut),
        cmd::Update(ID_TABLE_ZOOM_OUT, &CTableView::OnUpdateZoomOut),
        cmd::Command(ID_TABLE_TEXT_GRID, &CTableView::OnCreateTextGrid),
        cmd::Update(ID_TABLE_TEXT_GRID, &CTableView::OnUpdateCreateTextGrid),
        cmd::CommandRange(ID_TOOL_SELECT, ID_TOOL_SELECT, &CTableView::OnTool),
        cmd::UpdateRange(ID_TOOL_SELECT, ID_TOOL_SELECT, &CTableView::OnUpdateTool),
        cmd::CommandRange(ID_TOOL_GUIDE, ID_TOOL_GUIDE, &CTableView::OnTool),
        cmd::UpdateRange(ID_TOOL_GUIDE, ID_TOOL_GUIDE, &CTableView::OnUpdateTool),
        cmd::CommandRange(ID_TOOL_BULK_TEXT, ID_TOOL_BULK_TEXT, &CTableView::OnTool),
        cmd::UpdateRange(ID_TOOL_BULK_TEXT, ID_TOOL_BULK_TEXT, &CTableView::OnUpdateTool),
    });
    return map;
}

// Members are initialised in the order of their declaration, so m_pFormulaSheet must be declared
// before m_formulaSheet, which dereferences it.
CTableView::CTableView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), CView(document, frame), m_pDataSheet(new CSpreadSheet7(this)),
      m_pFormulaSheet(new CSpreadSheet7(this)), m_formulaSheet(*m_pFormulaSheet),
      m_nEnterAction(GetProfileInt(kEnvironSection, kEnterActionEntry, CSpreadSheet7::EnterDown))
{
    m_pFormulaSheet->hide();
    m_pDataSheet->SetListener(this);
    m_pDataSheet->SetMultiBlocks(true);
    m_pDataSheet->SetEnterAction(m_nEnterAction);
    m_pDataSheet->installEventFilter(this);
    document.SetTableView(this);
    ShowTable();
}

CTableView::~CTableView()
{
    // The document may point to another table view by now; clearing the pointer then would detach
    // that view instead of this one.
    if (CCorvaneDoc* document = GetDocument(); document && document->GetTableView() == this)
        document->SetTableView(nullptr);
}

CCorvaneDoc* CTableView::GetDocument() const
{
    return static_cast<CCorvaneDoc*>(CView::GetDocument());
}

CTable* CTableView::Table() const
{
    return GetDocument() ? GetDocument()->GetTable() : nullptr;
}

int CTableView::SheetRows() const { return m_pDataSheet->GetModel()->GetMaxRows(); }
int CTableView::SheetCols() const { return m_pDataSheet->GetModel()->GetMaxCols(); }
int CTableView::FirstRecordRow() const { return Table() && Table()->IsHeaderRowMode() ? 2 : 1; }

void CTableView::ShowTable()
{
    if (m_pZoomToolBar) m_pZoomToolBar->OnUpdateCmdUI();
    CTable* table = Table();
    if (!table) {
        // The fresh empty model also makes the hidden widget let go of the sheet of a table that
        // is gone.
        m_pDataSheet->SetModel(std::make_shared<CSheetModel>());
        m_pDataSheet->hide();
        return;
    }
    table->SetDocument(GetDocument());
    // The same sheet keeps its recorded block. With another sheet the block would name cells of
    // the old one, so it is reset.
    if (m_pDataSheet->GetModel() != table->GetSheet().get()) {
        m_pDataSheet->SetModel(table->GetSheet());
        m_recorded = {};
    }
    m_pDataSheet->Refresh();
    m_pDataSheet->setGeometry(rect());
    m_pDataSheet->show();
}

void CTableView::resizeEvent(QResizeEvent*)
{
    m_pDataSheet->setGeometry(rect());
}

void CTableView::SetZoomToolBar(CTableZoomToolBar* bar)
{
    m_pZoomToolBar = bar;
    if (bar) bar->OnUpdateCmdUI();
}

bool CTableView::eventFilter(QObject* watched, QEvent* event)
{
    // Focus reaching the grid makes this view the active one. The event is still passed on, so the
    // grid handles it as usual.
    if (watched == m_pDataSheet && event->type() == QEvent::FocusIn) GetParentFrame().SetActiveView(this);
    return QWidget::eventFilter(watched, event);
}

void CTableView::ShowProgress(int percent)
{
    // The dialog is made at the first value from 1 to 100, not at the opening 0. A value outside
    // that range closes it, as the 101 or -1 at the end of LoadTableFile does.
    if (percent >= 1 && percent <= 100) {
        if (!m_pReadProgress) {
            m_pReadProgress = new CTableProgressDlg(QStringLiteral("表データを読み込み中。。。"), this);
            m_pReadProgress->setAttribute(Qt::WA_DeleteOnClose);
            m_pReadProgress->show();
            // Qt stacks override cursors, so this is set once when the dialog is made and restored
            // once when it closes, not at each step.
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        m_pReadProgress->SetPos(percent);
        return;
    }
    if (m_pReadProgress) {
        m_pReadProgress->close();
        QApplication::restoreOverrideCursor();
    }
}

void CTableView::RefreshAll()
{
    if (GetDocument()) GetDocument()->RefreshLinkedTexts(true, false, -1, -1, -1, -1, false);
    m_pDataSheet->Refresh();
}

void CTableView::RefreshBlock()
{
    // Turns the recorded sheet block into table indexes: rows 1 to 3 and columns 2 to 4 are passed
    // as rows 0 to 2 and columns 0 to 2.
    if (GetDocument())
        GetDocument()->RefreshLinkedTexts(false, false, m_recorded.row - 1, m_recorded.col - 2, m_recorded.row2 - 1,
                                          m_recorded.col2 - 2, false);
    m_pDataSheet->Refresh();
}

// Selection recording ---------------------------------------------------------------------

void CTableView::OnBlockSelected(int col, int row, int col2, int row2)
{
    const int f = FirstRecordRow();
    const int rows = SheetRows();
    const int cols = SheetCols();
    Block block;
    // Negative coordinates stand for whole lines: all four for the whole sheet, negative columns
    // for whole rows, and negative rows for whole columns.
    if (col < 0 && row < 0 && col2 < 0 && row2 < 0) {
        block = {kFirstDataColumn, cols, 1, rows};
    } else if (col < 0 && col2 < 0) {
        block.col = kFirstDataColumn;
        block.col2 = cols;
        block.row = row;
        block.row2 = row2;
        // Several whole rows that begin with the field names are selected again from row 2. The
        // names row alone is not reselected; the limits below turn it into an empty block.
        if (row != row2 && Table() && Table()->IsHeaderRowMode() && row == 1) {
            m_pDataSheet->SetSelection(-1, 2, -1, row2);
            block.row = 2;
        }
    } else if (row < 0 && row2 < 0) {
        block.row = f;
        block.row2 = rows;
        block.col = col;
        block.col2 = col2;
        // The mark column's header alone works as a switch for all marks. Selected together with
        // data columns, the mark column is dropped from the selection instead.
        if (col == col2 && col == kMarkColumn) {
            ToggleAllMarks();
        } else if (col != col2 && col == kMarkColumn) {
            m_pDataSheet->SetSelection(kFirstDataColumn, -1, col2, -1);
            block.col = kFirstDataColumn;
        }
    } else {
        block = {col, col2, row, row2};
        bool changed = false;
        // The start moves off the marks and the field names, and the visible selection follows:
        // columns 1 to 3 become 2 to 3.
        if (block.col == kMarkColumn) block.col = kFirstDataColumn, changed = true;
        if (Table() && Table()->IsHeaderRowMode() && block.row == 1) block.row = 2, changed = true;
        if (changed) m_pDataSheet->SetSelection(block.col, block.row, block.col2, block.row2);
    }
    // Keeps the block inside the records. An end before the first data cell is set one below the
    // start, which marks the block as empty: the mark column alone becomes columns 2 to 1, a case
    // SelectRightClickedHeader tests for.
    if (block.col < kFirstDataColumn) block.col = kFirstDataColumn;
    if (block.col2 < kFirstDataColumn) block.col2 = kFirstDataColumn - 1;
    if (block.row < f) block.row = f;
    if (block.row2 < f) block.row2 = f - 1;
    m_recorded = block;
}

void CTableView::ToggleAllMarks()
{
    CTable* table = Table();
    if (!table) return;
    const int records = table->GetRowCount() - (table->IsHeaderRowMode() ? 1 : 0);
    // Clears the marks only when the count equals the number of records; otherwise it sets them
    // all. With 5 records and a count of 3 all become marked, and with a count of 5 all are
    // cleared.
    const bool mark = table->GetCheckedRow(0) != records;
    for (int row = FirstRecordRow() - 1; row < table->GetRowCount(); ++row) table->SetRowFlag(row, mark);
    // The whole table object shows the new marks: one refresh for all of them.
    RefreshAll();
}

void CTableView::OnClick(int col, int row)
{
    // Ends an open text edit in the form view before the click can change the current row and
    // refresh the linked texts.
    if (CCorvaneDoc* document = GetDocument(); document && document->GetFormView() && document->GetFormView()->IsEditingText())
        document->GetFormView()->EndTextEdit();
    m_recorded = {col, col, row, row};
    ClearRightClick();
    // A click on a record's row header makes that record current, so sheet row 3 gives table row
    // 2. The field-name row is left out because it is no record.
    if (col == 0 && row >= FirstRecordRow() && row <= SheetRows() && Table()) {
        Table()->SetCurrentRow(row - 1);
        RefreshAll();
    }
    if (col == kMarkColumn) m_bMarkHeaderClicked = row == 0;
}

void CTableView::OnButtonClicked(int col, int row)
{
    if (col != kMarkColumn || !GetDocument()) return;
    GetDocument()->RefreshLinkedTexts(false, true, row - 1, -1, -1, -1, false);
}

void CTableView::OnCellChanged(int col, int row)
{
    if (GetDocument()) GetDocument()->RefreshLinkedTexts(false, false, row - 1, col - 2, -1, -1, false);
}

void CTableView::OnRightClick(int col, int row, QPoint)
{
    m_rightClick = {col, row};
    SelectRightClickedHeader();
}

void CTableView::SelectRightClickedHeader()
{
    const int col = m_rightClick.x();
    const int row = m_rightClick.y();
    // A block left empty (the marks alone were selected) holds no header.
    const bool empty = m_recorded.col2 < m_recorded.col || m_recorded.row2 < m_recorded.row;
    if (col == 0 && row >= FirstRecordRow() && row <= SheetRows()) {
        // A right-click inside the recorded block keeps it, so the menu's commands act on all its
        // rows. Outside it, the clicked row becomes the selection.
        if (!empty && m_recorded.row <= row && row <= m_recorded.row2) return;
        m_pDataSheet->SetSelection(-1, row, -1, row);
        // Recorded through the same path as a selection made by hand, so the same limits apply and
        // the menu's commands act on this row.
        OnBlockSelected(-1, row, -1, row);
    } else if (row == 0 && col >= kFirstDataColumn && col <= SheetCols()) {
        if (!empty && m_recorded.col <= col && col <= m_recorded.col2) return;
        m_pDataSheet->SetSelection(col, -1, col, -1);
        OnBlockSelected(col, -1, col, -1);
    }
}

// Mouse ------------------------------------------------------------------------------------

void CTableView::OnMouseDown(Qt::MouseButton button, int, QPoint pos)
{
    // Commands chosen after a click in the table, from its menus too, go to the table view.
    GetParentFrame().SetActiveView(this);
    // Closed while a mouse button is down: OnKeyDown then runs none of its shortcuts. OnMouseUp
    // opens it again, and so does the end of a column drag.
    m_bShortcutGate = false;
    if (button != Qt::RightButton) return;
    for (int col = kFirstDataColumn; col <= SheetCols(); ++col) {
        const QRect header = m_pDataSheet->CellRect(col, 0);
        // A right press inside a data column's header arms a drag of that column, and OnMouseMove
        // starts it. The strict comparisons leave out the header's edge pixels.
        if (header.left() < pos.x() && pos.x() < header.right() && header.top() < pos.y() && pos.y() < header.bottom()) {
            m_nDraggedColumn = col;
            m_bDragStarted = false;
            return;
        }
    }
    const QRect last = m_pDataSheet->CellRect(m_pDataSheet->LastVisibleCol(), m_pDataSheet->LastVisibleRow());
    // A press to the right of or below the last visible cell is on no cell, and ContextMenuId then
    // offers no menu.
    m_bOutsideClick = last.isEmpty() || pos.x() > last.right() || pos.y() > last.bottom();
}

void CTableView::OnMouseUp(Qt::MouseButton, int, QPoint)
{
    if (m_nDraggedColumn >= kFirstDataColumn) m_nDraggedColumn = 0;
    m_bShortcutGate = true;
}

void CTableView::OnMouseMove(Qt::MouseButtons buttons, int, QPoint)
{
    // m_bDragStarted keeps further moves during the same press from starting a second drag.
    if ((buttons & Qt::RightButton) && m_nDraggedColumn >= kFirstDataColumn && !m_bDragStarted) StartColumnDrag();
}

void CTableView::StartColumnDrag()
{
    m_bDragStarted = true;
    // The grid would get the release; a drag hands the drop to the form view instead.
    auto* drag = new QDrag(this);
    // The drag carries the table's column index: sheet column 2 travels as 0.
    drag->setMimeData(MimeDataForTableColumn(m_nDraggedColumn - kFirstDataColumn));
    drag->setDragCursor(TableColumnCursorPixmap(), Qt::LinkAction);
    drag->exec(Qt::LinkAction);
    // exec returns when the drag is over. The grid does not get the release, so what OnMouseUp
    // would do is done here; otherwise the column would stay armed and the shortcuts shut off.
    m_nDraggedColumn = 0;
    m_bShortcutGate = true;
}

int CTableView::ContextMenuId() const
{
    const int col = m_rightClick.x();
    const int row = m_rightClick.y();
    const bool fieldNames = Table() && Table()->IsHeaderRowMode();
    // No menu for the corner, the mark column, the field-name row or a press outside the cells.
    if ((col == 0 && row == 0) || col == kMarkColumn || (fieldNames && row == 1) || m_bOutsideClick) return 0;
    const bool recordRow = row >= FirstRecordRow() && row <= SheetRows();
    // OnContextMenu picks its list by these numbers: 168 for a row header, 171 for a column header
    // and 210 for a data cell.
    if (col == 0 && recordRow) return 168;
    if (row == 0 && col >= kFirstDataColumn && col <= SheetCols()) return 171;
    if (col >= kFirstDataColumn && col <= SheetCols() && recordRow) return 210;
    return 0;
}

void CTableView::OnContextMenu(QPoint globalPos)
{
    const int menuId = ContextMenuId();
    std::span<const MenuItem> items;
    if (menuId == 168) items = kRowMenu;
    else if (menuId == 171) items = kColumnMenu;
    else if (menuId == 210) items = kCellMenu;
    if (!items.empty()) {
        QMenu menu(this);
        for (const MenuItem& item : items) {
            if (item.id == kSeparator) {
                menu.addSeparator();
                continue;
            }
            QAction* action = menu.addAction(QString::fromUtf16(item.text));
            action->setData(item.id);
            // Each entry's update handler is asked as the menu is built, so the entry is enabled
            // or greyed according to the block recorded by the right-click.
            CCmdUI ui(item.id);
            OnCmdMsg(item.id, CmdAction::Update, &ui);
            action->setEnabled(ui.IsEnabled());
            const unsigned id = item.id;
            connect(action, &QAction::triggered, this, [this, id] { GetParentFrame().OnCommand(id); });
        }
        menu.exec(globalPos);
    }
    // Disarms the column that the right press may have armed, so a later move does not start a
    // drag.
    m_nDraggedColumn = 0;
}

// Keys ---------------------------------------------------------------------------------------

void CTableView::OnKeyDown(int key, int shift)
{
    const int rows = SheetRows();
    const int cols = SheetCols();
    const int c = m_pDataSheet->GetActiveCol();
    const int r = m_pDataSheet->GetActiveRow();
    const bool fieldNames = Table() && Table()->IsHeaderRowMode();
    QPoint target(c, r);
    // Works out where Enter leads from the active cell. At the edge the target stays put: with
    // EnterDown in row 10 of 10 it is still row 10, and EnterLeft stops at the first data column.
    switch (m_nEnterAction) {
    case CSpreadSheet7::EnterUp: if (r != 1) target.ry() = r - 1; break;
    case CSpreadSheet7::EnterDown: if (r != rows) target.ry() = r + 1; break;
    case CSpreadSheet7::EnterLeft: if (c != kFirstDataColumn) target.rx() = c - 1; break;
    case CSpreadSheet7::EnterRight: if (c != cols) target.rx() = c + 1; break;
    default: break;
    }
    auto record = [&](int col, int row) { m_recorded = {col, col, row, row}; };
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;

    if (m_pDataSheet->IsEditing()) {
        if (key == Qt::Key_Tab) {
            // Tab follows the Enter direction too. The active cell is set one column left of the
            // target, while the target itself is recorded.
            m_pDataSheet->SetActiveCell(target.x() - 1, target.y());
            record(target.x(), target.y());
        } else if (enter) {
            if (!(shift & kCtrlKey)) m_pDataSheet->SetActiveCell(target.x(), target.y());
            record(target.x(), target.y());
        } else if (key == Qt::Key_Up) {
            record(c, fieldNames && r <= 2 ? 1 : std::max(1, r - 1));
        } else if (key == Qt::Key_Down) {
            record(c, std::min(rows, r + 1));
        }
        // While a cell is being edited the keys below belong to its text, so Ctrl+C or Delete must
        // not run a table command.
        return;
    }
    // An exact comparison: Ctrl together with another modifier takes the branch below and returns.
    // A Ctrl key without a command here goes on to the navigation test.
    if (shift == kCtrlKey) {
        unsigned command = 0;
        if (key == Qt::Key_C) command = ID_TABLE_COPY;
        else if (key == Qt::Key_V) command = ID_TABLE_PASTE;
        else if (key == Qt::Key_X) command = ID_TABLE_CUT;
        else if (key == Qt::Key_Z) command = ID_TABLE_UNDO;
        if (command) {
            // With the gate closed the key is dropped rather than handled further down.
            if (m_bShortcutGate) RunCommand(command);
            return;
        }
    } else if (shift != 0) {
        return;
    }
    // The commands act where the active cell goes.
    if (const std::optional<QPoint> moved = m_pDataSheet->NavigationTarget(key, shift)) {
        record(moved->x(), moved->y());
        return;
    }
    switch (key) {
    case Qt::Key_Delete:
        if (m_bShortcutGate) RunCommand(ID_TABLE_CLEAR);
        break;
    case Qt::Key_Tab:
        m_pDataSheet->SetActiveCell(target.x() - 1, target.y());
        record(target.x(), target.y());
        break;
    case Qt::Key_Return:
    // Only recorded, not moved: the sheet was given the same direction through SetEnterAction.
    case Qt::Key_Enter: record(target.x(), target.y()); break;
    default: break;
    }
}

void CTableView::RunCommand(unsigned id)
{
    CCmdUI ui(id);
    // Asks the update handler first, so a shortcut cannot run a command that the menu would show
    // as disabled.
    OnCmdMsg(id, CmdAction::Update, &ui);
    if (ui.IsEnabled()) OnCmdMsg(id, CmdAction::Execute, nullptr);
}

// Enter direction and the field-name row ----------------------------------------------------

namespace {

int EnterActionOf(unsigned id)
{
    switch (id) {
    case ID_TABLE_ENTER_DOWN: return CSpreadSheet7::EnterDown;
    case ID_TABLE_ENTER_RIGHT: return CSpreadSheet7::EnterRight;
    case ID_TABLE_ENTER_UP: return CSpreadSheet7::EnterUp;
    default: return CSpreadSheet7::EnterLeft;
    }
}

} // namespace

void CTableView::OnEnterDirection(unsigned id)
{
    m_nEnterAction = EnterActionOf(id);
    m_pDataSheet->SetEnterAction(m_nEnterAction);
    // The constructor reads this entry, so the direction carries over to the next table view.
    WriteProfileInt(kEnvironSection, kEnterActionEntry, m_nEnterAction);
}

void CTableView::OnUpdateEnterDirection(CCmdUI* ui)
{
    // The direction ids share this handler; turning the id into its direction puts the check on
    // the one in use.
    ui->SetCheck(m_nEnterAction == EnterActionOf(ui->m_nID));
}

void CTableView::OnFieldNameRow()
{
    CTable* table = Table();
    if (!table) return;
    if (table->IsHeaderRowMode()) {
        table->ClearHeaderRowMode();
    } else {
        table->SetHeaderRowMode();
        // The field names are no record: linked texts would show them, and edits write into them.
        if (table->GetCurrentRow() == 0 && table->GetRowCount() > 1) table->SetCurrentRow(1);
    }
    RefreshAll();
}

void CTableView::OnUpdateFieldNameRow(CCmdUI* ui)
{
    // Needs at least two rows, so that a record remains once the first row holds the field names.
    ui->Enable(Table() && SheetRows() > 1);
    ui->SetCheck(Table() && Table()->IsHeaderRowMode());
}

void CTableView::OnUpdateNeedsTable(CCmdUI* ui)
{
    ui->Enable(Table() != nullptr);
}
