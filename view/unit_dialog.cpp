#include "view/unit_dialog.h"

#include "platform/modal_seam.h"

CUnitDlg::CUnitDlg(int unit, QWidget* parent) : QDialog(parent), m_nUnit(unit) {}

int CUnitDlg::DoModal()
{
    return RunModalDialog(*this);
}
