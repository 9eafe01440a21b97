/*
 * Draws the placeholder with Qt on the first call to ImagePlaceholderPicture and packs it as a
 * DIB; later calls return a reference to that same block.
 */
#include "res/placeholder_picture.h"

#include "platform/dib_from_image.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {

GlobalBlock DrawPlaceholderPicture()
{
    QImage image(kPlaceholderPictureSize, kPlaceholderPictureSize, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 255));
    QPainter painter(&image);
    // Plain pixels in two colours, as a 16-colour picture has them.
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(40);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("画"));
    // Painting is finished before the pixels are read for the DIB.
    painter.end();
    return PackedDibFromImage(image, 0, 0);
}

} // namespace

const GlobalBlock& ImagePlaceholderPicture()
{
    static const GlobalBlock picture = DrawPlaceholderPicture();
    return picture;
}
