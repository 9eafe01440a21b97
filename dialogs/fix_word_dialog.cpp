/*
 * Edits the caller's string list directly. Adding and deleting change it at once, and ShowTexts
 * then refills the list widget in the same order, so a row number is also an index into the texts.
 * The dialog holds the list by reference, so the list must outlive it.
 */
#include "dialogs/fix_word_dialog.h"

#include "app/corvane_app.h"
#include "dialogs/del_key_list_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CFixWordDialog::CFixWordDialog(QStringList& texts, QWidget* parent)
    : QDialog(parent), m_texts(texts), m_list(new CDelKeyListBox(this)), m_entry(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("固定文字"));
    m_list->setObjectName(QStringLiteral("texts"));
    m_entry->setObjectName(QStringLiteral("entry"));
    auto* add = new QPushButton(QStringLiteral("追加"), this);
    auto* remove = new QPushButton(QStringLiteral("削除"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    add->setObjectName(QStringLiteral("add"));
    add->setDefault(true);
    remove->setObjectName(QStringLiteral("delete"));
    close->setObjectName(QStringLiteral("close"));
    connect(add, &QPushButton::clicked, this, &CFixWordDialog::OnAddFixedText);
    connect(remove, &QPushButton::clicked, this, &CFixWordDialog::OnDeleteFixedText);
    // Calls done rather than accept, because accept is overridden to add the typed text and would
    // leave the dialog open.
    connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(m_list, &CDelKeyListBox::deleteRequested, this, &CFixWordDialog::OnDeleteFixedText);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("固定文字一覧 : "), this), 0, 0);
    layout->addWidget(m_list, 1, 0, 1, 2);
    layout->addWidget(remove, 1, 2, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("追加文字 : "), this), 2, 0);
    layout->addWidget(m_entry, 2, 1);
    layout->addWidget(add, 2, 2);
    layout->addWidget(close, 3, 2);
    ShowTexts();
}

bool AddFixedText(QStringList& texts, const QString& text)
{
    // A text already present keeps its old place; adding it again does not make it the newest.
    if (text.isEmpty() || texts.contains(text)) return false;
    // New texts go to the end, so the oldest is at index 0: with five texts held, a sixth pushes
    // that one out.
    texts.append(text);
    while (texts.size() > CCorvaneApp::kMostFixedTexts) texts.removeFirst();
    return true;
}

void CFixWordDialog::OnAddFixedText()
{
    if (AddFixedText(m_texts, m_entry->text())) ShowTexts();
    // The entry is emptied even when its text was refused as a duplicate.
    m_entry->clear();
    m_entry->setFocus();
}

void CFixWordDialog::accept()
{
    OnAddFixedText();
}

void CFixWordDialog::OnDeleteFixedText()
{
    const int row = m_list->currentRow();
    // The row is -1 while no entry is current, and there is then nothing to delete.
    if (row < 0 || row >= m_texts.size()) return;
    m_texts.removeAt(row);
    ShowTexts();
}

void CFixWordDialog::ShowTexts()
{
    m_list->clear();
    m_list->addItems(m_texts);
}
