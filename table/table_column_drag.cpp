/*
 * Packs a table column's number as decimal text into drag data and reads it back, refusing
 * anything else.
 */
#include "table/table_column_drag.h"

#include "table/table.h"

#include <QMimeData>

QMimeData* MimeDataForTableColumn(int column)
{
    auto* data = new QMimeData;
    data->setData(kTableColumnMimeType, QByteArray::number(column));
    return data;
}

std::optional<int> TableColumnFromMimeData(const QMimeData& data)
{
    if (!data.hasFormat(kTableColumnMimeType))
        return std::nullopt;
    bool ok = false;
    const int column = data.data(kTableColumnMimeType).toInt(&ok);
    // Accepts 0 to 258; the table itself may have fewer columns.
    if (!ok || column < 0 || column >= CTable::maxColumns)
        return std::nullopt;
    return column;
}
