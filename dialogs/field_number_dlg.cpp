/*
 * Asks for a replacement number and refuses one that clashes. SetNumbers fills both fields before
 * the dialog runs; accept reads the new number, compares it with the other objects of the document
 * and closes when it is free. After a refusal the dialog stays open and m_nNewNumber keeps its
 * former value.
 */
#include "dialogs/field_number_dlg.h"

#include "app/corvane_doc.h"
#include "dialogs/filter_edits.h"
#include "objects/draw_obj.h"
#include "platform/dialog_buttons.h"
#include "platform/message_box.h"
#include "table/integer_field.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr unsigned IDS_NUMBER_IN_USE = 62052;
constexpr int kLargestNumber = 9999;

bool NumberInUse(const CDrawObj& object, int number)
{
    const CCorvaneDoc* document = object.m_pDocument;
    // An object outside a document has nothing to clash with.
    if (!document) return false;
    // Numbers are compared among objects of kind 0, leaving out the object itself, so confirming
    // its unchanged number does not count as a clash with itself.
    for (const auto& other : document->GetObjects())
        if (other.get() != &object && other->m_nKind == 0 && other->m_nNumber == number) return true;
    return false;
}

} // namespace

CFieldNumberDlg::CFieldNumberDlg(CDrawObj& object, QWidget* parent)
    : QDialog(parent), m_object(object), m_editOld(new QLineEdit(this)), m_editNew(new CUIntEdit(this))
{
    setWindowTitle(QStringLiteral("ﾌｨｰﾙﾄﾞ情報の変更"));
    m_editOld->setReadOnly(true);
    m_editOld->setObjectName(QStringLiteral("oldNumber"));
    m_editNew->setObjectName(QStringLiteral("newNumber"));
    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("変更"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("古い番号 :")), 0, 0);
    layout->addWidget(m_editOld, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("新い番号 :")), 1, 0);
    layout->addWidget(m_editNew, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

void CFieldNumberDlg::SetNumbers(int oldNumber, int newNumber)
{
    m_nOldNumber = oldNumber;
    m_nNewNumber = newNumber;
    m_editOld->setText(QString::number(oldNumber));
    m_editNew->setText(QString::number(newNumber));
}

void CFieldNumberDlg::accept()
{
    // No value means the field gave no number from 1 to 9999; the dialog then stays open for
    // another try.
    const auto number = ReadIntegerField(*m_editNew, 1, kLargestNumber);
    if (!number) return;
    if (NumberInUse(m_object, *number)) {
        AfxMessageBox(IDS_NUMBER_IN_USE);
        // The refused number is selected so that typing replaces it.
        m_editNew->setFocus();
        m_editNew->selectAll();
        return;
    }
    m_nNewNumber = *number;
    QDialog::accept();
}
