/*
 * Runs a search that moves from the form's text objects to the table, and builds the find and
 * replace dialogs on top of it. How far the search has come is kept by the document and the table,
 * not by the dialog, so a restart has to reach both. OnFindNext reports a hit through the virtual
 * OnHit; the replace dialog notes there which side the hit is on, and OnReplace uses up that note
 * before it searches on. Words, boxes and options are read again at each click.
 */
#include "view/find_text_dialogs.h"

#include "app/corvane_doc.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "res/command_ids.h"
#include "table/table.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* MakeCheck(const QString& text, const char* name, QWidget* parent)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QLatin1String(name));
    return check;
}

QLineEdit* MakeWordEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック")));
    return edit;
}

} // namespace

CFindTextDialog::CFindTextDialog(CCorvaneDoc& document, QWidget* parent)
    : QDialog(parent),
      m_searchObjects(MakeCheck(QStringLiteral("文字オブジェクト"), "searchObjects", this)),
      m_searchTable(MakeCheck(QStringLiteral("表データ"), "searchTable", this)),
      m_matchCase(MakeCheck(QStringLiteral("大文字と小文字を 区別する。"), "matchCase", this)),
      m_wholeText(MakeCheck(QStringLiteral("完全な同一オブジェクトまたはｾﾙだけを検索する。"), "wholeText", this)),
      m_distinguishWidth(MakeCheck(QStringLiteral("全角/半角を区別する。"), "distinguishWidth", this)),
      m_searchWord(MakeWordEdit("searchWord", this)),
      m_document(document),
      m_fields(new QGridLayout),
      m_buttons(new QGridLayout)
{
    setWindowTitle(QStringLiteral("検索"));
    m_searchObjects->setChecked(document.HasImage());
    m_searchObjects->setEnabled(!document.GetObjects().empty());
    m_searchTable->setChecked(document.GetTable() != nullptr);
    m_searchTable->setEnabled(document.GetTable() != nullptr);

    auto* area = new QGroupBox(QStringLiteral("検索領域"), this);
    auto* boxes = new QVBoxLayout(area);
    for (QCheckBox* check : {m_searchObjects, m_searchTable, m_matchCase, m_wholeText, m_distinguishWidth})
        boxes->addWidget(check);
    m_fields->addWidget(new QLabel(QStringLiteral("検索単語 : "), this), 0, 0);
    m_fields->addWidget(m_searchWord, 0, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(m_fields);
    left->addWidget(area);
    auto* layout = new QHBoxLayout(this);
    // The two grids were created without a parent; adding them to the dialog's layouts ties them
    // to the dialog. They stay reachable as members so that later rows can still be added.
    layout->addLayout(left);
    layout->addLayout(m_buttons);

    QPushButton* next = AddButton(QStringLiteral("次を検索"), "findNext");
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &CFindTextDialog::OnFindNext);
    connect(AddButton(QStringLiteral("閉じる"), "close"), &QPushButton::clicked, this, &QDialog::reject);
    m_searchWord->setFocus();
}

QPushButton* CFindTextDialog::AddButton(const QString& text, const char* name)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    // Buttons stack downwards in the order of the calls: the find dialog takes rows 0 and 1, and
    // the replace dialog's two buttons follow in rows 2 and 3.
    m_buttons->addWidget(button, m_nextButtonRow++, 0, Qt::AlignTop);
    return button;
}

int CFindTextDialog::DoModal()
{
    return RunModalDialog(*this);
}

FindOptions CFindTextDialog::Options() const
{
    // The order differs from that of the boxes on screen, where whole comes before width. All
    // three values are bool, so a mix-up would go unnoticed by the compiler.
    return {m_matchCase->isChecked(), m_distinguishWidth->isChecked(), m_wholeText->isChecked()};
}

void CFindTextDialog::OnFindNext()
{
    const QString search = m_searchWord->text();
    if (search.isEmpty()) return;
    const FindOptions options = Options();
    // FindNext stands last so that it runs only for a ticked box and a list that still has
    // something to search. If it finds nothing, the same click goes on to the table.
    if (m_searchObjects->isChecked() && !m_document.IsFindListEmpty() && m_document.FindNext(search, options)) {
        OnHit(true);
        return;
    }
    CTable* table = m_document.GetTable();
    if (m_searchTable->isChecked() && table && !table->IsFindFinished() && table->FindNext(search, options)) {
        OnHit(false);
        return;
    }
    // Reached when neither side gave a hit, which includes both boxes being unticked. Any answer
    // but yes closes the dialog.
    if (AfxMessageBox(IDS_FIND_AGAIN, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        reject();
        return;
    }
    // Only resets both sides, whether ticked or not; the search itself starts again with the next
    // click.
    m_document.RestartFind();
    if (table) table->RestartFind();
}

CReplaceTextDialog::CReplaceTextDialog(CCorvaneDoc& document, QWidget* parent)
    : CFindTextDialog(document, parent), m_replaceWord(MakeWordEdit("replaceWord", this))
{
    setWindowTitle(QStringLiteral("置換"));
    m_matchCase->setText(QStringLiteral("大文字と小文字を区別する"));
    m_wholeText->setText(QStringLiteral("完全な同一オブジェクトまたはｾﾙだけを検索する"));
    m_fields->addWidget(new QLabel(QStringLiteral("置換単語 : "), this), 1, 0);
    m_fields->addWidget(m_replaceWord, 1, 1);
    // The base constructor has already created its buttons, and Qt's tab order follows creation,
    // so without this the replacement word would come after them.
    setTabOrder(m_searchWord, m_replaceWord);
    connect(AddButton(QStringLiteral("置換"), "replace"), &QPushButton::clicked, this, &CReplaceTextDialog::OnReplace);
    connect(AddButton(QStringLiteral("すべて 置換"), "replaceAll"), &QPushButton::clicked, this,
            &CReplaceTextDialog::OnReplaceAll);
}

void CReplaceTextDialog::OnHit(bool inTextObjects)
{
    // Stays set until OnReplace uses it; a later hit simply overwrites the side.
    m_bHitPending = true;
    m_bHitInTextObjects = inTextObjects;
}

void CReplaceTextDialog::OnReplace()
{
    const QString search = m_searchWord->text();
    if (search.isEmpty()) return;
    const QString replacement = m_replaceWord->text();
    // With no hit pending, the first click only searches, so the user sees a hit before it is
    // replaced.
    if (m_bHitPending) {
        CTable* table = m_document.GetTable();
        // The box is checked again because it may have been unticked since the hit; the hit is
        // then dropped without a replacement.
        if (m_bHitInTextObjects && m_searchObjects->isChecked())
            m_document.ReplaceCurrent(search, replacement, Options());
        else if (!m_bHitInTextObjects && m_searchTable->isChecked() && table)
            table->ReplaceCurrent(search, replacement, Options());
        // Must be cleared before OnFindNext, whose OnHit sets it again for the next hit; clearing
        // it afterwards would lose that hit.
        m_bHitPending = false;
    }
    OnFindNext();
}

void CReplaceTextDialog::OnReplaceAll()
{
    const QString search = m_searchWord->text();
    if (search.isEmpty()) return;
    const QString replacement = m_replaceWord->text();
    // Goes through neither OnFindNext nor OnHit: each ticked side replaces all its matches in a
    // single call.
    if (m_searchObjects->isChecked()) m_document.ReplaceAll(search, replacement, Options());
    if (CTable* table = m_document.GetTable(); table && m_searchTable->isChecked())
        table->ReplaceAll(search, replacement, Options());
}
