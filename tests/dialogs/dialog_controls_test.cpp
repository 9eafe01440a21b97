/*
 * Exercises small dialog controls without a dialog: filtering edits, three-state boxes, the colour
 * menu and column letters. Edits and boxes get simulated keys and clicks and are then read back,
 * while colours and letters are compared with tables. The controls are built inside the tests, so
 * no state passes from one test to the next.
 */
#include "dialogs/color_menu.h"
#include "dialogs/column_letters.h"
#include "dialogs/filter_edits.h"
#include "platform/three_state_box.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

struct Typing {
    const char* name;
    CFilterEdit::Accepts accepts;
    QString start;
    int selectFrom; // -1: caret at the end
    int selectLength;
    QString typed;
    QString result;
};

class FilterEditTest : public ::testing::TestWithParam<Typing> {};

TEST_P(FilterEditTest, KeepsOnlyTheAcceptedCharacters)
{
    const Typing& t = GetParam();
    CFilterEdit edit(t.accepts);
    edit.setText(t.start);
    // A length of 0 selects nothing and just moves the caret: with "5", 0, 0 the minus is typed
    // before the digit and gives "-5".
    if (t.selectFrom >= 0) edit.setSelection(t.selectFrom, t.selectLength);
    QTest::keyClicks(&edit, t.typed);
    EXPECT_EQ(edit.text(), t.result);
}

using A = CFilterEdit::Accepts;
// Text that the typing replaces does not count as present: with all of "1.5" selected, a new point
// is accepted and "." remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterEditTest,
    ::testing::Values(Typing{"DigitsDropLetters", A::Digits, "", -1, 0, "12a3", "123"},
                      Typing{"DigitsDropSignAndPoint", A::Digits, "", -1, 0, "-1.5", "15"},
                      Typing{"DecimalOnePoint", A::Decimal, "", -1, 0, "1.5.", "1.5"},
                      Typing{"DecimalPointOverSelectedPoint", A::Decimal, "1.5", 0, 3, ".", "."},
                      Typing{"DecimalNeverMinus", A::Decimal, "", -1, 0, "-2", "2"},
                      Typing{"SignedMinusAtStart", A::SignedDecimal, "5", 0, 0, "-", "-5"},
                      Typing{"SignedMinusAtStartOverMinus", A::SignedDecimal, "-5", 0, 0, "-", "--5"},
                      Typing{"SignedMinusAfterDigitDropped", A::SignedDecimal, "", -1, 0, "5-", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FilterEdit, ClipboardShortcutsDoNothingWhileEditingKeysPass)
{
    CUIntEdit edit;
    edit.setText(QStringLiteral("12"));
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier); // cut would empty it
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    // Drops the selection and puts the caret after the 2; Left then moves it between the digits,
    // so Backspace removes the 1.
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
}

TEST(ThreeStateBox, ManualBoxesWaitForTheOwnerAutomaticOnesStepTheWindowsWay)
{
    CThreeStateBox manual(QStringLiteral("m"));
    manual.SetCheck(-1);
    manual.click();
    EXPECT_EQ(manual.GetCheck(), 2);

    CThreeStateBox automatic(QStringLiteral("a"));
    automatic.SetStyle(CThreeStateBox::Style::Automatic);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        automatic.click();
        seen.push_back(automatic.GetCheck());
    }
    // Windows goes from unchecked to checked to undetermined, while Qt's own tristate box has its
    // partial state in the middle.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));

    CThreeStateBox twoState(QStringLiteral("t"));
    twoState.SetStyle(CThreeStateBox::Style::AutomaticTwoState);
    twoState.click();
    // Two clicks go 0, 1, 0; a box stepping through three states would now stand at 2.
    twoState.click();
    EXPECT_EQ(twoState.GetCheck(), 0);
}

TEST(ColorMenu, PaletteIdsGiveTheDefaultPaletteAndBlackIsBlack)
{
    const std::pair<unsigned, COLORREF> table[] = {
        {32877, RGB(0, 0, 0)},       {32878, RGB(128, 0, 0)},   {32884, RGB(128, 128, 128)},
        {32885, RGB(192, 192, 192)}, {32886, RGB(255, 0, 0)},   {32891, RGB(0, 255, 255)},
        {32892, RGB(255, 255, 255)}, {32893, RGB(0, 0, 0)},
    };
    for (const auto& [id, color] : table) EXPECT_EQ(CColorMenu::GetColor(id), color) << id;
    CColorMenu menu;
    // Ids 32877 to 32894 make 18 entries. A mismatch ends the test here, before front() and back()
    // could meet an empty list.
    ASSERT_EQ(menu.actions().size(), 18);
    EXPECT_TRUE(menu.actions().front()->text().isEmpty());
    EXPECT_EQ(menu.actions().back()->text(), QStringLiteral("その他の色..."));
    EXPECT_EQ(menu.actions().back()->data().toUInt(), 32894u);
}

TEST(ColumnLetters, RunAsTheSpreadsheetsDo)
{
    const std::pair<int, const char*> table[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {259, "IY"}, {703, "AAA"}};
    for (const auto& [column, letters] : table) EXPECT_EQ(ColumnLetters(column), QString::fromLatin1(letters)) << column;
}

} // namespace
