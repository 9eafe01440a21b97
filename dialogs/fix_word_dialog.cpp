#include "dialogs/fix_word_dialog.h"

#include "app/corvane_app.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CFixWordDialog::CFixWordDialog(QStringList& texts, QWidget* parent)
    : QDialog(parent), m_texts(texts), m_list(new QListWidget(this)), m_entry(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("固定文字"));
    m_list->setObjectName(QStringLiteral("texts"));
    m_entry->setObjectName(QStringLiteral("entry"));
    auto* add = new QPushButton(QStringLiteral("追加"), this);
    auto* remove = new QPushButton(QStringLiteral("削除"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    add->setObjectName(QStringLiteral("add"));
    remove->setObjectName(QStringLiteral("delete"));
    close->setObjectName(QStringLiteral("close"));
    connect(add, &QPushButton::clicked, this, &CFixWordDialog::OnAddFixedText);
    connect(remove, &QPushButton::clicked, this, &CFixWordDialog::OnDeleteFixedText);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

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

void CFixWordDialog::OnAddFixedText()
{
    const QString text = m_entry->text();
    if (text.isEmpty()) return;
    m_texts.append(text);
    while (m_texts.size() > CCorvaneApp::kMostFixedTexts) m_texts.removeFirst();
    m_entry->clear();
    ShowTexts();
}

void CFixWordDialog::OnDeleteFixedText()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_texts.size()) return;
    m_texts.removeAt(row);
    ShowTexts();
}

void CFixWordDialog::ShowTexts()
{
    m_list->clear();
    m_list->addItems(m_texts);
}
