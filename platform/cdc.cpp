/*
 * Draws GDI-style calls through a QPainter. Coordinates arrive in logical units, pass through the
 * window and viewport mapping in m_state, and reach Qt as whole device pixels. Drawing asks
 * Target() for the painter, which is either borrowed from the caller or opened on the device at
 * first use; without one, nothing is drawn. While a path is open, lines and most figures are
 * recorded in m_path instead, to be stroked, filled or made a clip after EndPath(). SaveDC and
 * RestoreDC copy m_state as a whole; the path and the system region lie outside it.
 */
#include "platform/cdc.h"

#include "platform/page_recording.h"
#include "platform/round_half_away.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QLineF>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Zero counts as positive, so a product with the sign never loses its magnitude.
int Sign(int value) { return value < 0 ? -1 : 1; }

// Printers and PDF writers, and recorders of pages for them.
bool PrintsOnPaper(const QPaintDevice* device)
{
    if (dynamic_cast<const QPagedPaintDevice*>(device) != nullptr) return true;
    const auto* recorder = dynamic_cast<const PageRecorder*>(device);
    return recorder != nullptr && recorder->Paper().has_value();
}

// The paper of a device that prints on paper.
std::optional<QPageLayout> PaperOf(const QPaintDevice* device)
{
    if (const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device)) return paged->pageLayout();
    if (const auto* recorder = dynamic_cast<const PageRecorder*>(device)) return recorder->Paper();
    return std::nullopt;
}

// GDI's cosmetic dash patterns, in device pixels.
QList<qreal> DashPattern(unsigned style)
{
    // Lengths alternate between dash and gap. StrokeDevicePath converts them to the unit Qt
    // expects.
    switch (style) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// The range test relies on the dash styles being numbered consecutively. The width is compared in
// logical units, so a pen of width 1 stays dashed even when the mapping makes it several pixels
// wide.
bool IsStyled(const LOGPEN& pen)
{
    return pen.lopnStyle >= PS_DASH && pen.lopnStyle <= PS_DASHDOTDOT && pen.lopnWidth.x <= 1;
}

// The 8 × 8 hatch cell, set pixels in the brush colour and the rest transparent.
QImage HatchCell(int hatch, QColor color)
{
    // The format needs an alpha channel: the unset pixels let through whatever FillDevicePath
    // painted below, the background colour in OPAQUE mode or the old picture otherwise.
    QImage cell(8, 8, QImage::Format_ARGB32);
    cell.fill(Qt::transparent);
    // Straight lines take only the last row or column of the cell, so the tiled pattern has one
    // line in every 8 pixels.
    for (int i = 0; i < 8; ++i) {
        if (hatch == HS_HORIZONTAL || hatch == HS_CROSS) cell.setPixelColor(i, 7, color);
        if (hatch == HS_VERTICAL || hatch == HS_CROSS) cell.setPixelColor(7, i, color);
        if (hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS) cell.setPixelColor(i, i, color);
        if (hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS) cell.setPixelColor(7 - i, i, color);
    }
    return cell;
}

// Only the part inside `bounds` is kept: a region is built scan line by scan line, so an outline
// far larger than the device would cost time and memory in proportion to its own size.
QRegion PathRegion(const QPainterPath& path, const QRect& bounds)
{
    const QPolygonF visible{QRectF(bounds)};
    QRegion region;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        const QPolygonF inside = polygon.boundingRect().intersects(visible.boundingRect()) ? polygon.intersected(visible) : QPolygonF();
        // Fewer than three points enclose no area. Combining with xor gives the even-odd rule
        // across subpaths: a square inside another square leaves a ring.
        if (inside.size() >= 3) region = region.xored(QRegion(inside.toPolygon(), Qt::OddEvenFill));
    }
    return region;
}

// Qt paints a widget only inside its paint event; a context made on it elsewhere measures and
// converts but draws nothing.
bool CanPaintNow(QPaintDevice* device)
{
    if (device->devType() != QInternal::Widget) return true;
    return static_cast<QWidget*>(device)->testAttribute(Qt::WA_WState_InPaintEvent);
}

// Paint engines without these modes, such as the one for PDF, make DrawFigure keep to ordinary
// painting.
bool SupportsRasterOps(QPainter& painter)
{
    return painter.paintEngine() != nullptr && painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
}

} // namespace

CDC::CDC() { SelectDefaults(); }

// No painter is opened here, so a context on a widget can measure and convert outside a paint
// event.
CDC::CDC(QPaintDevice& device) : m_device(&device), m_printing(PrintsOnPaper(&device)) { SelectDefaults(); }

// Works on a painter the caller has already begun and which must outlive this context, since the
// destructor restores it. An empty paintRegion sets no limit.
CDC::CDC(QPainter& painter, const QRegion& paintRegion)
    : m_device(painter.device()), m_painter(&painter), m_borrowed(true), m_printing(PrintsOnPaper(painter.device()))
{
    SelectDefaults();
    // The painter's own clip has to be read before ApplyClip() replaces it; kept as the system
    // region, it goes on limiting every clip selected later.
    if (painter.hasClipping()) m_systemRegion = painter.clipRegion();
    if (!paintRegion.isEmpty()) m_systemRegion = m_systemRegion ? m_systemRegion->intersected(paintRegion) : paintRegion;
    // Paired with the restore() in the destructor, which undoes the hints, clip and brush origin
    // set here and while drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    ApplyClip();
}

CDC::~CDC()
{
    // The painter must end while its image still exists, so this comes before the members are
    // destroyed. It leaves a borrowed painter alone, hence m_painter is still valid for the
    // restore below.
    EndOwnPainter();
    if (m_borrowed) m_painter->restore();
}

// Each object is held twice: the pointer is what SelectObject hands back as the previous object,
// while pens and brushes are drawn from the copied description. Changing a pen after selecting it
// therefore has no effect until it is selected again.
void CDC::SelectDefaults()
{
    m_state.pen = static_cast<CPen*>(GetStockObject(BLACK_PEN));
    m_state.logPen = m_state.pen->LogPen();
    m_state.brush = static_cast<CBrush*>(GetStockObject(WHITE_BRUSH));
    m_state.logBrush = m_state.brush->LogBrush();
    m_state.font = static_cast<CFont*>(GetStockObject(SYSTEM_FONT));
    m_state.logFont = m_state.font->LogFont();
}

bool CDC::CreateCompatibleDC(const CDC* reference)
{
    // A borrowed painter is tied to the caller's device and cannot be turned to an image.
    if (m_borrowed) return false;
    const int dpiX = reference != nullptr ? reference->GetDeviceCaps(LOGPIXELSX) : kScreenDpi;
    const int dpiY = reference != nullptr ? reference->GetDeviceCaps(LOGPIXELSY) : kScreenDpi;
    auto image = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
    image->fill(Qt::black);
    // QImage keeps its resolution in dots per metre: 96 dpi becomes 96 / 0.0254 = 3779.5, stored
    // as 3780, which reads back as 96 dpi.
    image->setDotsPerMeterX(qRound(dpiX / 0.0254));
    image->setDotsPerMeterY(qRound(dpiY / 0.0254));
    // Held for the life of the context, so that selecting a null bitmap can return to it. Being
    // set also marks this as a memory context for SelectObject.
    m_memoryImage = image;
    m_printing = false;
    SetBitmapTarget(nullptr, std::move(image));
    return true;
}

// Turns all further drawing to another image. The shared pointer in m_state keeps alive the image
// that m_device points to without owning it.
void CDC::SetBitmapTarget(CBitmap* bitmap, std::shared_ptr<QImage> image)
{
    // Ended first, because the old image may be freed when bitmapImage is replaced below.
    EndOwnPainter();
    // Read before the move two lines down, which leaves `image` empty.
    m_device = image.get();
    m_state.bitmap = bitmap;
    m_state.bitmapImage = std::move(image);
    // The cached font belongs to one device, mapping and logical font, so each change to one of
    // these drops it.
    m_deviceFont.reset();
}

// Ends only a painter opened by Target(). With m_painter null again, the next drawing call opens a
// fresh one on the current device.
void CDC::EndOwnPainter()
{
    if (m_ownPainter) {
        if (m_ownPainter->isActive()) m_ownPainter->end();
        m_ownPainter.reset();
        m_painter = nullptr;
    }
}

// Returns the painter for drawing, opening one if there is none yet, or null when the device
// cannot be painted on now. Callers must test for null.
QPainter* CDC::Target()
{
    if (m_painter == nullptr) {
        if (m_device == nullptr || !CanPaintNow(m_device)) return nullptr;
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(m_device)) return nullptr;
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_ownPainter = std::move(painter);
        m_painter = m_ownPainter.get();
        // Needs m_painter to be set already: clips selected before the painter existed were only
        // stored in m_state and take effect here.
        ApplyClip();
    }
    // Reset on every call, since code that got the painter from GetPainter() may have left another
    // mode on it.
    m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return m_painter;
}

QPainter* CDC::GetPainter() { return Target(); }

QRect CDC::DeviceBounds() const
{
    if (m_device == nullptr) return {};
    const QRect device(0, 0, m_device->width(), m_device->height());
    // A borrowed painter may carry a transform, and clips are given in its coordinates. With a
    // shift of 10 to the right on a device 100 wide, the bounds run from -10 to 90.
    if (m_borrowed && !m_painter->transform().isIdentity()) return m_painter->transform().inverted().mapRect(device);
    return device;
}

// The device area cut by the system region and then by the selected clip. As the system region is
// not part of m_state, neither RestoreDC nor a new clip can draw outside it.
QRegion CDC::DrawableRegion() const
{
    QRegion region(DeviceBounds());
    if (m_systemRegion) region &= *m_systemRegion;
    if (m_state.clip) region &= *m_state.clip;
    return region;
}

void CDC::ApplyClip()
{
    // Without a painter the clip simply waits in m_state until Target() opens one.
    if (m_painter == nullptr) return;
    // The device's own edges clip as well as a region of its whole area, which a printer or PDF
    // writer would otherwise write out with every page.
    if (!m_systemRegion && !m_state.clip) m_painter->setClipping(false);
    else m_painter->setClipRegion(DrawableRegion());
}

// ---- state ----

int CDC::SaveDC()
{
    // The level returned is the new depth, 1 for the first save, and is what RestoreDC takes as a
    // positive argument.
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

// A positive argument is a level from SaveDC, a negative one counts back from the latest. With
// three levels saved, both 3 and -1 give index 2, while 1 gives index 0. The restored level and
// all above it are discarded; a level that does not exist changes nothing.
bool CDC::RestoreDC(int savedDC)
{
    const int count = static_cast<int>(m_saved.size());
    const int index = savedDC < 0 ? count + savedDC : savedDC - 1;
    if (savedDC == 0 || index < 0 || index >= count) return false;
    // Copied out before the resize destroys it.
    State restored = m_saved[static_cast<std::size_t>(index)];
    m_saved.resize(static_cast<std::size_t>(index));
    // Compared while m_state still holds the present target. An unchanged image keeps its open
    // painter; for a context on a widget or printer both sides are null, so its device is left as
    // it is.
    if (restored.bitmapImage != m_state.bitmapImage) SetBitmapTarget(restored.bitmap, restored.bitmapImage);
    m_state = std::move(restored);
    m_deviceFont.reset();
    ApplyClip();
    return true;
}

// ---- mapping ----

int CDC::SetMapMode(int mode)
{
    // Other modes are refused with 0 and change nothing.
    if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) return 0;
    const int previous = m_state.mapMode;
    m_state.mapMode = mode;
    // Only the extents go back to one unit per pixel; both origins keep their values.
    if (mode == MM_TEXT) {
        m_state.windowExt = {1, 1};
        m_state.viewportExt = {1, 1};
    }
    if (mode == MM_ISOTROPIC) AdjustIsotropic();
    m_deviceFont.reset();
    return previous;
}

// Isotropic mapping keeps logical units square: the viewport extent of the axis that would scale
// more shrinks to the other's scale.
void CDC::AdjustIsotropic()
{
    CSize& window = m_state.windowExt;
    CSize& viewport = m_state.viewportExt;
    const double scaleX = std::abs(static_cast<double>(viewport.cx) / window.cx);
    const double scaleY = std::abs(static_cast<double>(viewport.cy) / window.cy);
    // For a window of 100 × 100 and a viewport of 200 × 400 the scales are 2 and 4, so the
    // viewport's cy becomes 100 × 2 = 200. The sign is kept because it holds the direction of the
    // axis, and the minimum of 1 prevents a division by zero in ToLogical().
    if (scaleX < scaleY) viewport.cy = Sign(viewport.cy) * std::max(1, RoundHalfAway(std::abs(window.cy) * scaleX));
    else if (scaleY < scaleX) viewport.cx = Sign(viewport.cx) * std::max(1, RoundHalfAway(std::abs(window.cx) * scaleY));
}

// The window origin is in logical units and is subtracted before scaling; the viewport origin is
// in device pixels and is added afterwards. Each setter returns the old value.
CPoint CDC::SetWindowOrg(int x, int y) { return std::exchange(m_state.windowOrg, CPoint(x, y)); }

CPoint CDC::OffsetWindowOrg(int dx, int dy) { return SetWindowOrg(m_state.windowOrg + CPoint(dx, dy)); }

CPoint CDC::SetViewportOrg(int x, int y) { return std::exchange(m_state.viewportOrg, CPoint(x, y)); }

CPoint CDC::OffsetViewportOrg(int dx, int dy) { return SetViewportOrg(m_state.viewportOrg + CPoint(dx, dy)); }

CSize CDC::SetWindowExt(int cx, int cy) { return SetExtent(m_state.windowExt, cx, cy); }

CSize CDC::SetViewportExt(int cx, int cy) { return SetExtent(m_state.viewportExt, cx, cy); }

// Extents count only in the scaling modes and are never zero.
CSize CDC::SetExtent(CSize& extent, int cx, int cy)
{
    // Copied first, because `extent` refers into m_state and is overwritten below.
    const CSize previous = extent;
    if (m_state.mapMode == MM_TEXT) return previous;
    if (cx == 0 || cy == 0) return {};
    extent = {cx, cy};
    // This can shrink the viewport extent, and a later window extent does not let it grow back.
    // After changing the window extent in isotropic mode, set the viewport extent again to use the
    // whole area.
    if (m_state.mapMode == MM_ISOTROPIC) AdjustIsotropic();
    m_deviceFont.reset();
    return previous;
}

CSize CDC::GetWindowExt() const { return m_state.windowExt; }
CSize CDC::GetViewportExt() const { return m_state.viewportExt; }

// Magnitudes without direction, for sizes and pen widths. Points go through ToDevice(), which
// keeps the signs.
double CDC::ScaleX() const { return std::abs(static_cast<double>(m_state.viewportExt.cx) / m_state.windowExt.cx); }
double CDC::ScaleY() const { return std::abs(static_cast<double>(m_state.viewportExt.cy) / m_state.windowExt.cy); }

CPoint CDC::ToDevice(CPoint logical) const { return {ToDeviceX(logical.x), ToDeviceY(logical.y)}; }

// With window origin 10, window extent 100, viewport extent 250 and viewport origin 5, x = 30
// gives 20 × 250 / 100 + 5 = 55. The product is formed in double, so it cannot overflow an int,
// and the viewport origin is added after rounding, so moving it shifts a drawing by whole pixels
// without changing its shape.
int CDC::ToDeviceX(int x) const
{
    const State& s = m_state;
    return RoundHalfAway(static_cast<double>(x - s.windowOrg.x) * s.viewportExt.cx / s.windowExt.cx) + s.viewportOrg.x;
}

int CDC::ToDeviceY(int y) const
{
    const State& s = m_state;
    return RoundHalfAway(static_cast<double>(y - s.windowOrg.y) * s.viewportExt.cy / s.windowExt.cy) + s.viewportOrg.y;
}

// The inverse of ToDevice() up to rounding: 55 in the example there gives 50 × 100 / 250 + 10 =
// 30. Where several logical units share one pixel, the original value cannot be recovered.
CPoint CDC::ToLogical(CPoint device) const
{
    const State& s = m_state;
    return {RoundHalfAway(static_cast<double>(device.x - s.viewportOrg.x) * s.windowExt.cx / s.viewportExt.cx) + s.windowOrg.x,
            RoundHalfAway(static_cast<double>(device.y - s.viewportOrg.y) * s.windowExt.cy / s.viewportExt.cy) + s.windowOrg.y};
}

void CDC::LPtoDP(CPoint* points, int count) const
{
    for (int i = 0; points != nullptr && i < count; ++i) points[i] = ToDevice(points[i]);
}

// The corners are converted one by one and not reordered: an axis with a negative extent leaves
// the rectangle inverted. DeviceRect() is the variant that normalizes.
void CDC::LPtoDP(CRect* rect) const
{
    if (rect == nullptr) return;
    *rect = CRect(ToDevice(rect->TopLeft()), ToDevice(rect->BottomRight()));
}

// A size has no position or direction, so neither origins nor signs take part.
void CDC::LPtoDP(CSize* size) const
{
    if (size == nullptr) return;
    *size = {RoundHalfAway(size->cx * ScaleX()), RoundHalfAway(size->cy * ScaleY())};
}

void CDC::DPtoLP(CPoint* points, int count) const
{
    for (int i = 0; points != nullptr && i < count; ++i) points[i] = ToLogical(points[i]);
}

void CDC::DPtoLP(CRect* rect) const
{
    if (rect == nullptr) return;
    *rect = CRect(ToLogical(rect->TopLeft()), ToLogical(rect->BottomRight()));
}

void CDC::DPtoLP(CSize* size) const
{
    if (size == nullptr) return;
    *size = {RoundHalfAway(size->cx / ScaleX()), RoundHalfAway(size->cy / ScaleY())};
}

// The same mapping as ToDevice(), but as a matrix and without rounding. With the numbers of the
// example at ToDeviceX, the scale is 2.5 and the offset 5 - 10 × 2.5 = -20, so 30 again lands on
// 75 - 20 = 55.
QTransform CDC::GetLogicalToDevice() const
{
    const State& s = m_state;
    const double scaleX = static_cast<double>(s.viewportExt.cx) / s.windowExt.cx;
    const double scaleY = static_cast<double>(s.viewportExt.cy) / s.windowExt.cy;
    return QTransform(scaleX, 0, 0, scaleY, s.viewportOrg.x - s.windowOrg.x * scaleX, s.viewportOrg.y - s.windowOrg.y * scaleY);
}

QRect CDC::DeviceRect(int left, int top, int right, int bottom) const
{
    CRect rect(ToDevice({left, top}), ToDevice({right, bottom}));
    // Swapped corners or a negative extent would otherwise give a negative width or height.
    rect.NormalizeRect();
    return rect.ToQRect();
}

// ---- objects and attributes ----

CPen* CDC::SelectObject(CPen* pen)
{
    // Null means refused, with the old pen still selected. The same holds for brushes and fonts.
    if (pen == nullptr || !pen->IsCreated()) return nullptr;
    CPen* previous = m_state.pen;
    m_state.pen = pen;
    m_state.logPen = pen->LogPen();
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (brush == nullptr || !brush->IsCreated()) return nullptr;
    CBrush* previous = m_state.brush;
    m_state.brush = brush;
    m_state.logBrush = brush->LogBrush();
    return previous;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (font == nullptr || !font->IsCreated()) return nullptr;
    CFont* previous = m_state.font;
    m_state.font = font;
    m_state.logFont = font->LogFont();
    m_deviceFont.reset();
    return previous;
}

// Null selects the bitmap the memory context was made with, which is what selecting returns
// while that one is selected.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    // Only a context set up by CreateCompatibleDC can change its bitmap; others draw on a fixed
    // device.
    if (!m_memoryImage) return nullptr;
    if (bitmap != nullptr && !bitmap->IsCreated()) return nullptr;
    CBitmap* previous = m_state.bitmap;
    // The clip in m_state survives the switch and is applied to the painter opened for the new
    // image.
    SetBitmapTarget(bitmap, bitmap != nullptr ? bitmap->Image() : m_memoryImage);
    return previous;
}

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

// Dispatches on the object's kind, so that a caller can put back whatever object an earlier
// selection returned. Kinds other than these four give null; a region has its own overload, whose
// result is a region kind and not an object.
CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    if (object == nullptr) return nullptr;
    switch (object->GetKind()) {
    case CGdiObject::Kind::Pen: return SelectObject(static_cast<CPen*>(object));
    case CGdiObject::Kind::Brush: return SelectObject(static_cast<CBrush*>(object));
    case CGdiObject::Kind::Font: return SelectObject(static_cast<CFont*>(object));
    case CGdiObject::Kind::Bitmap: return SelectObject(static_cast<CBitmap*>(object));
    default: return nullptr;
    }
}

CGdiObject* CDC::SelectStockObject(int index) { return SelectObject(GetStockObject(index)); }

// Swaps the pointer only; null is accepted and deselects the palette.
CPalette* CDC::SelectPalette(CPalette* palette, bool)
{
    CPalette* previous = m_state.palette;
    m_state.palette = palette;
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_state.bkColor, color); }
COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_state.textColor, color); }

int CDC::SetBkMode(int mode)
{
    // An unknown mode returns 0 and leaves the setting alone, as in the two setters below.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_state.bkMode, mode);
}

int CDC::SetROP2(int mode)
{
    // Just the modes the drawing code can carry out: DrawFigure maps R2_XORPEN and R2_NOT to Qt
    // raster operations, and HasPen() and HasBrush() turn R2_NOP into drawing nothing.
    if (mode != R2_COPYPEN && mode != R2_XORPEN && mode != R2_NOT && mode != R2_NOP) return 0;
    return std::exchange(m_state.rop2, mode);
}

int CDC::SetStretchBltMode(int mode)
{
    // Relies on the modes being numbered consecutively from BLACKONWHITE to HALFTONE.
    if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return std::exchange(m_state.stretchMode, mode);
}

// Taken in device pixels: FillDevicePath passes it to Qt unconverted, so hatches do not move with
// the mapping.
CPoint CDC::SetBrushOrg(int x, int y) { return std::exchange(m_state.brushOrg, CPoint(x, y)); }
int CDC::SetTextCharacterExtra(int extra) { return std::exchange(m_state.characterExtra, extra); }

// ---- device capabilities ----

int CDC::GetDeviceCaps(int index) const
{
    if (m_device == nullptr) return 0;
    const std::optional<QPageLayout> paper = PaperOf(m_device);
    const bool paged = paper.has_value();
    const QPageLayout layout = paper.value_or(QPageLayout());
    // The page layout converts to pixels with a single resolution, so the horizontal one serves
    // both axes of the PHYSICAL values.
    const int resolution = m_device->logicalDpiX();
    switch (index) {
    case LOGPIXELSX: return m_device->logicalDpiX();
    case LOGPIXELSY: return m_device->logicalDpiY();
    case HORZRES: return m_device->width();
    case VERTRES: return m_device->height();
    case HORZSIZE: return m_device->widthMM();
    case VERTSIZE: return m_device->heightMM();
    case BITSPIXEL: return m_device->depth();
    // The whole sheet including its margins, known only for devices that print on paper; the
    // offsets below give the left and top edge of the area inside the margins.
    case PHYSICALWIDTH: return paged ? layout.fullRectPixels(resolution).width() : 0;
    case PHYSICALHEIGHT: return paged ? layout.fullRectPixels(resolution).height() : 0;
    case PHYSICALOFFSETX: return paged ? layout.paintRectPixels(resolution).left() : 0;
    case PHYSICALOFFSETY: return paged ? layout.paintRectPixels(resolution).top() : 0;
    default: return 0;
    }
}

// ---- pens, brushes and figures ----

bool CDC::HasPen() const { return m_state.logPen.lopnStyle != PS_NULL && m_state.rop2 != R2_NOP; }
// Under R2_NOP there counts as being neither pen nor brush, so DrawFigure paints nothing and still
// reports success.
bool CDC::HasBrush() const { return m_state.logBrush.lbStyle != BS_NULL && m_state.rop2 != R2_NOP; }

// The path is already in device pixels, so only the pen's width still has to be scaled.
void CDC::StrokeDevicePath(QPainter& painter, const QPainterPath& path)
{
    const LOGPEN& logPen = m_state.logPen;
    // A width of 2 at scale 2.5 becomes 5 pixels. A positive width never falls below 1 however
    // small the scale, and 0 or less means the thinnest line.
    const int width = logPen.lopnWidth.x <= 0 ? 0 : std::max(1, RoundHalfAway(logPen.lopnWidth.x * ScaleX()));
    // Thin pens behave as GDI's cosmetic pens: square ends that leave out the last pixel.
    QPen pen(ToQColor(logPen.lopnColor), width <= 1 ? 0 : width, Qt::SolidLine, width <= 1 ? Qt::FlatCap : Qt::RoundCap,
             width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
    if (IsStyled(logPen)) {
        // In OPAQUE mode the gaps show the background colour: a solid line in that colour goes
        // down first and the dashes are drawn over it.
        if (m_state.bkMode == OPAQUE) {
            QPen gaps = pen;
            gaps.setColor(ToQColor(m_state.bkColor));
            painter.strokePath(path, gaps);
        }
        QList<qreal> pattern = DashPattern(logPen.lopnStyle);
        // Qt counts dash lengths in pen widths. At a width of 3 pixels the dash of 18 becomes 6
        // and the gap of 6 becomes 2, which comes out as 18 and 6 pixels again. The maximum covers
        // width 0.
        for (qreal& length : pattern) length /= std::max(1, width);
        pen.setDashPattern(pattern);
    }
    painter.strokePath(path, pen);
}

// Styles other than solid and hatched, BS_NULL among them, paint nothing.
void CDC::FillDevicePath(QPainter& painter, const QPainterPath& path, const LOGBRUSH& brush)
{
    if (brush.lbStyle == BS_SOLID) {
        painter.fillPath(path, ToQColor(brush.lbColor));
    } else if (brush.lbStyle == BS_HATCHED) {
        // The hatch cell is transparent between its lines, so the background colour has to be laid
        // under it first.
        if (m_state.bkMode == OPAQUE) painter.fillPath(path, ToQColor(m_state.bkColor));
        painter.setBrushOrigin(m_state.brushOrg.ToQPoint());
        painter.fillPath(path, QBrush(HatchCell(brush.lbHatch, ToQColor(brush.lbColor))));
    }
}

// The common end of the figure calls. Returns false only when there is no painter; a figure that
// is clipped away or has neither pen nor brush still counts as drawn.
bool CDC::DrawFigure(const QPainterPath& path, bool fill)
{
    QPainter* painter = Target();
    if (painter == nullptr) return false;
    if (SupportsRasterOps(*painter)) {
        // With exclusive or, drawing the same figure a second time brings the old pixels back.
        if (m_state.rop2 == R2_XORPEN) painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        if (m_state.rop2 == R2_NOT) painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    }
    // Filled before stroked, so that the outline lies on top of the interior.
    if (fill && HasBrush()) FillDevicePath(*painter, path, m_state.logBrush);
    if (HasPen()) StrokeDevicePath(*painter, path);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return true;
}

// GDI leaves out the right and bottom edges of a figure's bounding rectangle: its outline runs
// along the last pixels inside.
QRectF CDC::FigureRect(int left, int top, int right, int bottom) const
{
    const QRect device = DeviceRect(left, top, right, bottom);
    // A device rectangle 10 pixels wide starting at 0 gets the width 9, so its outline runs from
    // pixel 0 to pixel 9. Empty rectangles stay at 0 and do not turn negative.
    return QRectF(device.left(), device.top(), std::max(0, device.width() - 1), std::max(0, device.height() - 1));
}

// Records nothing, even in an open path; LineTo() adds the starting point when it needs one. The
// position is kept in logical units, so a later change of the mapping moves where the next line
// starts.
CPoint CDC::MoveTo(int x, int y) { return std::exchange(m_state.position, CPoint(x, y)); }

bool CDC::LineTo(int x, int y)
{
    const CPoint from = m_state.position;
    m_state.position = {x, y};
    if (m_pathState == PathState::Open) {
        // A new figure begins only when the path is empty, its last figure was closed, or the
        // position has moved away from the last point. MoveTo(0, 0), LineTo(10, 0), LineTo(10, 10)
        // on an empty path thus records one move and two lines.
        if (m_path.empty() || (m_path.back().kind & PT_CLOSEFIGURE) != 0 || m_path.back().point != from) {
            m_path.push_back({from, PT_MOVETO});
        }
        m_path.push_back({{x, y}, PT_LINETO});
        return true;
    }
    QPainterPath path(ToDevice(from).ToQPoint());
    path.lineTo(ToDevice({x, y}).ToQPoint());
    return DrawFigure(path, false);
}

// Points are recorded in logical units and converted only when the path is used, with the mapping
// then in force. The closing flag sits on the figure's last point; the starting point is not
// repeated.
void CDC::AddFigureToPath(const std::vector<CPoint>& points, std::uint8_t kind, bool close)
{
    for (std::size_t i = 0; i < points.size(); ++i) m_path.push_back({points[i], i == 0 ? PT_MOVETO : kind});
    if (close && !points.empty()) m_path.back().kind |= PT_CLOSEFIGURE;
}

bool CDC::Polyline(const CPoint* points, int count)
{
    // Polylines, polygons and Bézier curves bring their own starting point and leave the current
    // position unchanged.
    if (points == nullptr || count < 2) return false;
    if (m_pathState == PathState::Open) {
        AddFigureToPath(std::vector<CPoint>(points, points + count), PT_LINETO, false);
        return true;
    }
    QPainterPath path(ToDevice(points[0]).ToQPoint());
    for (int i = 1; i < count; ++i) path.lineTo(ToDevice(points[i]).ToQPoint());
    return DrawFigure(path, false);
}

bool CDC::Polygon(const CPoint* points, int count)
{
    if (points == nullptr || count < 2) return false;
    if (m_pathState == PathState::Open) {
        AddFigureToPath(std::vector<CPoint>(points, points + count), PT_LINETO, true);
        return true;
    }
    QPainterPath path(ToDevice(points[0]).ToQPoint());
    for (int i = 1; i < count; ++i) path.lineTo(ToDevice(points[i]).ToQPoint());
    path.closeSubpath();
    // Where the outline crosses itself, areas enclosed twice stay empty, such as the middle of a
    // five-pointed star.
    path.setFillRule(Qt::OddEvenFill);
    return DrawFigure(path, true);
}

bool CDC::PolyBezier(const CPoint* points, int count)
{
    // One starting point plus three for each curve, so 4, 7, 10 and so on; other counts are
    // refused.
    if (points == nullptr || count < 4 || (count - 1) % 3 != 0) return false;
    if (m_pathState == PathState::Open) {
        AddFigureToPath(std::vector<CPoint>(points, points + count), PT_BEZIERTO, false);
        return true;
    }
    QPainterPath path(ToDevice(points[0]).ToQPoint());
    for (int i = 1; i + 2 < count; i += 3) {
        path.cubicTo(ToDevice(points[i]).ToQPoint(), ToDevice(points[i + 1]).ToQPoint(), ToDevice(points[i + 2]).ToQPoint());
    }
    return DrawFigure(path, false);
}

bool CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (m_pathState == PathState::Open) {
        // A path gets the corners exactly as given. The edge correction of FigureRect() applies
        // only to drawing directly.
        AddFigureToPath({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, PT_LINETO, true);
        return true;
    }
    QPainterPath path;
    path.addRect(FigureRect(left, top, right, bottom));
    return DrawFigure(path, true);
}

bool CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (m_pathState == PathState::Open) {
        // Four quarter arcs as Bézier curves, the control points at the usual 0.5523 of the radii.
        const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
        const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
        constexpr double k = 0.5522847498;
        auto at = [](double x, double y) { return CPoint(RoundHalfAway(x), RoundHalfAway(y)); };
        // Thirteen points: the start at the middle of the right side, then two control points and
        // an end point for each quarter, the last returning to the start.
        AddFigureToPath({at(cx + rx, cy), at(cx + rx, cy + k * ry), at(cx + k * rx, cy + ry), at(cx, cy + ry),
                         at(cx - k * rx, cy + ry), at(cx - rx, cy + k * ry), at(cx - rx, cy), at(cx - rx, cy - k * ry),
                         at(cx - k * rx, cy - ry), at(cx, cy - ry), at(cx + k * rx, cy - ry), at(cx + rx, cy - k * ry),
                         at(cx + rx, cy)},
                        PT_BEZIERTO, true);
        return true;
    }
    QPainterPath path;
    path.addEllipse(FigureRect(left, top, right, bottom));
    return DrawFigure(path, true);
}

bool CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    // Rounded rectangles cannot be recorded in a path; the call fails and the path stays as it
    // was.
    if (m_pathState == PathState::Open) return false;
    QPainterPath path;
    // The parameters are the full width and height of the corner ellipse, while Qt takes radii: a
    // width of 20 at scale 1 gives a radius of 10.
    path.addRoundedRect(FigureRect(left, top, right, bottom), std::abs(ellipseWidth * ScaleX()) / 2,
                        std::abs(ellipseHeight * ScaleY()) / 2);
    return DrawFigure(path, true);
}

// Paints with the brush passed in, not the selected one, and without an outline or raster
// operation. It paints at once even while a path is open.
void CDC::FillRect(const CRect& rect, CBrush* brush)
{
    QPainter* painter = Target();
    if (painter == nullptr || brush == nullptr || !brush->IsCreated()) return;
    QPainterPath path;
    // The rectangle is used at its full size, without FigureRect()'s correction, so rectangles
    // that share an edge meet without gap or overlap.
    path.addRect(DeviceRect(rect.left, rect.top, rect.right, rect.bottom));
    FillDevicePath(*painter, path, brush->LogBrush());
}

void CDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    // The colour stays behind as the background colour for later opaque drawing, and is set even
    // when nothing can be painted.
    SetBkColor(color);
    QPainter* painter = Target();
    if (painter == nullptr) return;
    painter->fillRect(DeviceRect(rect.left, rect.top, rect.right, rect.bottom), ToQColor(color));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    QPainter* painter = Target();
    if (painter == nullptr) return CLR_INVALID;
    // One device pixel whatever the scale. A pixel outside the clip is not painted, yet the colour
    // is still returned.
    painter->fillRect(QRect(ToDevice({x, y}).ToQPoint(), QSize(1, 1)), ToQColor(color));
    return color;
}

// Pixels can be read back only from an image, either the selected bitmap or an image the context
// was made on; widgets and printers give null.
const QImage* CDC::SourceImage() const
{
    if (m_state.bitmapImage) return m_state.bitmapImage.get();
    if (m_device != nullptr && m_device->devType() == QInternal::Image) return static_cast<const QImage*>(m_device);
    return nullptr;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = SourceImage();
    const QPoint point = ToDevice({x, y}).ToQPoint();
    if (image == nullptr || !image->valid(point)) return CLR_INVALID;
    return FromQColor(image->pixelColor(point));
}

// ---- paths ----

bool CDC::BeginPath()
{
    // A path goes from None to Open here, to Closed in EndPath(), and back to None once used or
    // aborted. Figures are recorded only while it is Open, and it can be used only when Closed.
    // Beginning again discards whatever was recorded.
    m_path.clear();
    m_pathState = PathState::Open;
    return true;
}

bool CDC::EndPath()
{
    if (m_pathState != PathState::Open) return false;
    m_pathState = PathState::Closed;
    return true;
}

bool CDC::AbortPath()
{
    m_path.clear();
    m_pathState = PathState::None;
    return true;
}

bool CDC::CloseFigure()
{
    if (m_pathState != PathState::Open || m_path.empty()) return false;
    // Only marks the last point: DevicePath() draws the closing line, and LineTo() starts a new
    // figure after it.
    m_path.back().kind |= PT_CLOSEFIGURE;
    return true;
}

// Converts the recorded points with the present mapping. With closeAll, figures left open are
// closed as well, as filling and clipping need an inside.
QPainterPath CDC::DevicePath(bool closeAll) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (std::size_t i = 0; i < m_path.size(); ++i) {
        const PathPoint& point = m_path[i];
        const std::uint8_t kind = point.kind & ~PT_CLOSEFIGURE;
        if (kind == PT_MOVETO) {
            // A move ends the figure before it; the first point has none before it.
            if (closeAll && i > 0) path.closeSubpath();
            path.moveTo(ToDevice(point.point).ToQPoint());
        } else if (kind == PT_BEZIERTO && i + 2 < m_path.size()) {
            path.cubicTo(ToDevice(point.point).ToQPoint(), ToDevice(m_path[i + 1].point).ToQPoint(),
                         ToDevice(m_path[i + 2].point).ToQPoint());
            // The two extra points are consumed here, so the closing flag below is read from the
            // curve's end point, which is where it is stored.
            i += 2;
        } else {
            path.lineTo(ToDevice(point.point).ToQPoint());
        }
        if ((m_path[i].kind & PT_CLOSEFIGURE) != 0) path.closeSubpath();
    }
    if (closeAll) path.closeSubpath();
    return path;
}

// Hands over the path and clears it, so each path can be used once: a second StrokePath() returns
// false until another path is recorded.
bool CDC::TakePath(QPainterPath* path, bool closeAll)
{
    if (m_pathState != PathState::Closed) return false;
    *path = DevicePath(closeAll);
    AbortPath();
    return true;
}

bool CDC::StrokePath()
{
    QPainterPath path;
    return TakePath(&path, false) && DrawFigure(path, false);
}

bool CDC::FillPath()
{
    QPainterPath path;
    if (!TakePath(&path, true)) return false;
    QPainter* painter = Target();
    if (painter == nullptr) return false;
    // Filled directly and not through DrawFigure(), so there is no outline, and of the raster
    // operations only R2_NOP has an effect. The path is used up even if no painter was available.
    if (HasBrush()) FillDevicePath(*painter, path, m_state.logBrush);
    return true;
}

bool CDC::StrokeAndFillPath()
{
    QPainterPath path;
    return TakePath(&path, true) && DrawFigure(path, true);
}

// Replaces each curve by short lines, still in logical units, and leaves the path Closed for
// further use.
bool CDC::FlattenPath()
{
    if (m_pathState != PathState::Closed) return false;
    std::vector<PathPoint> flat;
    const double scale = std::max(ScaleX(), ScaleY());
    for (std::size_t i = 0; i < m_path.size(); ++i) {
        // Moves, lines and incomplete curves are copied as they are. The test for an empty list
        // protects flat.back(), which supplies the curve's start.
        if ((m_path[i].kind & ~PT_CLOSEFIGURE) != PT_BEZIERTO || i + 2 >= m_path.size() || flat.empty()) {
            flat.push_back(m_path[i]);
            continue;
        }
        const QPointF p0 = flat.back().point.ToQPoint(), p1 = m_path[i].point.ToQPoint();
        const QPointF p2 = m_path[i + 1].point.ToQPoint(), p3 = m_path[i + 2].point.ToQPoint();
        // The length of the control polygon, which the curve itself never exceeds.
        const double length = QLineF(p0, p1).length() + QLineF(p1, p2).length() + QLineF(p2, p3).length();
        // About one line for every two device pixels: a length of 100 at scale 2 gives 100 steps.
        // The limits guarantee a step for a curve of no length and cap very long ones.
        const int steps = std::clamp(static_cast<int>(std::ceil(length * scale / 2)), 1, 1000);
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps, u = 1 - t;
            const QPointF at = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            const CPoint point(RoundHalfAway(at.x()), RoundHalfAway(at.y()));
            // Steps that round to the point already stored are dropped, but not the last one: it
            // ends exactly on the curve's end point and carries its closing flag.
            if (step < steps && point == flat.back().point) continue;
            flat.push_back({point, step == steps ? static_cast<std::uint8_t>(PT_LINETO | (m_path[i + 2].kind & PT_CLOSEFIGURE)) : PT_LINETO});
        }
        i += 2;
    }
    m_path = std::move(flat);
    return true;
}

// Copies the path without using it up. A count of 0 asks for the number of points, so callers can
// size their arrays first; -1 means there is no finished path or the arrays are missing or too
// small.
int CDC::GetPath(CPoint* points, std::uint8_t* kinds, int count) const
{
    if (m_pathState != PathState::Closed) return -1;
    const int size = static_cast<int>(m_path.size());
    if (count == 0) return size;
    if (points == nullptr || kinds == nullptr || count < size) return -1;
    for (int i = 0; i < size; ++i) {
        points[i] = m_path[static_cast<std::size_t>(i)].point;
        kinds[i] = m_path[static_cast<std::size_t>(i)].kind;
    }
    return size;
}

bool CDC::SelectClipPath(int mode)
{
    QPainterPath path;
    // The mode is tested before the path is taken, so a bad mode leaves the path available.
    if (mode < RGN_AND || mode > RGN_COPY || !TakePath(&path, true)) return false;
    const QRegion area = PathRegion(path, DeviceBounds());
    // With no clip selected, the other modes combine with the whole device area, as if that were
    // the clip.
    m_state.clip = mode == RGN_COPY ? area : CombineRegions(m_state.clip.value_or(QRegion(DeviceBounds())), area, mode);
    ApplyClip();
    return true;
}

// ---- clipping ----

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    // Converted to device pixels now, so a later change of the mapping does not move the clip.
    const QRegion area(DeviceRect(left, top, right, bottom));
    m_state.clip = m_state.clip ? m_state.clip->intersected(area) : area;
    ApplyClip();
    return RegionKind(*m_state.clip);
}

int CDC::SelectClipRgn(CRgn* region) { return SelectClipRgn(region, RGN_COPY); }

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    if (mode < RGN_AND || mode > RGN_COPY) return REGION_ERROR;
    if (region == nullptr) {
        if (mode != RGN_COPY) return REGION_ERROR;
        // Null with RGN_COPY removes the selected clip; the system region still applies.
        m_state.clip.reset();
    } else {
        // The region is taken as device pixels, without conversion.
        m_state.clip = mode == RGN_COPY ? region->Region()
                                        : CombineRegions(m_state.clip.value_or(QRegion(DeviceBounds())), region->Region(), mode);
    }
    ApplyClip();
    return RegionKind(DrawableRegion());
}

int CDC::GetClipBox(CRect* rect) const
{
    const QRegion region = DrawableRegion();
    if (rect != nullptr) {
        *rect = region.isEmpty() ? CRect() : CRect::FromQRect(region.boundingRect());
        // The clip is kept in device pixels, but the caller gets its box in logical units. A null
        // rect asks for the kind of region alone.
        DPtoLP(rect);
    }
    return RegionKind(region);
}

// ---- painting in logical units ----

ScopedLogicalPainter::ScopedLogicalPainter(CDC& dc) : m_painter(dc.Target())
{
    // Without a painter both constructor and destructor do nothing, so users have to allow for a
    // null painter.
    if (m_painter == nullptr) return;
    m_painter->save();
    // Combined with the transform already there, so that of a borrowed painter still applies. The
    // context must not change its bitmap while this object lives, as that destroys the painter it
    // points to.
    m_painter->setTransform(dc.GetLogicalToDevice(), true);
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

ScopedLogicalPainter::~ScopedLogicalPainter()
{
    if (m_painter != nullptr) m_painter->restore();
}

// One screen-resolution context made on the first call and shared by all callers. A font or
// mapping one caller sets is still there for the next, so bracket changes with SaveDC() and
// RestoreDC().
CDC& GetMeasuringDC()
{
    static CDC* measuring = nullptr;
    if (measuring == nullptr) {
        measuring = new CDC;
        measuring->CreateCompatibleDC(nullptr);
        // Its fonts must go while the application's font database still exists.
        qAddPostRoutine([] {
            delete measuring;
            measuring = nullptr;
        });
    }
    return *measuring;
}
