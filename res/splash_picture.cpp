/*
 * Paints the start-up picture in code on the first call to SplashPicture and keeps it, so later
 * calls return a reference to the same image.
 */
#include "res/splash_picture.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 280;
// The blue strip at the bottom, with the company name centred in it; the title is centred in the
// 280 - 72 = 208 rows above.
constexpr int kBandHeight = 72;

QImage DrawSplashPicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 255));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(0, kHeight - kBandHeight, kWidth, kBandHeight, QColor(0, 70, 140));

    QFont title(QStringLiteral("IPAPGothic"));
    title.setPixelSize(48);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0, 70, 140));
    painter.drawText(QRect(0, 0, kWidth, kHeight - kBandHeight), Qt::AlignCenter, QStringLiteral("ミルテアPRO3"));

    QFont company(QStringLiteral("IPAPGothic"));
    company.setPixelSize(20);
    painter.setFont(company);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QRect(0, kHeight - kBandHeight, kWidth, kBandHeight), Qt::AlignCenter, QStringLiteral("BRISVANE"));
    return picture;
}

} // namespace

const QImage& SplashPicture()
{
    static const QImage picture = DrawSplashPicture();
    return picture;
}
