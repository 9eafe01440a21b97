#pragma once

// Asks whether the bulk-text grid becomes text objects as laid out.

#include <QDialog>

class CCommitTextsDlg : public QDialog {
public:
    // The choices the dialog ends with.
    enum Choice { Commit = 6, Keep = 7, Discard = 2, Attributes = 4 };

    explicit CCommitTextsDlg(QWidget* parent);

    // Closing the window without a button keeps the grid.
    void reject() override;
};
