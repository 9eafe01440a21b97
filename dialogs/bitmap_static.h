#pragma once

// Shows a bitmap that its owner keeps, stretched over the whole control; a light grey while
// there is none.

#include "platform/colorref.h"

#include <QWidget>

class QImage;

constexpr COLORREF kNoBitmapColor = 0xD8E9EB;

class CBitmapStatic : public QWidget {
    Q_OBJECT

public:
    explicit CBitmapStatic(QWidget* parent = nullptr) : QWidget(parent) {}

    // The owner keeps the bitmap alive while it is shown; null shows none.
    void SetBitmap(const QImage* bitmap);
    // What the control shows at the size given.
    QImage Render(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_pBitmap = nullptr;
};
