/*
 * Tests the undo and redo steps of a single drawing object, from recording to replay. A step is
 * taken before the object changes, either at once with AddUndoStep or as a pending step that
 * CommitPendingStep turns into an undo step; Undo and Redo then swap the object's state and move
 * the step between the two stacks. The fixture's text object counts its layouts, so tests can see
 * when a replay lays it out again.
 */
#include "objects/draw_rect.h"
#include "tests/objects/counted_text.h"
#include "objects/object_undo_steps.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

class ObjectUndo : public ::testing::Test {
protected:
    ObjectUndo()
    {
        ClearEnvironSettings();
        text = std::make_unique<CountedText>(CRect(10, 20, 110, 60), &form.doc);
        // Tests count layouts from zero, whatever the constructor did.
        text->layouts = 0;
    }
    // Declared before text, so it is destroyed after it; text was built with a pointer to
    // form.doc.
    FormFixture form;
    std::unique_ptr<CountedText> text;
};

TEST(ObjectUndoSteps, EachActionKindBuildsItsStepTypeWithItsTexts)
{
    // Kinds differ from step types: 1 and 2 share type 2, and 3, 6, 7 and 8 share type 3, so the
    // menu text must come from the kind.
    const struct {
        int actionKind;
        int stepType;
        const char16_t* undoText;
        const char16_t* redoText;
    } cases[] = {
        {1, 2, u"元に戻す-オブジェクトｻｲｽﾞ変更\tCtrl+Z", u"繰り返す-オブジェクトｻｲｽﾞ変更\tShift+Ctrl+Z"},
        {2, 2, u"元に戻す-オブジェクト移動\tCtrl+Z", u"繰り返す-オブジェクト移動\tShift+Ctrl+Z"},
        {3, 3, u"元に戻す-オブジェクト移動\tCtrl+Z", u"繰り返す-オブジェクト移動\tShift+Ctrl+Z"},
        {6, 3, u"元に戻す-オブジェクトｻｲｽﾞ変更\tCtrl+Z", u"繰り返す-オブジェクトｻｲｽﾞ変更\tShift+Ctrl+Z"},
        {7, 3, u"元に戻す-オブジェクト回転\tCtrl+Z", u"繰り返す-オブジェクト回転\tShift+Ctrl+Z"},
        {8, 3, u"元に戻す-オブジェクト丸み調整\tCtrl+Z", u"繰り返す-オブジェクト丸み調整\tShift+Ctrl+Z"},
        {19, 19, u"元に戻す-文字直接編集\tCtrl+Z", u"繰り返す-文字直接編集\tShift+Ctrl+Z"},
        {22, 22, u"元に戻す-文字置換", u"繰り返す-文字置換"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ObjectUndoStepTypeOf(c.actionKind), c.stepType);
        const std::unique_ptr<CUndoStep> step = MakeObjectUndoStep(c.actionKind, nullptr);
        EXPECT_EQ(step->GetType(), c.stepType);
        EXPECT_EQ(step->GetUndoText(), QString::fromStdU16String(c.undoText));
        EXPECT_EQ(step->GetRedoText(), QString::fromStdU16String(c.redoText));
    }
    for (int other : {0, 4, 5, 9, 10, 20, 21, 23}) EXPECT_EQ(ObjectUndoStepTypeOf(other), 0) << other;
}

TEST_F(ObjectUndo, MoveIsUndoneAndRedoneWithItsMenuTexts)
{
    // Must come before the position changes, since the step keeps the old rectangle for Undo.
    EXPECT_TRUE(text->AddUndoStep(ObjectUndoAction::Move));
    text->m_rcPosition = {50, 60, 150, 100};
    EXPECT_EQ(text->PeekUndoStep()->GetUndoText(), QStringLiteral("元に戻す-オブジェクト移動\tCtrl+Z"));

    text->Undo();
    EXPECT_EQ(text->m_rcPosition, CRect(10, 20, 110, 60));
    ASSERT_NE(text->PeekRedoStep(), nullptr);
    EXPECT_EQ(text->PeekRedoStep()->GetRedoText(), QStringLiteral("繰り返す-オブジェクト移動\tShift+Ctrl+Z"));
    // The one step has moved to the redo stack, leaving nothing to undo.
    EXPECT_EQ(text->PeekUndoStep(), nullptr);

    text->Redo();
    EXPECT_EQ(text->m_rcPosition, CRect(50, 60, 150, 100));
    EXPECT_EQ(text->GetUndoCount(), 1u);
    EXPECT_EQ(text->GetRedoCount(), 0u);
}

TEST_F(ObjectUndo, UndoingAResizeLaysTheTextOutAgain)
{
    // The step waits as pending while the rectangle changes; the commit makes it undoable.
    text->BeginUndoStep(ObjectUndoAction::Resize);
    text->m_rcPosition = {10, 20, 60, 40};
    EXPECT_TRUE(text->CommitPendingStep());
    text->Undo();
    EXPECT_EQ(text->m_rcPosition, CRect(10, 20, 110, 60));
    EXPECT_EQ(text->layouts, 1);
    text->Redo();
    EXPECT_EQ(text->m_rcPosition, CRect(10, 20, 60, 40));
    EXPECT_EQ(text->layouts, 2);
}

TEST_F(ObjectUndo, KindsAnObjectDoesNotRecordLeaveNothingToNameInAGroup)
{
    // A shape's own geometry kinds and the document's kinds build nothing on the base object.
    for (int kind : {3, 4, 5, 6, 7, 8, 9, 20, 21}) {
        EXPECT_FALSE(text->AddUndoStep(kind)) << kind;
        // With no step built, nothing is pending and the commit returns false.
        text->BeginUndoStep(kind);
        EXPECT_FALSE(text->CommitPendingStep()) << kind;
    }
    EXPECT_EQ(text->GetUndoCount(), 0u);
    // Only moves and resizes are drags; a text snapshot is recorded at once.
    text->BeginUndoStep(ObjectUndoAction::TextEdit);
    EXPECT_EQ(text->GetPendingStep(), nullptr);
}

TEST_F(ObjectUndo, UndoingALinkedEditWritesBackIntoTheRecordThatWasEdited)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(3, 3);
    table->SetCellText(0, 1, QStringLiteral("old"));
    CTable& cells = *table;
    form.doc.SetTable(std::move(table));
    // Link columns count from 1, with 0 for none, so 2 addresses cell column 1.
    text->m_nLinkColumn = 2;
    text->SetText(QStringLiteral("old"), false);

    EXPECT_TRUE(text->AddUndoStep(ObjectUndoAction::TextEdit));
    text->SetText(QStringLiteral("new"), true);
    EXPECT_EQ(cells.GetCellText(0, 1), QStringLiteral("new"));

    // Another record becomes current before the edit is undone.
    cells.SetCurrentRow(2);
    cells.SetCellText(2, 1, QStringLiteral("row 2"));
    // Row 2 is current now, so the step must remember row 0: a write to the current row would
    // overwrite "row 2".
    text->Undo();
    EXPECT_EQ(text->m_strText, QStringLiteral("old"));
    EXPECT_EQ(cells.GetCellText(0, 1), QStringLiteral("old"));
    EXPECT_EQ(cells.GetCellText(2, 1), QStringLiteral("row 2"));

    text->Redo();
    EXPECT_EQ(text->m_strText, QStringLiteral("new"));
    EXPECT_EQ(cells.GetCellText(0, 1), QStringLiteral("new"));
    EXPECT_EQ(cells.GetCellText(2, 1), QStringLiteral("row 2"));
}

TEST_F(ObjectUndo, AReplaceOfAnUnlinkedTextSwapsTheTextOnly)
{
    text->SetText(QStringLiteral("before"), false);
    EXPECT_TRUE(text->AddUndoStep(ObjectUndoAction::TextReplace));
    text->SetText(QStringLiteral("after"), false);
    EXPECT_EQ(text->PeekUndoStep()->GetUndoText(), QStringLiteral("元に戻す-文字置換"));
    // SetText may have laid the text out, so the count restarts to leave just the undo's own
    // layout.
    text->layouts = 0;
    text->Undo();
    EXPECT_EQ(text->m_strText, QStringLiteral("before"));
    EXPECT_EQ(text->layouts, 1);
    text->Redo();
    EXPECT_EQ(text->m_strText, QStringLiteral("after"));
}

TEST_F(ObjectUndo, OtherKindsKeepTheirTextAndStillMoveTheStep)
{
    CDrawObj shape(CRect(0, 0, 10, 10), &form.doc);
    shape.m_nKind = 2;
    shape.m_strText = QStringLiteral("kept");
    EXPECT_TRUE(shape.AddUndoStep(ObjectUndoAction::TextEdit));
    shape.Undo();
    EXPECT_EQ(shape.m_strText, QStringLiteral("kept"));
    // The step goes to the redo stack even where the replay changes nothing on the object.
    EXPECT_EQ(shape.GetRedoCount(), 1u);
}

} // namespace
