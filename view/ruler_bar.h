#pragma once

// The rulers beside the form view: the picture's length in the document's unit at the zoom, the
// part the view shows, a red mark where the mouse is over the view, and a dotted line while a new
// guide is pulled out of the ruler.

#include "foundation/units.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

class CMainFrame;

class CRulerBarBase : public QWidget {
    Q_OBJECT

public:
    // How thick a ruler is, and the height of its rendered scale.
    static constexpr int kThickness = 16;

    CRulerBarBase(CMainFrame& frame, Qt::Orientation orientation, QWidget* parent);

    // Sets the scale for the picture's length on this axis; without a picture the last scale stays.
    void Render(int length, int zoomNum, int zoomDenom, int unit);
    // The part of the zoomed picture that the view shows; the ruler repaints when it moves.
    void SetVisStart(int start);
    void SetVisEnd(int end);
    void SetMarker(int marker) { m_nMarker = marker; }
    // The guide pulled out of the ruler is in the view now.
    void ClearDrag();

    // The scale of the shown part only, from m_nVisStart on: a zoomed picture's whole length can
    // be far more than any bitmap may hold.
    const QImage& GetRulerBitmap() const { return m_bmpRuler; }
    // Whole labels of the scale's major ticks, in order.
    const std::vector<int>& GetLabels() const { return m_labels; }

    int m_nDragPos = 0;
    bool m_bDragging = false;
    int m_nVisStart = 0;
    int m_nVisEnd = 0;
    int m_nOrigin = 0;
    int m_nMarker = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Follows the mouse over the form view for the marker.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsHorizontal() const { return m_orientation == Qt::Horizontal; }
    // The position across the ruler: y on the horizontal ruler, x on the vertical one.
    int Across(QPoint point) const { return IsHorizontal() ? point.y() : point.x(); }
    int Along(QPoint point) const { return IsHorizontal() ? point.x() : point.y(); }
    // Draws the scale of the shown part into m_bmpRuler, unless it holds that part already.
    void RenderShown();

    struct Scale {
        double zoom = 0;
        int unit = 0;
        double imageDpi = 0;
        RulerStep step;
        int ticks = 0;
    };

    CMainFrame& m_frame;
    const Qt::Orientation m_orientation;
    std::optional<Scale> m_scale;
    QImage m_bmpRuler;
    // The part that m_bmpRuler shows: its first zoomed pixel and its length.
    int m_nRenderedStart = 0;
    int m_nRenderedLength = -1;
    std::vector<int> m_labels;
};

// Above the form view; it pulls out horizontal guides.
class CHorzRuler : public CRulerBarBase {
public:
    CHorzRuler(CMainFrame& frame, QWidget* parent) : CRulerBarBase(frame, Qt::Horizontal, parent) {}
};

// Left of the form view; it pulls out vertical guides.
class CVertRuler : public CRulerBarBase {
public:
    CVertRuler(CMainFrame& frame, QWidget* parent) : CRulerBarBase(frame, Qt::Vertical, parent) {}
};
