/*
 * Builds a question with four buttons in a row, each of which ends the dialog with its Choice
 * value. The caller reads the answer from the dialog's result.
 */
#include "view/commit_texts_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CCommitTextsDlg::CCommitTextsDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("文字オブジェクト作成"));
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        QString text;
        Choice choice;
    } choices[] = {
        {"yes", QStringLiteral("はい"), Commit},
        {"no", QStringLiteral("いいえ"), Keep},
        {"cancel", QStringLiteral("中止"), Discard},
        {"attributes", QStringLiteral("属性設定"), Attributes},
    };
    for (const auto& entry : choices) {
        auto* button = new QPushButton(entry.text, this);
        button->setObjectName(QLatin1String(entry.name));
        // Otherwise a focused button would take over as the default; this way Enter stays with the
        // first button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, choice = entry.choice] { done(choice); });
        buttons->addWidget(button);
    }
    // Relies on "yes" being the first entry of the table above.
    buttons->itemAt(0)->widget()->setFocus();
    static_cast<QPushButton*>(buttons->itemAt(0)->widget())->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("この配置で文字オブジェクトを作成します。よろしいですか？"), this));
    layout->addLayout(buttons);
}

// Qt sends Escape and the window's close button here. QDialog's own reject would end with 0, which
// is not a Choice.
void CCommitTextsDlg::reject()
{
    done(Keep);
}
