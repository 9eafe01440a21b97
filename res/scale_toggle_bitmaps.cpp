#include "res/scale_toggle_bitmaps.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kSide = 12;

QPixmap DrawToggle(bool pointsDown, bool pressed)
{
    QPixmap bitmap(kSide, kSide);
    bitmap.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&bitmap);
    // The button's edge: light above and left, dark below and right; the other way round held down.
    const QColor light(Qt::white);
    const QColor dark(0xA0, 0xA0, 0xA0);
    painter.setPen(pressed ? dark : light);
    painter.drawLine(0, 0, kSide - 1, 0);
    painter.drawLine(0, 0, 0, kSide - 1);
    painter.setPen(pressed ? light : dark);
    painter.drawLine(1, kSide - 1, kSide - 1, kSide - 1);
    painter.drawLine(kSide - 1, 1, kSide - 1, kSide - 1);
    // A held-down arrow sits one pixel lower and to the right, as a pushed face does.
    const int shift = pressed ? 1 : 0;
    const QPolygon arrow = pointsDown ? QPolygon({{2, 4}, {8, 4}, {5, 7}}) : QPolygon({{2, 7}, {8, 7}, {5, 4}});
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow.translated(shift, shift));
    painter.end();
    return bitmap;
}

} // namespace

QPixmap LoadScaleToggleBitmap(int id)
{
    switch (id) {
    case IDB_SCALE_OPEN_PRESSED: return DrawToggle(true, true);
    case IDB_SCALE_CLOSE_PRESSED: return DrawToggle(false, true);
    case IDB_SCALE_CLOSE: return DrawToggle(false, false);
    case IDB_SCALE_OPEN: return DrawToggle(true, false);
    default: return {};
    }
}
