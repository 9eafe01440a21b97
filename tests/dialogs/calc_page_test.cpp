/*
 * Tests the calculation page of the text object's property sheet: how presses build an expression,
 * which objects it may name, and what becomes of the objects on OK, Cancel and Undo. In an
 * expression, n5 stands for the value of object 5. The page changes objects while the sheet is
 * still open; OK leaves the changes as one undo step and Cancel puts the old state back. Several
 * tests therefore compare serialized records taken before and after.
 */
#include "dialogs/draw_obj_prop_sheets.h"
#include "dialogs/field_number_dlg.h"
#include "dialogs/filter_edits.h"
#include "platform/standard_ids.h"
#include "platform/three_state_box.h"
#include "table/table.h"
#include "tests/dialogs/sheet_fixture.h"
#include "tests/support/qstring_printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class CalcPageTest : public SheetTest {
protected:
    // Object 1 starts at 40 and object 2 at 80, each 30 high, so different numbers do not overlap.
    // The expression is assigned straight to the field, so ParseCalcReferences has to bring the
    // reference list in line with it.
    CDrawRect* Text(int number, const QString& text, const QString& expression = {})
    {
        CDrawRect* object = AddText(CRect(0, 40 * number, 200, 40 * number + 30), text);
        object->m_nNumber = number;
        object->m_strExpression = expression;
        object->ParseCalcReferences(expression);
        return object;
    }
    void SelectOnly(std::initializer_list<CDrawObj*> objects)
    {
        // Replaces the whole selection, so objects added earlier stay out of the sheet's work.
        form.view().m_selection.assign(objects);
    }
    // The sheet's run on its calculation page.
    void OnCalcPage(const std::function<bool(CPropTextCalcPage&)>& work)
    {
        Answer<CDrawTextPropSheet>([work](CDrawTextPropSheet& sheet) {
            sheet.SetActivePage(1);
            return work(sheet.m_calcPage);
        });
        form.view().OnObjectProperties();
    }
    // Reads the number from the item's user data, so the result does not depend on how the row's
    // text is formatted.
    static std::vector<int> FieldNumbers(const CPropTextCalcPage& page)
    {
        std::vector<int> numbers;
        for (int row = 0; row < page.m_listFields->count(); ++row)
            numbers.push_back(page.m_listFields->item(row)->data(Qt::UserRole).toInt());
        return numbers;
    }
    // Emits the list's signal for the row that carries the number; a number that is not listed
    // emits nothing.
    static void DoubleClickField(CPropTextCalcPage& page, int number)
    {
        for (int row = 0; row < page.m_listFields->count(); ++row)
            if (QListWidgetItem* item = page.m_listFields->item(row); item->data(Qt::UserRole).toInt() == number)
                Q_EMIT page.m_listFields->itemDoubleClicked(item);
    }
    static void EnterNumber(CPropTextCalcPage& page, const QString& number)
    {
        page.m_editNumber->setText(number);
        page.m_buttonEnter->click();
    }
    void Undo() { doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr); }
};

// What one press does to the expression the selected object has.
struct ButtonCase {
    const char* expression;
    const char* press; // a button's text, "=12" for the number 12, "n5" for the field of object 5
    const char* result;
};

// The end of the expression decides. An operator replaces another operator and is ignored at the
// start or after an opening bracket. A number or field replaces the one at the end, so 12 becomes
// n5, but is refused after a closing bracket. A closing bracket needs an open one and a finished
// term before it. Malformed numbers such as 5. or 1.2.3 change nothing. Back removes a whole
// token, so n12 goes at once.
const ButtonCase kButtonCases[] = {
    {"", "*", ""},
    {"", ")", ""},
    {"", "(", "("},
    {"", "=12", "12"},
    {"", "n5", "n5"},
    {"", "&Back", ""},
    {"n3+", "*", "n3*"},
    {"n3+(", "*", "n3+("},
    {"(n3)", "*", "(n3)*"},
    {"12", "-", "12-"},
    {"n3", "/", "n3/"},
    {"n3", "(", "n3"},
    {"12", "(", "12"},
    {"n3*", "(", "n3*("},
    {"(n3)", "(", "(n3)"},
    {"(n1+n2", ")", "(n1+n2)"},
    {"(n1+n2)", ")", "(n1+n2)"},
    {"((n1)", ")", "((n1))"},
    {"n3+", ")", "n3+"},
    {"12", "n5", "n5"},
    {"12+", "n5", "12+n5"},
    {"(n3)", "n5", "(n3)"},
    {"n3", "=2.5", "2.5"},
    {"n3+", "=-4", "n3+-4"},
    {"(", "=.5", "(.5"},
    {"(n3)", "=4", "(n3)"},
    {"", "=--5", ""},
    {"", "=-", ""},
    {"", "=5.", ""},
    {"", "=1.2.3", ""},
    {"n12+34", "&Back", "n12+"},
    {"n12+", "&Back", "n12"},
    {"n12", "&Back", ""},
    {"(n3)", "&Back", "(n3"},
    {"n12+34", "&Clear", ""},
};

// Every row sets the expression afresh and cancels its sheet, so rows do not build on one another.
// Object 5 must exist, because the rows pressing n5 double-click it in the field list.
TEST_F(CalcPageTest, ButtonsBuildTheExpressionByWhatItEndsWith)
{
    Text(5, QStringLiteral("12.5"));
    CDrawRect* edited = Text(1, QString());
    for (const ButtonCase& row : kButtonCases) {
        const QString press = QString::fromLatin1(row.press);
        edited->m_strExpression = QString::fromLatin1(row.expression);
        SelectOnly({edited});
        OnCalcPage([&](CPropTextCalcPage& page) {
            // The first character tells the kinds of press apart; no button text in the table
            // starts with = or n.
            if (press.startsWith(u'=')) EnterNumber(page, press.mid(1));
            else if (press.startsWith(u'n')) DoubleClickField(page, press.mid(1).toInt());
            else page.Button(press)->click();
            EXPECT_EQ(page.Expression(), QString::fromLatin1(row.result)) << row.expression << " " << row.press;
            EXPECT_EQ(page.m_editExpression->toPlainText(), page.Expression());
            return false;
        });
    }
}

// A refused number stays in the edit and an accepted one is cleared: --5 stays, -5 goes.
TEST_F(CalcPageTest, TheNumberEditEmptiesOnlyWhenItsNumberIsTaken)
{
    Text(1, QString());
    OnCalcPage([&](CPropTextCalcPage& page) {
        EnterNumber(page, QStringLiteral("--5"));
        EXPECT_EQ(page.m_editNumber->text(), QStringLiteral("--5"));
        EnterNumber(page, QStringLiteral("-5"));
        EXPECT_TRUE(page.m_editNumber->text().isEmpty());
        return false;
    });
}

// The end classes are 0 for no token, 1 for a number, 2 for a field and 3 for the rest, which
// includes unfinished tokens such as 12. and a bare n.
TEST_F(CalcPageTest, TokensAndEndClasses)
{
    // Characters that form no token are passed over: n 1 2 is read as n12, and in 3+x the last
    // token is the plus.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"", "", 0},          {"n12+34", "34", 1},  {"n3+n12", "n12", 2}, {"n3+", "+", 3},
        {"(n3)", ")", 3},     {"12.", "12.", 3},    {"n", "n", 3},        {"n 1 2", "n12", 2},
        {"3+x", "+", 3},
    };
    for (const auto& [expression, token, end] : cases) {
        const QString text = QString::fromLatin1(expression);
        EXPECT_EQ(CPropTextCalcPage::GetLastToken(text), QString::fromLatin1(token)) << expression;
        EXPECT_EQ(CPropTextCalcPage::ClassifyExpressionEnd(text), end) << expression;
    }
    // Passed-over characters go with the token they follow; a text without tokens goes whole.
    for (const auto& [expression, left] : {std::pair{"n3+12 ", "n3+"}, {"xy", ""}, {"n 1 2", ""}}) {
        // RemoveLastToken changes the string in place, so each round works on its own copy.
        QString text = QString::fromLatin1(expression);
        CPropTextCalcPage::RemoveLastToken(text);
        EXPECT_EQ(text, QString::fromLatin1(left)) << expression;
    }
}

// Objects that depend on the edited one are left out, whether directly like 6 or through another
// like 9, and so is the edited one. Object 8 refers just to itself and stays. The list runs by
// number, not by order of creation.
TEST_F(CalcPageTest, TheFieldListLeavesOutWhatWouldMakeACycle)
{
    CDrawRect* edited = Text(1, QString(), QStringLiteral("n2"));
    CDrawRect* second = Text(2, QStringLiteral("4"));
    Text(12, QStringLiteral("7"));
    Text(3, QString(), QStringLiteral("n12"));  // n1 is no part of n12
    Text(6, QString(), QStringLiteral("n1*2")); // names the edited object
    Text(9, QString(), QStringLiteral("n6+1")); // through object 6
    Text(8, QString(), QStringLiteral("n8"));   // a cycle of its own
    Text(1000, QStringLiteral("3.25"));
    // Gives object 3 its 7 from object 12, which the list shows below.
    doc.RecalcFormulas(false);
    SelectOnly({edited});
    OnCalcPage([&](CPropTextCalcPage& page) {
        EXPECT_EQ(FieldNumbers(page), (std::vector<int>{2, 3, 8, 12, 1000}));
        // The bracketed number is padded to seven characters and the value has three decimals, so
        // 3.25 reads 3.250.
        EXPECT_EQ(page.m_listFields->item(1)->text(), QStringLiteral("[3]    n3 =7.000"));
        EXPECT_EQ(page.m_listFields->item(3)->text(), QStringLiteral("[12]   n12 =7.000"));
        EXPECT_EQ(page.m_listFields->item(4)->text(), QStringLiteral("[1000] n1000 =3.250"));
        return false;
    });
    // Both selected objects are left out now, so 2 disappears. There is no single number to show
    // or change, hence the n# and the disabled button.
    SelectOnly({edited, second});
    OnCalcPage([&](CPropTextCalcPage& page) {
        EXPECT_EQ(FieldNumbers(page), (std::vector<int>{3, 8, 12, 1000}));
        EXPECT_EQ(page.m_staticNumber->text(), QStringLiteral("<n#>"));
        EXPECT_FALSE(page.m_buttonNumber->isEnabled());
        return false;
    });
}

// The selected objects differ in expression and decimals, so the page starts with both blank. What
// is built goes to all three, while the decimals, left alone, keep their own values, such as the 2
// of c.
TEST_F(CalcPageTest, AnExpressionBuiltOverTwoObjectsIsWrittenWithItsReferencesAndValue)
{
    Text(5, QStringLiteral("12.5"));
    CDrawRect* a = Text(1, QStringLiteral("a"));
    CDrawRect* b = Text(2, QString(), QStringLiteral("n9"));
    CDrawRect* c = Text(3, QStringLiteral("c"));
    c->m_nDecimals = 2;
    SelectOnly({a, b, c});
    const QByteArray cBefore = Record(*c);
    OnCalcPage([&](CPropTextCalcPage& page) {
        EXPECT_TRUE(page.Expression().isEmpty());
        EXPECT_EQ(page.m_comboDecimals->currentIndex(), -1);
        DoubleClickField(page, 5);
        page.Button(QStringLiteral("*"))->click();
        EnterNumber(page, QStringLiteral("2"));
        EXPECT_EQ(a->m_strText, QStringLiteral("25")); // live
        return true;
    });
    for (CDrawRect* object : {a, b, c}) {
        EXPECT_EQ(object->m_strExpression, QStringLiteral("n5*2"));
        EXPECT_EQ(object->m_arrRefs, std::vector<UINT>{5});
        EXPECT_TRUE(object->m_bCalcPending);
    }
    EXPECT_EQ(c->m_nDecimals, 2);
    EXPECT_EQ(b->m_strText, QStringLiteral("25"));
    // All the presses over three objects make one undo step, which also brings back b's old n9.
    EXPECT_EQ(doc.GetUndoGroups().size(), 1u);
    Undo();
    EXPECT_EQ(Record(*c), cBefore);
    EXPECT_EQ(b->m_strExpression, QStringLiteral("n9"));
}

// The list was emptied and the page is not touched, so OK alone has to rebuild it, in order of
// appearance. The n without digits gives 0.
TEST_F(CalcPageTest, OkRebuildsTheReferenceListFromTheExpression)
{
    CDrawRect* a = Text(1, QString());
    a->m_strExpression = QStringLiteral("n12+n3*n");
    a->m_arrRefs.clear();
    OnCalcPage([](CPropTextCalcPage&) { return true; });
    EXPECT_EQ(a->m_arrRefs, (std::vector<UINT>{12, 3, 0}));
}

// Rounding, thousands and currency differ between the objects and start undetermined. Rounding and
// currency are then set for all three; thousands is left alone, so b keeps its own true.
TEST_F(CalcPageTest, OnlyTheChangedFormatIsWrittenAndCancelPutsEverythingBack)
{
    CDrawRect* a = Text(1, QStringLiteral("1234.5"));
    CDrawRect* b = Text(2, QStringLiteral("2"));
    CDrawRect* c = Text(3, QStringLiteral("3"));
    a->m_nRounding = 1;
    b->m_bThousands = true;
    c->m_bCurrency = true;
    c->m_nCurrencyKind = 2;
    SelectOnly({a, b, c});
    const QByteArray before[] = {Record(*a), Record(*b), Record(*c)};
    auto work = [&](CPropTextCalcPage& page) {
        EXPECT_EQ(page.m_comboRounding->currentIndex(), -1);
        EXPECT_EQ(page.m_boxThousands->GetCheck(), 2);
        EXPECT_FALSE(page.m_listCurrency->isEnabled());
        Choose(*page.m_comboRounding, 2);
        page.m_boxCurrency->click();
        EXPECT_TRUE(page.m_listCurrency->isEnabled());
        page.m_listCurrency->setCurrentRow(1);
        EXPECT_EQ(a->FormatNumberText().front(), u'$'); // live
    };
    OnCalcPage([&](CPropTextCalcPage& page) {
        work(page);
        // Cancel has to restore the records even after ApplyNow, and leave no undo step.
        page.Sheet()->ApplyNow();
        return false;
    });
    EXPECT_EQ(Record(*a), before[0]);
    EXPECT_EQ(Record(*b), before[1]);
    EXPECT_EQ(Record(*c), before[2]);
    EXPECT_TRUE(doc.GetUndoGroups().empty());

    OnCalcPage([&](CPropTextCalcPage& page) {
        work(page);
        return true;
    });
    // Applied to each object's own earlier record, so a's text and b's thousands flag have to
    // survive.
    auto edit = [](CDrawRect& o) {
        o.m_nRounding = 2;
        o.m_bCurrency = true;
        o.m_nCurrencyKind = 1;
    };
    EXPECT_EQ(Record(*a), Expected(before[0], edit));
    EXPECT_EQ(Record(*b), Expected(before[1], edit));
    EXPECT_EQ(Record(*c), Expected(before[2], edit));
    Undo();
    EXPECT_EQ(Record(*a), before[0]);
    EXPECT_EQ(Record(*b), before[1]);
    EXPECT_EQ(Record(*c), before[2]);
}

class RenumberTest : public CalcPageTest {
protected:
    // The field-number dialog's answer: the new number typed and "変更" pressed.
    void AnswerNewNumber(const QString& number)
    {
        // Must be queued before the number button is pressed, since the press runs this dialog to
        // its end. The edit is found by its object name.
        modal.AnswerDialog([number](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("newNumber"))->setText(number);
            dialog.accept();
            return dialog.result() == QDialog::Accepted ? IDOK : IDCANCEL;
        });
    }
};

// Object 4 becomes 7, and the objects naming it follow although they are not selected: n4+n41
// turns into n7+n41, with n41 left whole, and the value is 3 + 10 = 13. Undo therefore has to
// cover all three records.
TEST_F(RenumberTest, ANewNumberRewritesEveryReferenceToTheOldOne)
{
    CDrawRect* four = Text(4, QStringLiteral("3"));
    CDrawRect* sum = Text(2, QString(), QStringLiteral("n4+n41"));
    CDrawRect* twice = Text(3, QString(), QStringLiteral("(n4)*2"));
    Text(41, QStringLiteral("10"));
    // Done before the snapshots, so they hold the calculated values that Undo has to bring back.
    doc.RecalcFormulas(false);
    SelectOnly({four});
    const QByteArray before[] = {Record(*four), Record(*sum), Record(*twice)};
    OnCalcPage([&](CPropTextCalcPage& page) {
        EXPECT_EQ(page.m_staticNumber->text(), QStringLiteral("<n4>"));
        AnswerNewNumber(QStringLiteral("7"));
        page.m_buttonNumber->click();
        EXPECT_EQ(page.m_staticNumber->text(), QStringLiteral("<n7>"));
        EXPECT_EQ(four->m_nNumber, 7); // live
        return true;
    });
    EXPECT_EQ(sum->m_strExpression, QStringLiteral("n7+n41"));
    EXPECT_EQ(sum->m_arrRefs, (std::vector<UINT>{7, 41}));
    EXPECT_EQ(twice->m_strExpression, QStringLiteral("(n7)*2"));
    EXPECT_EQ(sum->m_strText, QStringLiteral("13"));
    Undo();
    EXPECT_EQ(Record(*four), before[0]);
    EXPECT_EQ(Record(*sum), before[1]);
    EXPECT_EQ(Record(*twice), before[2]);
}

// The reference is rewritten while the sheet is open, in an object outside the selection, so
// Cancel must restore that object as well as the renumbered one.
TEST_F(RenumberTest, CancelGivesTheNumberAndTheReferencesBack)
{
    CDrawRect* four = Text(4, QStringLiteral("3"));
    CDrawRect* sum = Text(2, QString(), QStringLiteral("n4+1"));
    doc.RecalcFormulas(false);
    SelectOnly({four});
    const QByteArray before[] = {Record(*four), Record(*sum)};
    OnCalcPage([&](CPropTextCalcPage& page) {
        AnswerNewNumber(QStringLiteral("7"));
        page.m_buttonNumber->click();
        EXPECT_EQ(sum->m_strExpression, QStringLiteral("n7+1"));
        return false;
    });
    EXPECT_EQ(Record(*four), before[0]);
    EXPECT_EQ(Record(*sum), before[1]);
    EXPECT_TRUE(doc.GetUndoGroups().empty());
}

// Typed text and expression exclude each other: an edit on one page empties the other, and OK
// writes whichever came last.
TEST_F(CalcPageTest, WhicheverOfTextAndExpressionWasEditedLastIsKept)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(1, 2);
    table->SetCellText(0, 1, QStringLiteral("9"));
    doc.SetTable(std::move(table));
    CDrawRect* linked = Text(1, QString());
    // Link columns count from 1, with 0 for none, while cells count from 0, so link 2 shows the
    // cell in column 1 that holds 9.
    linked->SetLinkColumn(2);
    linked->SetText(QStringLiteral("9"), false);
    CDrawRect* calculated = Text(2, QString(), QStringLiteral("n1+1"));

    // Clear on a text that shows its column: the expression now counts, empty as it is.
    SelectOnly({linked});
    OnCalcPage([&](CPropTextCalcPage& page) {
        // Clearing counts as an edit even though the expression was empty already. It cuts the
        // link and empties the text, but the table's cell must keep its 9.
        page.Button(QStringLiteral("&Clear"))->click();
        return true;
    });
    EXPECT_EQ(linked->m_nLinkColumn, 0);
    EXPECT_TRUE(linked->m_strText.isEmpty());
    EXPECT_EQ(doc.GetTable()->GetCellText(0, 1), QStringLiteral("9"));

    // The text typed on the text page empties the expression the calculation page shows.
    SelectOnly({calculated});
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        sheet.SetActivePage(1);
        EXPECT_EQ(sheet.m_calcPage.m_editExpression->toPlainText(), QStringLiteral("n1+1"));
        sheet.SetActivePage(0);
        sheet.m_textPage.m_editText->setPlainText(QStringLiteral("typed"));
        sheet.SetActivePage(1);
        EXPECT_TRUE(sheet.m_calcPage.m_editExpression->toPlainText().isEmpty());
        // A format change here is no edit of the expression, so the typed text must still be there
        // after OK.
        sheet.m_calcPage.m_boxThousands->click();
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_TRUE(calculated->m_strExpression.isEmpty());
    EXPECT_EQ(calculated->m_strText, QStringLiteral("typed"));

    // And an expression built on the calculation page empties the text page.
    Answer<CDrawTextPropSheet>([&](CDrawTextPropSheet& sheet) {
        sheet.SetActivePage(1);
        EnterNumber(sheet.m_calcPage, QStringLiteral("5"));
        sheet.SetActivePage(0);
        EXPECT_TRUE(sheet.m_textPage.m_editText->toPlainText().isEmpty());
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(calculated->m_strExpression, QStringLiteral("5"));
    EXPECT_EQ(calculated->m_strText, QStringLiteral("5"));
}

} // namespace
