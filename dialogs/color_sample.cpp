/*
 * Fills the widget with its stored colour, or with the undetermined grey while disabled. A click
 * counts when the left button is released inside the field, so dragging out first cancels it.
 */
#include "dialogs/color_sample.h"

#include "dialogs/color_menu.h"

#include <QMouseEvent>
#include <QPainter>

void CColorSample::SetColor(COLORREF color)
{
    m_color = color;
    update();
}

COLORREF CColorSample::ShownColor() const
{
    return isEnabled() ? m_color : kUndeterminedColor;
}

void CColorSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(ShownColor()));
}

void CColorSample::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
    QWidget::mouseReleaseEvent(event);
}
