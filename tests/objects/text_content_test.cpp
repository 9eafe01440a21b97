/*
 * Covers what a text object does with its content: writing it to a linked table column, searching
 * and replacing, showing it as a date or number, and using it in calculations. Most tests run a
 * list of cases through one object, setting the fields a case depends on before each call. The
 * document, its table and its view are real, so side effects such as selection, scrolling and the
 * modified flag are checked along with the results.
 */
#include "foundation/number_text.h"
#include "foundation/text_search.h"
#include "objects/draw_rect.h"
#include "table/formula_sheet.h"
#include "table/table.h"
#include "table/table_view.h"
#include "tests/support/form_fixture.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/width_maps.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class TextContent : public ::testing::Test {
protected:
    // The members are already built when this runs; the settings are cleared before each test
    // body, so no test depends on those left by another.
    TextContent() { ClearEnvironSettings(); }

    // Table data of 3 rows and 5 columns whose current record is row 1.
    CTable& AddTable()
    {
        auto table = std::make_unique<CTable>();
        table->NewTable(3, 5);
        table->SetCurrentRow(1);
        // Moving the pointer hands over the table itself and not a copy, so a reference taken
        // before the move still refers to the document's table.
        CTable& added = *table;
        form.doc.SetTable(std::move(table));
        return added;
    }

    // Declared before the text object, which points into its document and so has to be destroyed
    // first.
    FormFixture form{CSize(2000, 2000)};
    CDrawRect text{CRect(10, 10, 110, 60), &form.doc};
};

TEST_F(TextContent, WriteBackGoesToTheLinkedColumnOfTheCurrentRecord)
{
    CTable& table = AddTable();
    // Links count columns from 1 and 0 means no link, so 3 is the table's column index 2; the row
    // is the current record, 1.
    text.m_nLinkColumn = 3;
    text.SetText(QStringLiteral("written"), true);
    EXPECT_EQ(text.GetText(), QStringLiteral("written"));
    EXPECT_EQ(table.GetCellText(1, 2), QStringLiteral("written"));

    // With false the object's text changes and the table cell keeps the earlier one.
    text.SetText(QStringLiteral("kept apart"), false);
    EXPECT_EQ(table.GetCellText(1, 2), QStringLiteral("written"));

    // A link beyond the table's columns writes nowhere.
    text.m_nLinkColumn = 6;
    text.SetText(QStringLiteral("nowhere"), true);
    EXPECT_EQ(text.GetText(), QStringLiteral("nowhere"));
    EXPECT_EQ(table.GetColCount(), 5);
    for (int row = 0; row < table.GetRowCount(); ++row)
        for (int column = 0; column < table.GetColCount(); ++column)
            EXPECT_NE(table.GetCellText(row, column), QStringLiteral("nowhere")) << row << "," << column;
}

TEST_F(TextContent, SetLinkColumnClearsTheExpressionOnlyForAColumnOfTheTable)
{
    // The result is true just when the column exists in the table, and then the expression and its
    // extra text go, even if the link was the same before. A column past the table, or one given
    // without a table, is still stored but returns false and keeps the expression. A negative
    // column changes nothing.
    const struct {
        bool table;
        int before;
        int column;
        bool result;
        int after;
        bool expressionKept;
        bool modified;
    } cases[] = {
        {true, 0, 2, true, 2, false, true},
        {true, 2, 2, true, 2, false, true},
        {true, 0, 5, true, 5, false, true},
        {true, 0, 6, false, 6, true, true},
        {true, 3, 0, false, 0, true, true}, // unlinking is a change of the document too
        {true, 0, 0, false, 0, true, false},
        {true, 3, -1, false, 3, true, false},
        {false, 0, 2, false, 2, true, true},
    };
    for (const auto& c : cases) {
        // A new document for each case keeps tables and flags from carrying over.
        FormFixture fixture;
        if (c.table) {
            auto table = std::make_unique<CTable>();
            table->NewTable(2, 5);
            fixture.doc.SetTable(std::move(table));
        }
        CDrawRect object(CRect(0, 0, 10, 10), &fixture.doc);
        object.m_nLinkColumn = c.before;
        object.m_strExpression = QStringLiteral("n1+n2");
        object.m_strCalcExtra = QStringLiteral("extra");
        // Cleared after the setup, so that the flag reflects SetLinkColumn alone.
        fixture.doc.SetModifiedFlag(false);

        EXPECT_EQ(object.SetLinkColumn(c.column), c.result) << c.before << "->" << c.column;
        EXPECT_EQ(object.m_nLinkColumn, c.after) << c.before << "->" << c.column;
        EXPECT_EQ(object.m_strExpression.isEmpty(), !c.expressionKept) << c.before << "->" << c.column;
        EXPECT_EQ(object.m_strCalcExtra.isEmpty(), !c.expressionKept) << c.before << "->" << c.column;
        EXPECT_EQ(fixture.doc.IsModified(), c.modified) << c.before << "->" << c.column;
    }
}

TEST_F(TextContent, FindTextSelectsTheObjectAloneAndScrollsItIntoTheMiddle)
{
    CDrawRect other(CRect(0, 0, 10, 10), &form.doc);
    form.view().Select(&other, false);
    text.SetPositionRect(950, 900, 1050, 1000);
    text.m_strText = QStringLiteral("Hello World");

    FindOptions options;
    // A miss returns -1 and leaves both the selection and the scroll position alone.
    EXPECT_EQ(text.FindText(QStringLiteral("xyz"), options), -1);
    EXPECT_EQ(form.view().m_selection, std::vector<CDrawObj*>{&other});
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(0, 0));

    // Case is ignored by default; the match starts at index 6, after "Hello" and the blank.
    EXPECT_EQ(text.FindText(QStringLiteral("WORLD"), options), 6);
    EXPECT_EQ(form.view().m_selection, std::vector<CDrawObj*>{&text});
    // The view is 200 by 100 pixels; the object's centre is (1000, 950).
    EXPECT_EQ(form.view().GetScrollPosition(), CPoint(900, 900));

    options.matchCase = 1;
    EXPECT_EQ(text.FindText(QStringLiteral("WORLD"), options), -1);
}

TEST_F(TextContent, ReplaceTextReplacesTheTextAsItWasFound)
{
    // Full-width and half-width letters are compared in the cases below, so the width maps have to
    // be loaded first.
    ASSERT_TRUE(LoadSourceWidthMaps());
    const struct {
        const char16_t* text;
        const char16_t* search;
        FindOptions options;
        const char16_t* replaced;
    } cases[] = {
        {u"abc ABC abc", u"ABC", {}, u"xy ABC xy"},
        {u"ABC abc", u"abc", {}, u"xy abc"},
        {u"abc ABC", u"ABC", {1, 0, 0}, u"abc xy"},
        {u"ＡＢＣ ABC", u"abc", {0, 0, 0}, u"xy ABC"},
        {u"ＡＢＣ ABC", u"abc", {0, 1, 0}, u"ＡＢＣ xy"},
        {u"abc", u"ABC", {0, 0, 1}, u"xy"},
        {u"abc abc", u"abc", {0, 0, 1}, u"abc abc"},
        {u"abc", u"zz", {}, u"abc"},
    };
    for (const auto& c : cases) {
        text.m_strText = QString::fromUtf16(c.text);
        text.ReplaceText(QString::fromUtf16(c.search), QStringLiteral("xy"), c.options);
        EXPECT_EQ(text.m_strText, QString::fromUtf16(c.replaced)) << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_TRUE(form.view().m_selection.empty()) << "replacing does not select";
}

TEST_F(TextContent, DateTextFollowsTheObjectsFormat)
{
    const QDate day(2026, 3, 5);
    const struct {
        const char16_t* format;
        const char16_t* shown;
    } cases[] = {
        {u"yyyy", u"2026"},
        {u"yyyy/MM/dd", u"2026/03/05"},
        {u"ggyy'年'M'月'd'日'", u"西暦26年3月5日"},
        {u"令和%d年%d月%d日", u"令和8年3月5日"},
        {u"平成%d", u"8"},
        {u"R%d.%d.%d.", u"R8.3.5."},
        {u"令和%d年%s%n%d月%d日%d", u"令和8年%s%n3月5日%d"},
        {u"%s%n%x", u"%s%n%x"},
    };
    for (const auto& c : cases) {
        text.m_strDateFormat = QString::fromUtf16(c.format);
        EXPECT_EQ(text.FormatDateText(day), QString::fromUtf16(c.shown)) << QString::fromUtf16(c.format).toStdString();
    }
    text.m_strDateFormat = QStringLiteral("yyyy");
    // Without an argument the current date is used.
    EXPECT_EQ(text.FormatDateText(), QString::number(QDate::currentDate().year()));

    CDrawObj shape(CRect(0, 0, 10, 10), &form.doc);
    shape.m_nKind = 2;
    // An object of kind 2 yields an empty string whatever the date.
    EXPECT_EQ(shape.FormatDateText(day), QString());
}

TEST_F(TextContent, NumberTextUsesTheObjectsNumberFormat)
{
    text.m_strText = QStringLiteral("01234.567");
    text.m_nDecimals = 2;
    text.m_nRounding = 1;
    // Rounding 1 cuts the digits off: .567 becomes .56, not .57. The leading zero stays until
    // grouping is switched on.
    EXPECT_EQ(text.FormatNumberText(), QStringLiteral("01234.56"));
    text.m_bThousands = true;
    text.m_bCurrency = true;
    text.m_nCurrencyKind = 1;
    EXPECT_EQ(text.FormatNumberText(), QStringLiteral("$1,234.56"));
    text.m_strText = QStringLiteral("金額");
    // Text that is not a number comes back unchanged, with no currency sign added.
    EXPECT_EQ(text.FormatNumberText(), QStringLiteral("金額"));
}

TEST_F(TextContent, EvaluateTextReadsTheTextBackFromTheFormulaSheet)
{
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"12.5", 12.5}, {u"\u00A51,234", 1234}, {u"\uFF11\uFF12\uFF0E\uFF15", 12.5}, {u"-3", -3},
        {u"1.5\r\n", 1.5}, {u"12abc", 12}, {u"abc", 0}, {u"", 0}, {u"0x10", 0}, {u"inf", 0},
        {u"2,5", 25}, {u"1e3", 1000},
    };
    CFormulaSheet& sheet = form.doc.GetTableView()->GetFormulaSheet();
    for (const auto& c : cases) {
        text.m_strText = QString::fromUtf16(c.text);
        EXPECT_EQ(text.EvaluateText(), c.value) << QString::fromUtf16(c.text).toStdString();
        // Row and column 1 select the cell that GetText reads; evaluation has left the normalised
        // text there.
        sheet.SetRow(1);
        sheet.SetCol(1);
        EXPECT_EQ(sheet.GetText(), NormalizeNumberW(text.m_strText)) << "the sheet's cell keeps the text";
    }
}

TEST_F(TextContent, ReferencesAreTheNumbersAfterEachN)
{
    // References too large for an int are held at this limit and do not wrap round: 4294967296 is
    // 2 to the power of 32 and would become 0 in 32 bits.
    constexpr UINT kBeyond = std::numeric_limits<int>::max();
    const struct {
        const char* expression;
        std::vector<UINT> references;
    } cases[] = {
        {"n12+n3*2", {12, 3}},
        {"n3+n3*2", {3, 3}},
        {"(n1)/n20n3", {1, 20, 3}},
        {"n+1", {0}},
        {"12*3", {}},
        {"", {}},
        {"N5", {}},
        {"n007", {7}},
        {"n4294967296", {kBeyond}},
        {"n99999999999999999999+n2", {kBeyond, 2}},
    };
    for (const auto& c : cases) {
        text.ParseCalcReferences(QString::fromLatin1(c.expression));
        EXPECT_EQ(text.m_arrRefs, c.references) << c.expression;
    }
    text.ParseCalcReferences(QStringLiteral("n\uFF15"));
    // The full-width 5 is not taken as a digit, so the n stands alone and gives 0.
    EXPECT_EQ(text.m_arrRefs, std::vector<UINT>{0}) << "only ASCII digits";
}

TEST_F(TextContent, RenumberingRewritesOnlyWholeReferences)
{
    const struct {
        const char* expression;
        int from;
        int to;
        const char* renumbered;
        std::vector<UINT> references;
    } cases[] = {
        {"n5*n55+(n5)", 5, 8, "n8*n55+(n8)", {8, 55, 8}},
        {"n1+n12", 1, 7, "n7+n12", {7, 12}},
        {"n12+n1", 1, 7, "n12+n7", {12, 7}},
        {"n1n1", 1, 10, "n10n10", {10, 10}},
        {"n15", 1, 2, "n15", {15}},
        {"n3", 3, 3, "n3", {3}},
        {"n2+n3", 4, 9, "n2+n3", {2, 3}},
    };
    for (const auto& c : cases) {
        text.m_strExpression = QString::fromLatin1(c.expression);
        text.RenumberReference(c.from, c.to);
        EXPECT_EQ(text.m_strExpression, QString::fromLatin1(c.renumbered)) << c.expression;
        // The list is parsed anew from the expression even when nothing matched, as the last case
        // shows: it ends with {2, 3}, not with the {3} of the case before.
        EXPECT_EQ(text.m_arrRefs, c.references) << c.expression;
    }
    text.m_strExpression.clear();
    // Set by hand to differ from what an empty expression would yield, so that a needless parse
    // would be noticed.
    text.m_arrRefs = {4};
    text.RenumberReference(4, 5);
    EXPECT_EQ(text.m_arrRefs, std::vector<UINT>{4}) << "nothing for an object without an expression";
}

} // namespace
