#include "objects/draw_obj.h"

#include "app/corvane_doc.h"
#include "table/table.h"

#include <limits>

int CDrawObj::CurrentRecordRow() const
{
    const CTable* table = m_pDocument ? m_pDocument->GetTable() : nullptr;
    return table ? table->GetCurrentRow() : -1;
}

void CDrawObj::WriteTextToRecord(int row, const QString& text)
{
    if (m_nKind != DrawObjKind::Text || m_nLinkColumn <= 0 || row < 0) return;
    if (CTable* table = m_pDocument ? m_pDocument->GetTable() : nullptr) table->SetCellText(row, m_nLinkColumn - 1, text);
}

void CDrawObj::SetText(const QString& text, bool writeBack)
{
    if (m_nKind != DrawObjKind::Text) return;
    m_strText = text;
    if (writeBack) WriteTextToRecord(CurrentRecordRow(), text);
    LayoutText();
}

void CDrawObj::ParseCalcReferences(const QString& expression)
{
    m_arrRefs.clear();
    for (qsizetype at = expression.indexOf(QLatin1Char('n')); at >= 0; at = expression.indexOf(QLatin1Char('n'), at + 1)) {
        std::uint64_t number = 0;
        for (qsizetype digit = at + 1; digit < expression.size() && expression.at(digit).isDigit() && expression.at(digit).unicode() < 0x80; ++digit)
            number = std::min<std::uint64_t>(number * 10 + (expression.at(digit).unicode() - u'0'), std::numeric_limits<UINT>::max());
        m_arrRefs.push_back(static_cast<UINT>(number));
    }
}
