#pragma once

// Edits the document's fixed texts in place: adding one (the oldest of more than five goes) and
// deleting the chosen one. Closing the dialog keeps every edit made.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;

class CFixWordDialog : public QDialog {
public:
    CFixWordDialog(QStringList& texts, QWidget* parent);

    void OnAddFixedText();
    void OnDeleteFixedText();

private:
    void ShowTexts();

    QStringList& m_texts;
    QListWidget* m_list;
    QLineEdit* m_entry;
};
