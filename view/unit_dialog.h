#pragma once

// The choice of the display unit of rulers and dialogs, from a list of the unit names.

#include <QDialog>

class QListWidget;

class CUnitDlg : public QDialog {
public:
    CUnitDlg(int unit, QWidget* parent);

    // Fills the list, selects the member's unit (the first one when it is no unit) and runs the
    // dialog; IDOK or IDCANCEL.
    int DoModal();

    // Takes the selected entry.
    void accept() override;

    // 0 millimetre, 1 inch, 2 point, 3 centimetre, 4 pixel.
    int m_nUnit;

private:
    QListWidget* m_units;
};
