/*
 * Runs the general property sheet over selected objects and checks the rectangles and records that
 * come out. Answer takes a callback that plays the user while the sheet is open, so it has to be
 * set up before the view's command opens the sheet. The callback returns true to accept the sheet
 * and false to cancel it. Two of the tests then send an undo command to the document and expect
 * the earlier state back.
 */
#include "dialogs/draw_obj_prop_sheets.h"
#include "dialogs/filter_edits.h"
#include "objects/draw_img.h"
#include "platform/three_state_box.h"
#include "platform/standard_ids.h"
#include "foundation/units.h"
#include "tests/dialogs/sheet_fixture.h"

#include <QPushButton>

namespace {

class GeneralPageTest : public SheetTest {
protected:
    // At 200 dpi 25.4 mm are 200 pixels, so a left edge at 100 shows as 12.70.
    void SetUp() override { doc.Settings().guides.unit = kUnitMillimetre; } // the form's image is 200 dpi
};

TEST_F(GeneralPageTest, ShowsThePositionInTheUnitAndStoresTypedValuesAsPixels)
{
    CDrawRect* text = AddText(CRect(100, 40, 300, 140), QStringLiteral("a"));
    auto* image = doc.AddObject(std::make_unique<CBDrawImg>(CRect(100, 60, 200, 160), &doc));
    form.view().Select(image, true);
    // The whole record is kept, so a change to a stored field other than the position also fails
    // the comparison.
    const QByteArray textBefore = Record(*text);
    Answer<CDrawObjPropSheet>([&](CDrawObjPropSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("全般属性設定"));
        CPropGeneralPage& page = sheet.m_page;
        EXPECT_EQ(page.m_editX->text(), QStringLiteral("12.70"));
        EXPECT_EQ(page.m_editY->text(), QString()); // tops differ
        EXPECT_FALSE(page.m_boxKeepAspect->isEnabled()); // several objects
        page.m_editWidth->setText(QStringLiteral("0"));  // a width of 0 becomes 1 pixel
        page.m_editX->setText(QStringLiteral("25.4"));
        return true;
    });
    form.view().OnObjectProperties();
    // X becomes 200 and the width 1, hence right = 201. The blank Y field was not touched, so the
    // tops stay at 40 and 60.
    EXPECT_EQ(Record(*text), Expected(textBefore, [](CDrawRect& o) { o.SetPositionRect(200, 40, 201, 140); }));
    EXPECT_EQ(image->GetNormalizedPosition(), CRect(200, 60, 201, 160));

    doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(Record(*text), textBefore);
    EXPECT_EQ(image->GetNormalizedPosition(), CRect(100, 60, 200, 160));
}

TEST_F(GeneralPageTest, KeepAspectWritesTheOtherSideAndRefusesAZeroSide)
{
    doc.Settings().guides.unit = kUnitPixel;
    CDrawRect* text = AddText(CRect(0, 0, 200, 100), QStringLiteral("a"));
    Answer<CDrawObjPropSheet>([&](CDrawObjPropSheet& sheet) {
        CPropGeneralPage& page = sheet.m_page;
        page.m_boxKeepAspect->click();
        page.m_editWidth->setText(QStringLiteral("300"));
        // 300 * 100 / 200 = 150, written as soon as the width changes and before the sheet closes.
        EXPECT_EQ(page.m_editHeight->text(), QStringLiteral("150.00"));
        return true;
    });
    form.view().OnGeneralProperties();
    EXPECT_EQ(text->GetNormalizedPosition(), CRect(0, 0, 300, 150));
    EXPECT_TRUE(text->m_bKeepAspect);

    // The first sheet turned the flag on; it is cleared so that the next click tries to switch it
    // on again, now with a height of 0 that gives no ratio.
    text->m_bKeepAspect = false;
    text->SetPositionRect(0, 0, 200, 0);
    Answer<CDrawObjPropSheet>([&](CDrawObjPropSheet& sheet) {
        sheet.m_page.m_boxKeepAspect->click();
        EXPECT_EQ(sheet.m_page.m_boxKeepAspect->GetCheck(), 0);
        return false;
    });
    // Queued before the sheet opens, because the click inside the callback raises the message box
    // and needs its answer at once.
    modal.AnswerMessageBox(IDOK);
    form.view().OnGeneralProperties();
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("幅、もしくは高さが有効な値でないので、縦横の比を固定することができません。"));
}

TEST_F(GeneralPageTest, ApplyStaysAfterCancelAndApplyWithOkUndoAsOneStep)
{
    CDrawRect* a = AddText(CRect(0, 0, 100, 50), QStringLiteral("a"));
    CDrawRect* b = AddText(CRect(10, 0, 110, 50), QStringLiteral("b"));
    b->m_bFixed = true;
    const QByteArray aBefore = Record(*a), bBefore = Record(*b);
    Answer<CDrawObjPropSheet>([&](CDrawObjPropSheet& sheet) {
        CPropGeneralPage& page = sheet.m_page;
        EXPECT_EQ(page.m_boxFix->GetCheck(), 2); // differs
        EXPECT_FALSE(page.m_editWidth->isEnabled() && page.m_boxKeepAspect->isEnabled());
        page.m_editY->setText(QStringLiteral("2.54"));
        // Writes Y at once: 2.54 mm are 20 pixels. The second Apply adds X as 40, and both survive
        // the cancel.
        sheet.ApplyButton()->click();
        page.m_editX->setText(QStringLiteral("5.08"));
        sheet.ApplyButton()->click();
        return false;
    });
    form.view().OnGeneralProperties();
    EXPECT_EQ(a->GetNormalizedPosition(), CRect(40, 20, 140, 70));
    EXPECT_EQ(Record(*b), bBefore); // fixed: stays where it was
    // A single undo takes back both Apply steps.
    doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(Record(*a), aBefore);
}

} // namespace
