/*
 * Asks by how many pixels objects are to be shrunk, as a modal yes/no dialog. DoModal() puts
 * m_nShrink into the field and the spin button, and accept() writes it back only once the entry
 * has passed its checks, so answering no leaves the earlier value in place.
 */
#include "dialogs/auto_recog_dialog.h"

#include "platform/modal_seam.h"
#include "platform/numeric_input.h"
#include "platform/spin_button.h"
#include "view/number_field.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

CAutoRecogDlg::CAutoRecogDlg(QWidget* parent)
    : QDialog(parent), m_shrink(NewNumberField(this)), m_spin(new CSpinButton(*m_shrink, this))
{
    setWindowTitle(QStringLiteral("自動表認識"));
    m_shrink->setObjectName(QStringLiteral("shrink"));
    m_spin->setObjectName(QStringLiteral("shrinkSpin"));
    m_spin->SetRange(0, kMostShrink);
    auto* size = new QGroupBox(QStringLiteral("オブジェクトのサイズ"), this);
    auto* row = new QHBoxLayout(size);
    row->addWidget(new QLabel(QStringLiteral("縮小："), this));
    row->addWidget(CSpinButton::Pair(*m_shrink, *m_spin));
    row->addWidget(new QLabel(QStringLiteral("ピクセル"), this));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(QStringLiteral("はい(&Y)"), QDialogButtonBox::AcceptRole);
    yes->setObjectName(QStringLiteral("yes"));
    yes->setDefault(true);
    buttons->addButton(QStringLiteral("いいえ(&N)"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("no"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("「自動表認識」を実行し、\n\n文字オブジェクトを作成します。"), this));
    layout->addWidget(size);
    layout->addWidget(buttons);
}

int CAutoRecogDlg::DoModal()
{
    // Done at every run, so text left over from a run that was cancelled does not come back.
    ShowNumber(*m_shrink, m_nShrink);
    m_spin->SetPos(m_nShrink);
    return RunModalDialog(*this);
}

void CAutoRecogDlg::accept()
{
    const std::optional<double> shrink = ReadNumberField(*m_shrink, 0, kMostShrink);
    if (!shrink) return;
    // The field is read as a double, so a fraction has to be refused here: 2.5 differs from its
    // floor of 2, and the field is selected for correction while the dialog stays open.
    if (*shrink != std::floor(*shrink)) {
        SelectField(*m_shrink);
        return;
    }
    m_nShrink = static_cast<int>(*shrink);
    QDialog::accept();
}
