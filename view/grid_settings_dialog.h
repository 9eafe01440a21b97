#pragma once

// The grid settings: the x and y pitch (image pixels), the colour of the grid points and whether
// the grid lies behind the objects. Its controls are still to come; until then OK confirms the
// values it was given (the tests answer the modal run and set the members).

#include "platform/colorref.h"

#include <QDialog>

class CGridSettingsDialog : public QDialog {
public:
    // `unit` is the display unit the steps are shown in.
    CGridSettingsDialog(int unit, double stepX, double stepY, COLORREF color, QWidget* parent);

    // IDOK or IDCANCEL.
    int DoModal();

    int m_nUnit;
    double m_dStepX;
    double m_dStepY;
    COLORREF m_color;
    bool m_bBehindObjects = true;
};
