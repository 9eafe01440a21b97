/*
 * Changes and searches the object's text and keeps it tied to a table column. SetText stores the
 * text, optionally copies it to the current record, then lays it out. SetLinkColumn chooses the
 * column those copies go to, and a successful link drops the calculation.
 */
#include "objects/draw_obj.h"

#include "app/corvane_doc.h"
#include "foundation/text_search.h"
#include "table/table.h"
#include "view/corvane_view.h"

namespace {

bool TableHasColumn(const CTable& table, int linkColumn)
{
    // Link columns count from 1, so a table of 5 columns accepts 1 to 5; 0 means unlinked.
    return linkColumn >= 1 && linkColumn <= table.GetColCount();
}

} // namespace

int CDrawObj::CurrentRecordRow() const
{
    const CTable* table = m_pDocument ? m_pDocument->GetTable() : nullptr;
    // -1 stands for no record; WriteTextToRecord ignores negative rows.
    return table ? table->GetCurrentRow() : -1;
}

// Cell columns count from 0, so link column 3 writes cell column 2.
void CDrawObj::WriteTextToRecord(int row, const QString& text)
{
    if (m_nKind != DrawObjKind::Text || row < 0)
        return;
    CTable* table = m_pDocument ? m_pDocument->GetTable() : nullptr;
    // A link left over from a wider table names a column the data no longer has.
    if (table && TableHasColumn(*table, m_nLinkColumn))
        table->SetCellText(row, m_nLinkColumn - 1, text);
}

void CDrawObj::SetText(const QString& text, bool writeBack)
{
    if (m_nKind != DrawObjKind::Text) return;
    m_strText = text;
    if (writeBack) WriteTextToRecord(CurrentRecordRow(), text);
    LayoutText();
}

bool CDrawObj::SetLinkColumn(int column)
{
    if (column < 0)
        return false;
    // Compared before the assignment, or the change could no longer be seen.
    const bool changed = column != m_nLinkColumn;
    m_nLinkColumn = column;
    const CTable* table = m_pDocument ? m_pDocument->GetTable() : nullptr;
    if (table && TableHasColumn(*table, column)) {
        m_strExpression.clear();
        m_strCalcExtra.clear();
        m_pDocument->SetModifiedFlag();
        return true;
    }
    // Unlinking, or keeping a column the table lacks, still changes what the document stores.
    if (changed && m_pDocument)
        m_pDocument->SetModifiedFlag();
    return false;
}

int CDrawObj::FindText(const QString& search, const FindOptions& options)
{
    QString matched;
    const int position = FindTextWithOptions(m_strText, search, options, matched);
    if (position < 0)
        return -1;
    if (CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr) {
        view->ScrollToObject(this);
        view->Select(this, false);
    }
    Redraw();
    return position;
}

void CDrawObj::ReplaceText(const QString& search, const QString& replacement, const FindOptions& options)
{
    QString matched;
    if (FindTextWithOptions(m_strText, search, options, matched) < 0)
        return;
    // Replaces occurrences of the text the search reported in matched, not of the search string as
    // given.
    ReplaceAllText(m_strText, matched, replacement);
    LayoutText();
    if (m_pDocument)
        m_pDocument->RecalcFormulas(false);
}
