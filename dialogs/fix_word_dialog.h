#pragma once

// Edits the document's fixed texts in place: adding one (the oldest of more than five goes) and
// deleting the chosen one. Closing the dialog, Escape too, keeps every edit made.

#include <QDialog>
#include <QStringList>

class CDelKeyListBox;
class QLineEdit;

// Appends `text` unless it is empty or already there, dropping the oldest beyond five; false when
// nothing was added.
bool AddFixedText(QStringList& texts, const QString& text);

class CFixWordDialog : public QDialog {
public:
    CFixWordDialog(QStringList& texts, QWidget* parent);

    void OnAddFixedText();
    void OnDeleteFixedText();
    // Enter adds the typed text rather than closing.
    void accept() override;

private:
    void ShowTexts();

    QStringList& m_texts;
    CDelKeyListBox* m_list;
    QLineEdit* m_entry;
};
