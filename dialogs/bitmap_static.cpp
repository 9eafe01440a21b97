/*
 * Paints a borrowed bitmap scaled to the target rectangle, or a flat colour when the pointer or
 * the image is null. The paint event and Render share one helper, so both give the same picture
 * for a size.
 */
#include "dialogs/bitmap_static.h"

#include <QImage>
#include <QPainter>

namespace {

void PaintBitmap(QPainter& painter, const QRect& client, const QImage* bitmap)
{
    if (!bitmap || bitmap->isNull()) {
        painter.fillRect(client, ToQColor(kNoBitmapColor));
        return;
    }
    painter.drawImage(client, *bitmap, bitmap->rect());
}

} // namespace

void CBitmapStatic::SetBitmap(const QImage* bitmap)
{
    m_pBitmap = bitmap;
    update();
}

QImage CBitmapStatic::Render(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintBitmap(painter, image.rect(), m_pBitmap);
    return image;
}

void CBitmapStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBitmap(painter, rect(), m_pBitmap);
}
