/*
 * Show keeps the picture and fits and centres the window to it; paintEvent then draws from the
 * kept picture, so later repaints need nothing from the caller.
 */
#include "app/logo.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

CLogo::CLogo() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Closing it is no reason for the program to end.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void CLogo::Show(const QImage& picture)
{
    m_picture = picture;
    setFixedSize(picture.size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - picture.width()) / 2, area.y() + (area.height() - picture.height()) / 2);
    }
    show();
    update();
}

void CLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
    painter.setPen(QColor(0, 0, 0));
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so without
    // the -1 the right and bottom edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
