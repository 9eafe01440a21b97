#pragma once

// The chosen colour as the two picking dialogs show it: a sample and its red, green and blue
// numbers.

#include "platform/colorref.h"

#include <QWidget>

class QLabel;

class ColorReadout : public QWidget {
public:
    explicit ColorReadout(QWidget* parent);
    void Show(COLORREF color);
    QString Text() const;

private:
    QLabel* m_red;
    QLabel* m_green;
    QLabel* m_blue;
    QLabel* m_sample;
};
