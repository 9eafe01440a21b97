/*
 * Checks which cells a selection in the table pane stands for, and how clicks, keys, menus, zoom,
 * marks and tools behave there. Many tests call the view's handlers directly, so a mouse press, a
 * click and a block selection are separate calls; a few send mouse events to the sheet and go
 * through its own handling. OnBlockSelected turns a sheet selection into the recorded block that
 * the editing commands work on. Row 0 and column 0 are headers, and data columns start at 2.
 */
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/sheet_model.h"
#include "res/command_ids.h"
#include "table/table_dialogs.h"
#include "table/table_zoom.h"
#include "table/table_zoom_toolbar.h"
#include "objects/draw_rect.h"
#include "objects/obj_tool.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_pane_fixture.h"
#include "view/local_combo_box.h"
#include "view/main_frame.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using Block = CTableView::Block;

// Sheet coordinates: 5 rows, control columns 0..4 (column 1 the marks).
TEST(TablePane, SelectedBlocksAreRecordedAsTheRecordCellsTheyCover)
{
    struct Case {
        bool fieldNames;
        // Here -1 stands for whole rows or columns: {3, -1, 3, -1} is all of column 3 and is
        // recorded as rows 1 to 5.
        SheetBlock selected;
        // Column, last column, row, last row. The mark column is left out, and with field names so
        // is row 1.
        Block recorded;
    };
    // With field names, selecting row 1 alone gives {2, 4, 2, 1}: the last row lies before the
    // first, so the block is empty.
    const Case cases[] = {
        {false, {-1, -1, -1, -1}, {2, 4, 1, 5}},
        {false, {-1, 2, -1, 2}, {2, 4, 2, 2}},
        {false, {-1, 1, -1, 3}, {2, 4, 1, 3}},
        {false, {3, -1, 3, -1}, {3, 3, 1, 5}},
        {false, {1, -1, 3, -1}, {2, 3, 1, 5}},
        {false, {1, 1, 3, 2}, {2, 3, 1, 2}},
        {true, {-1, -1, -1, -1}, {2, 4, 2, 5}},
        {true, {-1, 1, -1, 3}, {2, 4, 2, 3}},
        {true, {-1, 1, -1, 1}, {2, 4, 2, 1}},
        {true, {3, -1, 3, -1}, {3, 3, 2, 5}},
        {true, {2, 1, 3, 2}, {2, 3, 2, 2}},
    };
    for (const Case& c : cases) {
        TablePane pane(5, 3);
        if (c.fieldNames) pane.table().SetHeaderRowMode();
        pane.view().OnBlockSelected(c.selected.col, c.selected.row, c.selected.col2, c.selected.row2);
        EXPECT_EQ(pane.view().GetRecordedBlock(), c.recorded)
            << c.fieldNames << " " << c.selected.col << "," << c.selected.row << "," << c.selected.col2 << "," << c.selected.row2;
    }
    TablePane pane(5, 3);
    pane.table().SetHeaderRowMode();
    pane.view().OnBlockSelected(-1, 1, -1, 3);
    // The sheet's own selection is corrected as well: rows 1 to 3 become rows 2 to 3.
    EXPECT_EQ(pane.sheet().GetSelection(0), (SheetBlock{-1, 2, -1, 3}));
}

TEST(TablePane, TheMarkColumnsHeaderTogglesEveryMarkAndRecordsNothing)
{
    TablePane pane(5, 3);
    pane.view().OnClick(1, 0);
    pane.view().OnBlockSelected(1, -1, 1, -1);
    // The five marks start out set and are turned off once, although both a click and a block
    // selection were reported.
    EXPECT_EQ(pane.table().GetCheckedRow(0), 0);
    const Block recorded = pane.view().GetRecordedBlock();
    // A last column before the first makes the block empty, so it covers no cell.
    EXPECT_LT(recorded.col2, recorded.col);
    // Without a click this time: the block selection alone toggles the marks.
    pane.view().OnBlockSelected(1, -1, 1, -1);
    EXPECT_EQ(pane.table().GetCheckedRow(0), 5);
}

TEST(TablePane, EnterAndTabMoveByTheEnterAction)
{
    TablePane pane(5, 3);
    pane.view().OnEnterDirection(ID_TABLE_ENTER_RIGHT);
    // Column 4 is the last one of this table, so Enter to the right stays there and does not move
    // to another row.
    pane.sheet().SetActiveCell(4, 2);
    pane.view().OnKeyDown(Qt::Key_Return, 0);
    EXPECT_EQ(pane.view().GetRecordedBlock(), (Block{4, 4, 2, 2}));
    pane.view().OnKeyDown(Qt::Key_Tab, 0);
    // The grid's own Tab then moves on by one column.
    EXPECT_EQ(pane.sheet().GetActiveCol(), 3);

    pane.view().OnEnterDirection(ID_TABLE_ENTER_DOWN);
    pane.sheet().SetActiveCell(2, 2);
    pane.view().OnKeyDown(Qt::Key_Return, 0);
    EXPECT_EQ(pane.view().GetRecordedBlock(), (Block{2, 2, 3, 3}));
    EXPECT_EQ(pane.view().GetEnterAction(), 2);
}

TEST(TablePane, EditingKeysWaitForTheMouseButton)
{
    TablePane pane(5, 3);
    pane.view().OnClick(2, 1);
    // A cell block left on the clipboard from earlier would make the first check below fail.
    QGuiApplication::clipboard()->clear();
    // Between press and release the copy key does nothing; the same key works once the button is
    // up.
    pane.view().OnMouseDown(Qt::LeftButton, 0, {});
    pane.view().OnKeyDown(Qt::Key_C, 2);
    EXPECT_FALSE(CTable::IsCellBlockOnClipboard());
    pane.view().OnMouseUp(Qt::LeftButton, 0, {});
    pane.view().OnKeyDown(Qt::Key_C, 2);
    EXPECT_TRUE(CTable::IsCellBlockOnClipboard());

    // A copy after a column-header click starts at the first row; so does the paste.
    pane.view().OnBlockSelected(3, -1, 3, -1);
    // Row 0 is the header row. The paste starts at row 1 instead, so table row 0 gets the text and
    // the header stays empty.
    pane.view().SetRecordedBlock({3, 3, 0, 0});
    pane.view().OnKeyDown(Qt::Key_V, 2);
    EXPECT_EQ(pane.table().GetCellText(0, 1), QStringLiteral("0,0"));
    EXPECT_EQ(pane.sheet().GetModel()->GetText(3, 0), QString());
}

TEST(TablePane, ContextMenusFollowTheRightClickedCell)
{
    struct Case {
        bool fieldNames;
        int col;
        int row;
        int menu;
    };
    // The menu depends on where the click lands: row header, column header or data cell. The
    // corner, the mark column, a field-name cell and row 6 of this five-row table give 0, no menu.
    const Case cases[] = {
        {false, 0, 0, 0}, {false, 0, 3, 168}, {false, 3, 0, 171}, {false, 3, 3, 210},
        {false, 1, 3, 0}, {true, 3, 1, 0},    {true, 0, 2, 168},  {false, 0, 6, 0},
    };
    for (const Case& c : cases) {
        TablePane pane(5, 3);
        if (c.fieldNames) pane.table().SetHeaderRowMode();
        pane.view().OnRightClick(c.col, c.row, {});
        EXPECT_EQ(pane.view().ContextMenuId(), c.menu) << c.col << "," << c.row;
    }
    TablePane pane(2, 1);
    pane.sheet().resize(600, 400);
    pane.view().OnMouseDown(Qt::RightButton, 0, {100, 390});
    // The click reports a real data cell, but the press before it was at height 390, below the two
    // rows, so no menu belongs to it.
    pane.view().OnRightClick(2, 2, {});
    EXPECT_EQ(pane.view().ContextMenuId(), 0);
}

TEST(TablePane, ZoomStepsAndTypedZooms)
{
    TablePane pane(2, 1);
    std::vector<int> zooms;
    for (int step = 0; step < 4; ++step) {
        pane.view().OnZoomIn();
        zooms.push_back(pane.view().GetZoomPercent());
    }
    // Zooming in goes through fixed steps and stays at 300, the largest.
    EXPECT_EQ(zooms, (std::vector<int>{150, 200, 300, 300}));
    ASSERT_TRUE(pane.view().SetZoom(100));
    pane.view().OnZoomOut();
    EXPECT_EQ(pane.view().GetZoomPercent(), 75);
    // A zoom between the steps is allowed; zooming out from 30 goes to the next lower step, 25,
    // where the command is then disabled.
    ASSERT_TRUE(pane.view().SetZoom(30));
    pane.view().OnZoomOut();
    EXPECT_EQ(pane.view().GetZoomPercent(), 25);
    CCmdUI ui(ID_TABLE_ZOOM_OUT);
    pane.view().OnUpdateZoomOut(&ui);
    EXPECT_FALSE(ui.IsEnabled());

    // Blanks around the number and text after the percent sign are ignored. 20 is below the lower
    // limit of 25, and an empty text holds no number, so both give nothing.
    EXPECT_EQ(ParseZoomText(QStringLiteral("150")), 150);
    EXPECT_EQ(ParseZoomText(QStringLiteral("150%")), 150);
    EXPECT_EQ(ParseZoomText(QStringLiteral("150%abc")), 150);
    EXPECT_EQ(ParseZoomText(QStringLiteral(" 75 %")), 75);
    EXPECT_EQ(ParseZoomText(QStringLiteral("20%")), std::nullopt);
    EXPECT_EQ(ParseZoomText(QString()), std::nullopt);
}

// Delete over the mark column alone (its header was clicked, which toggles the marks) empties no
// cell: it records no step and keeps what there is to redo.
TEST(TablePane, ClearOverTheMarkColumnAloneRecordsNothing)
{
    TablePane pane(3, 2);
    // Sets the sheet's selection and reports it to the view, so that both agree before a command
    // runs.
    const auto select = [&pane](int col, int row, int col2, int row2) {
        pane.sheet().SetSelection(col, row, col2, row2);
        pane.view().OnBlockSelected(col, row, col2, row2);
    };
    select(2, 1, 2, 1);
    pane.view().OnCmdMsg(ID_TABLE_CLEAR, CmdAction::Execute, nullptr);
    ASSERT_EQ(pane.table().GetCellText(0, 0), QString());
    // Undoing leaves a step to redo, which the clear over the mark column must not throw away.
    pane.table().Undo();
    ASSERT_NE(pane.table().PeekRedoStep(), nullptr);

    select(1, -1, 1, -1);
    pane.view().OnCmdMsg(ID_TABLE_CLEAR, CmdAction::Execute, nullptr);
    EXPECT_EQ(pane.table().PeekUndoStep(), nullptr);
    ASSERT_NE(pane.table().PeekRedoStep(), nullptr);
    // The kept step empties table cell 0,0 again and leaves its neighbour alone.
    pane.table().Redo();
    EXPECT_EQ(pane.table().GetCellText(0, 0), QString());
    EXPECT_EQ(pane.table().GetCellText(0, 1), QStringLiteral("0,1"));
}

TEST(TablePane, UndoWithNothingToUndoIsDisabled)
{
    TablePane pane(2, 1);
    CCmdUI ui(ID_TABLE_UNDO);
    // The cells filled in by the fixture leave no step to undo.
    pane.view().OnUpdateUndo(&ui);
    EXPECT_FALSE(ui.IsEnabled());
}

TEST(TableDialogs, TheCellSizeStaysWithin1To100)
{
    // 0 and 101 lie just outside the range. The answer is prepared before accept, which shows the
    // message, and the result stays 0 because the dialog did not accept the number.
    for (const char* refused : {"0", "101"}) {
        CCellSizeDlg dialog(10, 10);
        dialog.findChildren<QLineEdit*>()[0]->setText(QString::fromLatin1(refused));
        ModalResponder responder;
        responder.AnswerMessageBox(IDOK);
        dialog.accept();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(responder.MessageBoxes().at(0).text, QStringLiteral("1 から 100 までの整数を入力してください。"));
    }
}

} // namespace

namespace {

TEST(TableZoomToolBar, ATypedZoomBecomesTheZoomAndAWrongOneIsRefused)
{
    TablePane pane(2, 1);
    CTableZoomToolBar& bar = pane.frame().GetDataBar();
    bar.ZoomBox().setEditText(QStringLiteral("150%abc"));
    EXPECT_TRUE(bar.ApplyZoomText());
    EXPECT_EQ(pane.view().GetZoomPercent(), 150);
    EXPECT_EQ(bar.ZoomBox().currentText(), QStringLiteral("150%"));
    // What the box commits (Enter, the list closing, the focus leaving) is applied.
    bar.ZoomBox().setEditText(QStringLiteral("200"));
    // The signal alone has to apply the text, without a call to ApplyZoomText.
    Q_EMIT bar.ZoomBox().TextCommitted();
    EXPECT_EQ(pane.view().GetZoomPercent(), 200);
    EXPECT_FALSE(pane.frame().m_bComboRejected);

    ModalResponder responder;
    responder.AnswerMessageBox(IDOK);
    // 20 is below 25, so the zoom stays at 200 and the box goes back to showing it.
    bar.ZoomBox().setEditText(QStringLiteral("20%"));
    EXPECT_FALSE(bar.ApplyZoomText());
    EXPECT_EQ(responder.MessageBoxes().at(0).text, QStringLiteral("表データの拡大縮小は25～300間の値になければなりません。"));
    EXPECT_EQ(pane.view().GetZoomPercent(), 200);
    EXPECT_EQ(bar.ZoomBox().currentText(), QStringLiteral("200%"));
    EXPECT_TRUE(pane.frame().m_bComboRejected) << "the form ignores the click that left the box";
}

} // namespace

namespace {

void Click(QWidget* target, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent hands the event straight to the widget and returns once it is handled, so the
    // window need not be shown.
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(target, &press);
    // The button is no longer held at the release, so the set of held buttons is empty.
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

// The user's click on the mark column's header toggles every mark once, and on a mark cell toggles
// that mark, through the grid's own mouse handling.
TEST(TablePane, ClicksOnTheMarkColumnToggleMarksOnce)
{
    TablePane pane(5, 3);
    pane.sheet().resize(600, 400);
    const QRect header = pane.sheet().CellRect(1, 0);
    Click(pane.sheet().viewport(), header.center());
    // Toggling twice would leave the five marks set and give a count of 5.
    EXPECT_EQ(pane.table().GetCheckedRow(0), 0);
    Click(pane.sheet().viewport(), pane.sheet().CellRect(1, 3).center());
    // Sheet row 3 is table row 2, now the one marked row.
    EXPECT_EQ(pane.table().GetCheckedRows(), std::vector<int>{2});
    EXPECT_TRUE(pane.view().IsShortcutGateOpen());
}

// Ctrl clicks add blocks to the pane's selection; a sheet that was not asked for several blocks
// starts a new selection on each click.
TEST(TablePane, CtrlClicksAddBlocksOnlyInThePane)
{
    TablePane pane(5, 3);
    pane.sheet().resize(600, 400);
    CSpreadSheet7 plain;
    auto model = std::make_shared<CSheetModel>();
    // The same size as the pane's sheet, which has five rows, one mark column and three data
    // columns.
    model->SetMaxRows(5);
    model->SetMaxCols(4);
    plain.SetModel(model);
    plain.resize(600, 400);
    for (CSpreadSheet7* sheet : {&pane.sheet(), &plain}) {
        Click(sheet->viewport(), sheet->CellRect(2, 2).center(), Qt::LeftButton, Qt::ControlModifier);
        Click(sheet->viewport(), sheet->CellRect(3, 4).center(), Qt::LeftButton, Qt::ControlModifier);
    }
    // Stops here on a wrong count, since the next lines ask for blocks 0 and 1.
    ASSERT_EQ(pane.sheet().GetSelBlockCount(), 2);
    EXPECT_EQ(pane.sheet().GetSelection(0), (SheetBlock{2, 2, 2, 2}));
    EXPECT_EQ(pane.sheet().GetSelection(1), (SheetBlock{3, 4, 3, 4}));
    ASSERT_EQ(plain.GetSelBlockCount(), 0) << "a click on a cell only moves the active cell";
    EXPECT_EQ(plain.GetActiveCol(), 3);
    EXPECT_EQ(plain.GetActiveRow(), 4);
}

// The first row is framed in grey from the mark column to the last column, in either mode.
TEST(TablePane, TheFirstRowIsFramedWhenItsModeChanges)
{
    TablePane pane(3, 2);
    const CSheetModel& model = *pane.table().GetSheet();
    // The mode is turned on and then off, so the frame is checked after both changes.
    for (bool fieldNames : {true, false}) {
        if (fieldNames) pane.table().SetHeaderRowMode();
        else pane.table().ClearHeaderRowMode();
        for (int col = 1; col <= model.GetMaxCols(); ++col) {
            EXPECT_EQ(model.LookAt(col, 1).border, QColor(0x96, 0x96, 0x96)) << fieldNames << " " << col;
            // An invalid colour means that the cell has no border of its own.
            EXPECT_FALSE(model.LookAt(col, 2).border.isValid()) << fieldNames << " " << col;
        }
        EXPECT_FALSE(model.LookAt(0, 1).border.isValid()) << "the row header keeps its look";
    }
}

// Turning the first row into field names moves the current record off it, so that linked texts
// show, and write back into, the first record; turning it back leaves the current record.
TEST(TablePane, TheFieldNameRowIsNeverTheCurrentRecord)
{
    TablePane pane(3, 2);
    auto* text = static_cast<CDrawRect*>(pane.doc.AddObject(std::make_unique<CDrawRect>(CRect(0, 0, 100, 40), &pane.doc)));
    // Linked columns count from 1: column 2 is table column 1, so with table row 1 current the
    // text reads "1,1".
    ASSERT_TRUE(text->SetLinkColumn(2));
    pane.view().OnCmdMsg(ID_TABLE_FIELD_NAME_ROW, CmdAction::Execute, nullptr);
    ASSERT_TRUE(pane.table().IsHeaderRowMode());
    EXPECT_EQ(pane.table().GetCurrentRow(), 1);
    EXPECT_EQ(text->GetText(), QStringLiteral("1,1"));
    // The command is a toggle, and this call turns the mode off again.
    pane.view().OnCmdMsg(ID_TABLE_FIELD_NAME_ROW, CmdAction::Execute, nullptr);
    EXPECT_EQ(pane.table().GetCurrentRow(), 1);

    pane.table().SetCurrentRow(2);
    pane.view().OnCmdMsg(ID_TABLE_FIELD_NAME_ROW, CmdAction::Execute, nullptr);
    EXPECT_EQ(pane.table().GetCurrentRow(), 2) << "a record below the field names stays current";
}

// The form's tools can be chosen while the table pane is active; they need a background image.
TEST(TablePane, ToolCommandsChooseTheFormsToolWithABackgroundImage)
{
    TablePane pane(2, 1);
    const struct {
        unsigned id;
        int tool;
    } cases[] = {{ID_TOOL_GUIDE, ToolId::Guide}, {ID_TOOL_BULK_TEXT, ToolId::TempTexts}, {ID_TOOL_SELECT, ToolId::Selection}};
    {
        CCmdUI ui(ID_TOOL_GUIDE);
        pane.view().OnUpdateTool(&ui);
        EXPECT_FALSE(ui.IsEnabled()) << "no background image";
    }
    // From here on the same commands are enabled, because the form has its image.
    pane.doc.SetImage(BlankImage({50, 50}));
    for (const auto& c : cases) {
        pane.view().OnTool(c.id);
        EXPECT_EQ(CObjTool::GetCurrentToolId(), c.tool) << c.id;
        // After each choice the three commands are asked in turn, and just the chosen one may be
        // ticked.
        for (const auto& other : cases) {
            QAction item;
            // Qt ignores setChecked on an action that is not checkable, so the tick could not be
            // seen without this.
            item.setCheckable(true);
            CCmdUI ui(other.id, &item);
            pane.view().OnUpdateTool(&ui);
            EXPECT_TRUE(ui.IsEnabled()) << other.id;
            EXPECT_EQ(item.isChecked(), other.id == c.id) << c.id << " " << other.id;
        }
    }
}

} // namespace
