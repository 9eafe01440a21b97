#pragma once

// A new guide by its orientation and its position in the display unit.

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

class CNewGuideDlg : public QDialog {
public:
    CNewGuideDlg(int orientation, int unit, double position, QWidget* parent);

    // Shows the members and runs the dialog; IDOK or IDCANCEL.
    int DoModal();

    // Refuses a position that is no number or out of 0 .. 9999.
    void accept() override;

    // 0 horizontal, 1 vertical, -1 neither.
    int m_nOrientation;
    int m_nUnit;
    // In the display unit.
    double m_dPosition;

private:
    QLineEdit* m_position;
    QLabel* m_unitName;
    QRadioButton* m_horizontal;
    QRadioButton* m_vertical;
};
