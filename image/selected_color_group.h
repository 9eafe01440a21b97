#pragma once

// The chosen colour as the two picking dialogs show it: a colour sample and its red, green and
// blue numbers.

#include "platform/colorref.h"

#include <QGroupBox>

class CColorSample;
class QLabel;

class SelectedColorGroup : public QGroupBox {
public:
    explicit SelectedColorGroup(QWidget* parent);
    void Show(COLORREF color);
    // The numbers as shown, "R G B".
    QString Text() const;
    const CColorSample& Sample() const { return *m_sample; }

private:
    QLabel* m_red;
    QLabel* m_green;
    QLabel* m_blue;
    CColorSample* m_sample;
};
