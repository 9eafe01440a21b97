#include "view/grid_settings_dialog.h"

#include "platform/modal_seam.h"

CGridSettingsDialog::CGridSettingsDialog(int unit, double stepX, double stepY, COLORREF color, QWidget* parent)
    : QDialog(parent), m_nUnit(unit), m_dStepX(stepX), m_dStepY(stepY), m_color(color)
{
}

int CGridSettingsDialog::DoModal()
{
    return RunModalDialog(*this);
}
