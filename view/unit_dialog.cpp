/*
 * Lets the user pick a unit from a list and keeps the choice as a row number into UnitNames.
 * DoModal fills the list and selects the current unit before showing the dialog. Only accept
 * writes the row back, so cancelling leaves the unit that DoModal started with.
 */
#include "view/unit_dialog.h"

#include "platform/dialog_buttons.h"
#include "platform/modal_seam.h"
#include "view/unit_names.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CUnitDlg::CUnitDlg(int unit, QWidget* parent) : QDialog(parent), m_nUnit(unit), m_units(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("単位設定"));
    m_units->setObjectName(QStringLiteral("units"));
    connect(m_units, &QListWidget::itemDoubleClicked, this, &CUnitDlg::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("使用可能な単位"), this));
    layout->addWidget(m_units);
    layout->addWidget(MakeOkCancelButtons(*this));
}

int CUnitDlg::DoModal()
{
    // Emptied first, so that a second DoModal does not list the names twice.
    m_units->clear();
    m_units->addItems(UnitNames());
    // An index past the last entry would leave nothing selected and be taken back as no unit.
    const int index = m_nUnit >= 0 && m_nUnit < m_units->count() ? m_nUnit : 0;
    m_units->setCurrentRow(index);
    return RunModalDialog(*this);
}

void CUnitDlg::accept()
{
    m_nUnit = m_units->currentRow();
    QDialog::accept();
}
