#pragma once

// One shown column of a table object: which table column it shows, its width and the text
// attributes its cells take. The table object owns its list of them; the table-object sheet edits
// copies.

#include "platform/colorref.h"
#include "platform/gdi_structs.h"

class CArchive;

struct BookColumn {
    BookColumn() : font(DefaultFont()) {}
    BookColumn(int tableColumn, double columnWidth) : column(tableColumn), width(columnWidth), font(DefaultFont()) {}

    // The font of a new column: 20 high in "ＭＳ Ｐゴシック".
    static LOGFONT DefaultFont();

    // Stores the record, or reads it; a column number outside 1 .. the most columns a table can
    // have is a damaged record.
    void Serialize(CArchive& ar);

    bool operator==(const BookColumn&) const = default;

    int column = 1;       // the table column shown, counted from 1
    double width = 0.0;   // document units
    int Hor = 1;          // horizontal alignment of the cells
    int Ver = 1;          // vertical alignment
    int Line = 1;         // line count
    int LineDis = 0;      // line spacing
    int CharDis = 0;      // character spacing
    LOGFONT font;
    bool AutoSize = true;
    COLORREF Color = 0;
    bool Horiz = false;   // vertical writing
    bool Same = false;    // even spacing
    int decimals = 4;
    int rounding = 0;
    bool thousands = false;
    bool currency = false;
    int currencySymbol = 0;
};
