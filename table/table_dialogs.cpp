#include "table/table_dialogs.h"

#include "platform/dialog_buttons.h"
#include "platform/numeric_input.h"
#include "table/integer_field.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QLineEdit* AddField(QFormLayout& form, const QString& label, int value)
{
    QLineEdit* edit = NewNumberField();
    edit->setText(QString::number(value));
    form.addRow(label, edit);
    return edit;
}

} // namespace

CNewTableDataDlg::CNewTableDataDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("新規データ"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_rows = AddField(*form, QStringLiteral("行数 "), m_nRows);
    m_columns = AddField(*form, QStringLiteral("列数 "), m_nColumns);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
    m_rows->setFocus();
    m_rows->selectAll();
}

void CNewTableDataDlg::accept()
{
    const std::optional<int> columns = ReadIntegerField(*m_columns, 1, 256);
    if (!columns) return;
    const std::optional<int> rows = ReadIntegerField(*m_rows, 1, 65000);
    if (!rows) return;
    m_nColumns = *columns;
    m_nRows = *rows;
    QDialog::accept();
}

CCellSizeDlg::CCellSizeDlg(int width, int height, QWidget* parent) : QDialog(parent), m_nWidth(width), m_nHeight(height)
{
    setWindowTitle(QStringLiteral("ｾﾙｻｲｽﾞの手動調整"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_width = AddField(*form, QStringLiteral("幅 (ﾋﾟｸｾﾙ)"), width);
    m_height = AddField(*form, QStringLiteral("高さ  (ﾋﾟｸｾﾙ)"), height);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void CCellSizeDlg::accept()
{
    const std::optional<int> width = ReadIntegerField(*m_width, 1, 100);
    if (!width) return;
    const std::optional<int> height = ReadIntegerField(*m_height, 1, 100);
    if (!height) return;
    m_nWidth = *width;
    m_nHeight = *height;
    QDialog::accept();
}

CTableProgressDlg::CTableProgressDlg(const QString& caption, QWidget* parent) : QDialog(parent), m_bar(new QProgressBar(this))
{
    setWindowTitle(caption);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    m_bar->setRange(0, 100);
    resize(320, 60);
}

void CTableProgressDlg::SetRange(int maximum)
{
    m_bar->setRange(0, maximum);
}

void CTableProgressDlg::SetPos(int position)
{
    m_bar->setValue(position);
    m_bar->repaint();
}
