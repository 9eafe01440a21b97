/*
 * Checks how a document calculates text objects from expressions such as n1+n2, where n1 stands
 * for the value of the object numbered 1. The tests build objects with the Text helper, call
 * RecalcFormulas, RefreshLinkedTexts or the view's merge methods, and read the resulting texts.
 * They cover chains, cycles and rounding, then values that reach the formulas from a table through
 * linked columns. The table is a source only: results must not be written back to it.
 */
#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

class FormulaRecalc : public ::testing::Test {
protected:
    FormulaRecalc() { ClearEnvironSettings(); }

    // A text object numbered `number` showing `text`, calculated when `expression` is given.
    CDrawObj& Text(int number, const QString& text, const QString& expression = {})
    {
        CDrawObj* object = form.doc.AddObject(std::make_unique<CDrawRect>(CRect(10, 10, 200, 60), &form.doc));
        object->m_nNumber = number;
        object->m_strText = text;
        object->m_strExpression = expression;
        // The references are kept apart from the expression string, so this call has to be
        // repeated whenever the expression changes, as the first test does.
        object->ParseCalcReferences(expression);
        // A plain text has no expression and is never pending, so formulas can read its value from
        // the first round.
        object->m_bCalcPending = !expression.isEmpty();
        object->m_bCalcPendingNext = object->m_bCalcPending;
        return *object;
    }

    FormFixture form{CSize(1000, 1000)};
};

struct ExpressionCase {
    const char* expression;
    const char* shown;
};

TEST_F(FormulaRecalc, ExpressionsOverPlainObjectsShowTheirTrimmedValue)
{
    // Values as Python's eval gives them, printed with ('%f' % v).rstrip('0').rstrip('.').
    const ExpressionCase cases[] = {
        {"n1+n2", "12.5"}, {"n1+n2*2", "15"}, {"(n1+n2)/4", "3.125"}, {"-n1+3", "-7"}, {"n9", "0"}, {"n1-n1", "0"},
    };
    // With 10 and 2.5, (n1+n2)/4 is 12.5/4 = 3.125. No object is numbered 9, and n9 counts as 0.
    Text(1, QStringLiteral("10"));
    Text(2, QStringLiteral("2.5"));
    CDrawObj& calculated = Text(3, QString());
    for (const ExpressionCase& c : cases) {
        calculated.m_strExpression = QString::fromLatin1(c.expression);
        calculated.ParseCalcReferences(calculated.m_strExpression);
        calculated.m_bCalcPending = calculated.m_bCalcPendingNext = true;
        form.doc.RecalcFormulas(true);
        EXPECT_EQ(calculated.m_strText, QString::fromLatin1(c.shown)) << c.expression;
        EXPECT_TRUE(calculated.m_bCalcPending && calculated.m_bCalcPendingNext) << "ready for the next recalculation";
    }
}

TEST_F(FormulaRecalc, ChainsResolveRoundByRoundWhateverTheListOrder)
{
    // Created before the object it depends on. One round can settle n3 as 10+2.5 = 12.5, and only
    // then can n3*2 give 25.
    CDrawObj& last = Text(4, QString(), QStringLiteral("n3*2"));
    Text(1, QStringLiteral("10"));
    CDrawObj& middle = Text(3, QString(), QStringLiteral("n1+n2"));
    Text(2, QStringLiteral("2.5"));
    form.doc.RecalcFormulas(true);
    EXPECT_EQ(middle.m_strText, QStringLiteral("12.5"));
    EXPECT_EQ(last.m_strText, QStringLiteral("25"));
}

TEST_F(FormulaRecalc, AResolvedObjectIsFixedAtItsDisplayedValue)
{
    Text(1, QStringLiteral("10"));
    Text(2, QStringLiteral("3"));
    CDrawObj& quotient = Text(3, QString(), QStringLiteral("n1/n2"));
    // 10/3 is displayed as 3 without decimals, and the product reads that displayed value: 3*3 =
    // 9. The unrounded quotient would give 10.
    quotient.m_nDecimals = 0;
    CDrawObj& product = Text(4, QString(), QStringLiteral("n3*3"));
    form.doc.RecalcFormulas(true);
    EXPECT_EQ(product.m_strText, QStringLiteral("9"));
}

TEST_F(FormulaRecalc, CyclesEndAndShowZeroAsDoesEverythingReadingThem)
{
    for (const bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "5 = n5" : "5 = n6, 6 = n5");
        // Destroys the objects of the previous case, so the references to them are declared inside
        // the loop and never outlive it.
        form.doc.DeleteContents();
        // The starting text "4" makes sure that the expected zero was really written.
        std::vector<CDrawObj*> onCycle{&Text(5, QStringLiteral("4"), direct ? QStringLiteral("n5") : QStringLiteral("n6"))};
        if (!direct) onCycle.push_back(&Text(6, QStringLiteral("4"), QStringLiteral("n5")));
        CDrawObj& reader = Text(7, QStringLiteral("4"), QStringLiteral("n5+1"));
        CDrawObj& plain = Text(1, QStringLiteral("8"));
        CDrawObj& sound = Text(2, QString(), QStringLiteral("n1*2"));
        // The second pass checks that a cycle leaves a state from which recalculating gives the
        // same texts again.
        for (int pass = 0; pass < 2; ++pass) {
            form.doc.RecalcFormulas(true);
            for (const CDrawObj* object : onCycle) EXPECT_EQ(object->m_strText, QStringLiteral("0"));
            // Not 1: an object reading a cycle is shown as zero itself instead of being calculated
            // from the cycle's zero.
            EXPECT_EQ(reader.m_strText, QStringLiteral("0"));
            EXPECT_EQ(plain.m_strText, QStringLiteral("8"));
            EXPECT_EQ(sound.m_strText, QStringLiteral("16"));
        }
    }
}

TEST_F(FormulaRecalc, ResultsAreNeverWrittenIntoTheTable)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(2, 2);
    table->SetCellText(0, 0, QStringLiteral("kept"));
    form.doc.SetTable(std::move(table));
    Text(1, QStringLiteral("10"));
    CDrawObj& calculated = Text(2, QString(), QStringLiteral("n1+1"));
    // Link columns count from 1, so this names the column at index 0, whose first cell must keep
    // its text although the object now shows 11.
    calculated.m_nLinkColumn = 1;
    form.doc.RecalcFormulas(true);
    EXPECT_EQ(calculated.m_strText, QStringLiteral("11"));
    EXPECT_EQ(form.doc.GetTable()->GetCellText(0, 0), QStringLiteral("kept"));
}

TEST_F(FormulaRecalc, LinkedTextsShowTheCurrentRecordAndLinksBeyondTheTableGo)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(3, 4);
    // Fills row 1 with 10, 20, 30 and 40. Link column 2 therefore shows 20, and n1+1 gives 21.
    for (int column = 0; column < 4; ++column) table->SetCellText(1, column, QString::number(column + 1) + u'0');
    table->SetCurrentRow(1);
    form.doc.SetTable(std::move(table));
    CDrawObj& linked = Text(1, QStringLiteral("old"));
    linked.m_nLinkColumn = 2;
    CDrawObj& beyond = Text(2, QStringLiteral("old"));
    // The table has four columns, so this link has no target; the refresh resets it to 0 and
    // empties the text.
    beyond.m_nLinkColumn = 5;
    CDrawObj& sum = Text(3, QString(), QStringLiteral("n1+1"));
    // Cleared so that the modified flag checked below can only come from the refresh.
    form.doc.SetModifiedFlag(false);

    form.doc.RefreshLinkedTexts(true, false, -1, -1, -1, -1, false);

    EXPECT_EQ(linked.m_strText, QStringLiteral("20"));
    EXPECT_EQ(beyond.m_nLinkColumn, 0);
    EXPECT_EQ(beyond.m_strText, QString());
    EXPECT_EQ(sum.m_strText, QStringLiteral("21"));
    EXPECT_TRUE(form.doc.IsModified());
    // The link to column 5 must not have widened the table, nor the refresh changed its cells.
    const CTable& after = *form.doc.GetTable();
    EXPECT_EQ(after.GetColCount(), 4);
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(after.GetCellText(1, column), QString::number(column + 1) + u'0');
}

TEST_F(FormulaRecalc, MergedPagesCalculateFromEachPagesRecordAndFormsWithoutFormulasKeepTheirTexts)
{
    auto table = std::make_unique<CTable>();
    table->NewTable(3, 1);
    for (int row = 0; row < 3; ++row) table->SetCellText(row, 0, QString::number((row + 1) * 10));
    form.doc.SetTable(std::move(table));
    CDrawObj& linked = Text(1, QString());
    linked.m_nLinkColumn = 1;
    CDrawObj& plain = Text(2, QStringLiteral("7"));
    // Saves the texts before the merge overwrites them; the restore at the end of the test is its
    // counterpart.
    form.view().SaveObjectTexts();
    for (int row = 0; row < 3; ++row) {
        form.view().SetMergeRowTexts(row + 1, row);
        EXPECT_EQ(linked.m_strText, QString::number((row + 1) * 10)) << "row " << row;
        EXPECT_EQ(plain.m_strText, QStringLiteral("7")) << "row " << row;
    }

    // A text made calculated between jobs follows every page's record again.
    CDrawObj& twice = Text(3, QString(), QStringLiteral("n1*2+n2"));
    // Saved again because the calculated object did not exist at the first save. Its pages show
    // n1*2+n2 with n2 fixed at 7: 27, 47 and 67.
    form.view().SaveObjectTexts();
    for (int row = 0; row < 3; ++row) {
        form.view().SetMergeRowTexts(row + 1, row);
        EXPECT_EQ(twice.m_strText, QString::number((row + 1) * 20 + 7)) << "row " << row;
    }
    form.view().RestoreAfterPrinting();
}

} // namespace
