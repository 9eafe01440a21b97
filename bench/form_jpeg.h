#pragma once

// A blank A4 form scanned at 300 dpi: ruled boxes and a few texts on white, saved as the
// scanner's JPEG would be.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>

inline constexpr int kPageWidth = 2480;
inline constexpr int kPageHeight = 3508;

inline QString MakeFormJpeg(const QTemporaryDir& dir)
{
    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.setPen(QPen(Qt::black, 4));
        for (int y = 300; y < kPageHeight - 300; y += 120)
            painter.drawLine(200, y, kPageWidth - 200, y);
        for (int x = 200; x <= kPageWidth - 200; x += 520)
            painter.drawLine(x, 300, x, kPageHeight - 420);
        QFont font;
        font.setPixelSize(60);
        painter.setFont(font);
        for (int y = 390; y < kPageHeight - 300; y += 480)
            painter.drawText(230, y, QStringLiteral("Form field %1").arg(y));
    }
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    const QString path = dir.filePath("form.jpg");
    page.save(path, "jpeg", 90);
    return path;
}
