/*
 * A titled group of three number labels and a colour sample, all refilled by Show. Text reads the
 * labels back, so it reflects the last colour shown.
 */
#include "image/selected_color_group.h"

#include "dialogs/color_sample.h"

#include <QGridLayout>
#include <QLabel>

SelectedColorGroup::SelectedColorGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("選択された色"), parent),
      m_red(new QLabel(this)),
      m_green(new QLabel(this)),
      m_blue(new QLabel(this)),
      m_sample(new CColorSample(this))
{
    auto* grid = new QGridLayout(this);
    const QString names[] = {QStringLiteral("R :"), QStringLiteral("G :"), QStringLiteral("B :")};
    QLabel* values[] = {m_red, m_green, m_blue};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(names[i], this), i, 0);
        grid->addWidget(values[i], i, 1);
    }
    m_sample->setFixedSize(32, 32);
    // The sample stands in the third column and spans the three rows of numbers.
    grid->addWidget(m_sample, 0, 2, 3, 1);
}

void SelectedColorGroup::Show(COLORREF color)
{
    m_red->setText(QString::number(GetRValue(color)));
    m_green->setText(QString::number(GetGValue(color)));
    m_blue->setText(QString::number(GetBValue(color)));
    m_sample->SetColor(color);
}

QString SelectedColorGroup::Text() const
{
    // Before the first Show the labels are empty and the result is two spaces; after a colour of
    // 0, 64, 255 it is "0 64 255".
    return m_red->text() + u' ' + m_green->text() + u' ' + m_blue->text();
}
