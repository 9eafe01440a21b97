/*
 * Turns a drawing function into a QIcon that renders on demand. DrawnIcon wraps the function in an
 * icon engine, whose paint and pixmap both run it through Render at the size asked for and then
 * through Dim if the icon is disabled. No rendered image is kept between calls.
 */
#include "res/drawn_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

namespace res {
namespace {

constexpr qreal kGrid = 16.0;

QImage Render(PictureDrawing drawing, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / kGrid, size.height() / kGrid);
    drawing(painter);
    return image;
}

// What the desktop does to a disabled button's picture: grey and faint.
void Dim(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Grey must come from the true colour, so the premultiplication is undone first and
            // applied again afterwards. Opaque alpha 255 becomes 102.
            const QColor pixel = QColor::fromRgba(qUnpremultiply(line[x]));
            const int grey = qGray(pixel.rgb());
            line[x] = qPremultiply(qRgba(grey, grey, grey, pixel.alpha() * 2 / 5));
        }
    }
}

class DrawnIconEngine final : public QIconEngine {
public:
    explicit DrawnIconEngine(PictureDrawing drawing) : m_drawing(drawing) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // At ratio 2 a 24 by 24 rectangle is rendered as 48 by 48 pixels, which keeps it sharp.
        QImage image = Render(m_drawing, rect.size() * ratio);
        if (mode == QIcon::Disabled) Dim(image);
        image.setDevicePixelRatio(ratio);
        painter->drawImage(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QImage image = Render(m_drawing, size);
        if (mode == QIcon::Disabled) Dim(image);
        return QPixmap::fromImage(image);
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(m_drawing); }

private:
    PictureDrawing m_drawing;
};

} // namespace

QIcon DrawnIcon(PictureDrawing drawing)
{
    // QIcon takes ownership of the engine. `drawing` must not be null, since Render calls it
    // directly.
    return QIcon(new DrawnIconEngine(drawing));
}

} // namespace res
