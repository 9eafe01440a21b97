/*
 * Paints a picture into a control in layers: a grey background, then the picture stretched into
 * the rectangle from DrawingRect and cut to the mask shape.
 */
#include "dialogs/image_preview.h"

#include "foundation/draw_dib.h"
#include "foundation/round.h"
#include "objects/image_mask.h"
#include "platform/cdc.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr COLORREF kBackground = RGB(200, 200, 200);

} // namespace

CRect CImagePreview::DrawingRect(const CRect& client) const
{
    CRect rect = client;
    const int w = rect.Width(), h = rect.Height();
    // A zero width or height has to leave here, because both are divisors below.
    if (!m_bKeepAspect || !m_image.GetDibHandle() || w == 0 || h == 0) return rect;
    const double sx = double(m_image.GetWidth()) / w;
    const double sy = double(m_image.GetHeight()) / h;
    // The larger ratio decides the scale, so the picture fits both ways. For 400x200 in 160x160,
    // sx is 2.5 and sy 1.25; the height becomes 200 / 2.5 = 80, and (160 - 80) / 2 = 40 comes off
    // top and bottom.
    const double s = std::max(sx, sy);
    if (sx >= sy) {
        const int shrink = Round((std::abs(h) - Round(m_image.GetHeight() / s)) / 2.0);
        rect.top += shrink;
        rect.bottom -= shrink;
    } else {
        const int shrink = Round((std::abs(w) - Round(m_image.GetWidth() / s)) / 2.0);
        rect.left += shrink;
        rect.right -= shrink;
    }
    return rect;
}

void CImagePreview::Draw(CDC& dc, const CRect& client)
{
    dc.FillSolidRect(client, kBackground);
    const GlobalBlock* dib = m_image.GetDibHandle();
    if (!dib) return;
    const CRect rect = DrawingRect(client);
    const CRect source(0, 0, m_image.GetWidth(), m_image.GetHeight());
    const bool clipped = ClipToImageMask(dc, m_nMaskShape, rect, m_nStarNum);
    if (m_bTransparent) DrawDibTransparent(dc, rect, dib, source, m_image.GetPalette(), m_crTransparent);
    else DrawDib(dc, rect, dib, source, m_image.GetPalette());
    // The clip is lifted again so that it does not cut later drawing on the same dc.
    if (clipped) dc.SelectClipRgn(nullptr);
}

void CImagePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDC dc(painter);
    Draw(dc, CRect(0, 0, width(), height()));
}
