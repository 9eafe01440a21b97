#pragma once

// The addressing through which the document evaluates the calculation expressions of its text
// objects on a hidden spreadsheet: texts and formulas go to the addressed cell, or to every cell
// of the addressed block in block mode; values are also written and read cell by cell. The cells
// and formulas are the sheet's own; formulas are computed only by ReCalc.

#include <QString>

class CSheetModel;
class CSpreadSheet7;

class CFormulaSheet {
public:
    // The row count the sheet is given.
    static constexpr int kDefaultRowCount = 500;

    explicit CFormulaSheet(CSpreadSheet7& sheet);

    int GetMaxRows() const;
    // Clamped to the sheet's limits; the cells below a smaller count are dropped.
    void SetMaxRows(int rows);

    // The addressed cell, which is also the first row and column of the block.
    void SetRow(int row) { m_nRow = row; }
    void SetCol(int column) { m_nCol = column; }
    // The last row and column of the block.
    void SetRow2(int row) { m_nRow2 = row; }
    void SetCol2(int column) { m_nCol2 = column; }
    // On: SetText and SetFormula apply to the whole block; off: to the addressed cell.
    void SetBlockMode(bool on) { m_bBlockMode = on; }

    // A constant text, which replaces a formula.
    void SetText(const QString& text);
    // The constant text of the addressed cell, or the result of its formula as of the last
    // ReCalc (empty before it, and when the formula gave an error).
    QString GetText() const;
    // A formula replaces the constant text; an empty one removes a formula and leaves a constant
    // as it is.
    void SetFormula(const QString& formula);

    void ReCalc();

    // The constant text of one cell, without touching the addressing.
    void SetCellValue(int column, int row, const QString& value);
    // The result of the cell's formula, or its constant text when that is one decimal number;
    // 0 for anything else (errors, other texts, empty cells, cells outside the sheet).
    double GetCellValue(int column, int row) const;

private:
    CSheetModel& Model() const;
    // Row 0 and column 0 are the sheet's headers, which hold no values.
    bool Holds(int column, int row) const;
    // The addressed cell, or every cell of the block in block mode, that lies on the sheet.
    template <typename Apply> void ForEachAddressed(Apply apply);

    CSpreadSheet7& m_sheet;
    int m_nRow = 1;
    int m_nCol = 1;
    int m_nRow2 = 1;
    int m_nCol2 = 1;
    bool m_bBlockMode = false;
};
