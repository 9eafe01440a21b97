/*
 * Fills one number field from m_nDpi in DoModal and writes it back in accept after the range
 * check, so a cancelled or refused entry leaves the caller's value as it was.
 */
#include "image/image_dpi_dialog.h"

#include "platform/dialog_buttons.h"
#include "platform/modal_seam.h"
#include "platform/numeric_input.h"
#include "table/integer_field.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kMinDpi = 1;
constexpr int kMaxDpi = 3000;

} // namespace

CImageDpiDlg::CImageDpiDlg(QWidget* parent) : QDialog(parent), m_dpi(NewNumberField(this))
{
    setWindowTitle(QStringLiteral("背景画像の解像度(dpi)設定"));
    m_dpi->setObjectName(QStringLiteral("dpi"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("解像度(dpi)"), this));
    row->addWidget(m_dpi);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(MakeOkCancelButtons(*this));
}

int CImageDpiDlg::DoModal()
{
    // Filled here and not in the constructor, because the caller sets m_nDpi between the two.
    m_dpi->setText(QString::number(m_nDpi));
    return RunModalDialog(*this);
}

void CImageDpiDlg::accept()
{
    const std::optional<int> dpi = ReadIntegerField(*m_dpi, kMinDpi, kMaxDpi);
    // Returning before QDialog::accept keeps the dialog open, so a value such as 0 or 3001 can be
    // corrected.
    if (!dpi) return;
    m_nDpi = *dpi;
    QDialog::accept();
}
