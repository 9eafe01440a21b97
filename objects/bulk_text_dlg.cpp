/*
 * Asks for the rows and columns of a text grid and checks them in two stages. Each change of a
 * count runs EnableOk, which offers OK only when both are above 0; accept then compares the grid's
 * size with the document's object limit. The dialog creates no objects itself: the caller reads
 * the counts after DoModal.
 */
#include "objects/bulk_text_dlg.h"

#include "app/corvane_doc.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/numeric_input.h"
#include "platform/status_bar.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMostCells = 9999;
constexpr int kObjectLimit = 2000;

QSpinBox* MakeCountBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(0, kMostCells);
    box->setValue(1);
    KeepInputMethodOff(*box);
    return box;
}

} // namespace

CBulkTextDlg::CBulkTextDlg(CCorvaneDoc& document, QWidget* parent) : QDialog(parent), m_document(document)
{
    setWindowTitle(QStringLiteral("一括文字オブジェクト作成"));
    m_pRows = MakeCountBox(this);
    m_pColumns = MakeCountBox(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("行 :"), m_pRows);
    form->addRow(QStringLiteral("列 :"), m_pColumns);

    auto* buttons = new QDialogButtonBox(this);
    m_pOk = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CBulkTextDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CBulkTextDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_pRows, &QSpinBox::valueChanged, this, &CBulkTextDlg::EnableOk);
    connect(m_pColumns, &QSpinBox::valueChanged, this, &CBulkTextDlg::EnableOk);
    // The boxes got their first value before the signals were connected, so the button's state is
    // set once by hand.
    EnableOk();
}

int CBulkTextDlg::GetRows() const
{
    return m_pRows->value();
}

int CBulkTextDlg::GetColumns() const
{
    return m_pColumns->value();
}

// The spin box limits the value to 0 to 9999, and a change runs EnableOk, just as typing does.
void CBulkTextDlg::SetRows(int rows)
{
    m_pRows->setValue(rows);
}

void CBulkTextDlg::SetColumns(int columns)
{
    m_pColumns->setValue(columns);
}

void CBulkTextDlg::EnableOk()
{
    m_pOk->setEnabled(GetRows() > 0 && GetColumns() > 0);
}

int CBulkTextDlg::DoModal()
{
    return RunModalDialog(*this);
}

void CBulkTextDlg::accept()
{
    // accept can be called without the button, so a count of 0 is stopped here too.
    if (!m_pOk->isEnabled()) return;
    // Exactly 2000 is allowed: with 1900 objects present, 10 by 10 passes and 10 by 11 is refused.
    if (m_document.CountUserObjects() + static_cast<long long>(GetRows()) * GetColumns() > kObjectLimit) {
        AfxMessageBox(QStringLiteral("作成できるｵﾌﾞｼﾞｪｸﾄの上限数を超えています"), MB_OK);
        return;
    }
    // Without a view or a main frame only the hint is left out; the dialog still closes.
    if (CCorvaneView* view = m_document.GetFormView()) {
        if (auto* frame = dynamic_cast<CMainFrame*>(&view->GetParentFrame()))
            frame->GetStatusBar().SetPaneText(0, QStringLiteral("配置が決定したら右クリックをするか、オブジェクトの外をクリックしてください。"));
    }
    QDialog::accept();
}
