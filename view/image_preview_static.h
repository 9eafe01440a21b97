#pragma once

// A picture control: it owns its image and paints it over its whole client area.

#include "foundation/image.h"

#include <QWidget>

class CImagePreviewStatic : public QWidget {
    Q_OBJECT

public:
    explicit CImagePreviewStatic(QWidget* parent);
    CImage& Image() { return m_image; }
    // The picture becomes the control's image, at the control's own size.
    void ShowPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CImage m_image;
};
