/*
 * Drives a sheet whose cells hold constants or formulas, from filling it to reading the results
 * after ReCalc. SetCellValue and GetCellValue take a column and a row, while SetFormula, SetText
 * and GetText act on the current cell, which SetCol and SetRow choose and which stays chosen until
 * it is moved. Formulas name a cell by column letter and row, so a6 is column 1, row 6. New
 * formulas have no value until ReCalc runs. The last test works on the underlying CSheetModel
 * directly.
 */
#include "platform/sheet_model.h"
#include "platform/spread_sheet7.h"
#include "table/formula_sheet.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

// Moves the current cell to column 1 of the row and leaves it there, so code that uses the current
// cell afterwards must set it again. An empty string removes a formula.
void PutFormula(CFormulaSheet& sheet, int row, const char* formula)
{
    sheet.SetRow(row);
    sheet.SetCol(1);
    sheet.SetFormula(QString::fromLatin1(formula));
}

// Reading moves the current cell too. The column comes first here, unlike the row in PutFormula.
QString TextAt(CFormulaSheet& sheet, int column, int row)
{
    sheet.SetCol(column);
    sheet.SetRow(row);
    return sheet.GetText();
}

// The formula sheet over a hidden sheet of its own, as the table view holds it.
struct HiddenFormulaSheet {
    // The sheet is built on the control, so the control has to be declared first: members are
    // constructed in this order and destroyed in reverse.
    CSpreadSheet7 control;
    CFormulaSheet sheet{control};
};

} // namespace

TEST(FormulaSheet, ComputesEachFormulaAfterTheFormulasItReads)
{
    HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
    sheet.SetCellValue(1, 1, QStringLiteral("10"));
    sheet.SetCellValue(1, 2, QStringLiteral("2.5"));
    // Row 3 reads row 6, which lies below it and is filled later, so working from top to bottom
    // would give 0. Computed in order of need, a6 is 10 + 2.5 = 12.5 and a3 is then 25.
    PutFormula(sheet, 3, "a6*2");
    PutFormula(sheet, 6, "a1+a2");
    PutFormula(sheet, 7, "a1/3");
    EXPECT_EQ(sheet.GetCellValue(1, 3), 0) << "not computed before ReCalc";
    EXPECT_EQ(TextAt(sheet, 1, 3), QString());

    sheet.ReCalc();
    EXPECT_EQ(sheet.GetCellValue(1, 6), 12.5);
    EXPECT_EQ(sheet.GetCellValue(1, 3), 25);
    EXPECT_EQ(TextAt(sheet, 1, 3), QStringLiteral("25"));
    EXPECT_EQ(TextAt(sheet, 1, 6), QStringLiteral("12.5"));
    // Text shows at most 15 significant digits here, so 10/3 ends after fourteen decimals.
    EXPECT_EQ(TextAt(sheet, 1, 7), QStringLiteral("3.33333333333333"));
}

TEST(FormulaSheet, ConstantsCountAsNumbersOnlyWhenWhollyNumbers)
{
    // Blanks around the number, a sign and a missing leading zero are accepted. Anything else
    // makes the whole text count as 0, so "12abc" is not 12, and "1e3" and "0x10" are not read as
    // C would read them.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"7", 7}, {" -7.5 ", -7.5}, {"+3", 3}, {"0.0", 0}, {".5", 0.5}, {"12abc", 0}, {"abc", 0},
        {"1,234", 0}, {"0x10", 0}, {"inf", 0}, {"1e3", 0}, {"-", 0}, {".", 0}, {"1.2.3", 0},
    };
    for (const auto& c : cases) {
        HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
        sheet.SetCellValue(1, 1, QString::fromLatin1(c.text));
        PutFormula(sheet, 2, "a1+1");
        sheet.ReCalc();
        EXPECT_EQ(sheet.GetCellValue(1, 1), c.value) << c.text;
        EXPECT_EQ(sheet.GetCellValue(1, 2), c.value + 1) << c.text;
        EXPECT_EQ(TextAt(sheet, 1, 1), QString::fromLatin1(c.text)) << "a constant shows its text";
    }
}

TEST(FormulaSheet, CyclesAndErrorsEndAsZeroWithoutStoppingTheRest)
{
    HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
    // Rows 1 and 2 read each other, row 3 reads itself and row 4 hangs on that first cycle; row 5
    // divides by zero and row 6 is incomplete. Each ends as 0 with empty text, so row 4 shows
    // nothing and not "0".
    PutFormula(sheet, 1, "a2");
    PutFormula(sheet, 2, "a1+1");
    PutFormula(sheet, 3, "a3");
    PutFormula(sheet, 4, "a2*2");
    PutFormula(sheet, 5, "1/0");
    PutFormula(sheet, 6, "1+");
    // Row 9 is empty and reads as 0, so this formula is valid and gives 4 despite the failures
    // above.
    PutFormula(sheet, 7, "a9+4");
    sheet.ReCalc();
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(sheet.GetCellValue(1, row), 0) << row;
        EXPECT_EQ(TextAt(sheet, 1, row), QString()) << row;
    }
    EXPECT_EQ(sheet.GetCellValue(1, 7), 4);
}

TEST(FormulaSheet, ALongChainIsComputedWithoutDeepRecursion)
{
    constexpr int kLength = 20000;
    HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
    // Must come before the filling, because cells below the row count take nothing.
    sheet.SetMaxRows(kLength);
    // Each row reads the next, so row 1 needs all the others first. The 1 in the last row grows by
    // 1 in each of the 19999 rows above it and reaches 20000. The column isn't set, so the
    // formulas rely on a new sheet starting in column 1.
    for (int row = 1; row < kLength; ++row) {
        sheet.SetRow(row);
        sheet.SetFormula(QStringLiteral("a%1+1").arg(row + 1));
    }
    sheet.SetCellValue(1, kLength, QStringLiteral("1"));
    sheet.ReCalc();
    EXPECT_EQ(sheet.GetCellValue(1, 1), kLength);
}

TEST(FormulaSheet, ACellHoldsEitherAConstantOrAFormula)
{
    HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
    sheet.SetCellValue(1, 1, QStringLiteral("5"));
    PutFormula(sheet, 1, "");
    EXPECT_EQ(TextAt(sheet, 1, 1), QStringLiteral("5")) << "an empty formula leaves a constant";

    PutFormula(sheet, 1, "2*3");
    sheet.ReCalc();
    EXPECT_EQ(sheet.GetCellValue(1, 1), 6);

    sheet.SetCellValue(1, 1, QStringLiteral("8"));
    sheet.ReCalc();
    EXPECT_EQ(sheet.GetCellValue(1, 1), 8) << "a value replaces the formula";

    // Unlike the constant 5 above, which an empty formula left alone, nothing remains here: the 8
    // was lost when the formula took its place.
    PutFormula(sheet, 1, "2*3");
    PutFormula(sheet, 1, "");
    sheet.ReCalc();
    EXPECT_EQ(TextAt(sheet, 1, 1), QString()) << "removing the formula empties the cell";
}

TEST(FormulaSheet, BlockModeFillsTheWholeBlockInEitherOrder)
{
    HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
    // The corners are given from the bottom right, column 2 row 4, to the top left, column 1 row
    // 2. The loop below also looks one column and one row past the block to catch an overrun.
    sheet.SetRow(4);
    sheet.SetCol(2);
    sheet.SetRow2(2);
    sheet.SetCol2(1);
    sheet.SetBlockMode(true);
    sheet.SetText(QStringLiteral("0.0"));
    sheet.SetBlockMode(false);
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 5; ++row) {
            const bool inBlock = column <= 2 && row >= 2 && row <= 4;
            EXPECT_EQ(TextAt(sheet, column, row), inBlock ? QStringLiteral("0.0") : QString()) << column << "," << row;
        }

    sheet.SetRow(3);
    sheet.SetCol(1);
    sheet.SetText(QStringLiteral("9"));
    EXPECT_EQ(TextAt(sheet, 1, 2), QStringLiteral("0.0")) << "outside block mode only the addressed cell";
    EXPECT_EQ(TextAt(sheet, 1, 3), QStringLiteral("9"));
}

TEST(FormulaSheet, TheRowCountBoundsTheCells)
{
    HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
    EXPECT_EQ(sheet.GetMaxRows(), CFormulaSheet::kDefaultRowCount);
    sheet.SetCellValue(1, 5, QStringLiteral("3"));
    // Row 5 is dropped at a count of 4, and growing again to 10 must not bring its 3 back.
    sheet.SetMaxRows(4);
    sheet.SetMaxRows(10);
    EXPECT_EQ(sheet.GetCellValue(1, 5), 0) << "shrinking drops the rows below";

    sheet.SetCellValue(1, 11, QStringLiteral("3"));
    sheet.SetCellValue(0, 1, QStringLiteral("3"));
    sheet.SetCellValue(1, 0, QStringLiteral("3"));
    PutFormula(sheet, 1, "a11+2");
    sheet.ReCalc();
    EXPECT_EQ(sheet.GetCellValue(1, 11), 0) << "cells outside the sheet take nothing";
    EXPECT_EQ(sheet.GetCellValue(1, 1), 2) << "and read as empty";

    // A negative count is taken as 0, which leaves no cell that could hold a value.
    sheet.SetMaxRows(-1);
    EXPECT_EQ(sheet.GetMaxRows(), 0);
    sheet.SetCellValue(1, 1, QStringLiteral("3"));
    EXPECT_EQ(sheet.GetCellValue(1, 1), 0);
}

TEST(FormulaSheet, ExpressionsOverObjectRowsGiveTheCalculatedValues)
{
    // Each object's value in its own row of column 1, as the document's recalculation fills the
    // sheet: first every row "0.0", then the values and the formulas.
    HiddenFormulaSheet hidden;
    CFormulaSheet& sheet = hidden.sheet;
    sheet.SetMaxRows(12);
    sheet.SetRow(1);
    sheet.SetCol(1);
    sheet.SetRow2(12);
    sheet.SetCol2(1);
    sheet.SetBlockMode(true);
    sheet.SetText(QStringLiteral("0.0"));
    // Clears formulas over the whole block and must leave the "0.0" constants just written.
    sheet.SetFormula(QString());
    sheet.SetBlockMode(false);

    sheet.SetCellValue(1, 1, QStringLiteral("10"));
    sheet.SetCellValue(1, 2, QStringLiteral("2.5"));
    sheet.SetCellValue(1, 12, QStringLiteral("4"));
    // Row 9 keeps its "0.0", so a9+1 is 1. Row 5 gives 4 + 12.5*2 = 29, as multiplication binds
    // tighter, and row 6 gives (4-10)/2.5 = -2.4. Row 8 divides by 4-4 and row 10 is incomplete,
    // so both are 0.
    const struct {
        int row;
        const char* formula;
        double value;
    } cases[] = {
        {3, "a1+a2", 12.5}, {4, "a3*2", 25}, {5, "a12+a3*2", 29}, {6, "(a12-a1)/a2", -2.4},
        {7, "a9+1", 1}, {8, "a1/(a12-4)", 0}, {10, "a1+", 0},
    };
    for (const auto& c : cases)
        PutFormula(sheet, c.row, c.formula);
    sheet.ReCalc();
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(sheet.GetCellValue(1, c.row), c.value) << c.formula;
}

TEST(FormulaSheet, FormulasStayOnTheirCellsWhenRowsAndColumnsMove)
{
    HiddenFormulaSheet hidden;
    CSheetModel& model = *hidden.control.GetModel();
    model.SetText(1, 1, QStringLiteral("4"));
    model.SetFormula(1, 3, QStringLiteral("a1*2"));
    model.SetFormula(2, 5, QStringLiteral("a1+1"));
    // The model takes column before row. Deleting row 2 moves the formulas from (1,3) and (2,5) to
    // (1,2) and (2,4). The inserted column and row then take them to (2,3) and (3,5), while the
    // one in row 500 would need row 501 and is lost.
    model.DeleteRows(2, 1);
    model.SetFormula(1, 500, QStringLiteral("a1"));
    model.InsertCols(1, 1);
    model.InsertRows(1, 1);
    EXPECT_TRUE(model.HasFormula(2, 3));
    EXPECT_TRUE(model.HasFormula(3, 5));
    EXPECT_FALSE(model.HasFormula(1, 3));
    EXPECT_FALSE(model.HasFormula(2, 500)) << "pushed off the last row";

    // The formula at (2,3) goes with its row, and the one at (3,5) moves up to (3,4), where the
    // text then replaces it.
    model.DeleteRows(3, 1);
    EXPECT_FALSE(model.HasFormula(2, 3)) << "deleted with its row";
    model.SetText(3, 4, QStringLiteral("x"));
    EXPECT_FALSE(model.HasFormula(3, 4)) << "a text replaces the formula";

    model.SetFormula(2, 2, QStringLiteral("3"));
    model.Reset();
    EXPECT_FALSE(model.HasFormula(2, 2));
}
