/*
 * Plays press, move and release gestures in a view to check how the creation tools add objects to
 * a document. A real drag leaves a selected, numbered object and one undo record, while a click, a
 * full document or a second table object leaves nothing new behind. The current tool is state
 * shared by the whole program and changes during some gestures, so tests choose it again before
 * each drag that depends on it.
 */
#include "app/document_undo_records.h"
#include "objects/obj_tool.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "tests/objects/mouse_script.h"
#include "tests/objects/tool_fixture.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

namespace {

class CreateTool : public ToolTest {
protected:
    // The current tool and the settings outlive a test, so each fixture starts by putting both
    // into a known state.
    CreateTool()
    {
        ClearEnvironSettings();
        CObjTool::SetCurrentToolId(ToolId::Text);
    }
};

TEST_F(CreateTool, ADragMakesATextObjectOfAtLeastTwoUnitsEachWay)
{
    // A side dragged by 0, 1 or 2 units comes out as 2, 3 or 4, while one of 4 or 8 units keeps
    // its length.
    const struct {
        int zoomNum;
        CPoint to;
        CSize size;  // normalised, document units
    } cases[] = {
        {1, {58, 70}, {8, 20}},
        {2, {58, 70}, {4, 10}},  // at 200 % the same pixels are half the units
        {1, {50, 90}, {2, 40}},  // straight down
        {1, {52, 90}, {4, 40}},  // two units right: the narrow side grows away, never onto, the other
        {1, {80, 51}, {30, 3}},
        {1, {30, 20}, {20, 30}}, // up and left
    };
    for (const auto& test : cases) {
        CObjTool::SetCurrentToolId(ToolId::Text);
        view().m_nZoomNum = test.zoomNum;
        // The objects of earlier cases stay in the document, so each case counts from here and
        // looks at the last object.
        const std::size_t count = doc.GetObjects().size();
        Drag(view(), {50, 50}, test.to);
        ASSERT_EQ(doc.GetObjects().size(), count + 1);
        CDrawObj* created = doc.GetObjects().back().get();
        EXPECT_EQ(created->m_nKind, DrawObjKind::Text);
        EXPECT_EQ(created->GetNormalizedPosition().Size(), test.size) << "to " << test.to.x << ", " << test.to.y;
        EXPECT_EQ(Selection(), std::vector<CDrawObj*>{created});
        // Several objects of a kind can be drawn in a row.
        EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Text);
    }
}

TEST_F(CreateTool, TheCornerOppositeTheDraggedOneStaysAtThePress)
{
    Drag(view(), {50, 50}, {80, 90});
    // The moving corner is stored as left and top and the press as right and bottom. A drag down
    // and right therefore leaves the rectangle turned over, and its size has to be read from the
    // normalised position.
    EXPECT_EQ(doc.GetObjects().back()->m_rcPosition, CRect(80, 90, 50, 50));
}

TEST_F(CreateTool, ATextObjectIsRecordedAsOneCreationOfTheDocument)
{
    // Written before the drag, because the new object takes its fixed state from this setting.
    WriteProfileInt(QStringLiteral("Environ"), QStringLiteral("Fix"), 1);
    Drag(view(), {50, 50}, {80, 90});
    CDrawObj* created = doc.GetObjects().back().get();
    ASSERT_EQ(doc.GetUndoGroups().size(), 1u);
    EXPECT_EQ(doc.GetUndoGroups().front(), CUndoGroup{&doc});
    const CUndoStep* step = doc.PeekUndoStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetType(), DocUndoAction::ObjectsCreated);
    ASSERT_NE(step->GetDataAs<ObjectListUndoPayload>(), nullptr);
    EXPECT_EQ(step->GetDataAs<ObjectListUndoPayload>()->Objects(), std::vector<CDrawObj*>{created});
    EXPECT_TRUE(created->m_bFixed);
    EXPECT_EQ(created->m_nNumber, 1);
}

TEST_F(CreateTool, AClickDiscardsTheObjectAndReturnsToTheSelectionTool)
{
    // It is a click only if both sides are short: 8 pixels each way is discarded here, while 8 by
    // 20 makes an object in the drag test above.
    const struct {
        int zoomNum;
        CPoint to;
    } cases[] = {{1, {58, 58}}, {1, {42, 42}}, {2, {58, 58}}, {1, {50, 50}}};
    for (const auto& test : cases) {
        CObjTool::SetCurrentToolId(ToolId::Text);
        view().m_nZoomNum = test.zoomNum;
        Drag(view(), {50, 50}, test.to);
        EXPECT_TRUE(doc.GetObjects().empty());
        EXPECT_TRUE(Selection().empty());
        EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Selection);
    }
    EXPECT_TRUE(doc.GetUndoGroups().empty());
    // The numbers the discarded objects took are free again.
    CObjTool::SetCurrentToolId(ToolId::Text);
    Drag(view(), {50, 50}, {80, 90});
    EXPECT_EQ(doc.GetObjects().back()->m_nNumber, 1);
}

TEST_F(CreateTool, AFullDocumentRefusesTheObject)
{
    for (int i = 0; i < 2000; ++i) AddBox({300, 200, 310, 210});
    // Something is selected beforehand, so the empty selection at the end shows that the refused
    // press still cleared it.
    view().Select(doc.GetObjects().front().get(), false);
    ModalResponder responder;
    responder.AnswerMessageBox(IDOK);
    Drag(view(), {50, 50}, {80, 90});
    ASSERT_EQ(responder.MessageBoxes().size(), 1u);
    EXPECT_EQ(doc.GetObjects().size(), 2000u);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(CObjTool::GetDragState().mode, DragMode::None);
}

TEST_F(CreateTool, ASecondTableObjectIsNotMade)
{
    auto& book = Add<CDrawObj>({300, 200, 380, 260});
    // The kind number alone marks the table object; a plain object carrying it is enough to block
    // a second one.
    book.m_nKind = DrawObjKind::Book;
    CObjTool::SetCurrentToolId(ToolId::Book);
    Play(view(), {Press({50, 50}), Move({80, 90})});
    EXPECT_EQ(doc.GetObjects().size(), 1u);
    // Checked while the button is still down: the refusal comes at the press, and the move after
    // it must not start a drag.
    EXPECT_EQ(CObjTool::GetCurrentToolId(), ToolId::Selection);
    EXPECT_EQ(CObjTool::GetDragState().mode, DragMode::None);
    Play(view(), {Release({80, 90})});
}

TEST_F(CreateTool, FindToolKnowsEveryToolButTheZoomOnes)
{
    for (int id = ToolId::Selection; id <= ToolId::Guide; ++id) {
        ASSERT_NE(CObjTool::FindTool(id), nullptr) << id;
        // Comparing the id as well catches a lookup that finds a tool under its neighbour's
        // number.
        EXPECT_EQ(CObjTool::FindTool(id)->GetToolId(), id);
    }
    EXPECT_EQ(CObjTool::FindTool(ToolId::ZoomIn), nullptr);
    EXPECT_EQ(CObjTool::FindTool(ToolId::ZoomOut), nullptr);
    EXPECT_EQ(CObjTool::FindTool(-1), nullptr);
}

} // namespace
