#pragma once

// A picture scaled into the control, optionally keeping its aspect ratio, cut to a mask shape
// and with one colour left out. The preview owns its picture; the owner sets the members and
// redraws the control.

#include "foundation/image.h"
#include "platform/colorref.h"
#include "platform/geometry.h"

#include <QWidget>

class CDC;

class CImagePreview : public QWidget {
    Q_OBJECT

public:
    explicit CImagePreview(QWidget* parent = nullptr) : QWidget(parent) {}

    // Where the picture goes in a client area of the given rectangle.
    CRect DrawingRect(const CRect& client) const;
    void Draw(CDC& dc, const CRect& client);

    COLORREF m_crTransparent = 0;
    bool m_bTransparent = false;
    bool m_bKeepAspect = false;
    CImage m_image;
    int m_nMaskShape = 0;
    int m_nStarNum = 5;

protected:
    void paintEvent(QPaintEvent* event) override;
};
