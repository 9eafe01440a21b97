#pragma once

// Comma-separated text as RFC 4180 has it: fields split by ",", records by CR LF or LF, a field
// in quotes keeps its commas, quotes (written twice) and line breaks, a quoted line break always
// reads as CR LF, and a last record without a line end counts. The text is UTF-8 when a
// byte-order mark says so, or when it is valid UTF-8 and either holds a character beyond Latin-1
// or is no code page 932 text; code page 932 otherwise. Bytes that are text of neither, or that
// hold a NUL, are no table.

#include "platform/sheet_model.h"

#include <QByteArrayView>

struct CsvReadResult {
    int rows = 0;      // records kept, at most maxRows
    int columns = 0;   // the most fields of a kept record, at most maxColumns
    bool moreRows = false;
    bool moreColumns = false;
    // Binary or of no known encoding: nothing was read.
    bool unreadable = false;
};

// Fills rows 1.. of `sheet` (which must already be large enough) with the records, each led by the
// print mark `mark` in column 1 and its fields from column 2 on.
CsvReadResult ReadCsvRecords(QByteArrayView bytes, int maxRows, int maxColumns, QStringView mark, CSheetModel* sheet);
