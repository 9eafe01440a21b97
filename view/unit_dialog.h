#pragma once

// The choice of the display unit of rulers and dialogs. Its controls are still to come; until
// then OK confirms the unit it started with (the tests answer the modal run and set the member).

#include <QDialog>

class CUnitDlg : public QDialog {
public:
    CUnitDlg(int unit, QWidget* parent);

    // IDOK or IDCANCEL.
    int DoModal();

    // 0 millimetre, 1 inch, 2 point, 3 centimetre, 4 pixel.
    int m_nUnit;
};
