#include "table/table.h"

#include "foundation/wide_string_archive.h"
#include "objects/record_fields.h"
#include "platform/archive.h"

namespace {

void SerializeBreaks(CArchive& ar, std::vector<int>& breaks)
{
    constexpr unsigned breakSize = 4;
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(breaks.size());
        for (int position : breaks) ar << static_cast<LONG>(position);
        return;
    }
    LONG count = 0;
    ar >> count;
    if (count < 0) throw CArchiveException(CArchiveException::badFormat);
    ar.RequireRemaining(static_cast<std::uint64_t>(count) * breakSize);
    breaks.resize(count);
    for (int& position : breaks) ar >> position;
}

// Everything after the cells; storing and loading alike.
void SerializePrintLayout(CArchive& ar, TablePrintLayout& layout)
{
    SerializeFlag(ar, layout.sheetBorder);
    SerializeFlag(ar, layout.reservedFlag);
    SerializeFlag(ar, layout.grid);
    SerializeFlag(ar, layout.colouredHeaders);
    SerializeFlag(ar, layout.usedRangeOnly);
    SerializeInt(ar, layout.orientation);
    SerializeInt(ar, layout.pageOrder);
    if (ar.IsStoring()) ar << layout.paperSize;
    else ar >> layout.paperSize;
    SerializeDouble(ar, layout.bottomMargin);
    SerializeDouble(ar, layout.leftMargin);
    SerializeDouble(ar, layout.rightMargin);
    SerializeDouble(ar, layout.topMargin);
    SerializeBreaks(ar, layout.columnBreaks);
    SerializeBreaks(ar, layout.rowBreaks);
    // Two strings kept for later use: written empty, read and dropped.
    for (int reserved = 0; reserved < 2; ++reserved) {
        if (ar.IsStoring()) ar.WriteString({});
        else ar.ReadString();
    }
}

} // namespace

void CTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) Store(ar);
    else Load(ar);
}

void CTable::Store(CArchive& ar) const
{
    ar << static_cast<LONG>(m_bHeaderRowMode) << static_cast<LONG>(m_nCurrentRow) << static_cast<LONG>(GetRowCount())
       << static_cast<LONG>(m_nColumns);
    for (int row = 0; row < GetRowCount(); ++row) {
        ar << static_cast<LONG>(GetRowFlag(row));
        for (const QString& text : m_cells[row]) WriteWString(ar, text);
    }
    TablePrintLayout layout = m_printLayout;
    SerializePrintLayout(ar, layout);
}

void CTable::Load(CArchive& ar)
{
    bool headerRow = false;
    int currentRow = 0;
    SerializeFlag(ar, headerRow);
    ar >> currentRow;
    LONG rows = 0;
    ar >> rows;
    LONG columns = 0;
    ar >> columns;
    if (rows < 0 || rows > maxRows || columns < 0 || columns > maxColumns)
        throw CArchiveException(CArchiveException::badFormat);
    // Every row holds its mark and, per cell, at least the text's count.
    ar.RequireRemaining(static_cast<std::uint64_t>(rows) * (4 + static_cast<std::uint64_t>(columns) * leastArchivedWStringSize));

    std::vector<std::vector<QString>> cells(rows, std::vector<QString>(columns));
    std::vector<bool> marks(rows);
    for (int row = 0; row < rows; ++row) {
        LONG mark = 0;
        ar >> mark;
        marks[row] = mark != 0;
        for (QString& text : cells[row]) text = ReadWString(ar);
    }
    TablePrintLayout layout;
    SerializePrintLayout(ar, layout);

    // What the record does not hold (the column widths) starts as in a new table.
    NewTable(rows, columns);
    m_cells = std::move(cells);
    m_rowFlags = std::move(marks);
    // Row 0's mark is also the one the field-name mode keeps, so that ending the mode, even one
    // the record did not set, gives row 0 the mark it was read with.
    if (rows > 0) m_bSavedFirstRowFlag = m_rowFlags[0];
    m_bHeaderRowMode = headerRow;
    m_nCurrentRow = currentRow;
    m_printLayout = std::move(layout);
}
