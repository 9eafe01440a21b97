#include "platform/sheet_model.h"

#include "foundation/c_locale_number.h"

#include <set>
#include <vector>

namespace {

// A constant counts as a number only when the whole text is one: an optional sign, digits and
// at most one point, blanks around it allowed.
std::optional<double> ConstantNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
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
    return CLocaleAtof(trimmed.toString());
}

QString ResultText(const std::optional<double>& result)
{
    return result ? QString::number(*result, 'g', 15) : QString();
}

} // namespace

void CSheetModel::SetFormula(int col, int row, const QString& formula)
{
    if (!Contains(col, row)) return;
    if (formula.isEmpty()) {
        if (m_formulas.erase({col, row})) PutText(col, row, QString());
        return;
    }
    m_formulas.insert_or_assign(SheetCell{col, row}, CellFormula{Formula::Compile(formula), std::nullopt});
    PutText(col, row, QString());
}

std::optional<double> CSheetModel::ValueAt(int col, int row) const
{
    if (const auto found = m_formulas.find({col, row}); found != m_formulas.end())
        return found->second.result;
    return ConstantNumber(TextView(col, row)).value_or(0);
}

void CSheetModel::Recalc()
{
    for (auto& entry : m_formulas)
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
    for (const auto& [start, content] : m_formulas) {
        if (entered.contains(start))
            continue;
        entered.insert(start);
        walk.push_back({start, 0});
        while (!walk.empty()) {
            const SheetCell at = walk.back().cell;
            CellFormula& cell = m_formulas.at(at);
            const std::vector<SheetCell>& references = cell.formula.References();
            if (walk.back().nextReference < references.size()) {
                const SheetCell read = references[walk.back().nextReference++];
                if (m_formulas.contains(read) && !entered.contains(read)) {
                    entered.insert(read);
                    walk.push_back({read, 0});
                }
                continue;
            }
            cell.result = cell.formula.Evaluate([this](SheetCell read) { return ValueAt(read.column, read.row); });
            PutText(at.column, at.row, ResultText(cell.result));
            walk.pop_back();
        }
    }
}

void CSheetModel::ShiftFormulas(bool rows, int first, int count)
{
    if (m_formulas.empty()) return;
    const int limit = rows ? GetMaxRows() : GetMaxCols();
    std::map<SheetCell, CellFormula> shifted;
    for (auto& [cell, content] : m_formulas) {
        SheetCell moved = cell;
        int& at = rows ? moved.row : moved.column;
        if (at >= first) {
            if (count < 0 && at < first - count) continue;
            at += count;
            if (at > limit) continue;
        }
        shifted.emplace(moved, std::move(content));
    }
    m_formulas = std::move(shifted);
}

void CSheetModel::DropFormulasBeyond(int cols, int rows)
{
    std::erase_if(m_formulas, [&](const auto& entry) { return entry.first.column > cols || entry.first.row > rows; });
}
