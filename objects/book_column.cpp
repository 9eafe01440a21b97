/*
 * Stores and loads one column record field by field; the order of the calls is the record's layout
 * and serves both directions.
 */
#include "objects/book_column.h"

#include "objects/record_fields.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "table/table.h"

namespace {

constexpr BYTE kDefaultPitchAndFamily = 0x32;

} // namespace

LOGFONT BookColumn::DefaultFont()
{
    LOGFONT font = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), 20);
    font.lfPitchAndFamily = kDefaultPitchAndFamily;
    return font;
}

void BookColumn::Serialize(CArchive& ar)
{
    SerializeInt(ar, column);
    // Checked before the rest is read: a loaded 0 or CTable::maxColumns + 1 throws, leaving the
    // other fields as they were. Storing does not check.
    if (ar.IsLoading() && (column < 1 || column > CTable::maxColumns)) throw CArchiveException(CArchiveException::badFormat);
    SerializeDouble(ar, width);
    for (int* value : {&Hor, &Ver, &Line, &LineDis, &CharDis}) SerializeInt(ar, *value);
    SerializeFont(ar, font);
    for (bool* flag : {&AutoSize, &Horiz, &Same}) SerializeFlag(ar, *flag);
    SerializeInt(ar, decimals);
    SerializeInt(ar, rounding);
    SerializeFlag(ar, thousands);
    SerializeFlag(ar, currency);
    SerializeInt(ar, currencySymbol);
    SerializeColor(ar, Color);
}
