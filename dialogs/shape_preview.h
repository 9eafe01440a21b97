#pragma once

// A sample of a shape object drawn unrotated inside the control with the attributes the shape
// page is editing. The owner sets the members and redraws the control.

#include "platform/gdi_structs.h"
#include "platform/geometry.h"

#include <QWidget>

#include <vector>

class CDC;

class CShapePreview : public QWidget {
    Q_OBJECT

public:
    explicit CShapePreview(QWidget* parent = nullptr) : QWidget(parent) {}

    // The figure's points in the working rectangle: the polygon of a closed shape, the Bézier
    // chain of the heart, the stroke of the check mark; none for a line or an unknown type.
    std::vector<CPoint> Outline(const CRect& work) const;
    // Paints the sample into a client area of the given rectangle.
    void Draw(CDC& dc, const CRect& client) const;

    int m_nStarNum = 5;
    bool m_bShowOutline = false;
    bool m_bDash = false;
    int m_nDashLength = 0;
    int m_nDashGap = 0;
    LOGPEN m_logPen{6, {2, 2}, 0};
    int m_nShapeType = 0;
    LOGBRUSH m_logBrush{0, 0xFF8080, 4};
    int m_nStartArrow = 0;
    int m_nEndArrow = 0;
    int m_nStartArrowSize = 0;
    int m_nEndArrowSize = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
