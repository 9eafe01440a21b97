#pragma once

// The creation dialog of a bulk-text grid ("一括文字オブジェクト作成"): how many rows and columns
// the grid is divided into. OK is offered only for at least one of each, and accepted only when
// the text objects the grid will make stay within the document's object limit.

#include <QDialog>

class CCorvaneDoc;
class QPushButton;
class QSpinBox;

class CBulkTextDlg : public QDialog {
    Q_OBJECT

public:
    // Both counts start at 1.
    CBulkTextDlg(CCorvaneDoc& document, QWidget* parent);

    int GetRows() const;
    int GetColumns() const;
    void SetRows(int rows);
    void SetColumns(int columns);
    QPushButton& OkButton() const { return *m_pOk; }

    int DoModal();

    // The dialog's OK: within the limit the status bar says how to go on and the dialog closes,
    // otherwise a message says the limit would be passed and the dialog stays.
    void accept() override;

private:
    void EnableOk();

    CCorvaneDoc& m_document;
    QSpinBox* m_pRows = nullptr;
    QSpinBox* m_pColumns = nullptr;
    QPushButton* m_pOk = nullptr;
};
