#include "res/zoom_cursors.h"

#include <QPainter>
#include <QPixmap>

namespace res {

QCursor ZoomCursor(ZoomCursorId id)
{
    constexpr int kSize = 32;
    constexpr QPointF kLensCentre(12, 12);
    constexpr qreal kLensRadius = 8;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A white rim under the black lines keeps the cursor visible on a dark form.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(kLensCentre, kLensRadius, kLensRadius);
        painter.setPen(QPen(colour, width + 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(18, 18), QPointF(27, 27));
        painter.setPen(QPen(colour, width - 0.5, Qt::SolidLine, Qt::FlatCap));
        if (id != IDC_ZOOM_LIMIT) painter.drawLine(QPointF(8, 12), QPointF(16, 12));
        if (id == IDC_ZOOM_IN) painter.drawLine(QPointF(12, 8), QPointF(12, 16));
    }
    painter.end();
    // The lens's centre is the point that is zoomed to.
    return QCursor(picture, static_cast<int>(kLensCentre.x()), static_cast<int>(kLensCentre.y()));
}

} // namespace res
