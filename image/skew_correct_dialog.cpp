/*
 * Lets the user measure a picture's tilt with a red guide line, or enter the angle, and previews
 * the correction. The angle is kept in m_nTenths, whole tenths of a degree; dragging derives it
 * from the guide, while typing and the arrows derive the guide from it. MeasuringArea hands
 * painting and mouse events to the dialog, where SetZoom and LayOut place the picture and scroll
 * bars and Paint draws the cached result of ShownPicture. Writing the angle field from code also
 * runs OnAngleEdited, which the flags m_bTextLocked and m_bShowingAngle take into account.
 * m_dAngle is set when the dialog is accepted.
 */
#include "image/skew_correct_dialog.h"

#include "foundation/image.h"
#include "foundation/round.h"
#include "image/picture_of_image.h"
#include "image/skew_geometry.h"
#include "platform/dialog_buttons.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/numeric_input.h"
#include "view/grid_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr unsigned IDS_ANGLE_RANGE = 62046;
// Picture pixels per shown pixel; 0 fits the whole picture into the area. The entries pair up by
// index with kZoomTexts and m_zoomButtons.
constexpr int kZoomDivisors[] = {1, 2, 4, 8, 0};
constexpr const char* kZoomTexts[] = {"100%", "50%", "25%", "12%", "全体"};
// Shifts the signed tenths to a position counted from 0, as StepSpin checks it.
constexpr int kSpinMiddle = skew::kMostTenths;

QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Right and bottom are exclusive, so two rectangles that share an edge do not both claim a point
// on it.
bool Contains(const CRect& rect, QPoint point)
{
    return point.x() >= rect.left && point.x() < rect.right && point.y() >= rect.top && point.y() < rect.bottom;
}

// Light lines at the top and left and dark ones at the bottom and right make the box look raised.
// The 1 is taken off because right and bottom lie just outside the rectangle.
void Draw3dRect(QPainter& painter, const CRect& rect)
{
    painter.fillRect(ToQRect(rect), QColor(212, 208, 200));
    painter.setPen(Qt::white);
    painter.drawLine(rect.left, rect.top, rect.right - 1, rect.top);
    painter.drawLine(rect.left, rect.top, rect.left, rect.bottom - 1);
    painter.setPen(Qt::black);
    painter.drawLine(rect.left, rect.bottom - 1, rect.right - 1, rect.bottom - 1);
    painter.drawLine(rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1);
}

} // namespace

// The square drawing surface. It keeps no state of its own: painting and the mouse go to the
// dialog, whose guide points are in this widget's coordinates. Being nested, it may call the
// dialog's private methods.
class CSkewCorrectDlg::MeasuringArea : public QWidget {
public:
    MeasuringArea(CSkewCorrectDlg& dialog, int width) : QWidget(&dialog), m_dialog(dialog)
    {
        setFixedSize(width, width);
        // Without tracking, move events arrive while a button is held and not on plain hovering.
        setMouseTracking(false);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_dialog.Paint(painter);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) m_dialog.MousePress(event->position().toPoint());
    }
    void mouseMoveEvent(QMouseEvent* event) override { m_dialog.MouseMove(event->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) m_dialog.MouseRelease();
    }

private:
    CSkewCorrectDlg& m_dialog;
};

CSkewCorrectDlg::CSkewCorrectDlg(const CImage& image, int unit, QWidget* parent, int width)
    : QDialog(parent), m_image(image), m_nUnit(unit), m_nWidth(width), m_square(skew::Square(width))
{
    setWindowTitle(QStringLiteral("手動傾き補正"));
    // Converted once and not changed afterwards, which is why the cache key in ShownPicture need
    // not cover the picture.
    m_picture = PictureOfImage(image);

    m_canvas = new MeasuringArea(*this, width);
    m_horzBar = new QScrollBar(Qt::Horizontal, m_canvas);
    m_vertBar = new QScrollBar(Qt::Vertical, m_canvas);
    for (QScrollBar* bar : {m_horzBar, m_vertBar}) {
        bar->hide();
        // update has several overloads, so the one without arguments must be picked for the
        // connection.
        connect(bar, &QScrollBar::valueChanged, m_canvas, qOverload<>(&QWidget::update));
    }

    auto* controls = new QVBoxLayout;
    auto* zoomRow = new QHBoxLayout;
    for (std::size_t i = 0; i < std::size(kZoomDivisors); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kZoomTexts[i]), this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { SetZoom(kZoomDivisors[i]); });
        zoomRow->addWidget(button);
        m_zoomButtons.push_back(button);
    }
    controls->addLayout(zoomRow);

    auto* direction = new QGroupBox(QStringLiteral("方向"), this);
    m_horizontal = new QRadioButton(QStringLiteral("左右"), direction);
    m_vertical = new QRadioButton(QStringLiteral("上下"), direction);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(m_horizontal);
    directionLayout->addWidget(m_vertical);
    // clicked is emitted for the user's action and not by setChecked, so SetOrientation can set
    // the buttons without being called again.
    connect(m_horizontal, &QRadioButton::clicked, this, [this] { SetOrientation(true); });
    connect(m_vertical, &QRadioButton::clicked, this, [this] { SetOrientation(false); });
    controls->addWidget(direction);

    auto* angleBox = new QGroupBox(QStringLiteral("傾き補正角 "), this);
    auto* angleLayout = new QHBoxLayout(angleBox);
    m_angleText = NewNumberField(angleBox);
    m_angleText->setObjectName(QStringLiteral("angle"));
    auto* up = new QPushButton(QStringLiteral("▲"), angleBox);
    auto* down = new QPushButton(QStringLiteral("▼"), angleBox);
    for (QPushButton* button : {up, down}) button->setAutoDefault(false);
    connect(up, &QPushButton::clicked, this, [this] { StepSpin(1); });
    connect(down, &QPushButton::clicked, this, [this] { StepSpin(-1); });
    // textChanged also fires when setText changes the text, so each ShowAngle that alters the
    // field passes through OnAngleEdited.
    connect(m_angleText, &QLineEdit::textChanged, this, &CSkewCorrectDlg::OnAngleEdited);
    angleLayout->addWidget(new QLabel(QStringLiteral("角 : "), angleBox));
    angleLayout->addWidget(m_angleText);
    angleLayout->addWidget(up);
    angleLayout->addWidget(down);
    controls->addWidget(angleBox);

    m_gridCheck = new QCheckBox(QStringLiteral("ｸﾞﾘｯﾄﾞ表示"), this);
    m_gridCheck->setChecked(m_bGrid);
    connect(m_gridCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_bGrid = on;
        m_canvas->update();
    });
    auto* gridSettings = new QPushButton(QStringLiteral("ｸﾞﾘｯﾄﾞ設定"), this);
    gridSettings->setAutoDefault(false);
    connect(gridSettings, &QPushButton::clicked, this, &CSkewCorrectDlg::OnGridSettings);
    m_previewCheck = new QCheckBox(QStringLiteral("手動傾き補正のﾌﾟﾚﾋﾞｭｰ表示"), this);
    m_previewCheck->setChecked(m_bPreview);
    connect(m_previewCheck, &QCheckBox::toggled, this, [this](bool on) {
        m_bPreview = on;
        m_canvas->update();
    });
    controls->addWidget(m_gridCheck);
    controls->addWidget(gridSettings);
    controls->addWidget(m_previewCheck);
    controls->addStretch();
    controls->addWidget(MakeOkCancelButtons(*this));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_canvas);
    layout->addLayout(controls);

    m_horizontal->setChecked(true);
    // The guide starts level, from the left to the right edge of the square at half its height.
    const int centre = (m_square.top + m_square.bottom) / 2;
    m_first = QPoint(m_square.left, centre);
    m_second = QPoint(m_square.right, centre);
    // Starts with the whole picture in view. This must come after the zoom buttons, scroll bars
    // and canvas exist, since SetZoom and LayOut use them all.
    SetZoom(0);
    ShowAngle();
}

CSkewCorrectDlg::~CSkewCorrectDlg() = default;

QWidget& CSkewCorrectDlg::Canvas() const
{
    return *m_canvas;
}

int CSkewCorrectDlg::DoModal()
{
    return RunModalDialog(*this);
}

void CSkewCorrectDlg::accept()
{
    // 25 tenths become 2.5 degrees. A cancelled dialog does not get here and leaves m_dAngle
    // alone.
    m_dAngle = m_nTenths / 10.0;
    QDialog::accept();
}

void CSkewCorrectDlg::SetZoom(int divisor)
{
    // The button of the current zoom is greyed out and the others are enabled.
    for (std::size_t i = 0; i < m_zoomButtons.size(); ++i) m_zoomButtons[i]->setEnabled(kZoomDivisors[i] != divisor);
    m_nDivisor = divisor;
    LayOut();
    m_canvas->update();
}

// Places the picture for the current zoom and sets up the scroll bars. In scrollBars bit 1 stands
// for the horizontal bar and bit 2 for the vertical one, so 3 means both.
void CSkewCorrectDlg::LayOut()
{
    const skew::PictureLayout layout = skew::LayoutPicture(m_nWidth, CSize(m_picture.width(), m_picture.height()), m_nDivisor);
    m_layout = {layout.picture, layout.scrollBars};
    const CRect& picture = m_layout.picture;
    // The divisor is 0 when the whole picture is fitted, and the divisions below need at least 1.
    const int d = std::max(m_nDivisor, 1);
    const int shownWidth = m_picture.width() / d;
    const int shownHeight = m_picture.height() / d;
    const int side = skew::kScrollBarSide;
    const bool both = m_layout.scrollBars == 3;
    m_horzBar->setVisible(m_layout.scrollBars & 1);
    m_vertBar->setVisible(m_layout.scrollBars & 2);
    if (m_layout.scrollBars & 1) {
        const int maximum = shownWidth + (both ? side : 0);
        m_horzBar->setGeometry(picture.left, picture.bottom, picture.Width(), side);
        m_horzBar->setRange(0, maximum);
        // The page covers the same share of the range as the view does of the picture: range 500,
        // view 300 and shown width 500 give 300. The product is formed in long long so that it
        // cannot overflow an int, and the inner max prevents a division by zero.
        m_horzBar->setPageStep(std::max(1, static_cast<int>(static_cast<long long>(maximum) * picture.Width() / std::max(shownWidth, 1))));
        m_horzBar->setSingleStep(std::max(1, maximum / 100));
    }
    if (m_layout.scrollBars & 2) {
        const int maximum = shownHeight + side;
        m_vertBar->setGeometry(picture.right, picture.top, side, picture.Height());
        m_vertBar->setRange(0, maximum);
        m_vertBar->setPageStep(std::max(1, static_cast<int>(static_cast<long long>(maximum) * picture.Height() / std::max(shownHeight, 1))));
        m_vertBar->setSingleStep(std::max(1, maximum / 100));
    }
    // Each zoom change returns to the top left corner, as an old position would mean another place
    // at the new scale.
    m_horzBar->setValue(0);
    m_vertBar->setValue(0);
}

// The part of the picture in view, in picture pixels. Scroll positions count shown pixels, so at
// divisor 4 a position of 30 starts at pixel 120 and a view 200 wide covers 800 pixels.
QRect CSkewCorrectDlg::SourceArea() const
{
    if (m_nDivisor == 0) return m_picture.rect();
    const int d = m_nDivisor;
    const QRect area(m_horzBar->value() * d, m_vertBar->value() * d, m_layout.picture.Width() * d, m_layout.picture.Height() * d);
    // The bars can be moved beyond the last full view, so whatever lies outside the picture is cut
    // off.
    return area.intersected(m_picture.rect());
}

// Renders the visible part at its shown size and keeps the result until the area, the size or the
// angle changes. Repaints caused by the grid or the handles then reuse the image.
QImage CSkewCorrectDlg::ShownPicture()
{
    const QSize size(m_layout.picture.Width(), m_layout.picture.Height());
    // With the preview off the angle counts as 0, so turning the guide does not make the cached
    // image stale.
    const ShownKey key{SourceArea(), size, m_bPreview ? m_nTenths : 0};
    if (m_bShownValid && key == m_shownKey) return m_shown;
    QImage shown(size, QImage::Format_RGB32);
    // White remains in the corners that the turned picture leaves uncovered.
    shown.fill(Qt::white);
    if (!m_picture.isNull() && !key.source.isEmpty() && !size.isEmpty()) {
        QPainter painter(&shown);
        // A painter applies the transformation given last to the drawing first: the picture is
        // turned about its centre, then the visible corner is moved to the origin, then the result
        // is scaled. Changing the order of these calls would change the outcome.
        painter.scale(static_cast<double>(size.width()) / key.source.width(), static_cast<double>(size.height()) / key.source.height());
        painter.translate(-key.source.topLeft());
        // The whole picture turned about its centre, so that what a line measured as tilted
        // counter-clockwise is shown level.
        const QPointF centre(m_picture.width() / 2.0, m_picture.height() / 2.0);
        painter.translate(centre);
        painter.rotate(key.tenths / 10.0);
        painter.translate(-centre);
        painter.drawImage(0, 0, m_picture);
    }
    m_shown = shown;
    m_shownKey = key;
    m_bShownValid = true;
    return m_shown;
}

void CSkewCorrectDlg::Paint(QPainter& painter)
{
    painter.fillRect(m_canvas->rect(), palette().window());
    const CRect& picture = m_layout.picture;
    // A guide being dragged moves over the picture as it was shown; it is straightened anew at release.
    const QImage shown = m_nDrag != 0 && m_bShownValid ? m_shown : ShownPicture();
    painter.drawImage(picture.left, picture.top, shown);
    if (m_bGrid) {
        QPen pen(ToQColor(m_gridColor), 1, Qt::DotLine);
        painter.setPen(pen);
        // Keeps the grid lines inside the picture, clear of the scroll bars and handles.
        painter.setClipRect(ToQRect(picture));
        // A step of 0 would keep the loops below from advancing, so anything that truncates to
        // less than 1 becomes 1; 7.9 becomes 7.
        const int stepX = std::max(1, static_cast<int>(m_dGridX));
        const int stepY = std::max(1, static_cast<int>(m_dGridY));
        for (int y = 0; y < picture.Height(); y += stepY) painter.drawLine(picture.left, picture.top + y, picture.right - 1, picture.top + y);
        for (int x = 0; x < picture.Width(); x += stepX) painter.drawLine(picture.left + x, picture.top, picture.left + x, picture.bottom - 1);
        painter.setClipping(false);
    }
    // Handles and guide are drawn last so that neither picture nor grid covers them.
    Draw3dRect(painter, HandleRect(false));
    Draw3dRect(painter, HandleRect(true));
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(m_first, m_second);
}

// A box of 10 by 10 just beyond one end of the guide: left and right of it when horizontal, above
// and below when vertical. With the first end at (20, 100) the horizontal box runs from x 10 to 20
// and y 95 to 105.
CRect CSkewCorrectDlg::HandleRect(bool second) const
{
    const QPoint end = second ? m_second : m_first;
    if (m_bHorizontal)
        return second ? CRect(end.x(), end.y() - 5, end.x() + 10, end.y() + 5) : CRect(end.x() - 10, end.y() - 5, end.x(), end.y() + 5);
    return second ? CRect(end.x() - 5, end.y(), end.x() + 5, end.y() + 10) : CRect(end.x() - 5, end.y() - 10, end.x() + 5, end.y());
}

// m_nDrag is 1 for the first end, 2 for the second and 0 for no drag. A press outside both handles
// starts nothing.
void CSkewCorrectDlg::MousePress(QPoint point)
{
    if (Contains(HandleRect(true), point)) m_nDrag = 2;
    else if (Contains(HandleRect(false), point)) m_nDrag = 1;
}

void CSkewCorrectDlg::MouseMove(QPoint point)
{
    if (m_nDrag == 0) return;
    // The other end is mirrored, so the guide turns about its middle. With top 20 and bottom 420
    // the sum is 440, and dragging one end to 250 puts the other at 190. The same sum serves for
    // x, which requires left + right to equal top + bottom.
    const int mirror = m_square.top + m_square.bottom;
    QPoint& dragged = m_nDrag == 1 ? m_first : m_second;
    QPoint& other = m_nDrag == 1 ? m_second : m_first;
    if (m_bHorizontal) {
        // A move outside the square is ignored, and the guide stays at its last position within
        // it.
        if (point.y() < m_square.top || point.y() > m_square.bottom) return;
        dragged.setY(point.y());
        other.setY(mirror - point.y());
    } else {
        if (point.x() < m_square.left || point.x() > m_square.right) return;
        dragged.setX(point.x());
        other.setX(mirror - point.x());
    }
    AngleFromGuide();
    // The last pass through OnAngleEdited may have set the lock, and ShowAngle would then leave
    // the old number in the field.
    m_bTextLocked = false;
    ShowAngle();
    m_canvas->update();
}

void CSkewCorrectDlg::MouseRelease()
{
    m_nDrag = 0;
    // With m_nDrag back at 0, this repaint goes through ShownPicture and turns the picture to the
    // new angle.
    m_canvas->update();
}

void CSkewCorrectDlg::AngleFromGuide()
{
    const int tenths = skew::TruncatedTenths(skew::AngleFromGuide(m_first, m_second, m_bHorizontal));
    // An angle beyond the limit on either side is dropped, and m_nTenths keeps its last valid
    // value.
    if (tenths >= -skew::kMostTenths && tenths <= skew::kMostTenths) m_nTenths = tenths;
}

// While the lock is set the field holds what the user typed, and rewriting it would change the
// text under the cursor. Callers that have a new angle to show clear the lock first.
void CSkewCorrectDlg::ShowAngle()
{
    if (m_bTextLocked) return;
    m_angleText->setText(skew::TenthsText(m_nTenths));
}

// Takes over a new text, typed or set by ShowAngle, and moves the guide to match. Text that is no
// number, such as an empty field or a lone minus sign, reads as 0. Typing 1.2 gives 12 tenths.
void CSkewCorrectDlg::OnAngleEdited()
{
    if (m_bShowingAngle) return;
    const double angle = m_angleText->text().toDouble();
    if (std::abs(angle) > 45) {
        AfxMessageBox(IDS_ANGLE_RANGE, MB_OK);
        // Restoring the text fires textChanged again; the flag makes that inner call return at
        // once. If 5 is extended to 50, the message appears and the field goes back to 5.
        m_bShowingAngle = true;
        m_angleText->setText(m_previousText);
        m_bShowingAngle = false;
        return;
    }
    // Remembered as the text to return to when a later edit is refused.
    m_previousText = m_angleText->text();
    m_nTenths = Round(angle * 10);
    skew::GuideFromTenths(m_nTenths, m_square, m_bHorizontal, m_first, m_second);
    m_bTextLocked = true;
    m_canvas->update();
}

void CSkewCorrectDlg::StepSpin(int step)
{
    // Steps by a tenth of a degree: 12 tenths and a step of 1 give 13, or 1.3 degrees. At either
    // limit the step is ignored.
    const int position = m_nTenths + kSpinMiddle + step;
    if (position < 0 || position > 2 * kSpinMiddle) return;
    m_nTenths = position - kSpinMiddle;
    skew::GuideFromTenths(m_nTenths, m_square, m_bHorizontal, m_first, m_second);
    m_bTextLocked = false;
    ShowAngle();
    m_canvas->update();
}

void CSkewCorrectDlg::SetOrientation(bool horizontal)
{
    // Both buttons are set here so that they also agree with the guide when the method is called
    // without a click.
    m_horizontal->setChecked(horizontal);
    m_vertical->setChecked(!horizontal);
    if (horizontal == m_bHorizontal) return;
    m_bHorizontal = horizontal;
    const int centre = (m_square.top + m_square.bottom) / 2;
    const int half = (m_square.bottom - m_square.top) / 2;
    // Lays the guide along the new direction at the current angle. For 10 degrees with centre 220
    // and half 200 the offset is about 35.27, so a horizontal guide runs from y 255 on the left to
    // y 184 on the right.
    const double slope = std::tan(m_nTenths / 10.0 * 3.141592 / 180);
    if (horizontal) {
        m_first = QPoint(m_square.left, static_cast<int>(std::trunc(slope * half + centre)));
        m_second = QPoint(m_square.right, static_cast<int>(std::trunc(centre - slope * half)));
    } else {
        m_first = QPoint(static_cast<int>(std::trunc(centre - slope * half)), m_square.top);
        m_second = QPoint(static_cast<int>(std::trunc(slope * half + centre)), m_square.bottom);
    }
    // The ends were cut to whole pixels, so the angle is measured again from the guide as it now
    // lies.
    AngleFromGuide();
    m_bTextLocked = false;
    ShowAngle();
    m_canvas->update();
}

void CSkewCorrectDlg::OnGridSettings()
{
    int dpiX = 0;
    int dpiY = 0;
    // The grid dialog gets the picture's resolution along with the unit and the present steps.
    m_image.GetDPI(dpiX, dpiY);
    CGridSettingsDialog dialog(m_nUnit, m_dGridX, m_dGridY, m_gridColor, dpiX, dpiY, this);
    if (dialog.DoModal() != IDOK) return;
    // Steps are kept as whole numbers, the form in which Paint uses them. Leaving the dialog
    // without OK returns above and keeps the old grid.
    m_dGridX = std::trunc(dialog.m_dStepX);
    m_dGridY = std::trunc(dialog.m_dStepY);
    m_gridColor = dialog.m_color;
    m_canvas->update();
}
