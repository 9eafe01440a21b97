#pragma once

// Asks whether the bulk-text grid becomes text objects as laid out.

#include <QDialog>

class CStatusBar;

class CCreateTextObjAttrDlg : public QDialog {
public:
    // The answers a button leaves in m_nAnswer; every button ends the dialog with IDOK.
    enum Answer { Commit = 6, Keep = 7, Discard = 2, Attributes = 4 };

    // "はい" puts the idle text back into the message pane of the bar, when one is given.
    CCreateTextObjAttrDlg(QWidget* parent, CStatusBar* statusBar);

    // Set only by the buttons: read it only after IDOK.
    int m_nAnswer = 0;

private:
    void Choose(int answer);

    CStatusBar* m_pStatusBar;
};
