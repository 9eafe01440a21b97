/*
 * Keeps the picture as a packed DIB and, on each paint, stretches it over the whole widget.
 */
#include "view/image_preview_static.h"

#include "platform/cdc.h"
#include "platform/dib_from_image.h"

#include <QPainter>

namespace {
// Pictures are drawn for the screen; 96 dpi.
constexpr std::int32_t kScreenDotsPerMetre = 3780;
} // namespace

CImagePreviewStatic::CImagePreviewStatic(QWidget* parent) : QWidget(parent) {}

void CImagePreviewStatic::ShowPicture(const QImage& picture)
{
    const GlobalBlock dib = PackedDibFromImage(picture, kScreenDotsPerMetre, kScreenDotsPerMetre);
    // A picture that yields an empty block is handed on as null.
    m_image.SetDIB(dib.empty() ? nullptr : &dib);
    setFixedSize(picture.size());
    update();
}

void CImagePreviewStatic::paintEvent(QPaintEvent*)
{
    if (m_image.GetDibHandle() == nullptr) return;
    QPainter painter(this);
    CDC dc(painter);
    dc.SetMapMode(MM_ANISOTROPIC);
    // Image pixels map onto widget pixels, so the scale follows from the two extents.
    dc.SetWindowExt(m_image.GetWidth(), m_image.GetHeight());
    dc.SetViewportExt(width(), height());
    m_image.Paint(dc, m_image.GetImageRect());
}
