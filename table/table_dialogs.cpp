/*
 * Builds the small dialogs of the table data and hands back the numbers typed in them. An input
 * dialog fills its fields from its public value members; its accept() reads the fields into locals
 * and copies them to the members only when all have passed, so the caller does not get a
 * half-changed set. When a field is refused, accept() returns without calling QDialog::accept(),
 * which leaves the dialog open. The progress window takes no input and is driven by its owner.
 */
#include "table/table_dialogs.h"

#include "platform/dialog_buttons.h"
#include "platform/numeric_input.h"
#include "table/integer_field.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The field becomes a child of the dialog when the form joins the dialog's layout, so the dialogs
// keep plain pointers and delete nothing.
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
    // Both limits lie below the table's own 259 columns and 65535 rows, which leaves room to add
    // lines to a new table later.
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

namespace {

// Larger values only put the objects off the picture, where the grid's own adjustment moves them.
constexpr int kMaxGridValue = 32767;

} // namespace

CTextGridDlg::CTextGridDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("表データから文字オブジェクトを作成"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_x = AddField(*form, QStringLiteral("位置 X"), m_nX);
    m_y = AddField(*form, QStringLiteral("位置 Y"), m_nY);
    m_cellWidth = AddField(*form, QStringLiteral("幅"), m_nCellWidth);
    m_cellHeight = AddField(*form, QStringLiteral("高さ"), m_nCellHeight);
    m_horzGap = AddField(*form, QStringLiteral("横の間隔"), m_nHorzGap);
    m_vertGap = AddField(*form, QStringLiteral("縦の間隔"), m_nVertGap);
    layout->addLayout(form);
    layout->addWidget(MakeOkCancelButtons(*this));
}

void CTextGridDlg::accept()
{
    // Ties each field to its smallest value and its target: a width or height must be at least 1,
    // while positions and gaps may be 0.
    const struct {
        QLineEdit* edit;
        int minimum;
        int* value;
    } fields[] = {{m_x, 0, &m_nX}, {m_y, 0, &m_nY}, {m_cellWidth, 1, &m_nCellWidth},
                  {m_cellHeight, 1, &m_nCellHeight}, {m_horzGap, 0, &m_nHorzGap}, {m_vertGap, 0, &m_nVertGap}};
    int read[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const std::optional<int> value = ReadIntegerField(*fields[i].edit, fields[i].minimum, kMaxGridValue);
        if (!value) return;
        read[i] = *value;
    }
    // A loop of its own, since storing while reading would leave the earlier members changed when
    // a later field is refused.
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i].value = read[i];
    QDialog::accept();
}

CTableProgressDlg::CTableProgressDlg(const QString& caption, QWidget* parent) : QDialog(parent), m_bar(new QProgressBar(this))
{
    setWindowTitle(caption);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    // Percent steps, until SetRange sets another maximum.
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
