/*
 * Asks a question with four buttons, each of which stores its own answer and accepts the dialog,
 * so the caller tells them apart by m_nAnswer; a rejected dialog leaves it at 0.
 */
#include "view/create_text_obj_attr_dlg.h"

#include "platform/standard_ids.h"
#include "platform/status_bar.h"
#include "res/string_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CCreateTextObjAttrDlg::CCreateTextObjAttrDlg(QWidget* parent, CStatusBar* statusBar)
    : QDialog(parent), m_pStatusBar(statusBar)
{
    setWindowTitle(QStringLiteral("文字オブジェクト作成"));
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        QString text;
        Answer answer;
    } choices[] = {
        {"yes", QStringLiteral("はい"), Commit},
        {"no", QStringLiteral("いいえ"), Keep},
        {"cancel", QStringLiteral("中止"), Discard},
        {"attributes", QStringLiteral("属性設定"), Attributes},
    };
    for (const auto& entry : choices) {
        auto* button = new QPushButton(entry.text, this);
        button->setObjectName(QLatin1String(entry.name));
        // Qt makes buttons in a dialog auto-default; switched off, only the button made default
        // below takes that role.
        button->setAutoDefault(false);
        // The answer is captured by value, because choices is gone by the time a button is
        // clicked.
        connect(button, &QPushButton::clicked, this, [this, answer = entry.answer] { Choose(answer); });
        buttons->addWidget(button);
    }
    // Item 0 is the first entry of choices, so reordering that table also moves the focus and the
    // default.
    buttons->itemAt(0)->widget()->setFocus();
    static_cast<QPushButton*>(buttons->itemAt(0)->widget())->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("この配置で文字オブジェクトを作成します。よろしいですか？"), this));
    layout->addLayout(buttons);
}

void CCreateTextObjAttrDlg::Choose(int answer)
{
    m_nAnswer = answer;
    if (answer == Commit && m_pStatusBar) m_pStatusBar->SetPaneText(0, res::LoadString(AFX_IDS_IDLEMESSAGE));
    accept();
}
