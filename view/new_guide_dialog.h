#pragma once

// A new guide by its orientation and its position in the display unit. Its controls are still to
// come; until then OK confirms the values it started with (the tests answer the modal run and set
// the members).

#include <QDialog>

class CNewGuideDlg : public QDialog {
public:
    CNewGuideDlg(int orientation, int unit, double position, QWidget* parent);

    // IDOK or IDCANCEL.
    int DoModal();

    // 0 horizontal, 1 vertical.
    int m_nOrientation;
    int m_nUnit;
    // In the display unit.
    double m_dPosition;
};
