/*
 * Lets the user set the print offsets, the scale factors and the stretch beside a live preview.
 * DoModal carries the public members into the controls, runs the dialog and, on OK, copies the
 * controls back as trimmed text. The stretch mode and the preview zoom take another path: the
 * handlers change these members at once, while the dialog is open. The preview reads the controls
 * and those two members when it paints, so a handler only has to change them and ask for an
 * update. The scales and the unit also bound the offsets, whose ranges are refitted after either
 * changes.
 */
#include "view/print_pos_dlg.h"

#include "app/corvane_doc.h"
#include "foundation/c_locale_number.h"
#include "foundation/decimal_trim.h"
#include "foundation/image.h"
#include "foundation/round.h"
#include "foundation/units.h"
#include "platform/bitmap_button.h"
#include "platform/dialog_buttons.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/numeric_input.h"
#include "res/scale_toggle_bitmaps.h"
#include "view/print_pos_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr double kMinScale = 0.1;
constexpr double kMaxScale = 10.0;
constexpr double kMaxZoom = 6.0;

// The text form of the members, which CLocaleAtof reads back when the dialog opens.
QString Trimmed(double value)
{
    return TrimDecimalString(CLocaleFixed(value));
}

// A scale text as the spin shows it: outside 0.1 .. 10 (or no number) it opens at 1.
double OpeningScale(const QString& text)
{
    // Rounded to the spin's three decimals before the range check, so 0.0996 becomes 0.1 and is
    // kept, while 0.0994 becomes 0.099 and opens at 1.
    const double value = Round(CLocaleAtof(text) * 1000) / 1000.0;
    return value >= kMinScale && value <= kMaxScale ? value : 1.0;
}

QDoubleSpinBox* NewSpin(int decimals, double step)
{
    auto* spin = new QDoubleSpinBox;
    spin->setDecimals(decimals);
    spin->setSingleStep(step);
    // valueChanged then waits until the entry is finished, so ranges and preview do not follow a
    // half-typed number: 12.5 is not first taken as 1 and then as 12.
    spin->setKeyboardTracking(false);
    KeepInputMethodOff(*spin);
    return spin;
}

} // namespace

CPrintPosDlg::CPrintPosDlg(CCorvaneDoc& document, QWidget* parent) : QDialog(parent), m_document(document)
{
    setWindowTitle(QString::fromUtf8(u8"印刷位置調整"));
    // Read once for the offset ranges; the preview asks the printer again at each drawing.
    const QSizeF paper = CurrentPaperInches();
    m_paperWidth = paper.width();
    m_paperHeight = paper.height();

    m_preview = new PrintPosPreview(*this);
    m_preview->setFixedSize(300, 420);
    m_hScroll = new QScrollBar(Qt::Horizontal);
    m_vScroll = new QScrollBar(Qt::Vertical);
    m_zoomIn = new QPushButton(QString::fromUtf8(u8"拡大"));
    m_zoomOut = new QPushButton(QString::fromUtf8(u8"縮小"));
    auto* previewGrid = new QGridLayout;
    previewGrid->addWidget(m_preview, 0, 0);
    previewGrid->addWidget(m_vScroll, 0, 1);
    previewGrid->addWidget(m_hScroll, 1, 0);
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(m_zoomIn);
    zoomRow->addWidget(m_zoomOut);
    previewGrid->addLayout(zoomRow, 2, 0);

    m_unit = new QComboBox;
    m_unit->addItems({QString::fromUtf8(u8"ﾐﾘ ( mm )"), QString::fromUtf8(u8"ｲﾝﾁ ( inch )")});
    m_hPos = NewSpin(1, 0.1);
    m_vPos = NewSpin(1, 0.1);
    auto* position = new QGroupBox(QString::fromUtf8(u8"位置調整"));
    auto* positionForm = new QFormLayout(position);
    positionForm->addRow(QString::fromUtf8(u8"単位"), m_unit);
    positionForm->addRow(QString::fromUtf8(u8"水平位置 : "), m_hPos);
    positionForm->addRow(QString::fromUtf8(u8"垂直位置 : "), m_vPos);

    m_scaleToggle = new CBitmapButton;
    m_scaleSection = new QGroupBox(QString::fromUtf8(u8"拡大/縮小調整"));
    m_hScale = NewSpin(3, 0.001);
    m_vScale = NewSpin(3, 0.001);
    m_hScale->setRange(kMinScale, kMaxScale);
    m_vScale->setRange(kMinScale, kMaxScale);
    m_stretch = new QCheckBox(QString::fromUtf8(u8"ｽﾄﾚｯﾁ"));
    m_keepAspect = new QCheckBox(QString::fromUtf8(u8"縦横比固定"));
    auto* scaleForm = new QFormLayout(m_scaleSection);
    scaleForm->addRow(QString::fromUtf8(u8"水平方向 : "), m_hScale);
    scaleForm->addRow(QString::fromUtf8(u8"垂直方向 : "), m_vScale);
    scaleForm->addRow(m_stretch);
    scaleForm->addRow(m_keepAspect);

    auto* controls = new QVBoxLayout;
    controls->addWidget(position);
    controls->addWidget(m_scaleToggle);
    controls->addWidget(m_scaleSection);
    controls->addStretch();
    controls->addWidget(MakeOkCancelButtons(*this));
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(previewGrid);
    layout->addLayout(controls);

    const auto redraw = [this] { m_preview->update(); };
    connect(m_hPos, &QDoubleSpinBox::valueChanged, this, redraw);
    connect(m_vPos, &QDoubleSpinBox::valueChanged, this, redraw);
    // A new scale moves the limits of the offsets, so these are refitted before the redraw.
    const auto scaleChanged = [this] {
        SetPositionSpinRanges();
        m_preview->update();
    };
    connect(m_hScale, &QDoubleSpinBox::valueChanged, this, scaleChanged);
    connect(m_vScale, &QDoubleSpinBox::valueChanged, this, scaleChanged);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &CPrintPosDlg::OnUnitChanged);
    // The clicked signal comes from the user's clicks and not from setChecked, so InitControls and
    // OnStretch can set the boxes without calling the handlers.
    connect(m_stretch, &QCheckBox::clicked, this, &CPrintPosDlg::OnStretch);
    connect(m_keepAspect, &QCheckBox::clicked, this, [this](bool checked) {
        // The box is enabled only while stretching is on, so the choice here is between 1 and 2,
        // not 0.
        m_nStretch = checked ? 2 : 1;
        m_preview->update();
    });
    connect(m_scaleToggle, &QPushButton::clicked, this, &CPrintPosDlg::ToggleScaleSection);
    connect(m_zoomIn, &QPushButton::clicked, this, [this] { Zoom(1.0); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] { Zoom(-1.0); });
    connect(m_hScroll, &QScrollBar::valueChanged, this, redraw);
    connect(m_vScroll, &QScrollBar::valueChanged, this, redraw);
}

int CPrintPosDlg::HorizontalScroll() const
{
    // The bars do not count as visible until the dialog is shown; the zoom test lets a preview
    // rendered before that use their values too.
    return m_hScroll->isVisible() || m_dPreviewZoom >= 1.5 ? m_hScroll->value() : 0;
}

int CPrintPosDlg::VerticalScroll() const
{
    return m_vScroll->isVisible() || m_dPreviewZoom >= 1.5 ? m_vScroll->value() : 0;
}

// The order matters: the unit and both scales must stand before SetPositionSpinRanges, which
// computes from them, and the ranges before the offsets, since a spin box cuts a value to its
// range and by default takes nothing below 0.
void CPrintPosDlg::InitControls()
{
    // Offsets in another unit of the document open in millimetres, the dialog's nearest.
    if (m_nUnit != kUnitMillimetre && m_nUnit != kUnitInch) {
        m_strHPos = Trimmed(UnitToInches(m_nUnit, CLocaleAtof(m_strHPos)) * 25.4);
        m_strVPos = Trimmed(UnitToInches(m_nUnit, CLocaleAtof(m_strVPos)) * 25.4);
        m_nUnit = kUnitMillimetre;
    }
    m_shownUnit = m_nUnit;
    const QSignalBlocker blockUnit(m_unit);
    // The list's index serves as the unit itself, so the items must stay in the order 0
    // millimetres, 1 inch.
    m_unit->setCurrentIndex(m_nUnit);
    m_vScale->setValue(OpeningScale(m_strVScale));
    m_hScale->setValue(OpeningScale(m_strHScale));
    // The members take over what the spins accepted, so a scale text that was refused reads 1 from
    // here on, even if the dialog is cancelled.
    m_strVScale = Trimmed(m_vScale->value());
    m_strHScale = Trimmed(m_hScale->value());
    SetPositionSpinRanges();
    m_hPos->setValue(CLocaleAtof(m_strHPos));
    m_vPos->setValue(CLocaleAtof(m_strVPos));
    m_stretch->setChecked(m_nStretch != 0);
    m_keepAspect->setEnabled(m_nStretch != 0);
    m_bKeepAspect = m_nStretch == 2;
    m_keepAspect->setChecked(m_bKeepAspect);
    UpdateScaleEnabling();
    // The toggle shows what is hidden and hides what is shown: starting from false, it collapses
    // the section and leaves the flag true.
    m_bScaleHidden = false;
    ToggleScaleSection();
    // A step of 0 keeps the zoom, but clamps it and brings buttons and scroll bars into line with
    // it.
    Zoom(0.0);
}

void CPrintPosDlg::SetPositionSpinRanges()
{
    const CImage* image = m_document.GetImage();
    // Stands in for the resolution while the document has no image.
    int dpiX = 96;
    int dpiY = 96;
    if (image) image->GetDPI(dpiX, dpiY);
    const double inchesToUnit = m_shownUnit == kUnitInch ? 1.0 : 25.4;
    const CSize size = m_document.GetImageSize();
    const auto range = [&](QDoubleSpinBox* spin, double scale, int pixels, int dpi, double paper) {
        // Taken before setRange, which would cut it to the nearer limit; a value outside the new
        // range is to become 0, which lies within every range built here.
        const double value = spin->value();
        // For an image 960 pixels wide at 96 dpi, scale 1 and millimetres, this gives -254.0; a
        // paper 8.5 inches wide gives 215.9 as the upper limit. Both are rounded to the spin's one
        // decimal.
        const double lower = Round(-scale * pixels / dpi * inchesToUnit * 10) / 10.0;
        const double upper = Round(scale * paper * inchesToUnit * 10) / 10.0;
        // The callers redraw the preview themselves once both ranges are set.
        const QSignalBlocker block(spin);
        spin->setRange(lower, upper);
        spin->setValue(value >= lower && value <= upper ? value : 0.0);
    };
    range(m_hPos, m_hScale->value(), size.cx, dpiX, m_paperWidth);
    range(m_vPos, m_vScale->value(), size.cy, dpiY, m_paperHeight);
}

void CPrintPosDlg::OnUnitChanged(int unit)
{
    if (unit == m_shownUnit) return;
    // There are only two units, so a change to one is a change from the other. The spins round the
    // result to one decimal: 10.0 mm becomes 0.4 inch, and switching back gives 10.2 mm.
    const double factor = unit == kUnitMillimetre ? 25.4 : 1.0 / 25.4;
    const double h = m_hPos->value() * factor;
    const double v = m_vPos->value() * factor;
    m_shownUnit = unit;
    // The ranges first, so the converted values fit them.
    m_hPos->setRange(-1e6, 1e6);
    m_vPos->setRange(-1e6, 1e6);
    m_hPos->setValue(h);
    m_vPos->setValue(v);
    SetPositionSpinRanges();
    m_preview->update();
}

void CPrintPosDlg::OnStretch()
{
    // The click has already flipped the stretch box, so the enabled state of the other box tells
    // whether stretching was on. That box keeps its tick while disabled, and turning the stretch
    // on again returns to mode 2 if it is ticked.
    if (m_keepAspect->isEnabled()) {
        m_stretch->setChecked(false);
        m_keepAspect->setEnabled(false);
        m_nStretch = 0;
    } else {
        m_stretch->setChecked(true);
        m_keepAspect->setEnabled(true);
        m_nStretch = m_keepAspect->isChecked() ? 2 : 1;
    }
    UpdateScaleEnabling();
    m_preview->update();
}

void CPrintPosDlg::UpdateScaleEnabling()
{
    // A stretch computes its own factors. The scales shown still count for the offsets, which
    // ComputePrintMapping divides by them.
    m_hScale->setEnabled(m_nStretch == 0);
    m_vScale->setEnabled(m_nStretch == 0);
}

void CPrintPosDlg::ToggleScaleSection()
{
    // The flag still holds the state before the click, so hidden means show now; it is flipped
    // last, after the bitmaps are chosen by it.
    m_scaleSection->setVisible(m_bScaleHidden);
    m_scaleToggle->LoadBitmaps(LoadScaleToggleBitmap(m_bScaleHidden ? IDB_SCALE_CLOSE : IDB_SCALE_OPEN),
                               LoadScaleToggleBitmap(m_bScaleHidden ? IDB_SCALE_CLOSE_PRESSED : IDB_SCALE_OPEN_PRESSED));
    m_scaleToggle->SizeToContent();
    m_bScaleHidden = !m_bScaleHidden;
}

void CPrintPosDlg::Zoom(double step)
{
    m_dPreviewZoom = std::clamp(m_dPreviewZoom + step, 1.0, kMaxZoom);
    m_zoomIn->setEnabled(m_dPreviewZoom < kMaxZoom);
    m_zoomOut->setEnabled(m_dPreviewZoom > 1.0);
    UpdatePreviewScrollBars();
}

void CPrintPosDlg::UpdatePreviewScrollBars()
{
    const bool scrolled = m_dPreviewZoom >= 1.5;
    m_hScroll->setVisible(scrolled);
    m_vScroll->setVisible(scrolled);
    const int width = m_preview->width();
    const int height = m_preview->height();
    // The part of the enlarged preview that does not fit: 300 pixels at zoom 3 make 900, so the
    // bar runs to 600. Below 1.5 the range is 0, which also resets the position.
    m_hScroll->setRange(0, scrolled ? Round(width * (m_dPreviewZoom - 1.0)) : 0);
    m_vScroll->setRange(0, scrolled ? Round(height * (m_dPreviewZoom - 1.0)) : 0);
    m_hScroll->setPageStep(width);
    m_vScroll->setPageStep(height);
    // A hundredth of the way, 6 for a range of 600, but at least 1 so that the arrows still move a
    // short bar.
    m_hScroll->setSingleStep(std::max(m_hScroll->maximum() / 100, 1));
    m_vScroll->setSingleStep(std::max(m_vScroll->maximum() / 100, 1));
    m_preview->update();
}

void CPrintPosDlg::ReadControls()
{
    m_nUnit = m_unit->currentIndex();
    m_strHPos = Trimmed(m_hPos->value());
    m_strVPos = Trimmed(m_vPos->value());
    m_strHScale = Trimmed(m_hScale->value());
    m_strVScale = Trimmed(m_vScale->value());
    // Can be true with the stretch off, since the disabled box keeps its tick; m_nStretch is what
    // decides, and the next opening derives this flag from it.
    m_bKeepAspect = m_keepAspect->isChecked();
}

int CPrintPosDlg::DoModal()
{
    InitControls();
    const int result = RunModalDialog(*this);
    if (result == IDOK) ReadControls();
    return result;
}
