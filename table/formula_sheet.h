#pragma once

// The hidden sheet on which the document evaluates the calculation expressions of its text
// objects: a sparse grid whose cells hold either a constant text or a formula. Texts and formulas
// go to the addressed cell, or to every cell of the addressed block in block mode; values are
// also written and read cell by cell. Formulas are computed only by ReCalc.

#include "table/formula.h"

#include <QString>

#include <map>
#include <optional>

class CFormulaSheet {
public:
    // The row count of a new sheet.
    static constexpr int kDefaultRowCount = 500;

    int GetMaxRows() const { return m_nRows; }
    // Clamped to 0..kFormulaSheetMaxRow; the cells below a smaller count are dropped.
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

    // Computes every formula, each after the formulas it reads. A formula that reads itself,
    // directly or through others, gives an error, as does every formula that reads an error.
    void ReCalc();

    // The constant text of one cell, without touching the addressing.
    void SetCellValue(int column, int row, const QString& value);
    // The result of the cell's formula, or its constant text when that is one decimal number;
    // 0 for anything else (errors, other texts, empty cells, cells outside the sheet).
    double GetCellValue(int column, int row) const;

private:
    struct Cell {
        QString text;
        std::optional<Formula> formula;
        std::optional<double> result; // of the formula, after ReCalc
    };

    bool Holds(SheetCell cell) const;
    // The addressed cell, or every cell of the block in block mode, that lies on the sheet.
    template <typename Apply> void ForEachAddressed(Apply apply);
    void PutText(SheetCell cell, const QString& text);
    void PutFormula(SheetCell cell, const QString& formula);
    // What a formula reads from a cell: none for an error or a formula not computed yet.
    std::optional<double> ValueRead(SheetCell cell) const;

    std::map<SheetCell, Cell> m_cells;
    int m_nRows = kDefaultRowCount;
    int m_nRow = 1;
    int m_nCol = 1;
    int m_nRow2 = 1;
    int m_nCol2 = 1;
    bool m_bBlockMode = false;
};
