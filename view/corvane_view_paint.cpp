#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "objects/obj_tool.h"
#include "foundation/round.h"
#include "platform/cdc.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kFormBackground = RGB(160, 160, 160);
// The paint area is widened so that objects reaching into it from outside are drawn whole.
constexpr int kPaintMargin = 10;

} // namespace

void CCorvaneView::OnPrepareDC(CDC& dc) const
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(m_nZoomNum, m_nZoomNum);
    dc.SetWindowExt(m_nZoomDenom, m_nZoomDenom);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(-m_ptScroll.x, -m_ptScroll.y);
}

void CCorvaneView::DrawObjects(CDC& dc, bool printing)
{
    for (const auto& object : GetDocument()->GetObjects())
        object->Draw(dc, printing);
}

void CCorvaneView::DrawGuides(CDC& dc, bool printing)
{
    if (printing) return;
    for (const auto& guide : GetDocument()->GetGuides())
        guide->Draw(dc, false);
}

void CCorvaneView::DrawGrid(CDC& dc)
{
    const GuideGridSettings& grid = GetDocument()->Settings().guides;
    if (!grid.gridShown) return;
    double stepX = 0;
    double stepY = 0;
    GetDocument()->GetGridSteps(stepX, stepY);
    // Dots never come closer than this on the screen, however far the form is zoomed out.
    constexpr double kClosestDots = 4.0;
    const double zoom = GetZoom();
    if (stepX * zoom < kClosestDots) stepX = kClosestDots / zoom;
    if (stepY * zoom < kClosestDots) stepY = kClosestDots / zoom;

    CRect area;
    dc.GetClipBox(&area);
    area.NormalizeRect();
    const CSize page = GetDocument()->GetImageSize();
    const int saved = dc.SaveDC();
    const CPoint origin = dc.GetViewportOrg();
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(origin.x, origin.y);
    // Only the dots inside the area being painted: the others would be clipped away.
    const auto firstIndex = [](int from, double step) { return std::max(0, static_cast<int>(std::floor(from / step))); };
    const auto count = [](int length, double step) { return static_cast<int>(length / step + 1); };
    const int lastX = std::min(count(page.cx, stepX), static_cast<int>(area.right / stepX) + 2);
    const int lastY = std::min(count(page.cy, stepY), static_cast<int>(area.bottom / stepY) + 2);
    QList<QPoint> dots;
    for (int j = firstIndex(area.top, stepY); j < lastY; ++j)
        for (int i = firstIndex(area.left, stepX); i < lastX; ++i)
            dots.append(QPoint(Round(i * stepX * zoom), Round(j * stepY * zoom)));
    {
        // One call for all the dots: a page holds tens of thousands of them.
        ScopedLogicalPainter scoped(dc);
        if (QPainter* painter = scoped.Painter()) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setPen(QPen(ToQColor(grid.gridColor), 0));
            painter->drawPoints(dots.constData(), static_cast<int>(dots.size()));
        }
    }
    dc.RestoreDC(saved);
}

void CCorvaneView::DrawBackground(CDC& dc, const CRect& area)
{
    CImage* image = GetDocument()->GetImage();
    const GlobalBlock* dib = image->GetDibHandle();
    // Zoomed in, only the few picture pixels under the area are scaled, and a copy of the whole
    // page at that zoom would be larger than the picture itself.
    if (dib == nullptr || m_nZoomNum >= m_nZoomDenom) {
        m_scaledBackground = {};
        image->Paint(dc, area);
        return;
    }
    ScaledBackground& cache = m_scaledBackground;
    if (cache.bits != dib->data() || cache.bytes != dib->size() || cache.zoomNum != m_nZoomNum
        || cache.zoomDenom != m_nZoomDenom || cache.picture.isNull()) {
        const CRect whole(CPoint(0, 0), GetDocument()->GetImageSize());
        cache = ScaledBackground{dib->data(), dib->size(), m_nZoomNum, m_nZoomDenom, {}};
        // The view's mapping without its scroll: the page's corner at the copy's corner.
        const auto prepare = [this](CDC& unscrolled) {
            OnPrepareDC(unscrolled);
            unscrolled.SetViewportOrg(0, 0);
        };
        CDC measure;
        prepare(measure);
        CPoint scaledPage = whole.BottomRight();
        measure.LPtoDP(&scaledPage);
        cache.picture = QImage(std::max(1, scaledPage.x), std::max(1, scaledPage.y), QImage::Format_RGB32);
        CDC scaledDC(cache.picture);
        prepare(scaledDC);
        scaledDC.FillSolidRect(whole, kFormBackground);
        image->Paint(scaledDC, whole);
    }
    // One screen pixel for each pixel of the scaled copy, placed where the view's mapping puts
    // the page's corner.
    const int saved = dc.SaveDC();
    CPoint corner(0, 0);
    dc.LPtoDP(&corner);
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(corner);
    CDC source(cache.picture);
    dc.BitBlt(0, 0, cache.picture.width(), cache.picture.height(), &source, 0, 0, SRCCOPY);
    dc.RestoreDC(saved);
}

void CCorvaneView::DrawForm(CDC& dc)
{
    OnPrepareDC(dc);
    CRect area;
    dc.GetClipBox(&area);
    area.NormalizeRect();
    area.InflateRect(kPaintMargin, kPaintMargin);
    dc.FillSolidRect(area, kFormBackground);
    DrawBackground(dc, area);
    // Layer 1 puts the grid behind the objects, layer 0 over everything.
    const bool gridBehind = GetDocument()->Settings().guides.gridBeforeObjects == 1;
    if (gridBehind) DrawGrid(dc);
    DrawObjects(dc, false);
    if (GetDocument()->IsGuideShown()) DrawGuides(dc, false);
    if (!gridBehind) DrawGrid(dc);
}

void CCorvaneView::DrawTrackers(CDC& dc)
{
    if (m_selection.empty() || m_selection.front()->IsDragging()) return;
    CBrush white(RGB(255, 255, 255));
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush* oldBrush = dc.SelectObject(&white);
    CPen* oldPen = dc.SelectObject(&black);
    for (CDrawObj* object : m_selection)
        object->DrawTracker(dc, 1);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CCorvaneView::DrawDragOverlay(CDC& dc)
{
    OnPrepareDC(dc);
    for (CDrawObj* object : m_selection)
        if (object->IsDragging()) object->DrawDragOutline(dc);

    const ToolDragState& drag = CObjTool::GetDragState();
    if (drag.mode != DragMode::RubberBand) return;
    CRect band(drag.pressPoint, drag.lastPoint);
    band.NormalizeRect();
    // A dotted frame that inverts what lies under it, in client pixels.
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
    CPen dotted(PS_DOT, 0, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&dotted);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    const int oldRop = dc.SetROP2(R2_NOT);
    const int oldBkMode = dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(band);
    dc.SetBkMode(oldBkMode);
    dc.SetROP2(oldRop);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CCorvaneView::InvalFocusRect(const CRect& clientRect)
{
    CRect band = clientRect;
    band.NormalizeRect();
    const QRect frame = band.ToQRect();
    QRegion edges;
    edges += QRect(frame.left(), frame.top(), frame.width(), 1);
    edges += QRect(frame.left(), frame.bottom(), frame.width(), 1);
    edges += QRect(frame.left(), frame.top(), 1, frame.height());
    edges += QRect(frame.right(), frame.top(), 1, frame.height());
    update(edges);
}

FormLayer::Basis CCorvaneView::FormLayerBasis() const
{
    const DocumentSettings& settings = GetDocument()->Settings();
    return {m_nZoomNum, m_nZoomDenom, m_ptScroll, size(), settings.guides, settings.showFieldInfo};
}

void CCorvaneView::RefreshFormLayer()
{
    m_formLayer.Place(FormLayerBasis());
    const QRegion stale = m_formLayer.TakeStale();
    if (stale.isEmpty()) return;
    QPainter painter(&m_formLayer.Picture());
    CDC formDC(painter, stale);
    DrawForm(formDC);
}

void CCorvaneView::RedrawForm(const QRegion& area)
{
    m_formLayer.MarkStale(area);
    update(area);
}

void CCorvaneView::RedrawForm()
{
    m_formLayer.MarkAllStale();
    update();
}

void CCorvaneView::KeepDragStartPicture()
{
    if (GetDocument()->HasImage() && HasSelfInvalidatingSelection()) RefreshFormLayer();
}

void CCorvaneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!GetDocument()->HasImage()) {
        painter.fillRect(rect(), ToQColor(kFormBackground));
        m_selection.clear();
        m_formLayer.Clear();
        return;
    }
    // Until a drag of objects ends the form keeps the picture it had when the drag began; a
    // scroll during the drag shows the form as it is now.
    const bool dragging = HasSelfInvalidatingSelection();
    if (!dragging && devicePixelRatioF() != 1.0) {
        // The kept picture has one pixel per unit and would blur a screen that scales the form.
        m_formLayer.Clear();
        CDC formDC(painter, event->region());
        DrawForm(formDC);
    } else {
        if (!dragging || !m_formLayer.Fits(FormLayerBasis())) RefreshFormLayer();
        painter.drawImage(event->rect(), m_formLayer.Picture(), event->rect());
    }
    if (!dragging) {
        CDC trackerDC(painter, event->region());
        DrawTrackers(trackerDC);
    }
    CDC overlayDC(painter, event->region());
    DrawDragOverlay(overlayDC);
}
