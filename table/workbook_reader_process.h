#pragma once

// Runs the workbook reader (table/workbook_reader/main.cpp), which is installed beside the
// program's executable, on one workbook.

#include <QByteArray>
#include <QString>

#include <optional>

inline constexpr char kWorkbookReaderName[] = "milteapro3-xls-reader";

// The reader's standard output, or nothing when it could not start, crashed, exited non-zero,
// ran past its time or wrote more than any workbook can hold. `sheet` asks for that sheet's
// cells besides the sheet names.
std::optional<QByteArray> RunWorkbookReader(const QString& path, std::optional<int> sheet);
