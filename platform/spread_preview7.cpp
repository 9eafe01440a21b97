/*
 * Shows one page of a laid-out sheet through a child widget that frames the paper and hands the
 * drawing back to the scroll area. A new sheet, a zoom change or a window resize sets the child's
 * size again, while a page change just repaints it. Until a sheet is set, only blank white is
 * drawn.
 */
#include "platform/spread_preview7.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
// Screen pixels of a twip at the printed size.
constexpr double kScreenPixelsPerTwip = 96.0 / 1440.0;
// Pixels left free on each side of the paper. UpdatePageSize adds them to the child's size and
// Page::paintEvent takes them off again, so both must use the same value.
constexpr int kPageGap = 8;
} // namespace

class CSpreadPreview7::Page : public QWidget {
public:
    explicit Page(CSpreadPreview7& owner) : m_owner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().dark());
        m_owner.PaintPage(painter, rect().adjusted(kPageGap, kPageGap, -kPageGap, -kPageGap));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) m_owner.ToggleZoom();
    }

private:
    CSpreadPreview7& m_owner;
};

CSpreadPreview7::CSpreadPreview7(QWidget* parent) : QScrollArea(parent), m_pPage(new Page(*this))
{
    setWidget(m_pPage);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
}

CSpreadPreview7::~CSpreadPreview7() = default;

void CSpreadPreview7::SetSheet(const CSheetModel& sheet, const SheetPrintSettings& settings, QSizeF paper,
                               QPointF origin, QSizeF printable)
{
    m_layout = std::make_unique<SheetPrintLayout>(sheet, settings, printable);
    m_paper = paper;
    m_origin = origin;
    m_nPage = 1;
    UpdatePageSize();
}

int CSpreadPreview7::PageCount() const
{
    return m_layout ? m_layout->PageCount() : 0;
}

void CSpreadPreview7::SetPage(int page)
{
    // Without a layout PageCount is 0; the inner max keeps the upper bound at 1, as clamp needs
    // bounds in order.
    m_nPage = std::clamp(page, 1, std::max(1, PageCount()));
    m_pPage->update();
}

void CSpreadPreview7::SetZoomState(int state)
{
    m_nZoom = state == kZoomedIn ? kZoomedIn : kWholePage;
    UpdatePageSize();
}

void CSpreadPreview7::ToggleZoom()
{
    SetZoomState(m_nZoom == kZoomedIn ? kWholePage : kZoomedIn);
    if (m_zoomListener) m_zoomListener();
}

void CSpreadPreview7::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    UpdatePageSize();
}

void CSpreadPreview7::UpdatePageSize()
{
    if (m_paper.isEmpty()) {
        m_pPage->resize(viewport()->size());
        return;
    }
    QSizeF size = m_paper * kScreenPixelsPerTwip;
    if (m_nZoom == kWholePage) {
        const QSizeF room = QSizeF(viewport()->size()) - QSizeF(2 * kPageGap, 2 * kPageGap);
        size.scale(room.expandedTo(QSizeF(1, 1)), Qt::KeepAspectRatio);
    }
    m_pPage->resize(size.toSize() + QSize(2 * kPageGap, 2 * kPageGap));
    m_pPage->update();
}

void CSpreadPreview7::PaintPage(QPainter& painter, const QRect& target) const
{
    painter.fillRect(target, Qt::white);
    if (!m_layout || m_paper.isEmpty()) return;
    // Pixels per twip as the child was really sized, so one drawing path serves both zoom states:
    // 600 pixels for 12000 twips give 0.05.
    const double scale = target.width() / m_paper.width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft() + m_origin * scale);
    m_layout->DrawPage(painter, m_nPage, scale);
    painter.restore();
}
