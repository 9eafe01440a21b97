/*
 * Shows the sheet names in a list and keeps the chosen index up to date, so the caller can read it
 * after the dialog closes.
 */
#include "table/sheet_select_dialog.h"


#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

CSheetSelectDlg::CSheetSelectDlg(const QStringList& sheetNames, QWidget* parent)
    : QDialog(parent), m_pList(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("ｼｰﾄ選択"));
    m_pList->addItems(sheetNames);
    // The signal is connected only afterwards, so the first choice is recorded by hand. An empty
    // list leaves -1.
    if (!sheetNames.isEmpty()) {
        m_pList->setCurrentRow(0);
        m_nChosen = 0;
    }
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) { m_nChosen = row; });
    connect(m_pList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_nChosen = m_pList->row(item);
        accept();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
}
