/*
 * Drives a CCorvaneDoc directly, without starting the program, and checks its rules on objects,
 * the modified flag, hit testing, settings and clearing. The document reads its print and text
 * settings from the profile when it is constructed and writes them back when it is destroyed, so
 * the settings tests fill the profile first, let a document live in an inner block, and read the
 * profile after the block. The last two tests need a view or a frame and take the document from a
 * FormFixture. The profile is shared by the tests, so its two sections are cleared before each
 * one.
 */
#include "app/corvane_app.h"
#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "objects/draw_rect.h"
#include "objects/guide_line.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/standard_ids.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/main_frame.h"

#include <QSplitter>

#include <gtest/gtest.h>

namespace {

const QString kPrint = QStringLiteral("Print");
const QString kFixWord = QStringLiteral("FixWord");

class DocumentModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A document writes its settings when it is destroyed, so values from an earlier test
        // would otherwise be read by the next document as if they had been stored on purpose.
        ClearSettingsSection(kPrint);
        ClearSettingsSection(kFixWord);
    }

    // The object is a CDrawRect whatever the kind, with m_nKind overwritten. That is enough here
    // because the rules under test go by the kind and not by the C++ class.
    static std::unique_ptr<CDrawObj> Object(int kind)
    {
        auto object = std::make_unique<CDrawRect>();
        object->m_nKind = kind;
        return object;
    }
};

TEST_F(DocumentModelTest, TheObjectLimitCountsNeitherRecognitionRangesNorTheBulkTextGrid)
{
    CCorvaneDoc doc;
    // These two objects go in first, so if either used up a place, the 2000th user object below
    // would already be refused.
    doc.AddObject(Object(DrawObjKind::RecognitionRange));
    doc.AddObject(Object(DrawObjKind::TempTexts));
    for (int i = 0; i < 1999; ++i) ASSERT_NE(doc.AddObject(Object(DrawObjKind::Shape)), nullptr);
    EXPECT_EQ(doc.CountRecognitionObjects(), 1);
    EXPECT_EQ(doc.CountUserObjects(), 1999);
    // This is the 2000th user object and the last one accepted.
    EXPECT_NE(doc.AddObject(Object(DrawObjKind::Shape)), nullptr);

    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    // A text counts against the same limit as a shape. The refusal returns null after one message,
    // so callers of AddObject must be ready for a null pointer.
    EXPECT_EQ(doc.AddObject(Object(DrawObjKind::Text)), nullptr);
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("これ以上オブジェクトの作成はできません。"));
    // 1 recognition range, 1 text grid and 2000 shapes make 2002; the refused text was not added.
    EXPECT_EQ(doc.GetObjects().size(), 2002u);
}

TEST_F(DocumentModelTest, TextObjectsTakeTheLowestFreeNumberFromTheCounterOn)
{
    CCorvaneDoc doc;
    for (int number : {1, 2, 4}) {
        CDrawObj* text = doc.AddObject(Object(DrawObjKind::Text));
        text->m_nNumber = number;
    }
    // The numbers given by hand leave the counter at 1.
    doc.DeleteContents();
    for (int number : {1, 2, 4}) {
        auto text = Object(DrawObjKind::Text);
        CDrawObj* added = doc.AddObject(std::move(text));
        added->m_nNumber = number;
    }
    // 1, 2 and 4 are taken, so the gap at 3 is filled first; the next text then skips 4 and gets
    // 5.
    EXPECT_EQ(doc.AddObject(Object(DrawObjKind::Text))->m_nNumber, 3);
    EXPECT_EQ(doc.AddObject(Object(DrawObjKind::Text))->m_nNumber, 5);
    // Other kinds are not numbered.
    EXPECT_EQ(doc.AddObject(Object(DrawObjKind::Shape))->m_nNumber, 0);

    // Emptying the list keeps the counter where it was...
    while (!doc.GetObjects().empty()) doc.RemoveObject(doc.GetObjects().front().get());
    // The list is empty, so a search from 1 would give 1. Getting 5 shows that the search starts
    // at the number given last, which is free again.
    EXPECT_EQ(doc.AddObject(Object(DrawObjKind::Text))->m_nNumber, 5);
    // ...until DeleteContents sets it back.
    doc.DeleteContents();
    EXPECT_EQ(doc.AddObject(Object(DrawObjKind::Text))->m_nNumber, 1);
    // Zero and negative numbers count as taken even though no object holds them; 0 is what
    // unnumbered kinds carry.
    EXPECT_FALSE(doc.IsObjectNumberFree(0));
    EXPECT_FALSE(doc.IsObjectNumberFree(-1));
}

TEST_F(DocumentModelTest, AFormWithoutImageAndTableDataIsNeverModified)
{
    CCorvaneDoc doc;
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.IsModified());
    // An empty table is enough to let the flag show; it needs no rows or image.
    doc.SetTable(std::make_unique<CTable>());
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DocumentModelTest, ObjectAtFindsTheObjectNearestTheHead)
{
    CCorvaneDoc doc;
    CDrawObj* lower = doc.AddObject(std::make_unique<CDrawRect>(CRect(0, 0, 20, 20), &doc));
    doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 30, 30), &doc));
    // The rectangles overlap from 10 to 20 in both directions, so (15, 15) lies in both and the
    // one added first wins.
    EXPECT_EQ(doc.ObjectAt(CPoint(15, 15)), lower);
    EXPECT_EQ(doc.ObjectAt(CPoint(40, 40)), nullptr);
}

TEST_F(DocumentModelTest, ThePrintSectionIsReadAtEveryResetAndWrittenWhenTheDocumentGoes)
{
    // Written before the document exists, because its constructor reads the section. The texts
    // test lenient parsing: no number at all, a leading blank with a trailing unit, and a fraction
    // where an integer is wanted.
    WriteProfileString(kPrint, QStringLiteral("WidthRate"), QStringLiteral("abc"));
    WriteProfileString(kPrint, QStringLiteral("HeightRate"), QStringLiteral(" 1.25mm"));
    WriteProfileString(kPrint, QStringLiteral("UnitMode"), QStringLiteral("2.9"));
    WriteProfileInt(kPrint, QStringLiteral("StretchFormat"), 1);
    {
        CCorvaneDoc doc;
        const PrintCorrection& print = doc.Settings().print;
        // "abc" reads as 0, " 1.25mm" as 1.25, and "2.9" is cut to 2, not rounded to 3. Keys not
        // in the profile take their defaults, 1.0 for objWidthRate and 0.0 for horMove.
        EXPECT_EQ(print.widthRate, 0.0);
        EXPECT_EQ(print.heightRate, 1.25);
        EXPECT_EQ(print.unitMode, 2);
        EXPECT_EQ(print.stretchFormat, 1);
        EXPECT_EQ(print.objWidthRate, 1.0);
        EXPECT_EQ(print.horMove, 0.0);

        WriteProfileString(kPrint, QStringLiteral("HorMove"), QStringLiteral("-0.5"));
        doc.Settings().print.objVerMove = 1.0 / 3.0;
        doc.Settings().print.loadedStretchFormat = 3;
        // The reset reads the profile again, so it picks up HorMove written a moment ago and sets
        // loadedStretchFormat back to 0. Unsaved values are set again afterwards so that they
        // reach the final write.
        doc.InitDocSettings();
        EXPECT_EQ(doc.Settings().print.horMove, -0.5);
        EXPECT_EQ(doc.Settings().print.loadedStretchFormat, 0);
        doc.Settings().print.objVerMove = 1.0 / 3.0;
        doc.Settings().print.loadedStretchFormat = 3;
    }
    // Rates and moves are written with six decimals, so the unreadable "abc" comes back as
    // 0.000000 and one third as 0.333333.
    EXPECT_EQ(GetProfileString(kPrint, QStringLiteral("WidthRate")), QStringLiteral("0.000000"));
    EXPECT_EQ(GetProfileString(kPrint, QStringLiteral("HeightRate")), QStringLiteral("1.250000"));
    EXPECT_EQ(GetProfileString(kPrint, QStringLiteral("HorMove")), QStringLiteral("-0.500000"));
    EXPECT_EQ(GetProfileString(kPrint, QStringLiteral("ObjVerMove")), QStringLiteral("0.333333"));
    EXPECT_EQ(GetProfileString(kPrint, QStringLiteral("UnitMode")), QStringLiteral("2"));
    EXPECT_EQ(GetProfileString(kPrint, QStringLiteral("ObjUnitMode")), QStringLiteral("3"));
    // The stored value is still 1 although loadedStretchFormat was 3 at the end, so that field
    // does not go into this key.
    EXPECT_EQ(GetProfileInt(kPrint, QStringLiteral("StretchFormat"), -1), 1);
}

TEST_F(DocumentModelTest, TheFixedAndRecentTextsComeFromTheRegistryAndGoBackThere)
{
    // The leading line break adds an empty entry and there are seven texts, but the last five are
    // kept: 3 to 7.
    WriteProfileString(kFixWord, QStringLiteral("History"), QStringLiteral("\n1\n2\n3\n4\n5\n6\n7\n"));
    QString recent;
    for (int i = 1; i <= 16; ++i) recent += QString::number(i) + (i < 16 ? "\n" : "");
    WriteProfileString(kFixWord, QStringLiteral("Init"), recent);
    {
        CCorvaneDoc doc;
        EXPECT_EQ(doc.Settings().fixedTexts, QString("3,4,5,6,7").split(','));
        // Of 16 recent texts the last 15 stay, so "1" drops out and "2" becomes the front.
        EXPECT_EQ(doc.Settings().recentTexts.size(), 15);
        EXPECT_EQ(doc.Settings().recentTexts.front(), QStringLiteral("2"));
        EXPECT_EQ(doc.Settings().recentTexts.back(), QStringLiteral("16"));
        doc.Settings().fixedTexts = {QStringLiteral("a\r"), QStringLiteral("b")};
        doc.Settings().recentTexts.clear();
    }
    // A line break follows each text, the last included, and the carriage return inside "a\r" is
    // kept as it is.
    EXPECT_EQ(GetProfileString(kFixWord, QStringLiteral("History")), QStringLiteral("a\r\nb\n"));
    EXPECT_EQ(GetProfileString(kFixWord, QStringLiteral("Init"), QStringLiteral("missing")), QString());
}

TEST_F(DocumentModelTest, DeleteContentsEmptiesTheDocumentAndKeepsItsSettings)
{
    FormFixture form;
    CCorvaneDoc& doc = form.doc;
    doc.SetTable(std::make_unique<CTable>());
    CDrawObj* text = doc.AddObject(std::make_unique<CDrawRect>(CRect(0, 0, 10, 10), &doc));
    CGuideLine* guide = doc.AddGuide(5.0, 1);
    form.view().Select(text, false);
    form.view().SelectGuide(guide, false);
    // Two groups are pushed and one undone, which leaves one group to undo and one to redo, so
    // clearing has something to remove from both lists.
    doc.PushUndoGroup({&doc});
    doc.PushUndoGroup({&doc});
    doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    ASSERT_EQ(doc.GetRedoGroups().size(), 1u);
    doc.SetSnapToGrid(true);

    doc.DeleteContents();
    EXPECT_EQ(doc.GetImage(), nullptr);
    EXPECT_EQ(doc.GetTable(), nullptr);
    EXPECT_TRUE(doc.GetObjects().empty());
    EXPECT_TRUE(doc.GetGuides().empty());
    EXPECT_TRUE(doc.GetUndoGroups().empty());
    EXPECT_TRUE(doc.GetRedoGroups().empty());
    // The view names no object that has gone.
    EXPECT_TRUE(form.view().m_selection.empty());
    EXPECT_TRUE(form.view().m_guideSelection.empty());
    EXPECT_TRUE(doc.IsSnapToGrid());
}

TEST_F(DocumentModelTest, TheFrameShowsTheTablePaneExactlyWhileThereIsTableData)
{
    FormFixture form;
    CCorvaneDoc& doc = form.doc;
    CMainFrame& frame = static_cast<CMainFrame&>(form.view().GetParentFrame());
    frame.resize(800, 600);
    // The splitter's sizes are checked on a shown frame, since they come from its layout.
    frame.show();
    doc.SetTable(std::make_unique<CTable>());
    // The pane follows the table when UpdateFrameMode is called, so each SetTable is paired with a
    // call before the sizes are read.
    doc.UpdateFrameMode();
    EXPECT_GT(frame.GetSplitter().sizes().value(1), 0);
    doc.SetTable(nullptr);
    doc.UpdateFrameMode();
    EXPECT_EQ(frame.GetSplitter().sizes().value(1), 0);
}

} // namespace
