/*
 * Frames three number labels and a colour swatch in a titled group and refills them at each Show.
 * The labels' text is the sole copy of the numbers, so Text reads them back from there.
 */
#include "image/color_readout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

ColorReadout::ColorReadout(QWidget* parent)
    : QWidget(parent), m_red(new QLabel(this)), m_green(new QLabel(this)), m_blue(new QLabel(this)), m_sample(new QLabel(this))
{
    auto* box = new QGroupBox(QStringLiteral("選択された色"), this);
    auto* grid = new QGridLayout(box);
    const QString names[] = {QStringLiteral("R :"), QStringLiteral("G :"), QStringLiteral("B :")};
    QLabel* values[] = {m_red, m_green, m_blue};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(names[i], box), i, 0);
        grid->addWidget(values[i], i, 1);
    }
    m_sample->setFixedSize(32, 32);
    // Needed for the Window colour that Show puts in the palette to be painted behind the empty
    // label.
    m_sample->setAutoFillBackground(true);
    m_sample->setFrameStyle(QFrame::Box);
    grid->addWidget(m_sample, 0, 2, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
}

void ColorReadout::Show(COLORREF color)
{
    m_red->setText(QString::number(GetRValue(color)));
    m_green->setText(QString::number(GetGValue(color)));
    m_blue->setText(QString::number(GetBValue(color)));
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    m_sample->setPalette(palette);
}

QString ColorReadout::Text() const
{
    // After Show with red 255, green 128 and blue 0 this gives "255 128 0"; before the first Show
    // the labels are empty and just the two spaces come back.
    return m_red->text() + u' ' + m_green->text() + u' ' + m_blue->text();
}
