/*
 * Builds two question boxes on a shared layout, a wrapped text above a row of buttons, and runs
 * them modally. The image box answers through the dialog result alone; the table box has three
 * outcomes and adds m_nAnswer, which counts only after IDOK.
 */
#include "view/missing_file_dialogs.h"

#include "platform/modal_seam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("ミルテアPRO3");

QPushButton* AddButton(QDialog& dialog, QHBoxLayout& row, const QString& text)
{
    auto* button = new QPushButton(text, &dialog);
    row.addWidget(button);
    return button;
}

// Call it once per dialog, since a widget takes one top-level layout. The row returned belongs to
// that layout and lives as long as the dialog.
QHBoxLayout& Lay(QDialog& dialog, const QString& question)
{
    dialog.setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(question, &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    return *row;
}

} // namespace

CMissingImageDlg::CMissingImageDlg(QWidget* parent) : QDialog(parent)
{
    QHBoxLayout& row = Lay(*this, QStringLiteral("このファイルに指定された画像ファイルが見つかりません。新しい背景画像を開いてください。"));
    QPushButton* open = AddButton(*this, row, QStringLiteral("開く"));
    open->setDefault(true);
    connect(open, &QPushButton::clicked, this, &QDialog::accept);
    connect(AddButton(*this, row, QStringLiteral("中止")), &QPushButton::clicked, this, &QDialog::reject);
}

int CMissingImageDlg::DoModal()
{
    return RunModalDialog(*this);
}

CMissingTableDataDlg::CMissingTableDataDlg(QWidget* parent) : QDialog(parent)
{
    QHBoxLayout& row = Lay(*this, QStringLiteral("このファイルに指定された表データファイルが見つかりません。新しい表データを開きますか？"));
    QPushButton* open = AddButton(*this, row, QStringLiteral("開く"));
    open->setDefault(true);
    connect(open, &QPushButton::clicked, this, [this] {
        m_nAnswer = kOpen;
        accept();
    });
    connect(AddButton(*this, row, QStringLiteral("中止")), &QPushButton::clicked, this, [this] {
        // Ends with accept, not reject, so that the caller can tell stopping from cancelling.
        m_nAnswer = kAbort;
        accept();
    });
    // Leaves m_nAnswer at its initial kOpen, so the result has to be checked first.
    connect(AddButton(*this, row, QStringLiteral("ｷｬﾝｾﾙ")), &QPushButton::clicked, this, &QDialog::reject);
}

int CMissingTableDataDlg::DoModal()
{
    return RunModalDialog(*this);
}
