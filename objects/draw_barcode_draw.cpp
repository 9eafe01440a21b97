#include "objects/draw_barcode.h"

#include "foundation/round.h"
#include "platform/cdc.h"

#include <algorithm>

namespace {

constexpr unsigned kTextFormat = DT_CENTER | DT_NOPREFIX;

// The object's height shared into the top band, the bottom band and the band between them,
// which holds the bars with their frame and the readable line.
struct Bands {
    int top = 0;
    int bottom = 0;
    int bar = 0;
};

Bands ShareHeight(int height, int topShare, int bottomShare, int barShare)
{
    const double total = double(topShare) + bottomShare + barShare;
    if (total == 0)
        return {};
    // In doubles throughout: a share times the height can pass the int range.
    return {Round(height * (topShare / total)), Round(height * (bottomShare / total)), Round(height * (barShare / total))};
}

void DrawTextIn(CDC& dc, const QString& text, int left, int top, int right, int height)
{
    CRect rect(left, top, right, top + height);
    dc.DrawText(text, &rect, kTextFormat);
}

// `width` nested one-unit outlines round the bars, from the object's edges inwards, in the
// frame's own pen so that they never take whatever pen the caller left selected.
void DrawFrame(CDC& dc, const CRect& outer, int top, int bottom, int width)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* previous = dc.SelectObject(&pen);
    // Past half the object's width or height the outlines only cover each other again.
    const int outlines = std::min(width, std::min(outer.Width(), bottom - top) / 2 + 1);
    for (int i = 0; i < outlines; ++i) {
        const CPoint outline[] = {
            {outer.left + i, top + i},
            {outer.left + i, bottom - i - 1},
            {outer.right - i - 1, bottom - i - 1},
            {outer.right - i - 1, top + i},
            {outer.left + i, top + i},
        };
        dc.Polyline(outline, 5);
    }
    dc.SelectObject(previous);
}

} // namespace

void CDrawBarcode::Draw(CDC& dc, bool printing)
{
    // A printer gets bars rendered for it.
    if (printing)
        DeleteBarBitmap();
    if (!m_pBarBitmap && !m_strData.isEmpty())
        RebuildBarBitmap(dc);

    CBrush white(RGB(255, 255, 255));
    dc.FillRect(GetNormalizedPosition(), &white);
    if (m_pBarBitmap)
        DrawLayout(dc);
}

void CDrawBarcode::DrawLayout(CDC& dc)
{
    const CRect outer = GetNormalizedPosition();
    const int frame = m_nFrameWidth;
    CRect inner = outer;
    if (frame > 0) {
        inner.left += frame;
        inner.right -= frame;
    }
    const Bands bands = ShareHeight(inner.Height(), m_nTopShare, m_nBottomShare, m_nBarShare);
    const int fontHeight = m_logFont.lfHeight;
    const int barHeight = bands.bar - fontHeight - 2 * frame;
    if (barHeight <= 0)
        return;

    CFont font;
    font.CreateFontIndirect(&m_logFont);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    const int saved = dc.SaveDC();
    dc.SetBkMode(OPAQUE);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.SelectObject(&font);
    CBitmap* previousBitmap = memory.SelectObject(m_pBarBitmap.get());

    const int barTop = inner.top + bands.top;
    if (m_bTopCommentShown && !m_strTopComment.isEmpty())
        DrawTextIn(dc, m_strTopComment, inner.left, inner.top, inner.right, bands.top);
    BITMAP bars;
    m_pBarBitmap->GetBitmap(&bars);
    dc.StretchBlt(inner.left, barTop + frame, inner.Width(), barHeight, &memory, 0, 0, bars.bmWidth, bars.bmHeight, SRCCOPY);
    // The readable line keeps its room in the bar band also when it is not shown.
    if (m_bShowText)
        DrawTextIn(dc, BuildDisplayText(m_nSymbology, m_strData), inner.left, barTop + barHeight + 2 * frame, inner.right,
                   fontHeight);
    if (m_bBottomCommentShown && !m_strBottomComment.isEmpty())
        DrawTextIn(dc, m_strBottomComment, inner.left, barTop + bands.bar, inner.right, bands.bottom);
    if (frame > 0)
        DrawFrame(dc, outer, barTop, barTop + barHeight + 2 * frame, frame);

    memory.SelectObject(previousBitmap);
    dc.RestoreDC(saved);
}
