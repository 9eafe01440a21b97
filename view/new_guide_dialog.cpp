/*
 * Asks for the direction and position of a new guide. DoModal copies the members into the
 * controls, and accept copies them back once the position has passed its check, so a cancelled
 * dialog leaves the members as they were.
 */
#include "view/new_guide_dialog.h"

#include "platform/dialog_buttons.h"
#include "platform/modal_seam.h"
#include "platform/numeric_input.h"
#include "view/number_field.h"
#include "view/unit_names.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Applies to the number as typed, in the display unit, whichever unit that is.
constexpr double kMaxPosition = 9999;

} // namespace

CNewGuideDlg::CNewGuideDlg(int orientation, int unit, double position, QWidget* parent)
    : QDialog(parent),
      m_nOrientation(orientation),
      m_nUnit(unit),
      m_dPosition(position),
      m_position(NewNumberField(this)),
      m_unitName(new QLabel(this)),
      m_horizontal(new QRadioButton(QStringLiteral("水平"), this)),
      m_vertical(new QRadioButton(QStringLiteral("垂直"), this))
{
    setWindowTitle(QStringLiteral("新規ｶﾞｲﾄﾞの作成"));
    m_position->setObjectName(QStringLiteral("position"));
    m_unitName->setObjectName(QStringLiteral("unitName"));
    m_horizontal->setObjectName(QStringLiteral("horizontal"));
    m_vertical->setObjectName(QStringLiteral("vertical"));

    auto* orientationBox = new QGroupBox(QStringLiteral("ｶﾞｲﾄﾞの向き"), this);
    auto* orientationButtons = new QHBoxLayout(orientationBox);
    orientationButtons->addWidget(m_horizontal);
    orientationButtons->addWidget(m_vertical);

    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(new QLabel(QStringLiteral("位置 : "), this));
    positionRow->addWidget(m_position);
    positionRow->addWidget(m_unitName);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(orientationBox);
    layout->addLayout(positionRow);
    layout->addWidget(MakeOkCancelButtons(*this));
}

int CNewGuideDlg::DoModal()
{
    m_unitName->setText(UnitName(m_nUnit));
    ShowNumber(*m_position, m_dPosition);
    // An orientation other than 0 or 1 checks neither button here.
    m_horizontal->setChecked(m_nOrientation == 0);
    m_vertical->setChecked(m_nOrientation == 1);
    return RunModalDialog(*this);
}

void CNewGuideDlg::accept()
{
    const std::optional<double> position = ReadNumberField(*m_position, 0, kMaxPosition);
    // Returning without the base call keeps the dialog open and the members unchanged.
    if (!position) return;
    m_dPosition = *position;
    // Horizontal gives 0 and vertical 1. With neither button checked the result is -1, which the
    // caller must be ready for.
    m_nOrientation = m_horizontal->isChecked() ? 0 : m_vertical->isChecked() ? 1 : -1;
    QDialog::accept();
}
