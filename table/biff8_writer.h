#pragma once

// An Excel 97-2003 workbook (BIFF8 in a compound file) of one sheet of text cells.

#include <QByteArray>
#include <QString>

#include <functional>

// The most rows and columns a BIFF8 sheet holds.
constexpr int kBiff8MaxRows = 65536;
constexpr int kBiff8MaxColumns = 256;

// The whole file, with `rows` × `columns` cells whose texts `cellText` (row, column) gives; empty
// texts are left out. The caller keeps within the limits above.
QByteArray WriteBiff8Workbook(const QString& sheetName, int rows, int columns,
                              const std::function<QString(int, int)>& cellText);
