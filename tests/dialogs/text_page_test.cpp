/*
 * Checks the text property sheet against the objects, the linked table cells, the undo history and
 * the font toolbar. The page writes its edits into the selected objects while the sheet is still
 * open; OK keeps them as an undoable step and Cancel puts the old state back. Each test therefore
 * prepares the objects, queues an answer that works the controls, and calls OnObjectProperties to
 * run it. Checks inside the answer see the live state, those after the call the final one.
 */
#include "dialogs/color_menu.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "dialogs/filter_edits.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "platform/three_state_box.h"
#include "objects/face_name.h"
#include "table/table.h"
#include "view/font_face_list.h"
#include "view/font_toolbar.h"
#include "view/main_frame.h"
#include "tests/dialogs/sheet_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

class TextPageTest : public SheetTest {
protected:
    void Undo() { doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr); }
    // Table data of one record whose column B holds "cell B".
    void UseTableWithCellB()
    {
        // The table counts columns from 0, so B is column 1 here, while m_nLinkColumn and the
        // page's column list have B at 2.
        auto table = std::make_unique<CTable>();
        table->NewTable(1, 3);
        table->SetCellText(0, 1, QStringLiteral("cell B"));
        doc.SetTable(std::move(table));
    }
};

TEST_F(TextPageTest, OnlyTheChangedAttributeIsWrittenIntoEachObject)
{
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    CDrawRect* b = AddText(CRect(0, 100, 200, 160), QStringLiteral("b"));
    CDrawRect* c = AddText(CRect(0, 200, 200, 260), QStringLiteral("c"));
    // Gives the three objects a common start, so that the differences set below are the ones the
    // page has to show as mixed.
    for (CDrawRect* o : {a, b, c}) {
        o->m_bAutoSize = false;
        o->m_nMaxLines = 0;
    }
    a->m_logFont.lfWeight = 700;
    b->m_bVertical = true;
    c->m_nMaxLines = 999;
    const QByteArray before[] = {Record(*a), Record(*b), Record(*c)};
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("文字オブジェクト属性設定"));
        CPropTextPage& page = sheet.m_textPage;
        // 2 is the mixed state: one object is bold and two are not. In the same way neither
        // direction button is checked, and the differing texts leave the edit empty.
        EXPECT_EQ(page.m_boxBold->GetCheck(), 2);
        EXPECT_FALSE(page.m_radioHorizontal->isChecked() || page.m_radioVertical->isChecked());
        EXPECT_EQ(page.m_boxNoLineBreak->GetCheck(), 2);
        EXPECT_TRUE(page.m_editText->toPlainText().isEmpty());
        // The one edit of this run; the checks below show that it sets the text colour to red.
        sheet.OnColorMenuSelect(32886);
        return true;
    });
    form.view().OnObjectProperties();
    auto red = [](CDrawRect& o) { o.m_crText = RGB(255, 0, 0); };
    // Expected replays the old record with the colour alone changed. If OK wrote a mixed control
    // back, say bold into b, the records would differ.
    EXPECT_EQ(Record(*a), Expected(before[0], red));
    EXPECT_EQ(Record(*b), Expected(before[1], red));
    EXPECT_EQ(Record(*c), Expected(before[2], red));

    // One undo has to restore every object of the run, so the first and the last are both checked.
    Undo();
    EXPECT_EQ(Record(*a), before[0]);
    EXPECT_EQ(Record(*c), before[2]);
}

TEST_F(TextPageTest, CancelPutsTheLiveEditsAndTheLinkedCellBack)
{
    UseTableWithCellB();
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    const QByteArray before = Record(*a);
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CPropTextPage& page = sheet.m_textPage;
        // Three columns make four items because one item stands ahead of A, which puts B at index
        // 2.
        EXPECT_EQ(page.m_comboColumn->count(), 4);
        EXPECT_EQ(page.m_comboColumn->itemText(2), QStringLiteral("B"));
        Choose(*page.m_comboColumn, 2);
        EXPECT_EQ(a->m_nLinkColumn, 2);
        // Linking replaces the object's own text "a" with the cell's content at once.
        EXPECT_EQ(a->m_strText, QStringLiteral("cell B"));
        page.m_editText->setPlainText(QStringLiteral("typed"));
        EXPECT_EQ(doc.GetTable()->GetCellText(0, 1), QStringLiteral("typed")); // written back live
        // Changes the object itself before OK, so Cancel has a font weight to restore as well as a
        // text and a link.
        page.m_boxBold->click();
        EXPECT_EQ(a->m_logFont.lfWeight, 700);
        return false;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(Record(*a), before);
    EXPECT_EQ(doc.GetTable()->GetCellText(0, 1), QStringLiteral("cell B"));
    // A cancelled run must leave no undo step, or the user could undo an edit that never took
    // place.
    EXPECT_TRUE(doc.GetUndoGroups().empty());
}

TEST_F(TextPageTest, UndoAfterOkPutsTheLinkedCellBackWithTheText)
{
    UseTableWithCellB();
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    const QByteArray before = Record(*a);
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        Choose(*sheet.m_textPage.m_comboColumn, 2);
        sheet.m_textPage.m_editText->setPlainText(QStringLiteral("typed"));
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(doc.GetTable()->GetCellText(0, 1), QStringLiteral("typed"));
    // The link, the text and the cell were changed in one run, so a single undo must take back all
    // three, and a single redo must bring the cell and the text back together.
    Undo();
    EXPECT_EQ(Record(*a), before);
    EXPECT_EQ(doc.GetTable()->GetCellText(0, 1), QStringLiteral("cell B"));
    doc.OnCmdMsg(ID_EDIT_REDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(doc.GetTable()->GetCellText(0, 1), QStringLiteral("typed"));
    EXPECT_EQ(a->m_strText, QStringLiteral("typed"));
}

TEST_F(TextPageTest, TextIsLimitedTo2000Utf16Units)
{
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    // The last character lies outside the basic plane and takes two UTF-16 units, so 1998 + 2 is
    // exactly 2000 and is accepted. With 1999 in front the total is 2001, although that is just
    // 2000 characters.
    const QString taken = QString(1998, u'あ') + QStringLiteral("𠮷");
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        QPlainTextEdit& edit = *sheet.m_textPage.m_editText;
        edit.setPlainText(taken);
        edit.setPlainText(QString(1999, u'あ') + QStringLiteral("𠮷"));
        // The refused text is not cut to fit; the edit goes back to the last accepted one.
        EXPECT_EQ(edit.toPlainText(), taken);
        return true;
    });
    // The warning appears while the sheet is running, so its answer has to be in place before the
    // call below.
    modal.AnswerMessageBox(IDOK);
    form.view().OnObjectProperties();
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("文字数は2000を超過することができません。"));
    EXPECT_EQ(a->m_strText, taken);
}

TEST_F(TextPageTest, SpacingOutOfRangeReturnsToThePreviousNumber)
{
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    a->m_nCharSpacing = 4;
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CUIntEdit& edit = *sheet.m_textPage.m_editCharSpacing;
        edit.setText(QStringLiteral("12"));
        // 1000 is refused and 12 returns, the last accepted number, not the 4 the object came
        // with. OK then writes 12.
        edit.setText(QStringLiteral("1000"));
        EXPECT_EQ(edit.text(), QStringLiteral("12"));
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(a->m_nCharSpacing, 12);
}

TEST_F(TextPageTest, AnyEraYearFormatSelectsTheEraItem)
{
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    // Two different era names must lead to the same item, so the choice cannot depend on one fixed
    // format string.
    for (const char16_t* format : {u"平成%d", u"令和%d"}) {
        a->m_strDateFormat = QString::fromUtf16(format);
        Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
            EXPECT_EQ(sheet.m_textPage.m_comboDateFormat->currentIndex(), 1);
            // Cancelling keeps the format set for this round from being rewritten by the sheet.
            return false;
        });
        form.view().OnObjectProperties();
    }
}

TEST_F(TextPageTest, AutomaticSizeTurnsEvenSpacingOffAndKeepsLinesUnbroken)
{
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    a->m_bAutoSize = false;
    a->m_nMaxLines = 999;
    a->m_bEvenSpacing = true;
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CPropTextPage& page = sheet.m_textPage;
        // Even spacing is on and automatic size off beforehand, so this click alone has to switch
        // the one off and the other on.
        page.m_boxAutoSize->click();
        EXPECT_FALSE(page.m_comboSize->isEnabled());
        EXPECT_FALSE(page.m_boxEvenSpacing->isEnabled());
        EXPECT_FALSE(page.m_boxNoLineBreak->isEnabled());
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_TRUE(a->m_bAutoSize);
    EXPECT_FALSE(a->m_bEvenSpacing);
    // The box for unbroken lines is disabled by now, yet the 999 the object held must survive OK.
    EXPECT_EQ(a->m_nMaxLines, 999);
}

} // namespace

namespace {

// A text typed for one linked object reaches every text linked to the same column, live and after
// OK; undo and Cancel take it back from all of them.
TEST_F(TextPageTest, OtherTextsLinkedToTheColumnFollowTheTypedText)
{
    UseTableWithCellB();
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("cell B"));
    CDrawRect* b = AddText(CRect(0, 100, 200, 160), QStringLiteral("cell B"));
    a->m_nLinkColumn = b->m_nLinkColumn = 2;
    // AddText selects each object it adds. Here the selection is narrowed to one, so that the
    // other can get the text through the shared column alone.
    form.view().Select(a, false);
    // Cancel comes first because it must bring back "cell B" for the second round. The undo after
    // the loop then takes back the confirmed round.
    for (const bool confirmed : {false, true}) {
        Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
            sheet.m_textPage.m_editText->setPlainText(QStringLiteral("typed"));
            EXPECT_EQ(b->m_strText, QStringLiteral("typed"));
            return confirmed;
        });
        form.view().OnObjectProperties();
        EXPECT_EQ(b->m_strText, confirmed ? QStringLiteral("typed") : QStringLiteral("cell B"));
    }
    Undo();
    EXPECT_EQ(doc.GetTable()->GetCellText(0, 1), QStringLiteral("cell B"));
    EXPECT_EQ(a->m_strText, QStringLiteral("cell B"));
    EXPECT_EQ(b->m_strText, QStringLiteral("cell B"));
}

// What stands in the edit at OK goes to the recent texts line by line, not each step of typing it.
TEST_F(TextPageTest, TheConfirmedTextGoesToTheRecentTexts)
{
    doc.Settings().recentTexts = {"r1"};
    AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        QPlainTextEdit& edit = *sheet.m_textPage.m_editText;
        // The typed letters replace the old "a"; without this they would be added to it and the
        // expected lines would not match.
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClicks(&edit, QStringLiteral("cd"));
        return true;
    });
    form.view().OnObjectProperties();
    // The two lines become two entries after the existing "r1". A lone "a" or "c" among them would
    // mean that single keystrokes had been recorded.
    EXPECT_EQ(doc.Settings().recentTexts, QStringList({"r1", "ab", "cd"}));
}

// A face or size typed into its box and never confirmed there is taken by OK.
TEST_F(TextPageTest, OkTakesAFaceAndASizeStillTypedInTheirBoxes)
{
    const std::vector<FontFaceEntry>& catalogue = FontFaceCatalogue();
    // Two entries are needed: the object starts with the first and the second is typed.
    ASSERT_GE(catalogue.size(), 2u);
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    // With automatic size on, the size box is disabled and could not take the typing.
    a->m_bAutoSize = false;
    SetFaceName(a->m_logFont, catalogue[0].face);
    a->m_logFont.lfCharSet = catalogue[0].charSet;
    const FontFaceEntry& typed = catalogue[1];
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CPropTextPage& page = sheet.m_textPage;
        // Delete drops what the box's completion may have added to the typed text.
        for (const auto& [box, text] : {std::pair(page.m_comboSize, QStringLiteral("37")), std::pair(page.m_comboFace, typed.text)}) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), text);
            QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
        }
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(a->m_logFont.lfHeight, 37);
    // A LOGFONT holds a face name of limited length, so the expected name is shortened in the same
    // way before comparing.
    EXPECT_EQ(FaceName(a->m_logFont), FaceNameWithinLimit(typed.face));
    EXPECT_EQ(a->m_logFont.lfCharSet, typed.charSet);
}

// Shown, the page gives its text edit the focus with the whole text selected, ready to be typed over.
TEST_F(TextPageTest, TheShownPageSelectsTheWholeText)
{
    AddText(CRect(0, 0, 200, 60), QStringLiteral("line one\r\nline two"));
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CPropTextPage& page = sheet.m_textPage;
        // The page sets focus and selection when it is shown, so the sheet has to be shown before
        // they can be checked.
        sheet.show();
        EXPECT_EQ(sheet.focusWidget(), page.m_editText);
        // Qt returns a paragraph break in selected text as U+2029, so the "\r\n" of the object
        // appears here as that one character.
        EXPECT_EQ(page.m_editText->textCursor().selectedText(), QStringLiteral("line one\u2029line two"));
        return false;
    });
    form.view().OnObjectProperties();
}

// What the page writes shows on the font toolbar at once.
TEST_F(TextPageTest, TheFontToolbarFollowsThePage)
{
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    // Starts with automatic size off, so that the click further down switches it on and the size
    // controls have a change to show.
    a->m_bAutoSize = false;
    a->m_nMaxLines = 999;
    auto& frame = static_cast<CMainFrame&>(form.view().GetParentFrame());
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CPropTextPage& page = sheet.m_textPage;
        page.m_boxBold->click();
        EXPECT_TRUE(frame.CommandAction(ID_FONT_BOLD).isChecked());
        page.m_comboSize->setEditText(QStringLiteral("33"));
        // Setting the edit text in code does not emit textActivated, so the signal a user's choice
        // would send is emitted by hand.
        Q_EMIT page.m_comboSize->textActivated(QStringLiteral("33"));
        EXPECT_EQ(frame.GetFontBar().GetSizeCombo().GetCurText(), QStringLiteral("33"));
        page.m_boxAutoSize->click();
        EXPECT_TRUE(frame.CommandAction(ID_FONT_AUTO_SIZE).isChecked());
        // Automatic size leaves no size to choose, so the toolbar must disable both step commands
        // and the size box along with the page.
        EXPECT_FALSE(frame.CommandAction(ID_FONT_SIZE_UP).isEnabled());
        EXPECT_FALSE(frame.CommandAction(ID_FONT_SIZE_DOWN).isEnabled());
        EXPECT_FALSE(frame.GetFontBar().GetSizeCombo().isEnabled());
        return true;
    });
    form.view().OnObjectProperties();
}

TEST_F(TextPageTest, TheFixedTextListOffersTheNewestTextsAndAppendsOnANewLine)
{
    doc.Settings().fixedTexts = {"f1", "f2", "f3", "f4", "f5", "f6"};
    doc.Settings().recentTexts = {"r1", "r2"};
    CDrawRect* a = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CPropTextPage& page = sheet.m_textPage;
        QStringList items;
        for (int i = 0; i < page.m_comboFixedText->count(); ++i) items << page.m_comboFixedText->itemText(i);
        // Fixed texts come first, then the recent ones. Of the six fixed texts the first, f1, is
        // left out, so item 0 is f2 and item 5 is r1.
        EXPECT_EQ(items, QStringList({"f2", "f3", "f4", "f5", "f6", "r1", "r2"}));
        Choose(*page.m_comboFixedText, 5);
        // A chosen text is added on a line of its own after what is there; it replaces nothing.
        EXPECT_EQ(page.m_editText->toPlainText(), QStringLiteral("a\nr1"));
        Choose(*page.m_comboFixedText, 0);
        EXPECT_EQ(page.m_editText->toPlainText(), QStringLiteral("a\nr1\nf2"));
        // Once the date is filled in automatically, the list of texts can no longer be used.
        page.m_boxAutoDate->click();
        EXPECT_FALSE(page.m_comboFixedText->isEnabled());
        return false;
    });
    form.view().OnObjectProperties();
    // Both added lines were live edits, and Cancel removes them again.
    EXPECT_EQ(a->m_strText, QStringLiteral("a"));
}

} // namespace

// The face box is the font toolbar's list: a text shows its face by the entry of its character
// set, and choosing an entry writes that entry's face, character set and pitch and family.
TEST_F(TextPageTest, TheFaceBoxWritesTheChosenEntryOfTheToolbarsList)
{
    const std::vector<FontFaceEntry>& catalogue = FontFaceCatalogue();
    // Looks for a Japanese entry whose list text differs from its face name, which marks a face
    // that is listed for more than one character set. Whether there is one depends on the
    // installed fonts, hence the skip.
    const auto twice = std::find_if(catalogue.begin(), catalogue.end(), [](const FontFaceEntry& entry) {
        return entry.charSet == SHIFTJIS_CHARSET && entry.text != entry.face;
    });
    if (twice == catalogue.end()) GTEST_SKIP() << "no installed face covers Latin and Japanese";
    const auto latin = std::find_if(catalogue.begin(), catalogue.end(), [&](const FontFaceEntry& entry) {
        return entry.face == twice->face && entry.charSet == ANSI_CHARSET;
    });
    ASSERT_NE(latin, catalogue.end());
    CDrawRect* text = AddText(CRect(0, 0, 200, 60), QStringLiteral("a"));
    SetFaceName(text->m_logFont, twice->face);
    text->m_logFont.lfCharSet = SHIFTJIS_CHARSET;
    const QByteArray before = Record(*text);
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        CPropTextPage& page = sheet.m_textPage;
        EXPECT_EQ(page.m_comboFace->count(), static_cast<int>(catalogue.size()));
        // The face name alone would fit several entries; the character set must pick the Japanese
        // one.
        EXPECT_EQ(page.m_comboFace->currentText(), twice->text);
        const int index = static_cast<int>(latin - catalogue.begin());
        page.m_comboFace->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, the signal sent when a user picks an item, so
        // it is sent separately.
        page.m_comboFace->activated(index);
        return true;
    });
    form.view().OnObjectProperties();
    // Both entries have the same face name, so just the character set and the pitch and family may
    // differ from the old record.
    EXPECT_EQ(Record(*text), Expected(before, [&](CDrawRect& o) {
                  o.m_logFont.lfCharSet = latin->charSet;
                  o.m_logFont.lfPitchAndFamily = latin->pitchAndFamily;
              }));
}
