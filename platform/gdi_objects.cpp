/*
 * Creates, reads back and deletes the drawing objects and supplies the shared stock ones. The
 * Create calls check what they are given before they touch the object, so a refused call leaves
 * the earlier description and state as they were; a successful one replaces the description and
 * sets m_created. The calls that copy a description out refuse until that flag is set. Region
 * results are also classified as empty, one rectangle or more, and the stock objects are built
 * through the same Create calls.
 */
#include "platform/gdi_objects.h"

#include "platform/cdc.h"
#include "platform/gdi_constants.h"

#include <QPolygon>

// A second call in a row returns false. Reset drops bitmap pixels, region and palette entries;
// pens, brushes and fonts don't override it, so LogPen() and its like still return the last
// description while GetLogPen() fails.
bool CGdiObject::DeleteObject()
{
    if (!m_created) return false;
    Reset();
    m_created = false;
    return true;
}

bool CPen::CreatePen(unsigned style, int width, COLORREF color)
{
    LOGPEN pen;
    pen.lopnStyle = style;
    pen.lopnWidth = CPoint(width, 0);
    pen.lopnColor = color;
    return CreatePenIndirect(&pen);
}

bool CPen::CreatePenIndirect(const LOGPEN* pen)
{
    // The styles run from 0 to PS_INSIDEFRAME without a gap and the field is compared as unsigned,
    // so one upper bound is enough.
    if (pen == nullptr || pen->lopnStyle > PS_INSIDEFRAME) return false;
    m_pen = *pen;
    m_created = true;
    return true;
}

bool CPen::GetLogPen(LOGPEN* pen) const
{
    if (!m_created || pen == nullptr) return false;
    *pen = m_pen;
    return true;
}

bool CBrush::CreateSolidBrush(COLORREF color)
{
    const LOGBRUSH brush{BS_SOLID, color, 0};
    return CreateBrushIndirect(&brush);
}

bool CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    const LOGBRUSH brush{BS_HATCHED, color, hatch};
    return CreateBrushIndirect(&brush);
}

bool CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (brush == nullptr) return false;
    if (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL && brush->lbStyle != BS_HATCHED) return false;
    // The hatch matters only for a hatched brush; solid and null brushes pass with any value
    // there.
    if (brush->lbStyle == BS_HATCHED && (brush->lbHatch < HS_HORIZONTAL || brush->lbHatch > HS_DIAGCROSS)) return false;
    m_brush = *brush;
    m_created = true;
    return true;
}

bool CBrush::GetLogBrush(LOGBRUSH* brush) const
{
    if (!m_created || brush == nullptr) return false;
    *brush = m_brush;
    return true;
}

bool CFont::CreateFontIndirect(const LOGFONT* font)
{
    if (font == nullptr) return false;
    m_font = *font;
    m_created = true;
    return true;
}

bool CFont::GetLogFont(LOGFONT* font) const
{
    if (!m_created || font == nullptr) return false;
    *font = m_font;
    return true;
}

bool CBitmap::CreateCompatibleBitmap(const CDC* reference, int width, int height)
{
    if (width <= 0 || height <= 0) return false;
    auto image = std::make_shared<QImage>(width, height, QImage::Format_RGB32);
    if (image->isNull()) return false;
    // A new QImage has uninitialised pixels, so without the fill the bitmap would start with
    // garbage.
    image->fill(Qt::black);
    const int dpiX = reference != nullptr ? reference->GetDeviceCaps(LOGPIXELSX) : CDC::kScreenDpi;
    const int dpiY = reference != nullptr ? reference->GetDeviceCaps(LOGPIXELSY) : CDC::kScreenDpi;
    // QImage keeps dots per metre and an inch is 0.0254 m: 96 dpi gives 3779.5, stored as 3780.
    image->setDotsPerMeterX(qRound(dpiX / 0.0254));
    image->setDotsPerMeterY(qRound(dpiY / 0.0254));
    // Only the pointer is replaced, so a holder of the previous image keeps its pixels.
    m_image = std::move(image);
    m_created = true;
    return true;
}

bool CBitmap::CreateFromDib(const PackedDib& dib)
{
    auto image = std::make_shared<QImage>(dib.ToImage().convertToFormat(QImage::Format_RGB32));
    // Converting a null image gives a null image, so this one test also catches a DIB that yielded
    // no picture.
    if (image->isNull()) return false;
    m_image = std::move(image);
    m_created = true;
    return true;
}

bool CBitmap::GetBitmap(BITMAP* info) const
{
    // A set m_created implies a non-null m_image: both Create calls set them together and
    // DeleteObject clears both.
    if (!m_created || info == nullptr) return false;
    info->bmWidth = m_image->width();
    info->bmHeight = m_image->height();
    info->bmWidthBytes = static_cast<int>(m_image->bytesPerLine());
    info->bmPlanes = 1;
    info->bmBitsPixel = m_image->depth();
    return true;
}

int RegionKind(const QRegion& region)
{
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

QRegion CombineRegions(const QRegion& first, const QRegion& second, int mode)
{
    switch (mode) {
    case RGN_AND: return first.intersected(second);
    case RGN_OR: return first.united(second);
    case RGN_XOR: return first.xored(second);
    case RGN_DIFF: return first.subtracted(second);
    // Reached by RGN_COPY, and by an unknown mode too.
    default: return first;
    }
}

bool CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    CRect rect(left, top, right, bottom);
    // Corners may come in either order.
    rect.NormalizeRect();
    SetRegion(QRegion(rect.ToQRect()));
    return true;
}

bool CRgn::CreatePolygonRgn(const CPoint* points, int count, int fillMode)
{
    if (points == nullptr || count < 2) return false;
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon << points[i].ToQPoint();
    SetRegion(QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
    return true;
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    // Only RGN_COPY may leave second null. An empty result is still a success: it returns
    // NULLREGION (1), not REGION_ERROR (0).
    if (first == nullptr || (mode != RGN_COPY && second == nullptr) || mode < RGN_AND || mode > RGN_COPY) return REGION_ERROR;
    // The result is complete before SetRegion stores it, so this region may itself be first or
    // second.
    SetRegion(CombineRegions(first->Region(), mode == RGN_COPY ? QRegion() : second->Region(), mode));
    return RegionKind(m_region);
}

int CRgn::GetRgnBox(CRect* box) const
{
    if (!m_created || box == nullptr) return REGION_ERROR;
    *box = m_region.isEmpty() ? CRect() : CRect::FromQRect(m_region.boundingRect());
    return RegionKind(m_region);
}

// Also marks the region as created, so CombineRgn can fill one that never had a Create call.
void CRgn::SetRegion(const QRegion& region)
{
    m_region = region;
    m_created = true;
}

bool CPalette::CreatePalette(const PALETTEENTRY* entries, int count)
{
    if (entries == nullptr || count <= 0) return false;
    m_entries.assign(entries, entries + count);
    m_created = true;
    return true;
}

namespace {

template <typename Object, typename Init>
Object* MakeStock(Init init)
{
    auto* object = new Object;  // lives for the whole process, like the system's own
    init(*object);
    return object;
}

} // namespace

// The first call builds the whole set, whatever the index; later calls return the same pointers,
// so a change made through one is seen by every user of that object.
CGdiObject* GetStockObject(int index)
{
    // The order must follow WHITE_BRUSH (0) to NULL_BRUSH (5), because the index is used directly.
    static CBrush* const brushes[] = {
        MakeStock<CBrush>([](CBrush& b) { b.CreateSolidBrush(RGB(255, 255, 255)); }),
        MakeStock<CBrush>([](CBrush& b) { b.CreateSolidBrush(RGB(192, 192, 192)); }),
        MakeStock<CBrush>([](CBrush& b) { b.CreateSolidBrush(RGB(128, 128, 128)); }),
        MakeStock<CBrush>([](CBrush& b) { b.CreateSolidBrush(RGB(64, 64, 64)); }),
        MakeStock<CBrush>([](CBrush& b) { b.CreateSolidBrush(RGB(0, 0, 0)); }),
        MakeStock<CBrush>([](CBrush& b) { const LOGBRUSH null{BS_NULL, 0, 0}; b.CreateBrushIndirect(&null); }),
    };
    static CPen* const pens[] = {
        MakeStock<CPen>([](CPen& p) { p.CreatePen(PS_SOLID, 0, RGB(255, 255, 255)); }),
        MakeStock<CPen>([](CPen& p) { p.CreatePen(PS_SOLID, 0, RGB(0, 0, 0)); }),
        MakeStock<CPen>([](CPen& p) { p.CreatePen(PS_NULL, 0, RGB(0, 0, 0)); }),
    };
    // The Japanese system's interface fonts, drawn with the faces that stand in for them.
    static CFont* const variableFont = MakeStock<CFont>([](CFont& f) { const LOGFONT lf = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), -12); f.CreateFontIndirect(&lf); });
    static CFont* const systemFont = MakeStock<CFont>([](CFont& f) { const LOGFONT lf = MakeLogFont(QStringLiteral("ＭＳ ゴシック"), 16); f.CreateFontIndirect(&lf); });

    if (index >= WHITE_BRUSH && index <= NULL_BRUSH) return brushes[index];
    // Pen indices start at 6, so BLACK_PEN (7) picks pens[1].
    if (index >= WHITE_PEN && index <= NULL_PEN) return pens[index - WHITE_PEN];
    if (index == ANSI_VAR_FONT || index == DEFAULT_GUI_FONT) return variableFont;
    if (index == SYSTEM_FONT) return systemFont;
    return nullptr;
}
