#include "objects/draw_obj.h"

#include "objects/calc_references.h"

#include <limits>

namespace {

// Object numbers run from 1 to 9999; a longer run of digits is held at a number no object
// carries instead of overflowing.
constexpr UINT kBeyondEveryNumber = std::numeric_limits<int>::max();

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

std::vector<UINT> CalcReferences(const QString& expression)
{
    std::vector<UINT> references;
    for (qsizetype at = expression.indexOf(u'n'); at >= 0; at = expression.indexOf(u'n', at + 1)) {
        UINT number = 0;
        for (qsizetype digit = at + 1; digit < expression.size() && IsAsciiDigit(expression.at(digit)); ++digit)
            number = number > (kBeyondEveryNumber - 9) / 10 ? kBeyondEveryNumber
                                                            : number * 10 + (expression.at(digit).unicode() - u'0');
        references.push_back(number);
    }
    return references;
}

void CDrawObj::ParseCalcReferences(const QString& expression)
{
    m_arrRefs = CalcReferences(expression);
}

void CDrawObj::RenumberReference(int from, int to)
{
    if (m_strExpression.isEmpty())
        return;
    const QString old = u'n' + QString::number(from);
    const QString renumbered = u'n' + QString::number(to);
    for (qsizetype at = m_strExpression.indexOf(old); at >= 0; at = m_strExpression.indexOf(old, at)) {
        const qsizetype after = at + old.size();
        if (after < m_strExpression.size() && IsAsciiDigit(m_strExpression.at(after))) {
            at = after;
            continue;
        }
        m_strExpression.replace(at, old.size(), renumbered);
        at += renumbered.size();
    }
    // The recalculation decides which objects are still pending from this list.
    ParseCalcReferences(m_strExpression);
}
