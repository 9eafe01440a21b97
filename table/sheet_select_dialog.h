#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

// "ｼｰﾄ選択": the sheets of a workbook, the first chosen; a double click chooses and closes.
class CSheetSelectDlg : public QDialog {
    Q_OBJECT

public:
    CSheetSelectDlg(const QStringList& sheetNames, QWidget* parent = nullptr);

    int GetChosenIndex() const { return m_nChosen; }

private:
    QListWidget* m_pList;
    int m_nChosen = -1;
};
