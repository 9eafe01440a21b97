#include "table/formula_sheet.h"

#include "foundation/c_locale_number.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// A constant counts as a number only when the whole text is one: an optional sign, digits and
// at most one point, blanks around it allowed.
std::optional<double> ConstantNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype at = trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; at < trimmed.size(); ++at) {
        const QChar c = trimmed.at(at);
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return CLocaleAtof(trimmed);
}

} // namespace

void CFormulaSheet::SetMaxRows(int rows)
{
    m_nRows = std::clamp(rows, 0, kFormulaSheetMaxRow);
    std::erase_if(m_cells, [this](const auto& entry) { return entry.first.row > m_nRows; });
}

bool CFormulaSheet::Holds(SheetCell cell) const
{
    return cell.row >= 1 && cell.row <= m_nRows && cell.column >= 1 && cell.column <= kFormulaSheetMaxColumn;
}

template <typename Apply> void CFormulaSheet::ForEachAddressed(Apply apply)
{
    if (!m_bBlockMode) {
        if (Holds({m_nCol, m_nRow}))
            apply(SheetCell{m_nCol, m_nRow});
        return;
    }
    const int firstRow = std::max(std::min(m_nRow, m_nRow2), 1);
    const int lastRow = std::min(std::max(m_nRow, m_nRow2), m_nRows);
    const int firstColumn = std::max(std::min(m_nCol, m_nCol2), 1);
    const int lastColumn = std::min(std::max(m_nCol, m_nCol2), kFormulaSheetMaxColumn);
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row)
            apply(SheetCell{column, row});
}

void CFormulaSheet::PutText(SheetCell cell, const QString& text)
{
    if (text.isEmpty())
        m_cells.erase(cell);
    else
        m_cells[cell] = Cell{text, std::nullopt, std::nullopt};
}

void CFormulaSheet::PutFormula(SheetCell cell, const QString& formula)
{
    if (!formula.isEmpty()) {
        m_cells[cell] = Cell{QString(), Formula::Compile(formula), std::nullopt};
        return;
    }
    const auto found = m_cells.find(cell);
    if (found != m_cells.end() && found->second.formula)
        m_cells.erase(found);
}

void CFormulaSheet::SetText(const QString& text)
{
    ForEachAddressed([&](SheetCell cell) { PutText(cell, text); });
}

void CFormulaSheet::SetFormula(const QString& formula)
{
    ForEachAddressed([&](SheetCell cell) { PutFormula(cell, formula); });
}

QString CFormulaSheet::GetText() const
{
    const auto found = m_cells.find({m_nCol, m_nRow});
    if (found == m_cells.end())
        return {};
    const Cell& cell = found->second;
    if (!cell.formula)
        return cell.text;
    return cell.result ? QString::number(*cell.result, 'g', 15) : QString();
}

void CFormulaSheet::SetCellValue(int column, int row, const QString& value)
{
    if (Holds({column, row}))
        PutText({column, row}, value);
}

double CFormulaSheet::GetCellValue(int column, int row) const
{
    return ValueRead({column, row}).value_or(0);
}

std::optional<double> CFormulaSheet::ValueRead(SheetCell at) const
{
    const auto found = m_cells.find(at);
    if (found == m_cells.end())
        return 0.0;
    const Cell& cell = found->second;
    if (cell.formula)
        return cell.result;
    return ConstantNumber(cell.text).value_or(0);
}

void CFormulaSheet::ReCalc()
{
    for (auto& entry : m_cells)
        entry.second.result.reset();

    // A depth-first walk over the formulas each formula reads, kept on a stack of its own so that
    // long chains cannot exhaust the call stack. A formula is computed when everything it reads
    // is; one met again while its walk is open is part of a cycle and still has no result.
    struct Frame {
        SheetCell cell;
        std::size_t nextReference;
    };
    std::set<SheetCell> entered;
    std::vector<Frame> walk;
    for (const auto& [start, content] : m_cells) {
        if (!content.formula || entered.contains(start))
            continue;
        entered.insert(start);
        walk.push_back({start, 0});
        while (!walk.empty()) {
            const SheetCell at = walk.back().cell;
            Cell& cell = m_cells.at(at);
            const std::vector<SheetCell>& references = cell.formula->References();
            if (walk.back().nextReference < references.size()) {
                const SheetCell read = references[walk.back().nextReference++];
                const auto found = m_cells.find(read);
                if (found != m_cells.end() && found->second.formula && !entered.contains(read)) {
                    entered.insert(read);
                    walk.push_back({read, 0});
                }
                continue;
            }
            cell.result = cell.formula->Evaluate([this](SheetCell read) { return ValueRead(read); });
            walk.pop_back();
        }
    }
}
