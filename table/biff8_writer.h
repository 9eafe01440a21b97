#pragma once

// An Excel 97-2003 workbook (BIFF8 in a compound file) of one sheet of text cells.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The most rows and columns a BIFF8 sheet holds, and the most UTF-16 units of a cell's text.
constexpr int kBiff8MaxRows = 65536;
constexpr int kBiff8MaxColumns = 256;
constexpr int kBiff8MaxCellText = 32767;

struct Biff8CellAt {
    int row = 0;
    int column = 0;
};

// The whole file, with `rows` × `columns` cells whose texts `cellText` (row, column) gives; empty
// texts are left out. The caller keeps within the row and column limits. A text longer than a
// cell holds gives no workbook, and its cell goes to `tooLong`.
std::optional<QByteArray> WriteBiff8Workbook(const QString& sheetName, int rows, int columns,
                                             const std::function<QString(int, int)>& cellText,
                                             Biff8CellAt* tooLong = nullptr);
