/*
 * Copies pictures, from packed DIBs or from the image behind another context, onto the painter of
 * this one. The public calls map their corners to device pixels and describe the source as a fetch
 * callback, and Blit does the drawing for them all. It checks the request, works out which source
 * pixels are visible, fetches just those, and paints them through a source-to-device transform.
 * The DIB calls return a row count, the context calls a bool.
 */
#include "platform/cdc.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// An operation outside these four gives no mode, which makes Blit fail before it fetches a pixel.
// On a paint engine without raster operations, AND, OR and XOR become plain drawing.
std::optional<QPainter::CompositionMode> BlitComposition(std::uint32_t rop, bool rasterOps)
{
    switch (rop) {
    case SRCCOPY: return QPainter::CompositionMode_SourceOver;
    case SRCAND: return rasterOps ? QPainter::RasterOp_SourceAndDestination : QPainter::CompositionMode_SourceOver;
    case SRCPAINT: return rasterOps ? QPainter::RasterOp_SourceOrDestination : QPainter::CompositionMode_SourceOver;
    case SRCINVERT: return rasterOps ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
    default: return std::nullopt;
    }
}

// The key is matched on its low 24 bits, so alpha plays no part. Matches become fully transparent,
// and source-over then leaves the destination showing there. The conversion comes first because
// the loop reads each row as 32-bit QRgb values.
QImage WithoutColor(const QImage& image, QRgb key)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x) {
            if ((row[x] & 0x00FFFFFF) == (key & 0x00FFFFFF)) row[x] = 0;
        }
    }
    return masked;
}

// Qt's raster engine draws nothing once one source pixel spans this many device pixels.
constexpr double kMostPainterScale = 4096;

// The visible device pixels of a picture blown up beyond that, each taking the source pixel under
// its centre: as much work as the device area, however large the picture is drawn.
QImage SampledForDevice(const QImage& pixels, QPoint pixelsOrigin, const QTransform& toSource, const QRect& visible)
{
    QImage sampled(visible.size(), QImage::Format_ARGB32);
    for (int y = 0; y < visible.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(sampled.scanLine(y));
        for (int x = 0; x < visible.width(); ++x) {
            // Adding 0.5 asks for the centre of the device pixel; its corner could fall in the
            // neighbouring source pixel.
            const QPointF source = toSource.map(QPointF(visible.left() + x + 0.5, visible.top() + y + 0.5));
            // pixels holds only the fetched area, so its origin is subtracted: source x 7.3 with
            // an origin of 5 reads column 2. The clamp keeps centres beyond the edge inside the
            // image.
            const int sx = std::clamp(static_cast<int>(std::floor(source.x())) - pixelsOrigin.x(), 0, pixels.width() - 1);
            const int sy = std::clamp(static_cast<int>(std::floor(source.y())) - pixelsOrigin.y(), 0, pixels.height() - 1);
            row[x] = pixels.pixel(sx, sy);
        }
    }
    return sampled;
}

} // namespace

// The from and to corners may run in either direction; opposite directions in source and device
// mirror the picture. Fails on an empty span, no painter, an unsupported operation or a null
// fetch, but succeeds when nothing is visible.
bool CDC::Blit(const PixelFetch& fetch, bool averagesBlocks, QSize sourceSize, QPointF sourceFrom, QPointF sourceTo,
               QPointF deviceFrom, QPointF deviceTo, std::uint32_t rop, std::optional<QRgb> transparent)
{
    const QPointF sourceSpan = sourceTo - sourceFrom;
    const QPointF deviceSpan = deviceTo - deviceFrom;
    // A zero span would divide by zero below or leave a transform that cannot be inverted.
    if (sourceSpan.x() == 0 || sourceSpan.y() == 0 || deviceSpan.x() == 0 || deviceSpan.y() == 0) return false;
    QPainter* painter = Target();
    if (painter == nullptr) return false;
    const auto composition = BlitComposition(rop, painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes));
    if (!composition) return false;

    const double scaleX = deviceSpan.x() / sourceSpan.x();
    const double scaleY = deviceSpan.y() / sourceSpan.y();
    // Source 10 to 20 onto device 100 to 150 gives a scale of 5 and an offset of 100 - 10 * 5 =
    // 50, so source x 12 lands on 110.
    const QTransform toDevice(scaleX, 0, 0, scaleY, deviceFrom.x() - sourceFrom.x() * scaleX, deviceFrom.y() - sourceFrom.y() * scaleY);

    // Only the source pixels under the visible part of the destination are converted.
    const QRect destination = QRectF(deviceFrom, deviceTo).normalized().toAlignedRect();
    const QRect visible = destination.intersected(DrawableRegion().boundingRect());
    if (visible.isEmpty()) return true;
    // The extra pixel on each side gives smoothing its neighbours where the visible part cuts
    // through the picture.
    const QRect wanted = toDevice.inverted().mapRect(QRectF(visible)).toAlignedRect().adjusted(-1, -1, 1, 1);
    const QRect drawnSource = QRectF(sourceFrom, sourceTo).normalized().toAlignedRect().intersected(QRect(QPoint(0, 0), sourceSize));
    QRect area = wanted.intersected(drawnSource);
    if (area.isEmpty()) return true;
    const bool smooth = m_state.stretchMode == HALFTONE;
    // Smoothing a picture shrunk to half or less would convert and filter every pixel of it;
    // averaging blocks first leaves far fewer. A colour key needs the exact pixels.
    const double mostShrinking = 1.0 / std::max(std::abs(scaleX), std::abs(scaleY));
    const int reduction = averagesBlocks && smooth && !transparent
                              ? static_cast<int>(std::clamp(mostShrinking, 1.0, double{PackedDib::kMostReduction}))
                              : 1;
    if (reduction > 1) {
        // Blocks start at whole multiples of the reduction, so that a part drawn again averages
        // the same blocks as the whole did and shows no seam.
        const auto down = [reduction](int value) { return value / reduction * reduction; };
        const auto up = [reduction](int value) { return (value + reduction - 1) / reduction * reduction; };
        // With a reduction of 4, columns 5 to 10 widen to 4 to 11. QRect's right and bottom are
        // inclusive, hence the + 1 and - 1. The area lies within the picture, so no value is
        // negative and the division rounds down.
        area = QRect(QPoint(down(area.left()), down(area.top())), QPoint(up(area.right() + 1) - 1, up(area.bottom() + 1) - 1))
                   .intersected(drawnSource);
    }
    QImage pixels = fetch(area, reduction);
    if (pixels.isNull()) return false;
    if (transparent) pixels = WithoutColor(pixels, *transparent);

    painter->save();
    // Set before the transform, because Qt reads the rectangle in the painter's current
    // coordinates. It cuts off the margin pixels and whole blocks that reach past the destination.
    painter->setClipRect(destination, Qt::IntersectClip);
    painter->setCompositionMode(*composition);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (std::abs(scaleX) > kMostPainterScale || std::abs(scaleY) > kMostPainterScale) {
        painter->setTransform(QTransform::fromTranslate(visible.left(), visible.top()), true);
        painter->drawImage(QPointF(0, 0), SampledForDevice(pixels, area.topLeft(), toDevice.inverted(), visible));
    } else {
        // Qt applies the left factor first: with a reduction of 4 and an area starting at 8, image
        // x 3 becomes 12, then source x 20, and only then a device position.
        painter->setTransform(QTransform::fromScale(reduction, reduction) * QTransform::fromTranslate(area.left(), area.top()) * toDevice,
                              true);
        painter->drawImage(QPointF(0, 0), pixels);
    }
    painter->restore();
    return true;
}

// Picture rows count from the top; the source y of a bottom-up bitmap counts from its bottom row.
int CDC::DrawDib(const PackedDib& dib, int xSrc, int ySrc, int srcWidth, int srcHeight, QPointF deviceFrom, QPointF deviceTo,
                 std::uint32_t rop)
{
    // In a bottom-up bitmap 100 rows high, ySrc 10 with 20 rows starts at picture row 70 and
    // covers rows 70 to 89.
    const double top = dib.IsTopDown() ? ySrc : dib.Height() - ySrc - srcHeight;
    const QPointF sourceFrom(xSrc, top);
    const QPointF sourceTo(xSrc + srcWidth, top + srcHeight);
    const PixelFetch fetch = [&dib](const QRect& area, int reduction) { return dib.ToReducedImage(area, reduction); };
    if (!Blit(fetch, true, QSize(dib.Width(), dib.Height()), sourceFrom, sourceTo, deviceFrom, deviceTo, rop, std::nullopt)) return 0;
    // Counts the source rows asked for, even if clipping left few or none of them to draw.
    return std::abs(srcHeight);
}

int CDC::StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                       const PackedDib& dib, std::uint32_t rop)
{
    // Both corners are mapped, not the size, so a negative width or height arrives as a reversed
    // span and mirrors.
    return DrawDib(dib, xSrc, ySrc, srcWidth, srcHeight, ToDevice({x, y}).ToQPoint(), ToDevice({x + width, y + height}).ToQPoint(), rop);
}

// Only the origin goes through the mapping; width and height count device pixels, so each source
// pixel covers exactly one.
int CDC::SetDIBitsToDevice(int x, int y, int width, int height, int xSrc, int ySrc, const PackedDib& dib)
{
    const QPointF from = ToDevice({x, y}).ToQPoint();
    return DrawDib(dib, xSrc, ySrc, width, height, from, from + QPointF(width, height), SRCCOPY);
}

bool CDC::BlitFromContext(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int srcWidth,
                          int srcHeight, std::uint32_t rop, std::optional<QRgb> transparent)
{
    const QImage* image = source != nullptr ? source->SourceImage() : nullptr;
    if (image == nullptr) return false;
    // The reduction is ignored, which is right only because Blit is told below that this source
    // cannot average blocks.
    const PixelFetch fetch = [image](const QRect& area, int) { return image->copy(area); };
    // Each rectangle is mapped by its own context, so differing mappings scale the picture.
    return Blit(fetch, false, image->size(), source->ToDevice({xSrc, ySrc}).ToQPoint(),
                source->ToDevice({xSrc + srcWidth, ySrc + srcHeight}).ToQPoint(), ToDevice({x, y}).ToQPoint(),
                ToDevice({x + width, y + height}).ToQPoint(), rop, transparent);
}

bool CDC::BitBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, std::uint32_t rop)
{
    return BlitFromContext(x, y, width, height, source, xSrc, ySrc, width, height, rop, std::nullopt);
}

bool CDC::StretchBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int srcWidth, int srcHeight,
                     std::uint32_t rop)
{
    return BlitFromContext(x, y, width, height, source, xSrc, ySrc, srcWidth, srcHeight, rop, std::nullopt);
}

// The key is compared with the source pixels before any scaling, after conversion from COLORREF to
// Qt's channel order.
bool CDC::TransparentBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int srcWidth,
                         int srcHeight, COLORREF transparent)
{
    return BlitFromContext(x, y, width, height, source, xSrc, ySrc, srcWidth, srcHeight, SRCCOPY, ToQColor(transparent).rgb());
}
