/*
 * Paints one of three pixmaps, unscaled at the top left, chosen from the button's state at each
 * paint. LoadBitmaps comes before SizeToContent, which would otherwise fix the size to that of a
 * null pixmap.
 */
#include "platform/bitmap_button.h"

#include <QPainter>

CBitmapButton::CBitmapButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CBitmapButton::LoadBitmaps(const QPixmap& normal, const QPixmap& selected, const QPixmap& focused)
{
    m_normal = normal;
    m_selected = selected;
    m_focused = focused;
    update();
}

void CBitmapButton::SizeToContent()
{
    setFixedSize(m_normal.size());
}

const QPixmap& CBitmapButton::ShownBitmap() const
{
    // Held down is tested before focus, because a clicked button has both.
    if (isDown() && !m_selected.isNull()) return m_selected;
    if (hasFocus() && !m_focused.isNull()) return m_focused;
    return m_normal;
}

QSize CBitmapButton::sizeHint() const
{
    return m_normal.isNull() ? QSize(12, 12) : m_normal.size();
}

void CBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, ShownBitmap());
}
