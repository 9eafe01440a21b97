/*
 * Keeps the form view's zoom, held as the fraction m_nZoomNum / m_nZoomDenom, in step with the
 * scroll range, the bars and the rulers. A zoom change sets the fraction first, derives the zoomed
 * picture size from it, passes that to SetScrollSizes and only then scrolls, because the limits
 * depend on the new total. ApplyZoom runs these steps for the zoom commands and ZoomToFit for a
 * resized view. While m_bFitPage is set, each resize with an image computes the fraction anew.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/draw_obj.h"
#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "view/form_pane.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Whole-picture fits smaller than this leave the zoom as it was.
constexpr int kLeastFitSize = 4;

// The scroll position that puts a document coordinate in the middle of `clientSize` pixels.
int CenteringPosition(int center, int zoomNum, int zoomDenom, int clientSize)
{
    // With center 600, zoom 1/2 and a client of 400 this gives 300 - 200 = 100; center 100 would
    // give -150 and becomes 0. The upper end is not limited here.
    const int zoomed = Round(static_cast<double>(center) / zoomDenom * zoomNum);
    return std::max(0, static_cast<int>(std::trunc(zoomed - clientSize / 2.0)));
}

} // namespace

void CCorvaneView::CreateScrollBars()
{
    // The bars lie beside the form, in its parent, so that the view's whole area is the client area.
    m_pHorzScrollBar = new QScrollBar(Qt::Horizontal, parentWidget());
    m_pVertScrollBar = new QScrollBar(Qt::Vertical, parentWidget());
    for (QScrollBar* bar : {m_pHorzScrollBar, m_pVertScrollBar}) {
        bar->hide();
        // Keys belong to the form.
        bar->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_pHorzScrollBar, &QScrollBar::valueChanged, this, [this](int x) {
        // A value equal to m_ptScroll only repeats where the view already is; without this test it
        // would end a text edit for no movement.
        if (x == m_ptScroll.x) return;
        // The editor's rectangle is in client pixels for the old scroll position, so the edit ends
        // before the form moves.
        if (IsEditingText()) EndTextEdit();
        ScrollToPosition({x, m_ptScroll.y});
    });
    connect(m_pVertScrollBar, &QScrollBar::valueChanged, this, [this](int y) {
        if (y == m_ptScroll.y) return;
        if (IsEditingText()) EndTextEdit();
        ScrollToPosition({m_ptScroll.x, y});
    });
}

void CCorvaneView::SetScrollSizes(CSize total)
{
    // Stored first, because both UpdateScrollBars and MaxScrollPosition read it.
    m_sizeTotal = total;
    UpdateScrollBars();
    // A smaller picture leaves no room to stay scrolled as far.
    ScrollToClamped(m_ptScroll);
}

CPoint CCorvaneView::MaxScrollPosition() const
{
    const CRect client = GetClientRect();
    // A picture 1000 wide in a client of 800 can scroll to 200; one that fits gives 0, so that
    // direction stays at its start.
    return {std::max(0, m_sizeTotal.cx - client.Width()), std::max(0, m_sizeTotal.cy - client.Height())};
}

void CCorvaneView::UpdateScrollBars()
{
    // Decided on the room the form has with no bars; one bar can take the room the other needed.
    const int barWidth = m_pVertScrollBar->sizeHint().width();
    const int barHeight = m_pHorzScrollBar->sizeHint().height();
    // A bar that is not hidden has its width added back. isHidden asks for the bar's own state, so
    // a parent not yet shown makes no difference.
    const int room = width() + (m_pVertScrollBar->isHidden() ? 0 : barWidth);
    const int roomHeight = height() + (m_pHorzScrollBar->isHidden() ? 0 : barHeight);
    bool horz = m_sizeTotal.cx > room;
    const bool vert = m_sizeTotal.cy > roomHeight - (horz ? barHeight : 0);
    // The second look at the width: with room 800 x 600, bars of 16 and a picture of 790 x 700,
    // the vertical bar leaves 784 and so calls for the horizontal one. No third look is needed, as
    // this can only turn horz on when vert is already on.
    horz = m_sizeTotal.cx > room - (vert ? barWidth : 0);
    // Only a form in its pane has room beside it for the bars.
    if (qobject_cast<CFormPane*>(parentWidget())) {
        m_pHorzScrollBar->setVisible(horz);
        m_pVertScrollBar->setVisible(vert);
    }

    const CRect client = GetClientRect();
    const CPoint most = MaxScrollPosition();
    // setRange and setValue can both change a bar's value. Unblocked, the valueChanged handlers
    // would end a text edit and scroll from inside this update.
    const QSignalBlocker blockHorz(m_pHorzScrollBar);
    const QSignalBlocker blockVert(m_pVertScrollBar);
    m_pHorzScrollBar->setRange(0, most.x);
    m_pHorzScrollBar->setPageStep(std::max(1, client.Width()));
    // A hundredth of the client, but at least 1: 800 pixels give 8, and 60 would give 0.
    m_pHorzScrollBar->setSingleStep(std::max(1, client.Width() / 100));
    m_pHorzScrollBar->setValue(m_ptScroll.x);
    m_pVertScrollBar->setRange(0, most.y);
    m_pVertScrollBar->setPageStep(std::max(1, client.Height()));
    m_pVertScrollBar->setSingleStep(std::max(1, client.Height() / 100));
    m_pVertScrollBar->setValue(m_ptScroll.y);
}

CSize CCorvaneView::ZoomedImageSize() const
{
    const CSize image = GetDocument()->GetImageSize();
    // Calculated in double, so the division keeps its fraction until the rounding: 1000 at 2/3
    // becomes 667.
    return {Round(static_cast<double>(image.cx) * m_nZoomNum / m_nZoomDenom),
            Round(static_cast<double>(image.cy) * m_nZoomNum / m_nZoomDenom)};
}

void CCorvaneView::OnInitialUpdate()
{
    CObjTool::SetCurrentToolId(ToolId::Selection);
    m_selection.clear();
    if (GetDocument()->HasImage()) {
        UpdateScrollSizes();
        ShowRulers(GetDocument()->IsRulerShown());
        m_rectEditor = CRect();
    } else {
        SetScrollSizes(CSize());
        ShowRulers(false);
    }
    Invalidate();
}

void CCorvaneView::UpdateScrollSizes()
{
    SetScrollSizes(ZoomedImageSize());
}

// Returns false and leaves the zoom and m_bFitPage untouched when the view or the image is too
// small to give a usable fraction.
bool CCorvaneView::FitZoom()
{
    const int w = width();
    const int h = height();
    const CSize image = GetDocument()->GetImageSize();
    if (w < kLeastFitSize || h < kLeastFitSize || image.cx <= 0 || image.cy <= 0) return false;
    // Compares w / image.cx with h / image.cy by cross-multiplying, in 64 bits against overflow;
    // the smaller ratio wins so that both sides fit. A view of 800 x 600 and an image of 1000 x
    // 1500 compare 1200000 with 600000, so the height decides: 600/1500, which makes the picture
    // 400 wide.
    if (static_cast<long long>(w) * image.cy < static_cast<long long>(h) * image.cx) {
        m_nZoomNum = w;
        m_nZoomDenom = image.cx;
    } else {
        m_nZoomNum = h;
        m_nZoomDenom = image.cy;
    }
    m_bFitPage = true;
    return true;
}

void CCorvaneView::ZoomFitPage()
{
    if (IsEditingText()) EndTextEdit();
    setFocus(Qt::OtherFocusReason);
    // When no fit is possible the document is not marked as modified.
    if (FitZoom()) ApplyZoom();
}

void CCorvaneView::ZoomToFit()
{
    // A window that changed its size changes nothing the document stores.
    if (!FitZoom()) return;
    const CSize total = ZoomedImageSize();
    SetScrollSizes(total);
    ScrollToSelection(total);
    UpdateRulers();
    update();
}

// Expects the new fraction to be set already. It does not end a text edit itself.
void CCorvaneView::ApplyZoom()
{
    const CSize total = ZoomedImageSize();
    SetScrollSizes(total);
    ScrollToSelection(total);
    UpdateRulers();
    // An editor left open keeps lying over its object at the new zoom.
    RepositionTextEditor(m_pEditedObject);
    update();
    GetDocument()->SetModifiedFlag();
}

void CCorvaneView::ScrollToSelection(CSize total)
{
    const CRect client = GetClientRect();
    // A picture that fits entirely needs no scrolling; otherwise only the directions that overflow
    // are centred, on the first selected object.
    if (client.Width() >= total.cx && client.Height() >= total.cy) return;
    CPoint position;
    if (!m_selection.empty()) {
        const CPoint center = m_selection.front()->GetNormalizedPosition().CenterPoint();
        if (client.Width() < total.cx) position.x = CenteringPosition(center.x, m_nZoomNum, m_nZoomDenom, client.Width());
        if (client.Height() < total.cy) position.y = CenteringPosition(center.y, m_nZoomNum, m_nZoomDenom, client.Height());
    }
    ScrollToClamped(position);
}

// Limits only the upper end, so callers must not pass negative coordinates; CenteringPosition and
// wheelEvent cut theirs off at 0.
void CCorvaneView::ScrollToClamped(CPoint position)
{
    const CPoint most = MaxScrollPosition();
    ScrollToPosition({std::min(position.x, most.x), std::min(position.y, most.y)});
}

void CCorvaneView::ScrollToObject(const CDrawObj* object)
{
    const CPoint center = object->GetNormalizedPosition().CenterPoint();
    const CRect client = GetClientRect();
    ScrollToPosition({CenteringPosition(center.x, m_nZoomNum, m_nZoomDenom, client.Width()),
                      CenteringPosition(center.y, m_nZoomNum, m_nZoomDenom, client.Height())});
}

void CCorvaneView::OnZoom100()
{
    if (IsEditingText()) EndTextEdit();
    setFocus(Qt::OtherFocusReason);
    m_nZoomNum = 1;
    m_nZoomDenom = 1;
    // Cleared so that later resizes keep this zoom instead of fitting the page again.
    m_bFitPage = false;
    ApplyZoom();
}

void CCorvaneView::OnUpdateZoom100(CCmdUI* ui)
{
    // A fit may also end in an equal pair such as 800/800, which is not recognised here;
    // m_bFitPage keeps the command enabled in that case.
    const bool actualSize = (m_nZoomNum == 1 && m_nZoomDenom == 1) || (m_nZoomNum == 100 && m_nZoomDenom == 100);
    ui->Enable(GetDocument()->HasImage() && (m_bFitPage || !actualSize));
}

void CCorvaneView::OnUpdateZoomFit(CCmdUI* ui)
{
    ui->Enable(GetDocument()->HasImage() && !m_bFitPage);
}

void CCorvaneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (IsEditingText()) EndTextEdit();
    if (!GetDocument() || !GetDocument()->HasImage()) {
        UpdateScrollBars();
        return;
    }
    if (m_bFitPage) ZoomToFit();
    // Needed at a fixed zoom too: the total is unchanged, but the bars, their ranges and the
    // furthest scroll position depend on the view's size.
    SetScrollSizes(m_sizeTotal);
    UpdateRulerRanges();
}

void CCorvaneView::wheelEvent(QWheelEvent* event)
{
    // Accepted even when there is nothing to scroll, so that Qt does not pass the event on to the
    // parent.
    event->accept();
    if (!GetDocument()->HasImage() || m_sizeTotal.cy <= GetClientRect().Height()) return;
    // One notch of 120 moves the form 120 pixels, whatever the zoom.
    ScrollToClamped({m_ptScroll.x, std::max(0, m_ptScroll.y - event->angleDelta().y())});
}
