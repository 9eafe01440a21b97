#pragma once

// The rulers beside the form view: the picture's length in the document's unit at the zoom, the
// part the view shows, a red mark where the mouse is over the view, and a dotted line while a new
// guide is pulled out of the ruler.

#include <QImage>
#include <QWidget>

class CMainFrame;

class CRulerBarBase : public QWidget {
    Q_OBJECT

public:
    // How thick a ruler is, and the height of its rendered scale.
    static constexpr int kThickness = 16;

    CRulerBarBase(CMainFrame& frame, Qt::Orientation orientation, QWidget* parent);

    // Renders the scale for the picture's length on this axis; without a picture the last scale stays.
    void Render(int length, int zoomNum, int zoomDenom, int unit);
    void SetVisStart(int start) { m_nVisStart = start; }
    void SetVisEnd(int end) { m_nVisEnd = end; }
    void SetMarker(int marker) { m_nMarker = marker; }
    // The guide pulled out of the ruler is in the view now.
    void ClearDrag();

    const QImage& GetRulerBitmap() const { return m_bmpRuler; }
    // Whole labels of the major ticks, in the order they were drawn.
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

    CMainFrame& m_frame;
    const Qt::Orientation m_orientation;
    QImage m_bmpRuler;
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
