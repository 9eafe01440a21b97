#pragma once

// The device context our drawing code draws through: the same calls on a widget being painted, a
// memory bitmap, a printer page or a PDF page. It keeps GDI's state and semantics (mapping modes,
// selected objects, background mode, current position, clipping, paths) and maps every coordinate
// itself to whole device pixels, rounding half away from zero, before it hands the figure to
// QPainter in device pixels. That keeps GDI's pixel rules and lets text keep its glyph shapes
// when the two axes are scaled differently.

#include "platform/colorref.h"
#include "platform/dib.h"
#include "platform/font_resolver.h"
#include "platform/gdi_constants.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_structs.h"
#include "platform/geometry.h"

#include <QPainterPath>
#include <QRegion>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;

class CDC {
public:
    // Resolution of memory device contexts made without a reference, and of the measuring one.
    static constexpr int kScreenDpi = 96;

    // A context without a device; CreateCompatibleDC makes it a memory device context.
    CDC();
    // Draws on the device with a painter of its own, begun at the first drawing call and ended
    // with the context. The device must outlive the context.
    explicit CDC(QPaintDevice& device);
    // Draws with a painter that is already active (a widget's paint event, a print job). The
    // painter's clip, together with paintRegion when given, is the area the context may touch,
    // as the system region of a window's paint.
    explicit CDC(QPainter& painter, const QRegion& paintRegion = QRegion());
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context holding a black 1 × 1 bitmap, at the reference's resolution (96 dpi
    // without a reference); select a CBitmap into it to draw into that bitmap.
    bool CreateCompatibleDC(const CDC* reference);
    // True on printers and PDF writers unless set otherwise.
    bool IsPrinting() const { return m_printing; }
    void SetPrinting(bool printing) { m_printing = printing; }
    QPaintDevice* GetDevice() const { return m_device; }

    int SaveDC();
    // A positive level restores that saved state, a negative one counts back from the last.
    bool RestoreDC(int savedDC);

    // Mapping. MM_TEXT keeps one logical unit per device pixel (the origins still apply);
    // extents count only in MM_ISOTROPIC and MM_ANISOTROPIC.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_state.mapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(CPoint point) { return SetWindowOrg(point.x, point.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const { return m_state.windowOrg; }
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(CSize size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(CPoint point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_state.viewportOrg; }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(CSize size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const;

    // Each coordinate: Round((l - window origin) × viewport extent / window extent) + viewport
    // origin, the product formed in floating point before the division, halves away from zero.
    void LPtoDP(CPoint* points, int count = 1) const;
    void LPtoDP(CRect* rect) const;
    void LPtoDP(CSize* size) const;  // by the magnitudes of the extents, without origins
    void DPtoLP(CPoint* points, int count = 1) const;
    void DPtoLP(CRect* rect) const;
    void DPtoLP(CSize* size) const;
    // The mapping as a transform from logical units to device pixels, for antialiased drawing
    // through ScopedLogicalPainter.
    QTransform GetLogicalToDevice() const;

    // Selecting returns the object that was selected before; pass it back to restore it.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);  // memory contexts only
    int SelectObject(CRgn* region);          // as SelectClipRgn
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_state.pen; }
    CBrush* GetCurrentBrush() const { return m_state.brush; }
    CFont* GetCurrentFont() const { return m_state.font; }
    CBitmap* GetCurrentBitmap() const { return m_state.bitmap; }
    // Palettes do nothing on the displays and printers Qt drives; kept for the calls' sake.
    CPalette* SelectPalette(CPalette* palette, bool forceBackground);
    unsigned RealizePalette() { return 0; }

    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    // R2_COPYPEN, R2_XORPEN, R2_NOT and R2_NOP; the raster ones act on bitmaps and widgets only.
    int SetROP2(int mode);
    int GetROP2() const { return m_state.rop2; }
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const { return m_state.stretchMode; }
    // Origin of hatch patterns, in device pixels.
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(CPoint point) { return SetBrushOrg(point.x, point.y); }
    CPoint GetBrushOrg() const { return m_state.brushOrg; }
    // Logical units added after every character of TextOut and GetTextExtent.
    int SetTextCharacterExtra(int extra);
    int GetTextCharacterExtra() const { return m_state.characterExtra; }

    // Lines and figures. Lines leave out their last pixel; the rectangle of Rectangle, Ellipse
    // and RoundRect excludes its right and bottom edges.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    bool LineTo(int x, int y);
    bool LineTo(CPoint point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const { return m_state.position; }
    bool Polyline(const CPoint* points, int count);
    bool Polygon(const CPoint* points, int count);
    bool PolyBezier(const CPoint* points, int count);  // 1 + 3n points
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const CRect& rect) { return Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const CRect& rect) { return Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
    bool RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    bool RoundRect(const CRect& rect, CPoint ellipse) { return RoundRect(rect.left, rect.top, rect.right, rect.bottom, ellipse.x, ellipse.y); }
    // The whole rectangle (right and bottom excluded) with the brush, no outline.
    void FillRect(const CRect& rect, CBrush* brush);
    // As the framework's: the background colour becomes the colour and stays so.
    void FillSolidRect(const CRect& rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color) { FillSolidRect(CRect(x, y, x + cx, y + cy), color); }
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(CPoint point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    // Bitmap-backed contexts only; CLR_INVALID elsewhere and outside the bitmap.
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(CPoint point) const { return GetPixel(point.x, point.y); }

    // Paths: between BeginPath and EndPath the figure calls add to the path instead of drawing.
    bool BeginPath();
    bool EndPath();
    bool AbortPath();
    bool CloseFigure();
    bool StrokePath();
    bool FillPath();
    bool StrokeAndFillPath();
    bool FlattenPath();
    // The closed path's points in logical units and their PT_ kinds; with count 0 the number of
    // points, -1 when count is too small or there is no closed path.
    int GetPath(CPoint* points, std::uint8_t* kinds, int count) const;
    // Combines the path's area with the clip region (RGN_AND, RGN_COPY, ...) and discards the path.
    bool SelectClipPath(int mode);

    // Clipping. The clip region is in device pixels; IntersectClipRect takes logical units.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const CRect& rect) { return IntersectClipRect(rect.left, rect.top, rect.right, rect.bottom); }
    int SelectClipRgn(CRgn* region);  // null removes the clip region
    int SelectClipRgn(CRgn* region, int mode);
    // The bounding box of the area that can be drawn, in logical units.
    int GetClipBox(CRect* rect) const;

    // Text. TextOut places the top-left corner of the first cell at (x, y). Characters are drawn
    // one code point at a time at the whole-pixel advances GetTextExtent sums.
    bool TextOut(int x, int y, const QString& text);
    // DT_LEFT/DT_CENTER/DT_RIGHT, DT_TOP/DT_VCENTER/DT_BOTTOM (single line), DT_SINGLELINE,
    // DT_WORDBREAK, DT_NOCLIP, DT_NOPREFIX and DT_CALCRECT. count -1 takes the whole text. Returns
    // the height of the text (for DT_VCENTER and DT_BOTTOM: from the rectangle's top to the text's
    // bottom).
    int DrawText(const QString& text, int count, CRect* rect, unsigned format);
    int DrawText(const QString& text, CRect* rect, unsigned format) { return DrawText(text, -1, rect, format); }
    // Draws a line cell by cell: the i-th code point with the top-left corner of its cell at
    // (lefts[i], top), each as DrawText with DT_NOPREFIX draws it alone in the rectangle from
    // there to (right, bottom). Characters that need no clip go to the device in one call.
    void DrawCharacterCells(QStringView line, const std::vector<int>& lefts, int top, int right, int bottom);
    CSize GetTextExtent(const QString& text) const;
    // For each code point of the line, the width DrawText with DT_CALCRECT | DT_NOPREFIX
    // measures for it alone.
    void GetCharacterWidths(QStringView line, std::vector<int>* widths) const;
    // The sum of GetCharacterWidths, without building the list: layout measures a line at many
    // heights.
    qint64 GetCharacterWidthSum(QStringView line) const;
    bool GetTextMetrics(TEXTMETRIC* metrics) const;

    // The width DrawText with DT_CALCRECT | DT_NOPREFIX measures for a text that grows one code
    // point at a time, in the font selected when the measure starts. Each code point is measured
    // once, where measuring every longer text whole would measure its beginning again each time.
    class GrowingTextWidth {
    public:
        explicit GrowingTextWidth(const CDC& dc);
        // The width of the text measured so far with the code point added to its end.
        int Add(char32_t codePoint);
        // Starts again from an empty text.
        void Clear();

    private:
        int Logical(qint64 device) const;

        std::shared_ptr<const DeviceFont> m_font;
        int m_extra = 0;
        double m_scaleX = 1.0;
        // Device pixels of the text after its last line break, and the logical width of the
        // widest line before it: a text with line breaks measures as its widest line.
        qint64 m_line = 0;
        std::optional<int> m_widest;
    };

    // Packed bitmaps. The source rectangle is in bitmap pixels with y counted from the bottom row
    // for bottom-up bitmaps and from the top row for top-down ones; negative extents on either
    // side mirror. Returns the number of scan lines drawn, 0 when nothing could be drawn.
    int StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                      const PackedDib& dib, std::uint32_t rop = SRCCOPY);
    // Unscaled: width and height are device pixels.
    int SetDIBitsToDevice(int x, int y, int width, int height, int xSrc, int ySrc, const PackedDib& dib);
    // Copies from a bitmap-backed context (SRCCOPY, SRCAND, SRCPAINT, SRCINVERT).
    bool BitBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, std::uint32_t rop);
    bool StretchBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int srcWidth, int srcHeight,
                    std::uint32_t rop);
    // As StretchBlt with SRCCOPY, leaving out the source pixels of the transparent colour.
    bool TransparentBlt(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int srcWidth, int srcHeight,
                        COLORREF transparent);

    // LOGPIXELSX/Y, HORZRES/VERTRES, HORZSIZE/VERTSIZE (mm), PHYSICALWIDTH/HEIGHT and
    // PHYSICALOFFSETX/Y (printers and PDF; 0 elsewhere), BITSPIXEL.
    int GetDeviceCaps(int index) const;

    // The painter in device pixels with the context's clip, or null when the device cannot be
    // painted now (a widget outside its paint event). For drawing the context has no call for.
    QPainter* GetPainter();

private:
    friend class ScopedLogicalPainter;

    struct PathPoint {
        CPoint point;
        std::uint8_t kind;
    };
    struct State {
        int mapMode = MM_TEXT;
        CPoint windowOrg;
        CSize windowExt{1, 1};
        CPoint viewportOrg;
        CSize viewportExt{1, 1};
        CPen* pen = nullptr;
        LOGPEN logPen;
        CBrush* brush = nullptr;
        LOGBRUSH logBrush;
        CFont* font = nullptr;
        LOGFONT logFont;
        CBitmap* bitmap = nullptr;
        std::shared_ptr<QImage> bitmapImage;
        CPalette* palette = nullptr;
        COLORREF bkColor = RGB(255, 255, 255);
        COLORREF textColor = RGB(0, 0, 0);
        int bkMode = OPAQUE;
        int rop2 = R2_COPYPEN;
        int stretchMode = BLACKONWHITE;
        int characterExtra = 0;
        CPoint brushOrg;
        CPoint position;
        std::optional<QRegion> clip;  // device pixels; none: the whole device
    };
    enum class PathState { None, Open, Closed };

    void SelectDefaults();
    CSize SetExtent(CSize& extent, int cx, int cy);
    void AdjustIsotropic();
    double ScaleX() const;
    double ScaleY() const;
    CPoint ToDevice(CPoint logical) const;
    int ToDeviceX(int x) const;
    int ToDeviceY(int y) const;
    CPoint ToLogical(CPoint device) const;
    QRect DeviceRect(int left, int top, int right, int bottom) const;
    QRect DeviceBounds() const;
    QRegion DrawableRegion() const;

    QPainter* Target();
    void EndOwnPainter();
    void ApplyClip();
    void SetBitmapTarget(CBitmap* bitmap, std::shared_ptr<QImage> image);
    const QImage* SourceImage() const;

    bool HasPen() const;
    bool HasBrush() const;
    void StrokeDevicePath(QPainter& painter, const QPainterPath& path);
    void FillDevicePath(QPainter& painter, const QPainterPath& path, const LOGBRUSH& brush);
    // Fills and outlines a figure given in device pixels with the selected pen and brush.
    bool DrawFigure(const QPainterPath& path, bool fill);
    QRectF FigureRect(int left, int top, int right, int bottom) const;
    void AddFigureToPath(const std::vector<CPoint>& points, std::uint8_t kind, bool close);
    QPainterPath DevicePath(bool closeAll) const;
    bool TakePath(QPainterPath* path, bool closeAll);

    std::shared_ptr<const DeviceFont> CurrentFont() const;
    int DeviceCharacterExtra() const;
    int DeviceTextWidth(const DeviceFont& font, QStringView text) const;
    void DrawTextRun(QPainter& painter, const DeviceFont& font, CPoint origin, const QString& text, int underlineIndex);
    // The device pixels a run drawn from `origin` may touch: its cells and its glyphs, turned
    // with the font's escapement.
    QRectF DeviceTextBounds(const DeviceFont& font, CPoint origin, QStringView text) const;
    // Whether characters may go to the device as glyphs of the font's own face.
    bool DrawsAsGlyphs(const DeviceFont& font) const;
    int LogicalWidth(const QString& text) const;
    std::vector<QString> BreakLines(const QString& text, unsigned format, int width) const;

    // Source pixels of an area, for sources that convert only what is drawn; with a reduction
    // above 1, each reduction × reduction block of them averaged into one pixel.
    using PixelFetch = std::function<QImage(const QRect& area, int reduction)>;
    // Maps the source corner sourceFrom to deviceFrom and sourceTo to deviceTo (mirroring when
    // the directions differ) and draws the part that the clip lets through. A source that can
    // average its blocks is asked for them when the smoothing stretch mode shrinks it to half or less.
    bool Blit(const PixelFetch& fetch, bool averagesBlocks, QSize sourceSize, QPointF sourceFrom, QPointF sourceTo,
              QPointF deviceFrom, QPointF deviceTo, std::uint32_t rop, std::optional<QRgb> transparent);
    bool BlitFromContext(int x, int y, int width, int height, const CDC* source, int xSrc, int ySrc, int srcWidth,
                         int srcHeight, std::uint32_t rop, std::optional<QRgb> transparent);
    int DrawDib(const PackedDib& dib, int xSrc, int ySrc, int srcWidth, int srcHeight, QPointF deviceFrom, QPointF deviceTo,
                std::uint32_t rop);

    QPaintDevice* m_device = nullptr;
    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
    bool m_borrowed = false;
    std::optional<QRegion> m_systemRegion;
    bool m_printing = false;
    std::shared_ptr<QImage> m_memoryImage;  // the bitmap a memory context starts with
    State m_state;
    std::vector<State> m_saved;
    PathState m_pathState = PathState::None;
    std::vector<PathPoint> m_path;
    mutable std::shared_ptr<const DeviceFont> m_deviceFont;
};

// Draws in logical units with antialiasing, as GDI+ on a device context does: the painter takes
// the context's mapping and clip for as long as the scope lives.
class ScopedLogicalPainter {
public:
    explicit ScopedLogicalPainter(CDC& dc);
    ~ScopedLogicalPainter();
    ScopedLogicalPainter(const ScopedLogicalPainter&) = delete;
    ScopedLogicalPainter& operator=(const ScopedLogicalPainter&) = delete;
    // Null when the context cannot paint now.
    QPainter* Painter() const { return m_painter; }

private:
    QPainter* m_painter = nullptr;
};

// A context for measuring text without a window: a memory context at 96 dpi, shared by the
// process. Callers leave it as they found it (select back what they selected).
CDC& GetMeasuringDC();
