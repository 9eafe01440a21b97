/*
 * Copies blocks of cell texts to the clipboard, cuts them and pastes them back into a table. A
 * block travels as an archive: the row count, the column count, then the texts row by row, and
 * writer and reader must keep to that order. Cut and paste record an undo step before they change
 * a cell, because the step saves the texts about to be lost.
 */
#include "table/table.h"

#include "foundation/wide_string_archive.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/message_box.h"
#include "table/table_undo_data.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

const QString kCellBlockFormat = QStringLiteral("MTPRO2_CELLBLOCK_CLIP_FORMAT");

struct CellBlock {
    int rows = 0;
    int columns = 0;
    std::vector<QString> texts;
};

// The whole block, or nothing: every count is checked before a text is read.
std::optional<CellBlock> ReadCellBlock(const QByteArray& bytes)
{
    try {
        CArchive ar = CArchive::ForLoading(bytes);
        CellBlock block;
        ar >> block.rows >> block.columns;
        // With both counts limited, their product stays under 17 million, and a zero or negative
        // count never reaches it.
        if (block.rows < 1 || block.columns < 1 || block.rows > CTable::maxRows || block.columns > CTable::maxColumns)
            return std::nullopt;
        const auto cells = static_cast<std::uint64_t>(block.rows) * static_cast<std::uint64_t>(block.columns);
        // Comes before the reserve, so that a count the bytes cannot back does not claim memory.
        ar.RequireRemaining(cells * leastArchivedWStringSize);
        block.texts.reserve(cells);
        for (std::uint64_t i = 0; i < cells; ++i) block.texts.push_back(ReadWString(ar));
        return block;
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
}

} // namespace

void CTable::CopyCellBlock(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    CArchive ar = CArchive::ForStoring();
    ar << static_cast<LONG>(lastRow - firstRow + 1) << static_cast<LONG>(lastColumn - firstColumn + 1);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) WriteWString(ar, GetCellText(row, column));
    // What other programs put on the clipboard stays beside the block.
    auto* data = new QMimeData;
    // The formats are taken over before setMimeData replaces the clipboard's content; an older
    // cell block is skipped because the new one follows.
    if (const QMimeData* current = QGuiApplication::clipboard()->mimeData()) {
        for (const QString& format : current->formats()) {
            if (format != kCellBlockFormat) data->setData(format, current->data(format));
        }
    }
    data->setData(kCellBlockFormat, ar.Buffer());
    QGuiApplication::clipboard()->setMimeData(data);
}

void CTable::CutCellBlock(int firstRow, int firstColumn, int lastRow, int lastColumn)
{
    RecordBlockStep(kUndoCutCells, firstRow, firstColumn, lastRow, lastColumn);
    // The copy has to come before the emptying, or it would hold blank texts.
    CopyCellBlock(firstRow, firstColumn, lastRow, lastColumn);
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) SetCellText(row, column, {});
}

bool CTable::IsCellBlockOnClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(kCellBlockFormat);
}

void CTable::PasteCellBlock(int row, int column, int& rows, int& columns)
{
    rows = 0;
    columns = 0;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kCellBlockFormat) || row < 0 || column < 0) return;
    const std::optional<CellBlock> block = ReadCellBlock(data->data(kCellBlockFormat));
    // Bytes that do not form a whole block end the paste quietly, with the size still 0 × 0.
    if (!block) return;
    // Both ends are inclusive: three rows pasted at row 4 end at row 6, so the table needs seven
    // rows.
    const int lastRow = row + block->rows - 1;
    const int lastColumn = column + block->columns - 1;
    if (lastRow >= GetRowCount()) {
        AfxMessageBox(61693);
        return;
    }
    if (lastColumn >= GetColCount()) {
        AfxMessageBox(61694);
        return;
    }
    RecordBlockStep(kUndoPasteCells, row, column, lastRow, lastColumn);
    std::size_t next = 0;
    for (int r = row; r <= lastRow; ++r)
        for (int c = column; c <= lastColumn; ++c) SetCellText(r, c, block->texts[next++]);
    rows = block->rows;
    columns = block->columns;
}
