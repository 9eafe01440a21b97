#pragma once

// The new resolution of the background image, in dots per inch.

#include <QDialog>

class QLineEdit;

class CImageDpiDlg : public QDialog {
public:
    explicit CImageDpiDlg(QWidget* parent);

    // Shows the value and runs the dialog; IDOK or IDCANCEL.
    int DoModal();
    // Refuses a value that is no whole number or out of 1 .. 3000.
    void accept() override;

    // Set before DoModal; after IDOK the user's value.
    int m_nDpi = 0;

private:
    QLineEdit* m_dpi;
};
