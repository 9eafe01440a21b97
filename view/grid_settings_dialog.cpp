/*
 * Lets the user edit the grid's spacing per axis, its colour and its layer. The steps are held in
 * pixels and shown as spacings in the chosen unit, so each axis keeps a pair of values that must
 * change together. DoModal copies the members into the widgets, and accept reads both axes through
 * ReadAxis before it stores either.
 */
#include "view/grid_settings_dialog.h"

#include "foundation/units.h"
#include "platform/color_choice.h"
#include "platform/dialog_buttons.h"
#include "platform/modal_seam.h"
#include "platform/message_box.h"
#include "platform/numeric_input.h"
#include "res/command_ids.h"
#include "view/number_field.h"
#include "view/unit_names.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr double kMaxSpacing = 9999;

// The spacing the dialog offers: the step in the unit, kept to five decimals.
double SpacingInUnit(int unit, int dpi, double pixels)
{
    // Both calls use a decimal point in any locale. In inches at 300 dpi, one pixel is 0.003333...
    // and is kept as 0.00333, which converts back to only 0.999 pixel; ReadAxis allows for this.
    return QString::asprintf("%.5f", PixelsToUnit(unit, dpi, pixels)).toDouble();
}

} // namespace

CGridSettingsDialog::CGridSettingsDialog(int unit, double stepX, double stepY, COLORREF color, int dpiX, int dpiY,
                                         QWidget* parent)
    : QDialog(parent),
      m_nUnit(unit),
      m_dStepX(stepX),
      m_dStepY(stepY),
      m_dSpacingX(SpacingInUnit(unit, dpiX, stepX)),
      m_dSpacingY(SpacingInUnit(unit, dpiY, stepY)),
      m_color(color),
      m_dpiX(dpiX),
      m_dpiY(dpiY),
      m_spacingX(NewNumberField(this)),
      m_spacingY(NewNumberField(this)),
      m_colorSample(new QPushButton(this)),
      m_inFront(new QRadioButton(QStringLiteral("最前面"), this)),
      m_behind(new QRadioButton(QStringLiteral("最背面"), this))
{
    setWindowTitle(QStringLiteral("ｸﾞﾘｯﾄﾞ設定"));
    m_spacingX->setObjectName(QStringLiteral("spacingX"));
    m_spacingY->setObjectName(QStringLiteral("spacingY"));
    m_colorSample->setObjectName(QStringLiteral("gridColor"));
    m_inFront->setObjectName(QStringLiteral("inFront"));
    m_behind->setObjectName(QStringLiteral("behind"));
    m_colorSample->setFixedSize(40, 24);
    connect(m_colorSample, &QPushButton::clicked, this, &CGridSettingsDialog::OnGridColor);

    auto* spacing = new QGridLayout;
    spacing->addWidget(new QLabel(QStringLiteral("X-方向間隔 : "), this), 0, 0);
    spacing->addWidget(m_spacingX, 0, 1);
    spacing->addWidget(new QLabel(UnitName(unit), this), 0, 2);
    spacing->addWidget(new QLabel(QStringLiteral("Y-方向間隔 : "), this), 1, 0);
    spacing->addWidget(m_spacingY, 1, 1);
    spacing->addWidget(new QLabel(UnitName(unit), this), 1, 2);
    spacing->addWidget(m_colorSample, 0, 3, 2, 1);

    auto* layer = new QGroupBox(QStringLiteral("ｸﾞﾘｯﾄﾞの表示位置"), this);
    auto* layerButtons = new QVBoxLayout(layer);
    // The layout makes both buttons children of the group box, where they exclude each other, so
    // accept needs to read only one of them.
    layerButtons->addWidget(m_inFront);
    layerButtons->addWidget(m_behind);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(spacing);
    layout->addWidget(layer);
    layout->addWidget(MakeOkCancelButtons(*this));
}

int CGridSettingsDialog::DoModal()
{
    // Filled on each call from the members, so a dialog run again starts from what was last
    // accepted.
    ShowNumber(*m_spacingX, m_dSpacingX);
    ShowNumber(*m_spacingY, m_dSpacingY);
    ShowColorSwatch(*m_colorSample, m_color);
    (m_bBehindObjects ? m_behind : m_inFront)->setChecked(true);
    return RunModalDialog(*this);
}

void CGridSettingsDialog::OnGridColor()
{
    if (ChooseColorModal(m_color, this)) ShowColorSwatch(*m_colorSample, m_color);
}

// Gives the spacing with its step in pixels, or nothing when the entry is refused. The caller
// passes the spacing and step of the same axis, along with that axis's resolution.
std::optional<CGridSettingsDialog::AxisEntry> CGridSettingsDialog::ReadAxis(QLineEdit& field, double offeredSpacing,
                                                                            double step, int dpi) const
{
    const std::optional<double> spacing = ReadNumberField(field, 0, kMaxSpacing);
    if (!spacing) return std::nullopt;
    // The spacing as offered keeps the step it was made from: converted back from five decimals
    // it could fall just below a pixel, and confirming an unchanged grid would be refused.
    if (*spacing == offeredSpacing) return AxisEntry{*spacing, step};
    // The lower limit is one pixel, whatever the unit: in inches at 300 dpi, 0.003 is 0.9 pixel
    // and is refused, while 0.01 is 3 pixels.
    const double pixels = UnitToPixels(m_nUnit, dpi, *spacing);
    if (pixels < 1.0) {
        AfxMessageBox(IDS_VALUE_OUT_OF_RANGE);
        SelectField(field);
        return std::nullopt;
    }
    return AxisEntry{*spacing, pixels};
}

void CGridSettingsDialog::accept()
{
    const std::optional<AxisEntry> x = ReadAxis(*m_spacingX, m_dSpacingX, m_dStepX, m_dpiX);
    // Returning without QDialog::accept keeps the dialog open. The Y field is not read until X is
    // good, so one attempt reports one field at most.
    if (!x) return;
    const std::optional<AxisEntry> y = ReadAxis(*m_spacingY, m_dSpacingY, m_dStepY, m_dpiY);
    if (!y) return;
    // Stored only now that both axes are good, so a refused Y leaves X unchanged as well. Spacing
    // and step are replaced as a pair, because ReadAxis returns the stored step when it reads the
    // stored spacing again.
    m_dSpacingX = x->spacing;
    m_dSpacingY = y->spacing;
    m_dStepX = x->step;
    m_dStepY = y->step;
    m_bBehindObjects = m_behind->isChecked();
    QDialog::accept();
}
