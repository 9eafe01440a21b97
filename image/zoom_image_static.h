#pragma once

// A picture shown at 1:1, 3:2 or 2:1 with scroll offsets inside a sunken border, outlining its
// owner's selection; and the frame around it with the scroll bars and the two zoom buttons that
// the retouch dialog and the transparent-colour picker share.

#include "platform/geometry.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;
class QPushButton;
class QScrollBar;
class QVBoxLayout;

class CZoomImageStatic : public QWidget {
public:
    explicit CZoomImageStatic(QWidget* parent);

    // The border drawn around the picture, in pixels.
    static constexpr int kBorder = 3;

    // Not owned; null shows the empty face.
    const QImage* m_pImage = nullptr;
    int m_nNumerator = 1;
    int m_nDenominator = 1;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    // In image pixels; empty outlines nothing.
    CRect m_selection;

    // The image pixel under a point of the control, when there is one.
    std::optional<QPoint> ImagePixelAt(QPoint point) const;
    // The control's area that shows the image pixel, for redrawing it.
    QRect ScreenRect(const QRect& imageArea) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The framed, scrolled and zoomed picture of the two dialogs.
class ZoomedImageView : public QWidget {
public:
    ZoomedImageView(const QImage* image, QWidget* parent);

    CZoomImageStatic& Picture() const { return *m_picture; }
    QPushButton& ZoomInButton() const { return *m_zoomIn; }
    QPushButton& ZoomOutButton() const { return *m_zoomOut; }
    QScrollBar& HorizontalBar() const { return *m_horzBar; }
    QScrollBar& VerticalBar() const { return *m_vertBar; }
    double Zoom() const { return m_dZoom; }
    // 1.0, 1.5 or 2.0.
    void SetZoom(double zoom);
    // Called after every zoom change.
    std::function<void()> m_onZoom;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    double m_dZoom = 1.0;
    QWidget* m_frame;
    CZoomImageStatic* m_picture;
    QScrollBar* m_horzBar;
    QScrollBar* m_vertBar;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
};

// Lays the dialog out with the view on the left and the column beside it, closed by OK and Cancel.
void PlaceBesideView(QDialog& dialog, ZoomedImageView& view, QVBoxLayout* column);
