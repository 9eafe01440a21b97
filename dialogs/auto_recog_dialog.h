#pragma once

// Confirms the automatic table recognition and asks by how many pixels each recognised box is
// shrunk for its text object.

#include <QDialog>

class CSpinButton;
class QLineEdit;

class CAutoRecogDlg : public QDialog {
public:
    static constexpr int kMostShrink = 100;

    explicit CAutoRecogDlg(QWidget* parent);

    int DoModal();
    // Refuses a shrink that is no whole number of 0 .. 100.
    void accept() override;

    int m_nShrink = 0;

private:
    QLineEdit* m_shrink;
    CSpinButton* m_spin;
};
