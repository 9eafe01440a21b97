/*
 * Creates text objects in bulk in two ways and checks their positions, selection and undo records.
 * In the first, a temporary grid object is divided into cells and CommitTempTexts() asks whether
 * to turn them into texts, keep the grid, show its attributes or discard it. In the second,
 * CreateTextGrid() lays out a range of table cells at a given position and size. The last tests
 * cover the tool commands, which set the static current tool and depend on an image being loaded.
 */
#include "app/corvane_doc.h"
#include "app/document_undo_records.h"
#include "objects/draw_rect.h"
#include "objects/draw_temp_texts.h"
#include "objects/new_object.h"
#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "table/cell_range.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/geometry_printer.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "platform/status_bar.h"
#include "res/string_table.h"
#include "view/create_text_obj_attr_dlg.h"
#include "view/main_frame.h"

#include <QAction>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class TextCreation : public ::testing::Test {
protected:
    // Runs after form and responder have been constructed and before the test body starts.
    TextCreation() { ClearEnvironSettings(); }

    std::vector<CRect> Positions() const
    {
        std::vector<CRect> positions;
        // Positions are normalized, so the order of an object's corners does not matter, and they
        // follow the drawing order of the document.
        for (const auto& object : form.doc.GetObjects()) positions.push_back(object->GetNormalizedPosition());
        return positions;
    }

    FormFixture form{CSize(1000, 800)};
    ModalResponder responder;
};

class GridCommit : public TextCreation {
protected:
    // A grid of `rows` x `columns` equal cells over (100, 100, 400, 300), recorded as the user's
    // creation of it.
    CDrawTempTexts& Grid(int rows, int columns)
    {
        // The document owns the grid, and the reference returned is good until a commit removes
        // it. The creation is recorded as well, which lets the tests check that a commit or a
        // discard takes that undo step away again.
        auto* grid = static_cast<CDrawTempTexts*>(
            form.doc.AppendObject(std::make_unique<CDrawTempTexts>(CRect(100, 100, 400, 300), &form.doc)));
        grid->Divide(rows, columns);
        RecordNewObject(*grid);
        return *grid;
    }
    CMainFrame& Frame() { return static_cast<CMainFrame&>(form.view().GetParentFrame()); }
    // Answers the question with the button of that name.
    int Commit(const char* button)
    {
        // The answer is queued first and runs inside CommitTempTexts(), whose result is the number
        // of texts made for "yes" and otherwise the choice of the dialog.
        responder.AnswerDialog([button](QDialog& dialog) {
            EXPECT_NE(dynamic_cast<CCreateTextObjAttrDlg*>(&dialog), nullptr);
            return ClickButton(dialog, button);
        });
        return form.doc.CommitTempTexts();
    }
    static int ClickButton(QDialog& dialog, const char* button)
    {
        QPushButton* found = dialog.findChild<QPushButton*>(QLatin1String(button));
        EXPECT_NE(found, nullptr) << button;
        // EXPECT_NE does not end the function, so a missing button still has to be kept from being
        // used.
        if (found) found->click();
        return dialog.result();
    }
};

TEST_F(GridCommit, YesMakesTheCellsOneUndoableCreationWithoutTraceOfTheGrid)
{
    Grid(2, 3);
    // Any text other than the idle message will do, to show that the commit puts the idle message
    // back.
    Frame().GetStatusBar().SetPaneText(0, QStringLiteral("hint"));
    EXPECT_EQ(Commit("yes"), 6);
    EXPECT_EQ(Frame().GetStatusBar().GetPaneText(0), res::LoadString(AFX_IDS_IDLEMESSAGE));
    EXPECT_FALSE(form.doc.HasTempTextsObject());
    // The area is 300 wide and 200 high, so 3 columns and 2 rows give cells of 100 x 100, listed
    // row by row.
    EXPECT_EQ(Positions(), (std::vector<CRect>{{100, 100, 200, 200}, {200, 100, 300, 200}, {300, 100, 400, 200},
                                               {100, 200, 200, 300}, {200, 200, 300, 300}, {300, 200, 400, 300}}));
    EXPECT_EQ(form.view().m_selection.size(), 6u);
    // One group is left, although the grid had been recorded before: its step is gone and the
    // creation of the six texts stands alone.
    ASSERT_EQ(form.doc.GetUndoGroups().size(), 1u);
    const auto* created = form.doc.PeekUndoStep()->GetDataAs<ObjectListUndoPayload>();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Objects().size(), 6u);

    form.view().OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_TRUE(form.doc.GetObjects().empty());
}

TEST_F(GridCommit, DividersOnOneOffsetGiveARowOfZeroHeight)
{
    CDrawTempTexts& grid = Grid(3, 1);
    // Dividers are offsets from the top of the grid and need not be sorted. 80, 80 and 120 below
    // the top at 100 give borders at 180, 180 and 220, hence four rows of height 80, 0, 40 and 80.
    grid.m_rowDividers = {120, 80, 80};
    Commit("yes");
    EXPECT_EQ(Positions(), (std::vector<CRect>{{100, 100, 400, 180}, {100, 180, 400, 180}, {100, 180, 400, 220},
                                               {100, 220, 400, 300}}));
}

TEST_F(GridCommit, AtTheObjectLimitOneObjectIsMadeAndTheGridStillGoes)
{
    // Starting at 1 leaves the form one object short of the limit. Of the four cells one can still
    // be made, then the message appears.
    for (int i = 1; i < CCorvaneDoc::kMostUserObjects; ++i)
        form.doc.AppendObject(std::make_unique<CDrawObj>(CRect(0, 0, 10, 10), &form.doc));
    Grid(2, 2);
    responder.AnswerMessageBox(IDOK);
    Commit("yes");
    EXPECT_EQ(form.doc.CountUserObjects(), CCorvaneDoc::kMostUserObjects);
    EXPECT_FALSE(form.doc.HasTempTextsObject());
    ASSERT_EQ(responder.MessageBoxes().size(), 1u);
    EXPECT_EQ(responder.MessageBoxes()[0].text, QStringLiteral("これ以上オブジェクトの作成はできません。"));
}

TEST_F(GridCommit, OtherChoicesKeepOrDiscardTheGrid)
{
    CDrawTempTexts& grid = Grid(2, 2);
    // Emptied so that the selection found afterwards must come from the answer "no".
    form.view().m_selection.clear();
    EXPECT_EQ(Commit("no"), CCreateTextObjAttrDlg::Keep);
    EXPECT_EQ(form.view().m_selection, std::vector<CDrawObj*>{&grid});
    // Two answers are queued because choosing the attributes opens a second dialog after the
    // question. With the one from "no" that makes three.
    responder.AnswerDialog([](QDialog& dialog) { return ClickButton(dialog, "attributes"); });
    responder.AnswerDialog([](QDialog& sheet) {
        EXPECT_EQ(dynamic_cast<CCreateTextObjAttrDlg*>(&sheet), nullptr) << "the grid's properties open next";
        return static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(form.doc.CommitTempTexts(), CCreateTextObjAttrDlg::Attributes);
    EXPECT_EQ(responder.DialogCount(), 3);
    EXPECT_TRUE(form.doc.HasTempTextsObject());

    // Closing the question without pressing a button counts as "no" and keeps the grid.
    responder.AnswerDialog([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    EXPECT_EQ(form.doc.CommitTempTexts(), CCreateTextObjAttrDlg::Keep);
    EXPECT_TRUE(form.doc.HasTempTextsObject());

    EXPECT_EQ(Commit("cancel"), CCreateTextObjAttrDlg::Discard);
    EXPECT_TRUE(form.doc.GetObjects().empty());
    // Discarding also removes the recorded creation, so undo cannot bring the grid back.
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());
    // No answer is queued here: without a grid the call returns at once and asks nothing.
    EXPECT_EQ(form.doc.CommitTempTexts(), CCreateTextObjAttrDlg::Discard);
}

class TextGrid : public TextCreation {
protected:
    TextGrid()
    {
        auto table = std::make_unique<CTable>();
        table->NewTable(4, 4);
        // Each text is its row digit followed by its column digit, so a text tells which cell it
        // came from.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                table->SetCellText(row, column, QString::number(row) + QString::number(column));
        form.doc.SetTable(std::move(table));
    }
    // Rows 1 and 2, columns 0 to 2.
    static constexpr TableCellRange kCells{1, 0, 2, 2};
};

TEST_F(TextGrid, CellsAreLaidOutFromThePositionAndShowTheirTexts)
{
    // Cells repeat every 100 pixels, 80 for the size and 20 for the gap. Index 4 is the middle
    // cell of the second line, which is table row 2, column 1, and so shows "21".
    EXPECT_EQ(form.doc.CreateTextGrid(kCells, 100, 100, 80, 80, 20, 20), 6);
    EXPECT_EQ(Positions(), (std::vector<CRect>{{100, 100, 180, 180}, {200, 100, 280, 180}, {300, 100, 380, 180},
                                               {100, 200, 180, 280}, {200, 200, 280, 280}, {300, 200, 380, 280}}));
    EXPECT_EQ(form.doc.GetObjects()[4]->m_strText, QStringLiteral("21"));
    EXPECT_EQ(form.view().m_selection.size(), 6u);
    // The call itself records no undo step, unlike the commit of a grid.
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());
    EXPECT_TRUE(responder.MessageBoxes().empty());
}

TEST_F(TextGrid, APositionOrSizeOffTheImageIsAdjustedAfterTheMove)
{
    struct Case {
        int x;
        std::vector<CRect> firstRow;
    };
    // Three cells of 80 with two gaps of 20 need 280 pixels. From 900 the width becomes 99 / 3 =
    // 33. From 999 the division gives 0, which is raised to 1.
    const Case cases[] = {
        // Too wide from 900: the cells shrink to (1000 - 900 - 1) / 3 without gaps.
        {900, {{900, 100, 933, 180}, {933, 100, 966, 180}, {966, 100, 999, 180}}},
        // Beyond the image: back to 0, where the cells fit as they are.
        {1005, {{0, 100, 80, 180}, {100, 100, 180, 180}, {200, 100, 280, 180}}},
        // No room at all still gives cells of a pixel.
        {999, {{999, 100, 1000, 180}, {1000, 100, 1001, 180}, {1001, 100, 1002, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Each case starts from an empty document, so the table and the image have to be set again
        // below.
        form.doc.DeleteContents();
        // A responder for each case starts with no boxes, so exactly one message is expected every
        // time.
        ModalResponder adjusted;
        adjusted.AnswerMessageBox(IDOK);
        auto table = std::make_unique<CTable>();
        table->NewTable(4, 4);
        form.doc.SetTable(std::move(table));
        form.doc.SetImage(BlankImage({1000, 800}));
        EXPECT_EQ(form.doc.CreateTextGrid(kCells, c.x, 100, 80, 80, 20, 20), 6);
        const std::vector<CRect> made = Positions();
        // Objects are made row by row, so the first three are the top row. The horizontal
        // adjustment leaves their height at 80.
        EXPECT_EQ(std::vector<CRect>(made.begin(), made.begin() + 3), c.firstRow);
        ASSERT_EQ(adjusted.MessageBoxes().size(), 1u);
        EXPECT_EQ(adjusted.MessageBoxes()[0].text, QStringLiteral("有効な範囲外なので設定を自動的に変更します。"));
    }
}

TEST_F(TextGrid, NothingIsMadeWithoutTableData)
{
    form.doc.SetTable(nullptr);
    EXPECT_EQ(form.doc.CreateTextGrid(kCells, 100, 100, 80, 80, 20, 20), 0);
    EXPECT_TRUE(form.doc.GetObjects().empty());
}

TEST_F(TextCreation, ToolCommandsChooseTheirToolAndCheckWhileItIsCurrent)
{
    const struct {
        unsigned command;
        int tool;
    } tools[] = {{ID_TOOL_SELECT, ToolId::Selection}, {ID_TOOL_TEXT, ToolId::Text}, {ID_TOOL_IMAGE, ToolId::Image},
                 {ID_TOOL_SHAPE, ToolId::Shape}, {ID_TOOL_RECOGNITION_RANGE, ToolId::RecognitionRange},
                 {ID_TOOL_BARCODE, ToolId::Barcode}, {ID_TOOL_BULK_TEXT, ToolId::TempTexts}, {ID_TOOL_GUIDE, ToolId::Guide}};
    for (const auto& entry : tools) {
        SCOPED_TRACE(entry.command);
        ASSERT_TRUE(form.view().OnCmdMsg(entry.command, CmdAction::Execute, nullptr));
        EXPECT_EQ(CObjTool::GetCurrentToolId(), entry.tool);
        // Every command is updated after each choice, which shows that the new tool is checked and
        // that the one before it is no longer.
        for (const auto& other : tools) {
            QAction action;
            CCmdUI ui(other.command, &action);
            ASSERT_TRUE(form.view().OnCmdMsg(other.command, CmdAction::Update, &ui));
            EXPECT_TRUE(ui.IsEnabled());
            EXPECT_EQ(action.isChecked(), other.command == entry.command) << other.command;
        }
    }
    // The current tool outlives the fixture, so it is put back for the tests that follow.
    CObjTool::SetCurrentToolId(ToolId::Selection);
}

TEST_F(TextCreation, ToolCommandsNeedAnImageAndTheTableObjectToolTableDataWithoutATableObject)
{
    const auto enabled = [this](unsigned command) {
        CCmdUI ui(command);
        form.view().OnCmdMsg(command, CmdAction::Update, &ui);
        return ui.IsEnabled();
    };
    // The form already has its image here, so the missing table data is what keeps the command
    // off.
    EXPECT_FALSE(enabled(ID_TOOL_TABLE_OBJECT));
    auto table = std::make_unique<CTable>();
    table->NewTable(2, 2);
    form.doc.SetTable(std::move(table));
    EXPECT_TRUE(enabled(ID_TOOL_TABLE_OBJECT));
    // Taking the image away turns the command off again although the table is still there.
    form.doc.SetImage(nullptr);
    EXPECT_FALSE(enabled(ID_TOOL_TABLE_OBJECT));
    for (const unsigned command : {ID_TOOL_SELECT, ID_TOOL_TEXT, ID_TOOL_SHAPE, ID_TOOL_GUIDE, ID_TOOL_BULK_TEXT})
        EXPECT_FALSE(enabled(command)) << command;
}

} // namespace
