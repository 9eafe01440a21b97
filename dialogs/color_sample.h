#pragma once

// A field filled with one colour, grey while it is disabled.

#include "platform/colorref.h"

#include <QWidget>

class CColorSample : public QWidget {
    Q_OBJECT

public:
    explicit CColorSample(QWidget* parent = nullptr) : QWidget(parent) {}

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    // The colour shown now.
    COLORREF ShownColor() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    COLORREF m_color = 0;
};
