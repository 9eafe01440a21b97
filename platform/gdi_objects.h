#pragma once

// Pens, brushes, fonts, bitmaps, regions and palettes that drawing code creates and selects into a
// device context. An object holds only its description; the device context turns it into device
// terms when it draws, so one object serves every device and every mapping.

#include "platform/colorref.h"
#include "platform/dib.h"
#include "platform/gdi_structs.h"
#include "platform/geometry.h"

#include <QImage>
#include <QRegion>

#include <memory>
#include <vector>

class CDC;

class CGdiObject {
public:
    enum class Kind { Pen, Brush, Font, Bitmap, Region, Palette };

    virtual ~CGdiObject() = default;
    virtual Kind GetKind() const = 0;
    // True once a Create call has succeeded and until DeleteObject.
    bool IsCreated() const { return m_created; }
    bool DeleteObject();

protected:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual void Reset() {}
    bool m_created = false;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(unsigned style, int width, COLORREF color) { CreatePen(style, width, color); }
    Kind GetKind() const override { return Kind::Pen; }

    // Width in logical units; 0 draws one device pixel whatever the mapping.
    bool CreatePen(unsigned style, int width, COLORREF color);
    bool CreatePenIndirect(const LOGPEN* pen);
    bool GetLogPen(LOGPEN* pen) const;
    const LOGPEN& LogPen() const { return m_pen; }

private:
    LOGPEN m_pen;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
    Kind GetKind() const override { return Kind::Brush; }

    bool CreateSolidBrush(COLORREF color);
    bool CreateHatchBrush(int hatch, COLORREF color);
    // Solid, null and hatched brushes; other styles and unknown hatches fail.
    bool CreateBrushIndirect(const LOGBRUSH* brush);
    bool GetLogBrush(LOGBRUSH* brush) const;
    const LOGBRUSH& LogBrush() const { return m_brush; }

private:
    LOGBRUSH m_brush;
};

class CFont : public CGdiObject {
public:
    Kind GetKind() const override { return Kind::Font; }
    bool CreateFontIndirect(const LOGFONT* font);
    bool GetLogFont(LOGFONT* font) const;
    const LOGFONT& LogFont() const { return m_font; }

private:
    LOGFONT m_font;
};

// A bitmap that a memory device context draws into. The pixels are shared with the device
// context while it is selected there, so destroying the object early leaves nothing dangling.
class CBitmap : public CGdiObject {
public:
    Kind GetKind() const override { return Kind::Bitmap; }

    // A bitmap of the reference's colour format and resolution; black, as a new Windows one.
    bool CreateCompatibleBitmap(const CDC* reference, int width, int height);
    // The pixels of a packed bitmap (the device-dependent bitmap made from a DIB).
    bool CreateFromDib(const PackedDib& dib);
    bool GetBitmap(BITMAP* info) const;
    // Null before creation.
    const std::shared_ptr<QImage>& Image() const { return m_image; }

private:
    void Reset() override { m_image.reset(); }
    std::shared_ptr<QImage> m_image;
};

// A set of pixels. Regions selected for clipping are in device pixels.
class CRgn : public CGdiObject {
public:
    Kind GetKind() const override { return Kind::Region; }

    bool CreateRectRgn(int left, int top, int right, int bottom);
    bool CreateRectRgnIndirect(const CRect& rect) { return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom); }
    // fillMode ALTERNATE or WINDING.
    bool CreatePolygonRgn(const CPoint* points, int count, int fillMode);
    // This region becomes first combined with second (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY);
    // returns the region kind (NULLREGION, SIMPLEREGION, COMPLEXREGION) or REGION_ERROR.
    int CombineRgn(const CRgn* first, const CRgn* second, int mode);
    bool PtInRegion(int x, int y) const { return m_region.contains(QPoint(x, y)); }
    bool PtInRegion(CPoint point) const { return PtInRegion(point.x, point.y); }
    int GetRgnBox(CRect* box) const;
    const QRegion& Region() const { return m_region; }
    void SetRegion(const QRegion& region);

private:
    void Reset() override { m_region = QRegion(); }
    QRegion m_region;
};

// Kind of a region: empty, one rectangle or more.
int RegionKind(const QRegion& region);
// first combined with second by an RGN_ mode; RGN_COPY gives first.
QRegion CombineRegions(const QRegion& first, const QRegion& second, int mode);

struct PALETTEENTRY {
    std::uint8_t peRed = 0;
    std::uint8_t peGreen = 0;
    std::uint8_t peBlue = 0;
    std::uint8_t peFlags = 0;
};

// Logical palettes only matter on palette displays, which Qt never drives; the entries are kept
// so that code can read back what it made.
class CPalette : public CGdiObject {
public:
    Kind GetKind() const override { return Kind::Palette; }
    bool CreatePalette(const PALETTEENTRY* entries, int count);
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<PALETTEENTRY>& Entries() const { return m_entries; }

private:
    void Reset() override { m_entries.clear(); }
    std::vector<PALETTEENTRY> m_entries;
};

// The process's stock objects (WHITE_BRUSH .. DEFAULT_GUI_FONT); null for an unknown index.
CGdiObject* GetStockObject(int index);
