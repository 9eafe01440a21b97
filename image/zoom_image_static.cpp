/*
 * Draws an image at 1:1, 3:2 or 2:1 inside a border and surrounds it with scroll bars and zoom
 * buttons. SetZoom limits the zoom and calls LayOut, which sets the bars and hands ratio and
 * offsets to the picture; moving a bar afterwards changes only an offset and repaints.
 * ImagePixelAt and ScreenRect repeat the arithmetic of paintEvent, so ratio, offset and border
 * must be applied alike in all three.
 */
#include "image/zoom_image_static.h"

#include "foundation/round.h"
#include "platform/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <qdrawutil.h>

#include <algorithm>

#include <cmath>

namespace {

constexpr int kFrameSide = 400;
// The face of a control without picture: red 0xEB, green 0xE9, blue 0xD8.
const QColor kEmptyFace(0xEB, 0xE9, 0xD8);

} // namespace

CZoomImageStatic::CZoomImageStatic(QWidget* parent) : QWidget(parent)
{
}

// Takes off the border, adds the scroll offset and divides by the zoom. At 3:2 with an offset of
// 10, x = 8 gives (8 - 3 + 10) * 2 / 3 = 10. Rounding down matters before the first pixel: at 2:1
// a value of -0.5 becomes -1 and is refused, where a plain cast would give pixel 0.
std::optional<QPoint> CZoomImageStatic::ImagePixelAt(QPoint point) const
{
    if (!m_pImage || m_pImage->isNull()) return std::nullopt;
    // The pixel drawn under the point, whichever tool asks.
    const double x = std::floor(static_cast<double>(point.x() - kBorder + m_nOffsetX) * m_nDenominator / m_nNumerator);
    const double y = std::floor(static_cast<double>(point.y() - kBorder + m_nOffsetY) * m_nDenominator / m_nNumerator);
    if (x < 0 || y < 0 || x >= m_pImage->width() || y >= m_pImage->height()) return std::nullopt;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// The reverse of ImagePixelAt, with a pixel added on each side against rounding. At 3:2 with an
// offset of 10, image column 10 starts at 15 - 10 + 3 = 8 and column 11 at 9, so the area runs
// from 7 to 10.
QRect CZoomImageStatic::ScreenRect(const QRect& imageArea) const
{
    const auto toScreen = [this](int value, int offset) {
        return static_cast<int>(std::floor(static_cast<double>(value) * m_nNumerator / m_nDenominator)) - offset + kBorder;
    };
    return QRect(QPoint(toScreen(imageArea.left(), m_nOffsetX), toScreen(imageArea.top(), m_nOffsetY)),
                 QPoint(toScreen(imageArea.right() + 1, m_nOffsetX), toScreen(imageArea.bottom() + 1, m_nOffsetY)))
        .adjusted(-1, -1, 1, 1);
}

void CZoomImageStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inside = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (!m_pImage || m_pImage->isNull()) {
        painter.fillRect(inside, kEmptyFace);
    } else {
        painter.fillRect(inside, palette().window());
        painter.setClipRect(inside);
        // Moved before it is scaled, so border and offsets count in screen pixels.
        painter.translate(kBorder - m_nOffsetX, kBorder - m_nOffsetY);
        painter.scale(static_cast<double>(m_nNumerator) / m_nDenominator, static_cast<double>(m_nNumerator) / m_nDenominator);
        painter.drawImage(0, 0, *m_pImage);
        if (!m_selection.IsRectEmpty()) {
            QPen pen(Qt::black, 0, Qt::DashDotLine);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // The outline reaches one past the given width and height; the - 1 keeps it on the
            // last selected pixel.
            painter.drawRect(QRect(m_selection.left, m_selection.top, m_selection.Width() - 1, m_selection.Height() - 1));
        }
        // The border is drawn in control coordinates and lies outside the clip, so both are undone
        // first.
        painter.resetTransform();
        painter.setClipping(false);
    }
    qDrawShadePanel(&painter, rect(), palette(), true, kBorder);
}

ZoomedImageView::ZoomedImageView(const QImage* image, QWidget* parent)
    : QWidget(parent),
      m_frame(new QWidget(this)),
      m_picture(new CZoomImageStatic(m_frame)),
      m_horzBar(new QScrollBar(Qt::Horizontal, m_frame)),
      m_vertBar(new QScrollBar(Qt::Vertical, m_frame)),
      m_zoomIn(new QPushButton(QStringLiteral("拡大"), this)),
      m_zoomOut(new QPushButton(QStringLiteral("縮小"), this))
{
    m_picture->m_pImage = image;
    m_frame->setFixedSize(kFrameSide, kFrameSide);
    for (QPushButton* button : {m_zoomIn, m_zoomOut}) button->setAutoDefault(false);
    connect(m_zoomIn, &QPushButton::clicked, this, [this] { SetZoom(m_dZoom + 0.5); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] { SetZoom(m_dZoom - 0.5); });
    connect(m_horzBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_picture->m_nOffsetX = value;
        m_picture->update();
    });
    connect(m_vertBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_picture->m_nOffsetY = value;
        m_picture->update();
    });
    auto* zoomBox = new QGroupBox(QStringLiteral("拡大/縮小"), this);
    auto* zoomLayout = new QHBoxLayout(zoomBox);
    zoomLayout->addWidget(m_zoomIn);
    zoomLayout->addWidget(m_zoomOut);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    layout->addWidget(zoomBox);
    // Comes last because it lays out the widgets made above; m_onZoom is still empty and is not
    // called.
    SetZoom(1.0);
}

// Pass only 1.0, 1.5 or 2.0: LayOut draws any other value at 2:1 but sizes the bars by the value
// itself. These three are exact in binary, so comparing them with == holds.
void ZoomedImageView::SetZoom(double zoom)
{
    m_dZoom = std::clamp(zoom, 1.0, 2.0);
    m_zoomIn->setEnabled(m_dZoom < 2.0);
    m_zoomOut->setEnabled(m_dZoom > 1.0);
    LayOut();
    if (m_onZoom) m_onZoom();
}

void ZoomedImageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

// At the frame's 398 inner pixels, a picture 300 wide needs 306 at zoom 1.0 and gets no bar; at
// 1.5 it needs 456 and gets one, ranging to 456 - 398 = 58 if no vertical bar takes room.
void ZoomedImageView::LayOut()
{
    const QImage* image = m_picture->m_pImage;
    QRect area(1, 1, m_frame->width() - 2, m_frame->height() - 2);
    if (!image || image->isNull()) {
        m_horzBar->hide();
        m_vertBar->hide();
        m_picture->setGeometry(area);
        return;
    }
    const int zoomedWidth = Round(image->width() * m_dZoom) + 2 * CZoomImageStatic::kBorder;
    const int zoomedHeight = Round(image->height() * m_dZoom) + 2 * CZoomImageStatic::kBorder;
    const bool horizontal = area.width() < zoomedWidth;
    const bool vertical = area.height() < zoomedHeight;
    const int side = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (horizontal) area.setBottom(area.bottom() - side);
    if (vertical) area.setRight(area.right() - side);
    m_horzBar->setVisible(horizontal);
    m_vertBar->setVisible(vertical);
    m_horzBar->setGeometry(area.left(), area.bottom() + 1, area.width(), side);
    m_vertBar->setGeometry(area.right() + 1, area.top(), side, area.height());
    m_picture->setGeometry(area);
    // A bar that is not needed gets the range 0 to 0, which brings its offset back to 0.
    m_horzBar->setRange(0, horizontal ? zoomedWidth - area.width() : 0);
    m_vertBar->setRange(0, vertical ? zoomedHeight - area.height() : 0);
    m_horzBar->setPageStep(area.width());
    m_vertBar->setPageStep(area.height());
    m_horzBar->setSingleStep(std::max(1, zoomedWidth / 100));
    m_vertBar->setSingleStep(std::max(1, zoomedHeight / 100));
    m_picture->m_nNumerator = m_dZoom == 1.0 ? 1 : m_dZoom == 1.5 ? 3 : 2;
    m_picture->m_nDenominator = m_dZoom == 1.5 ? 2 : 1;
    // Read after the ranges are set, since a scroll bar moves its value into a new range.
    m_picture->m_nOffsetX = m_horzBar->value();
    m_picture->m_nOffsetY = m_vertBar->value();
    m_picture->update();
}

void PlaceBesideView(QDialog& dialog, ZoomedImageView& view, QVBoxLayout* column)
{
    column->addStretch();
    column->addWidget(MakeOkCancelButtons(dialog));
    auto* layout = new QHBoxLayout(&dialog);
    layout->addWidget(&view);
    layout->addLayout(column);
}
