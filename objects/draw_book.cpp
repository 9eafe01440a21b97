#include "objects/draw_book.h"

#include "app/corvane_doc.h"
#include "objects/draw_rect.h"
#include "objects/record_fields.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "table/table.h"

IMPLEMENT_SERIAL(CDrawBook, CDrawObj, 0)

CDrawBook::CDrawBook()
{
    m_nKind = DrawObjKind::Book;
}

CDrawBook::CDrawBook(const CRect& position, CCorvaneDoc* document)
    : CDrawObj(position, document), m_bUnconfigured(true)
{
    m_nKind = DrawObjKind::Book;
    if (const CTable* table = document ? document->GetTable() : nullptr) {
        for (int column = 0; column < table->GetColCount(); ++column)
            m_columns.emplace_back(column + 1, table->GetColumnWidth(column));
    }
}

CDrawBook::~CDrawBook() = default;

void CDrawBook::Serialize(CArchive& ar)
{
    CDrawObj::Serialize(ar);
    m_nKind = DrawObjKind::Book;

    SerializeInt(ar, m_nRows);
    // More rows than a table can have would make cells for records that cannot exist.
    if (ar.IsLoading() && (m_nRows < 0 || m_nRows > CTable::maxRows)) throw CArchiveException(CArchiveException::badFormat);
    SerializeFlag(ar, m_bGrid);
    SerializeCoordinate(ar, m_nGridWidth);
    SerializeColor(ar, m_crGrid);
    SerializeCoordinate(ar, m_dColumnSpacing);
    SerializeCoordinate(ar, m_dRowSpacing);
    SerializeFlag(ar, m_bFitToRect);
    SerializeCoordinate(ar, m_dRowHeight);
    SerializeFlag(ar, m_bFitRectToTable);

    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_columns.size());
        for (BookColumn& column : m_columns) column.Serialize(ar);
        return;
    }
    LONG count = 0;
    ar >> count;
    // A table object shows each table column at most once.
    if (count < 0 || count > CTable::maxColumns) throw CArchiveException(CArchiveException::badFormat);
    std::vector<BookColumn> columns(static_cast<std::size_t>(count));
    for (BookColumn& column : columns) column.Serialize(ar);
    m_columns = std::move(columns);
    // Cells made from the record held before would show its formats (an undone sheet, say): the
    // next drawing makes them anew.
    m_cells.clear();
}

void CDrawBook::SetTransparent(bool transparent)
{
    m_bTransparent = transparent;
    for (const std::unique_ptr<CDrawRect>& cell : m_cells) cell->m_nDisplayTransparency = transparent ? 100 : 0;
}

bool CDrawBook::HasTable() const
{
    return m_pDocument && m_pDocument->GetTable();
}

void CDrawBook::OnPositionRestored()
{
    RecalcLayout(m_bFitToRect);
}
