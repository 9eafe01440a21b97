/*
 * Paints the cursor's picture and wraps it in a QCursor whose hot spot (0, 0) is the arrow
 * polygon's first point.
 */
#include "res/table_column_cursor.h"

#include <QPainter>
#include <QPolygon>

QPixmap TableColumnCursorPixmap()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    const QPolygon arrow({{0, 0}, {0, 15}, {4, 11}, {7, 17}, {9, 16}, {6, 10}, {11, 10}});
    painter.drawPolygon(arrow);
    // The column: a grey header cell over three white cells.
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    painter.drawRect(14, 12, 10, 4);
    painter.setBrush(Qt::white);
    // The cells start at y = 16, 21 and 26, so the last outline ends on row 31, the picture's
    // lowest.
    for (int cell = 0; cell < 3; ++cell)
        painter.drawRect(14, 16 + cell * 5, 10, 5);
    painter.end();
    return picture;
}

QCursor TableColumnCursor()
{
    return QCursor(TableColumnCursorPixmap(), 0, 0);
}
