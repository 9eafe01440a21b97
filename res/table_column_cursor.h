#pragma once

// Cursor 234, shown while a column header of the table pane is dragged over the form: an arrow
// carrying a table column. 32 × 32 pixels, hot spot at the arrow's tip in the top-left corner.

#include <QCursor>
#include <QPixmap>

// The picture alone, for a drag, which takes its hot spot from the top-left corner.
QPixmap TableColumnCursorPixmap();
QCursor TableColumnCursor();
