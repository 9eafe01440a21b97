#include "foundation/draw_dib.h"

#include "foundation/packed_dib.h"
#include "platform/cdc.h"

#include <optional>

namespace {

// The transfers count the source rows of a bottom-up picture from its bottom row.
int TransferSourceY(const PackedDib& picture, const CRect& source)
{
    return picture.IsTopDown() ? source.top : picture.Height() - source.bottom;
}

// Selects the palette for as long as the scope lives, when there is one.
class BackgroundPalette {
public:
    BackgroundPalette(CDC& dc, CPalette* palette) : m_dc(dc), m_selected(palette != nullptr)
    {
        if (m_selected)
            m_previous = m_dc.SelectPalette(palette, true);
    }
    ~BackgroundPalette()
    {
        if (m_selected)
            m_dc.SelectPalette(m_previous, true);
    }
    BackgroundPalette(const BackgroundPalette&) = delete;
    BackgroundPalette& operator=(const BackgroundPalette&) = delete;

private:
    CDC& m_dc;
    bool m_selected;
    CPalette* m_previous = nullptr;
};

}  // namespace

int DrawDib(CDC& dc, const CRect& destination, const GlobalBlock* dib, const CRect& source, CPalette* palette)
{
    const std::optional<PackedDib> picture = dib ? DibOfBlock(*dib) : std::nullopt;
    if (!picture)
        return 0;
    const BackgroundPalette selected(dc, palette);
    dc.SetStretchBltMode(COLORONCOLOR);
    const int sourceY = TransferSourceY(*picture, source);

    // A pixel-for-pixel transfer only where the destination covers as many device pixels as the
    // source has; under a scaling mapping (zoom, printer) the picture is stretched to its place
    // even when the two rectangles have the same size in logical units.
    CSize deviceSize = destination.Size();
    dc.LPtoDP(&deviceSize);
    if (destination.Width() == source.Width() && destination.Height() == source.Height() && deviceSize == source.Size())
        return dc.SetDIBitsToDevice(destination.left, destination.top, source.Width(), source.Height(), source.left, sourceY, *picture);
    return dc.StretchDIBits(destination.left, destination.top, destination.Width(), destination.Height(), source.left, sourceY,
                            source.Width(), source.Height(), *picture);
}

bool DrawDibTransparent(CDC& dc, const CRect& destination, const GlobalBlock* dib, const CRect& source, CPalette* palette,
                        COLORREF transparent)
{
    const std::optional<PackedDib> picture = dib ? DibOfBlock(*dib) : std::nullopt;
    if (!picture)
        return false;
    CRect target = destination;
    target.NormalizeRect();
    const BackgroundPalette selected(dc, palette);

    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateFromDib(*picture))
        return false;
    CBitmap* previous = memory.SelectObject(&bitmap);
    const bool drawn = dc.TransparentBlt(target.left, target.top, target.Width(), target.Height(), &memory, source.left,
                                         source.top, source.Width(), source.Height(), transparent);
    memory.SelectObject(previous);
    return drawn;
}
