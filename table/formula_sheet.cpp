/*
 * Puts a cell or block address in front of a spreadsheet model, so that callers set the row and
 * column first and then write texts or formulas to what is addressed. The constructor sizes the
 * model, which belongs to the sheet passed in; that sheet must outlive this object. Cells off the
 * sheet are skipped on writing and read as empty or 0.
 */
#include "table/formula_sheet.h"

#include "platform/sheet_model.h"
#include "platform/spread_sheet7.h"

#include <algorithm>

CFormulaSheet::CFormulaSheet(CSpreadSheet7& sheet) : m_sheet(sheet)
{
    Model().SetMaxCols(CSheetModel::kMaxCols);
    Model().SetMaxRows(kDefaultRowCount);
}

CSheetModel& CFormulaSheet::Model() const { return *m_sheet.GetModel(); }

int CFormulaSheet::GetMaxRows() const { return Model().GetMaxRows(); }

void CFormulaSheet::SetMaxRows(int rows) { Model().SetMaxRows(rows); }

bool CFormulaSheet::Holds(int column, int row) const
{
    return column >= 1 && row >= 1 && Model().Contains(column, row);
}

template <typename Apply> void CFormulaSheet::ForEachAddressed(Apply apply)
{
    if (!m_bBlockMode) {
        if (Holds(m_nCol, m_nRow))
            apply(m_nCol, m_nRow);
        return;
    }
    // The block corners may come in either order and are cut to the sheet: rows 5 and 0 give 1 to
    // 5. A block wholly outside leaves first greater than last, so nothing is visited.
    const int firstRow = std::max(std::min(m_nRow, m_nRow2), 1);
    const int lastRow = std::min(std::max(m_nRow, m_nRow2), Model().GetMaxRows());
    const int firstColumn = std::max(std::min(m_nCol, m_nCol2), 1);
    const int lastColumn = std::min(std::max(m_nCol, m_nCol2), Model().GetMaxCols());
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row)
            apply(column, row);
}

void CFormulaSheet::SetText(const QString& text)
{
    ForEachAddressed([&](int column, int row) { Model().SetText(column, row, text); });
}

void CFormulaSheet::SetFormula(const QString& formula)
{
    ForEachAddressed([&](int column, int row) { Model().SetFormula(column, row, formula); });
}

QString CFormulaSheet::GetText() const
{
    // Block mode plays no part in reading.
    return Holds(m_nCol, m_nRow) ? Model().GetText(m_nCol, m_nRow) : QString();
}

void CFormulaSheet::ReCalc() { Model().Recalc(); }

void CFormulaSheet::SetCellValue(int column, int row, const QString& value)
{
    if (Holds(column, row))
        Model().SetText(column, row, value);
}

double CFormulaSheet::GetCellValue(int column, int row) const
{
    return Holds(column, row) ? Model().ValueAt(column, row).value_or(0) : 0;
}
