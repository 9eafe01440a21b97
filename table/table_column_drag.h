#pragma once

// A column header of the spreadsheet pane dragged onto a text object of the form links the text
// to that column. The drag carries the table column (from 0) under a type of the program's own, so
// nothing dropped from another program is taken for a column.

#include <optional>

class QMimeData;

inline constexpr char kTableColumnMimeType[] = "application/x-milteapro3-table-column";

// New drag data for the column; the drag takes ownership.
QMimeData* MimeDataForTableColumn(int column);
// The column the data carries; none when it carries no column or anything but a column number.
std::optional<int> TableColumnFromMimeData(const QMimeData& data);
