#pragma once

// Asks for a text object's new number; a number another text object has is refused.

#include <QDialog>

class CDrawObj;
class QLineEdit;

class CFieldNumberDlg : public QDialog {
public:
    CFieldNumberDlg(CDrawObj& object, QWidget* parent);

    // Shown before the dialog runs; OK leaves the chosen one in the new number.
    void SetNumbers(int oldNumber, int newNumber);
    void accept() override;

    int m_nOldNumber = 0;
    int m_nNewNumber = 0;

private:
    CDrawObj& m_object;
    QLineEdit* m_editOld;
    QLineEdit* m_editNew;
};
