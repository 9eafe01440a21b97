#include "view/new_guide_dialog.h"

#include "platform/modal_seam.h"

CNewGuideDlg::CNewGuideDlg(int orientation, int unit, double position, QWidget* parent)
    : QDialog(parent), m_nOrientation(orientation), m_nUnit(unit), m_dPosition(position)
{
}

int CNewGuideDlg::DoModal()
{
    return RunModalDialog(*this);
}
