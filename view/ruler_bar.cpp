/*
 * Keeps a bitmap of the scale for just the shown part of the zoomed picture and paints it with the
 * mouse mark and the drag line on top. Render works out the scale and its labels; SetVisStart and
 * SetVisEnd only store the range and ask for a repaint, and RenderShown then redraws the bitmap if
 * range or scale changed. Both orientations share the code, with positions taken along or across
 * the ruler. A press starts a guide in the view, and later moves and the release are passed on in
 * the view's coordinates.
 */
#include "view/ruler_bar.h"

#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "foundation/round.h"
#include "foundation/units.h"
#include "objects/guide_line.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinorDivisions = 5;
// Minor ticks fill rows 13 to 15 of the 16, while major ticks fill 1 to 15.
constexpr int kMinorTickStart = 12;
// The mark covers ten pixels across the ruler, 3 to 12, since painting starts at kMarkerFrom + 1.
constexpr int kMarkerFrom = 2;
constexpr int kMarkerTo = 12;
const QColor kDragLineColour(200, 200, 200);

} // namespace

CRulerBarBase::CRulerBarBase(CMainFrame& frame, Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_orientation(orientation)
{
    if (IsHorizontal())
        setFixedHeight(kThickness);
    else
        setFixedWidth(kThickness);
    // Mouse tracking makes the view get moves with no button held, which the filter needs to keep
    // the mark under the mouse.
    if (CCorvaneView* view = m_frame.GetFormView()) {
        view->setMouseTracking(true);
        view->installEventFilter(this);
    }
}

void CRulerBarBase::Render(int length, int zoomNum, int zoomDenom, int unit)
{
    const CCorvaneView* view = m_frame.GetFormView();
    const CImage* image = view ? view->GetDocument()->GetImage() : nullptr;
    if (!image || zoomDenom == 0) return;
    int dpiX = 0;
    int dpiY = 0;
    image->GetDPI(dpiX, dpiY);
    Scale scale;
    scale.zoom = static_cast<double>(zoomNum) / zoomDenom;
    scale.unit = unit;
    scale.imageDpi = IsHorizontal() ? dpiX : dpiY;
    const double screenDpi = IsHorizontal() ? logicalDpiX() : logicalDpiY();
    scale.step = GetNiceRulerStep(unit, screenDpi, scale.zoom, scale.imageDpi);
    // A step shorter than one image pixel (points at a low resolution) still counts one.
    const int stepPixels = std::max(1, static_cast<int>(scale.step.stepInPixels));
    // Tick 0 is counted too: a length of 1000 with 100 pixels to a step gives 11 ticks, 0 to 10.
    // m_labels must have as many entries, as RenderShown reads it by tick number.
    scale.ticks = std::max(length, 0) / stepPixels + 1;
    m_labels.resize(scale.ticks);
    for (int i = 0; i < scale.ticks; ++i) m_labels[i] = i * scale.step.step;
    m_scale = scale;
    // No real length is -1, so the bitmap is redrawn even when the shown range has not moved.
    m_nRenderedLength = -1;
    RenderShown();
    update();
}

void CRulerBarBase::SetVisStart(int start)
{
    if (start == m_nVisStart) return;
    m_nVisStart = start;
    update();
}

void CRulerBarBase::SetVisEnd(int end)
{
    if (end == m_nVisEnd) return;
    m_nVisEnd = end;
    update();
}

void CRulerBarBase::RenderShown()
{
    if (!m_scale) return;
    // Never longer than the ruler itself, whatever range it is given.
    const int shown = std::clamp(m_nVisEnd - m_nVisStart, 0, IsHorizontal() ? width() : height());
    if (m_nRenderedStart == m_nVisStart && m_nRenderedLength == shown) return;
    m_nRenderedStart = m_nVisStart;
    m_nRenderedLength = shown;
    const Scale& scale = *m_scale;
    // An image of length 0 would be null and could not be painted on, so one pixel is kept;
    // m_nRenderedLength stays 0 and paintEvent then leaves the bitmap out.
    const int length = std::max(shown, 1);
    m_bmpRuler = IsHorizontal() ? QImage(length, kThickness, QImage::Format_RGB32)
                                : QImage(kThickness, length, QImage::Format_RGB32);
    m_bmpRuler.fill(Qt::white);
    QPainter painter(&m_bmpRuler);
    // Drawn in the zoomed picture's pixels, so the shown part lands at the bitmap's start.
    if (IsHorizontal())
        painter.translate(-m_nVisStart, 0);
    else
        painter.translate(0, -m_nVisStart);
    // Lines one pixel wide, as a scale wants them: rows and columns filled, not stroked.
    auto tick = [&](int along, int from, int to) {
        if (IsHorizontal())
            painter.fillRect(along, from, 1, to - from, Qt::black);
        else
            painter.fillRect(from, along, to - from, 1, Qt::black);
    };
    if (IsHorizontal())
        painter.fillRect(m_nVisStart, 0, length, 1, Qt::black);
    else
        painter.fillRect(0, m_nVisStart, 1, length, Qt::black);

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(IsHorizontal() ? 14 : 11);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Only the ticks whose marks or labels reach into the shown part.
    const double major = UnitToPixels(scale.unit, scale.imageDpi, scale.step.step * scale.zoom);
    constexpr double kLabelReach = 100;
    int first = 0;
    // Without a usable spacing only tick 0 is drawn.
    int last = std::min(scale.ticks - 1, 0);
    if (major > 0) {
        // With 50 pixels between ticks, a start of 1000 and a length of 400, this gives ticks 18
        // to 30. The clamp is done on doubles, before the cast, because a value outside int's
        // range must not be converted.
        first = static_cast<int>(std::clamp(std::floor((m_nVisStart - kLabelReach) / major), 0.0, double(scale.ticks)));
        last = static_cast<int>(std::clamp(std::ceil((m_nVisStart + length + kLabelReach) / major), -1.0, double(scale.ticks - 1)));
    }
    for (int i = first; i <= last; ++i) {
        // Worked out from i each time, so rounding does not add up along the ruler.
        const double p = UnitToPixels(scale.unit, scale.imageDpi, i * scale.step.step * scale.zoom);
        tick(Round(p), 1, kThickness);
        const QString text = QString::number(m_labels[i]);
        if (IsHorizontal()) {
            painter.drawText(QPoint(static_cast<int>(p + 2), painter.fontMetrics().ascent()), text);
        } else {
            // Read upwards, ending just past the tick.
            painter.save();
            // Turned text runs upwards from its origin, so the origin lies below the tick by about
            // 6 pixels a character: "120" starts at p + 19.
            painter.translate(painter.fontMetrics().ascent(), static_cast<int>(6 * text.size() + p + 1));
            painter.rotate(-90);
            painter.drawText(QPoint(0, 0), text);
            painter.restore();
        }
        for (int k = 1; k < kMinorDivisions; ++k)
            tick(Round(p + k * scale.step.stepOnScreen / kMinorDivisions), kMinorTickStart + 1, kThickness);
    }
}

void CRulerBarBase::ClearDrag()
{
    m_bDragging = false;
    m_nDragPos = 0;
    update();
}

void CRulerBarBase::paintEvent(QPaintEvent* /*event*/)
{
    RenderShown();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int shown = std::max(0, m_nVisEnd - m_nVisStart);
    if (!m_bmpRuler.isNull() && m_nRenderedLength > 0) {
        if (IsHorizontal())
            painter.drawImage(QPoint(m_nOrigin, 0), m_bmpRuler, QRect(0, 0, m_nRenderedLength, height()));
        else
            painter.drawImage(QPoint(0, m_nOrigin), m_bmpRuler, QRect(0, 0, width(), m_nRenderedLength));
    }
    // The mark is counted from the view's edge, so it is left out once it lies beyond the shown
    // part.
    if (m_nVisStart + m_nMarker < m_nVisEnd) {
        const int at = m_nMarker + m_nOrigin;
        if (IsHorizontal())
            painter.fillRect(at, kMarkerFrom + 1, 1, kMarkerTo - kMarkerFrom, Qt::red);
        else
            painter.fillRect(kMarkerFrom + 1, at, kMarkerTo - kMarkerFrom, 1, Qt::red);
    }
    const int acrossSize = IsHorizontal() ? height() : width();
    // The line goes once the mouse leaves the ruler's thickness; for 16 pixels it shows at 1 to
    // 13.
    if (m_bDragging && m_nDragPos > 0 && m_nDragPos < acrossSize - 2) {
        painter.setPen(QPen(kDragLineColour, 0, Qt::DotLine));
        if (IsHorizontal())
            painter.drawLine(m_nOrigin, m_nDragPos, m_nOrigin + shown - 1, m_nDragPos);
        else
            painter.drawLine(m_nDragPos, m_nOrigin, m_nDragPos, m_nOrigin + shown - 1);
    }
}

void CRulerBarBase::mousePressEvent(QMouseEvent* event)
{
    CCorvaneView* view = m_frame.GetFormView();
    if (event->button() != Qt::LeftButton || !view) return QWidget::mousePressEvent(event);
    m_bDragging = true;
    m_nDragPos = Across(event->position().toPoint());
    view->BeginGuideFromRuler(IsHorizontal() ? GuideOrientation::Horizontal : GuideOrientation::Vertical);
    update();
}

void CRulerBarBase::mouseMoveEvent(QMouseEvent* event)
{
    // The ruler keeps the mouse from the press on; over the view the moves are the view's.
    CCorvaneView* view = m_frame.GetFormView();
    if (view && (event->buttons() & Qt::LeftButton)) {
        view->ContinueGuideFromRuler(CPoint(view->mapFromGlobal(event->globalPosition().toPoint())));
    }
    // Apart from the button test above: ClearDrag can end the dotted line while the button is
    // still down and the view still gets the moves.
    if (m_bDragging) {
        m_nDragPos = Across(event->position().toPoint());
        update();
    }
}

void CRulerBarBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    if (CCorvaneView* view = m_frame.GetFormView())
        view->EndGuideFromRuler(CPoint(view->mapFromGlobal(event->globalPosition().toPoint())));
    m_bDragging = false;
    m_nDragPos = 0;
    update();
}

bool CRulerBarBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && isVisible()) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Positions of 0 or less keep the last mark.
        if (const int along = Along(point); along > 0) {
            m_nMarker = along;
            update();
        }
    }
    // The base class returns false, so the view still gets the move.
    return QWidget::eventFilter(watched, event);
}
