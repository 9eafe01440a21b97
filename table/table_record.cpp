#include "table/table.h"

#include "foundation/printer_utilities.h"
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

// Margins from a printer with a larger page would leave nothing to print on this one.
void KeepMarginsPrintable(TablePrintLayout& layout)
{
    double width = 0.0;
    double height = 0.0;
    PrinterPaperSizeInches(width, height);
    width *= 25.4;
    height *= 25.4;
    if (layout.leftMargin + layout.rightMargin > width || layout.topMargin + layout.bottomMargin > height) {
        constexpr double inch = 25.4;
        layout.leftMargin = layout.rightMargin = layout.topMargin = layout.bottomMargin = inch;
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
       << static_cast<LONG>(GetColCount());
    for (int row = 0; row < GetRowCount(); ++row) {
        ar << static_cast<LONG>(GetRowFlag(row));
        for (int column = 0; column < GetColCount(); ++column) WriteWString(ar, GetCellText(row, column));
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

    // The cells go into a sheet of their own; the table takes it only once the whole record read.
    CSheetModel sheet;
    sheet.SetMaxRows(rows);
    sheet.SetMaxCols(columns + 1);
    bool firstRowMark = true;
    for (int row = 0; row < rows; ++row) {
        LONG mark = 0;
        ar >> mark;
        if (row == 0) firstRowMark = mark != 0;
        QString text = mark != 0 ? QStringLiteral("1") : QStringLiteral("0");
        std::vector<quint32> ends{0, 1};
        ends.reserve(static_cast<std::size_t>(columns) + 2);
        for (int column = 0; column < columns; ++column) {
            text += ReadWString(ar);
            ends.push_back(static_cast<quint32>(text.size()));
        }
        sheet.SetRowTexts(row + 1, std::move(text), std::move(ends));
    }
    TablePrintLayout layout;
    SerializePrintLayout(ar, layout);
    KeepMarginsPrintable(layout);

    TakeSheet(std::move(sheet));
    FormatWholeSheet();
    m_bHeaderRowMode = false;
    // Row 0's mark is also the one the field-name mode keeps, so that ending the mode, even one
    // the record did not set, gives row 0 the mark it was read with.
    m_bSavedFirstRowFlag = firstRowMark;
    m_nCurrentRow = currentRow;
    m_printLayout = std::move(layout);
    if (headerRow) SetHeaderRowMode();
}
