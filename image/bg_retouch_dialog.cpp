/*
 * Edits a copy of a picture with the mouse and keyboard and hands it back when the dialog is
 * accepted. An event filter on the zoomed view passes left-button presses and drags to PointerAt,
 * which maps them to image pixels and acts by the current tool. The pen and the Delete key paint
 * with the current colour, which the eyedropper can take from the copy. The pointer's shape
 * depends on tool, pen width and zoom, so a change to any of these must end in UpdateCursor.
 */
#include "image/bg_retouch_dialog.h"

#include "foundation/image.h"
#include "foundation/packed_dib.h"
#include "foundation/round.h"
#include "image/selected_color_group.h"
#include "image/picture_of_image.h"
#include "image/zoom_image_static.h"
#include "platform/dib_from_image.h"
#include "platform/modal_seam.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Used as radii in image pixels by PaintStroke, so a pen is about twice as wide as its number. The
// drawing and hit testing below both count on four entries.
constexpr int kPenWidths[] = {2, 4, 6, 8};
// Pens no larger than this on the screen keep the arrow.
constexpr int kLargestArrowPen = 7;

} // namespace

CPenWidthStatic::CPenWidthStatic(QWidget* parent) : QWidget(parent)
{
    setFixedSize(26, 80);
}

void CPenWidthStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    for (int k = 0; k < 4; ++k) {
        const int width = kPenWidths[k];
        // With the fixed height of 80 the squares start at rows 11, 27, 43 and 59.
        const int top = (height() - 16) * (2 * k + 1) / 8 + 3;
        const QRect square(this->width() / 2 - width, top, 2 * width, 2 * width);
        if (width == m_nWidth) {
            // The frame is 18 pixels wide, which leaves one pixel round the largest square:
            // columns 4 to 21 around 5 to 20.
            painter.fillRect(QRect(square.center().x() - 8, square.center().y() - 8, 18, 18), Qt::black);
            painter.fillRect(square, Qt::white);
        } else {
            painter.fillRect(square, Qt::black);
        }
    }
}

void CPenWidthStatic::mousePressEvent(QMouseEvent* event)
{
    // Each band is a quarter of the height: at height 80 a click at y 45 falls in band 2 and picks
    // width 6. The max avoids dividing by zero in a very low widget, and the range check drops
    // rows left over by the division.
    const int band = static_cast<int>(event->position().y()) / std::max(1, height() / 4);
    if (band >= 0 && band < 4) m_nWidth = kPenWidths[band];
    update();
    if (m_onChosen) m_onChosen();
}

// The view is given the address of m_copy, so m_copy must stay declared before m_view in the
// class, which sets the order of initialization.
CBgRetouchDlg::CBgRetouchDlg(CImage& image, QWidget* parent)
    : QDialog(parent),
      m_image(image),
      m_copy(PictureOfImage(image)),
      m_view(new ZoomedImageView(&m_copy, this)),
      m_selectedColor(new SelectedColorGroup(this)),
      m_penWidth(new CPenWidthStatic(this)),
      m_tools(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("背景画像の修正"));
    m_view->Picture().installEventFilter(this);
    // Moves now arrive with no button down as well; eventFilter consumes them but acts only on
    // left-button drags.
    m_view->Picture().setMouseTracking(true);
    m_view->m_onZoom = [this] { UpdateCursor(); };
    m_penWidth->m_onChosen = [this] { SetPenWidth(m_penWidth->m_nWidth); };

    auto* toolRow = new QHBoxLayout;
    const QString names[] = {QStringLiteral("選択"), QStringLiteral("ペン"), QStringLiteral("スポイト")};
    for (int tool = 0; tool < 3; ++tool) {
        auto* button = new QPushButton(names[tool], this);
        button->setCheckable(true);
        // Otherwise Enter could press a tool button instead of the dialog's default one.
        button->setAutoDefault(false);
        // The loop index becomes the button's id and is passed to SetTool, so the names must
        // follow the order of the Tool values.
        m_tools->addButton(button, tool);
        toolRow->addWidget(button);
    }
    // idClicked comes from user clicks only, so the setChecked call in SetTool does not call
    // SetTool again.
    connect(m_tools, &QButtonGroup::idClicked, this, &CBgRetouchDlg::SetTool);

    auto* side = new QVBoxLayout;
    side->addLayout(toolRow);
    side->addWidget(m_penWidth);
    side->addWidget(m_selectedColor);
    PlaceBesideView(*this, *m_view, side);
    m_selectedColor->Show(m_color);
    UpdateCursor();
}

int CBgRetouchDlg::DoModal()
{
    return RunModalDialog(*this);
}

void CBgRetouchDlg::accept()
{
    const GlobalBlock* dib = m_image.GetDibHandle();
    if (dib && !m_copy.isNull()) {
        const BITMAPINFOHEADER header = ReadDibHeader(*dib);
        // Keeps the original's resolution and row order; a negative biHeight marks a bitmap stored
        // from the top row down. If the conversion gives nothing, the caller's picture is left as
        // it was and the dialog still closes.
        const GlobalBlock retouched = PackedDibFromImage(m_copy, header.biXPelsPerMeter, header.biYPelsPerMeter, header.biHeight < 0);
        if (!retouched.empty()) m_image.SetDIB(&retouched);
    }
    QDialog::accept();
}

void CBgRetouchDlg::SetTool(int tool)
{
    m_nTool = tool;
    // kNoTool has no button, hence the null check.
    if (QAbstractButton* button = m_tools->button(tool)) button->setChecked(true);
    m_view->Picture().m_selection = CRect();
    m_view->Picture().update();
    UpdateCursor();
}

void CBgRetouchDlg::SetPenWidth(int width)
{
    m_nPenWidth = width;
    // Keeps the width control in step when the call does not come from it. Setting the field does
    // not fire m_onChosen, so there is no loop.
    m_penWidth->m_nWidth = width;
    m_penWidth->update();
    UpdateCursor();
}

void CBgRetouchDlg::SetColor(COLORREF color)
{
    m_color = color;
    m_selectedColor->Show(color);
}

int CBgRetouchDlg::PenCursorSide(int width, int numerator, int denominator)
{
    // The width scaled by the zoom, then doubled from radius to diameter: width 4 at 3/2 gives 4 /
    // 0.667 * 2 = 12. The cast matters, as the integer division 2 / 3 would give 0.
    return Round(width / (static_cast<double>(denominator) / numerator) * 2);
}

std::optional<QCursor> CBgRetouchDlg::PenCursor() const
{
    const CZoomImageStatic& picture = m_view->Picture();
    const int side = PenCursorSide(m_nPenWidth, picture.m_nNumerator, picture.m_nDenominator);
    // At 1/1 a pen of 2 gives a side of 4 and keeps the arrow, while a pen of 4 gives 8 and gets
    // an outline.
    if (side <= kLargestArrowPen) return std::nullopt;
    // An outline in black with a white rim shows on any background without inverting it; the hot
    // spot is the pen's centre, where it paints.
    QPixmap pixmap(side + 2, side + 2);
    // A new pixmap's contents are undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3));
    // The rim just fits the two extra pixels: the ellipse starts at 1.5 and the 3-pixel line
    // reaches 1.5 further out, to 0 and to side + 2.
    painter.drawEllipse(QRectF(1.5, 1.5, side - 1, side - 1));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QRectF(1.5, 1.5, side - 1, side - 1));
    // Painting must end before the cursor takes the pixmap.
    painter.end();
    return QCursor(pixmap, (side + 2) / 2, (side + 2) / 2);
}

void CBgRetouchDlg::UpdateCursor()
{
    QWidget& picture = m_view->Picture();
    if (m_nTool == kPen) {
        const std::optional<QCursor> pen = PenCursor();
        picture.setCursor(pen ? *pen : QCursor(Qt::ArrowCursor));
    } else if (m_nTool == kSelect) {
        picture.setCursor(Qt::CrossCursor);
    } else if (m_nTool == kEyedropper) {
        picture.setCursor(Qt::PointingHandCursor);
    } else {
        picture.setCursor(Qt::ArrowCursor);
    }
}

void CBgRetouchDlg::PaintStroke(QPoint from, QPoint to)
{
    // Every pixel within the pen's radius of the stroke takes the colour, the pixel itself
    // counting half a pixel wide.
    const QRgb color = qRgb(GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
    const int radius = m_nPenWidth;
    // Clipping to the copy keeps setPixel within the image; if nothing is left, the loops do not
    // run.
    const QRect area = QRect(from, to).normalized().adjusted(-radius, -radius, radius, radius).intersected(m_copy.rect());
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length2 = dx * dx + dy * dy;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The place on the stroke nearest to this pixel, from 0 at its start to 1 at its end.
            // Clamping gives round ends, and a stroke of length zero uses 0, which paints a round
            // dot.
            const double t = length2 > 0 ? std::clamp(((x - from.x()) * dx + (y - from.y()) * dy) / length2, 0.0, 1.0) : 0.0;
            const double ex = x - (from.x() + t * dx);
            const double ey = y - (from.y() + t * dy);
            // Squared distances avoid a root. For width 2 the limit is 2.5 * 2.5 = 6.25, so a dot
            // covers the offset (2, 1) with 5 but not (2, 2) with 8.
            if (ex * ex + ey * ey <= (radius + 0.5) * (radius + 0.5)) m_copy.setPixel(x, y, color);
        }
    }
    m_view->Picture().update(m_view->Picture().ScreenRect(area));
}

void CBgRetouchDlg::PointerAt(QPoint point, bool pressed, bool held)
{
    CZoomImageStatic& picture = m_view->Picture();
    const std::optional<QPoint> pixel = picture.ImagePixelAt(point);
    // A point without an image pixel changes nothing, m_lastPen included, so a pen drag that
    // leaves the image and returns is joined by a straight stroke.
    if (!pixel) return;
    switch (m_nTool) {
    case kSelect:
        if (pressed) m_selectStart = *pixel;
        if (held && m_selectStart) {
            // Ordering the corners lets the drag go in any direction: from x 20 back to x 10 gives
            // left 10 and right 20.
            picture.m_selection = CRect(std::min(m_selectStart->x(), pixel->x()), std::min(m_selectStart->y(), pixel->y()),
                                        std::max(m_selectStart->x(), pixel->x()), std::max(m_selectStart->y(), pixel->y()));
            picture.update();
        }
        break;
    case kPen:
        if (pressed) PaintStroke(*pixel, *pixel);
        else if (held && m_lastPen.x() >= 0) PaintStroke(m_lastPen, *pixel);
        if (pressed || held) m_lastPen = *pixel;
        break;
    case kEyedropper:
        if (pressed) {
            // Read from the copy, so colours already painted in this session can be picked too.
            const QRgb rgb = m_copy.pixel(*pixel);
            SetColor(RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        }
        break;
    default:
        break;
    }
}

bool CBgRetouchDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_view->Picture()) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) PointerAt(mouse->position().toPoint(), true, false);
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The left button must be the only one down; a drag with a second button held is ignored.
        if (mouse->buttons() == Qt::LeftButton) PointerAt(mouse->position().toPoint(), false, true);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Without a start point later moves cannot alter the selection, which itself stays for the
        // Delete key.
        m_selectStart.reset();
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void CBgRetouchDlg::keyPressEvent(QKeyEvent* event)
{
    // The Delete key of the cursor block fills the selection; the keypad's and repeats do not.
    CRect& selection = m_view->Picture().m_selection;
    if (event->key() == Qt::Key_Delete && !(event->modifiers() & Qt::KeypadModifier) && !event->isAutoRepeat()
        && !selection.IsRectEmpty()) {
        // The temporary painter is finished at the end of this statement, before the view is asked
        // to repaint the copy.
        QPainter(&m_copy).fillRect(QRect(selection.left, selection.top, selection.Width(), selection.Height()),
                                    ToQColor(m_color));
        // Writes through the reference into the view, so another Delete fills nothing until a new
        // rectangle is dragged.
        selection = CRect();
        m_view->Picture().update();
        return;
    }
    QDialog::keyPressEvent(event);
}
