/*
 * Edits a table object through a working copy. LoadFromBook fills the sheet's members, both pages
 * are constructed over the sheet, and ApplyToBook copies the members back. OnApply does this on
 * the loaded object while the sheet stays open, then has layout and cells rebuilt; without an
 * earlier LoadFromBook it changes nothing. Gaps and row height travel as two-decimal text.
 */
#include "dialogs/draw_book_prop_sheet.h"

#include "app/corvane_doc.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "foundation/c_locale_number.h"
#include "objects/draw_book.h"
#include "platform/message_box.h"
#include "res/string_table.h"
#include "table/table.h"
#include "view/corvane_view.h"

#include <QPushButton>

#include <algorithm>

namespace {

constexpr unsigned IDS_BOOK_NEEDS_A_COLUMN = 62072;
constexpr unsigned IDS_BOOK_NEEDS_A_ROW = 62074;

QString TwoDecimals(double value)
{
    return QString::asprintf("%.2f", value);
}

// A number the sheet shows with two decimals: while its text still reads as the value was shown,
// the value itself, so that confirming the sheet rounds nothing the user left alone.
double ShownNumber(const QString& text, double value)
{
    // A stored 1.234 shows as "1.23": if the text is still "1.23" the result is 1.234, while an
    // edited "1.24" gives 1.24.
    return text == TwoDecimals(value) ? value : CLocaleAtof(text);
}

} // namespace

CDrawBookPropSheet::CDrawBookPropSheet(unsigned captionId, QWidget* parent)
    : CPropertySheet(res::LoadString(captionId), parent), m_page1(*this), m_page2(*this)
{
    AddPage(&m_page1);
    AddPage(&m_page2);
    connect(AddHelpButton(QStringLiteral("全般")), &QPushButton::clicked, this, &CDrawBookPropSheet::OnGeneral);
}

void CDrawBookPropSheet::LoadFromBook(CDrawBook& book)
{
    m_pBook = &book;
    const CTable* table = book.m_pDocument ? book.m_pDocument->GetTable() : nullptr;
    // An object set to 50 rows over a table of 20 loads as 20, and applying the sheet then stores
    // 20 in the object.
    m_nRows = table ? std::min(book.m_nRows, table->GetRowCount()) : book.m_nRows;
    m_bEraseBack = book.m_bEraseBack;
    m_bTransparent = book.m_bTransparent;
    m_bGrid = book.m_bGrid;
    m_nGridWidth = book.m_nGridWidth;
    m_crGrid = book.m_crGrid;
    m_strColumnSpacing = TwoDecimals(book.m_dColumnSpacing);
    m_strRowSpacing = TwoDecimals(book.m_dRowSpacing);
    m_bFitToRect = book.m_bFitToRect;
    m_strRowHeight = TwoDecimals(book.m_dRowHeight);
    m_bFitRectToTable = book.m_bFitRectToTable;
    m_columns = book.m_columns;
}

void CDrawBookPropSheet::ApplyToBook(CDrawBook& book) const
{
    book.m_nRows = m_nRows;
    book.m_bEraseBack = m_bEraseBack;
    book.SetTransparent(m_bTransparent);
    book.m_bGrid = m_bGrid;
    book.m_nGridWidth = m_nGridWidth;
    book.m_crGrid = m_crGrid;
    // The second argument is the object's present value, read before the assignment replaces it.
    // The unrounded value survives only while this is still the number the text was made from.
    book.m_dColumnSpacing = ShownNumber(m_strColumnSpacing, book.m_dColumnSpacing);
    book.m_dRowSpacing = ShownNumber(m_strRowSpacing, book.m_dRowSpacing);
    book.m_columns = m_columns;
    book.m_bFitToRect = m_bFitToRect;
    book.m_dRowHeight = ShownNumber(m_strRowHeight, book.m_dRowHeight);
    book.m_bFitRectToTable = m_bFitRectToTable;
    book.m_bUnconfigured = false;
}

BookColumn* CDrawBookPropSheet::FindColumn(int column)
{
    const auto found = std::find_if(m_columns.begin(), m_columns.end(), [column](const BookColumn& c) { return c.column == column; });
    // The pointer leads into m_columns, so adding or removing records can invalidate it; look the
    // column up again afterwards.
    return found == m_columns.end() ? nullptr : &*found;
}

void CDrawBookPropSheet::RemoveColumn(int column)
{
    std::erase_if(m_columns, [column](const BookColumn& c) { return c.column == column; });
    m_page2.ForgetColumn(column);
}

void CDrawBookPropSheet::ClearColumns()
{
    // This has to run before the clear, because the column numbers to forget are read from the
    // records themselves.
    for (const BookColumn& record : m_columns) m_page2.ForgetColumn(record.column);
    m_columns.clear();
}

bool CDrawBookPropSheet::RefusesEmptyTable() const
{
    // The column check comes first, so a sheet with neither columns nor rows shows one message,
    // the one about columns.
    if (m_columns.empty()) AfxMessageBox(IDS_BOOK_NEEDS_A_COLUMN);
    else if (m_nRows < 1) AfxMessageBox(IDS_BOOK_NEEDS_A_ROW);
    else return false;
    return true;
}

void CDrawBookPropSheet::OnApply()
{
    if (RefusesEmptyTable()) return;
    if (!m_pBook || !ApplyNow()) return;
    // Invalidated on both sides of the change, because the new layout may cover a different area
    // from the old one.
    m_pBook->Invalidate();
    ApplyToBook(*m_pBook);
    m_pBook->RecalcLayout(true);
    m_pBook->RebuildCells(false);
    m_pBook->Invalidate();
    // An object without a document is still updated; just the modified flag and the redraw of the
    // view fall away.
    if (CCorvaneDoc* document = m_pBook->m_pDocument) {
        document->SetModifiedFlag();
        if (CCorvaneView* view = document->GetFormView()) view->Invalidate();
    }
}

void CDrawBookPropSheet::OnGeneral()
{
    // With no object loaded the document passed is null, and no general sheet opens.
    RunGeneralSheetOverSelection(m_pBook ? m_pBook->m_pDocument : nullptr, this);
}

void CDrawBookPropSheet::OnColorMenuSelect(unsigned id)
{
    if (GetActivePage() == &m_page2) m_page2.OnColorMenuSelect(id);
}

void CDrawBookPropSheet::SetCustomColor(COLORREF color)
{
    if (GetActivePage() == &m_page2) m_page2.SetCustomColor(color);
}
