/*
 * Builds the dialogs of the automatic print-position adjustment. Two helpers lay out a step, one
 * from a heading and text, the other from a picture, and AddButton ties each button to the result
 * its dialog ends with. The constructors call a layout helper first and add the button box below
 * it. The result dialog gets its text only when DoModal runs, while the failure message is built
 * and run in a single call.
 */
#include "view/auto_adjust_dialogs.h"

#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "res/auto_adjust_pictures.h"
#include "view/image_preview_static.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("自動印刷位置調整");

// The layout is installed on the dialog itself, so a dialog can go through one layout helper only.
// The caller appends its further widgets to the returned layout, which the dialog owns.
QVBoxLayout* StepLayout(QDialog& dialog, const QString& heading, const QString& text)
{
    dialog.setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLabel(heading, &dialog);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* body = new QLabel(text, &dialog);
    body->setWordWrap(true);
    layout->addWidget(body);
    return layout;
}

// A wizard step: its picture (control 1325) says what to do, the buttons follow.
QVBoxLayout* PictureStepLayout(QDialog& dialog, const QImage& picture)
{
    dialog.setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(&dialog);
    auto* control = new CImagePreviewStatic(&dialog);
    control->setObjectName(QStringLiteral("1325"));
    control->ShowPicture(picture);
    layout->addWidget(control);
    return layout;
}

// ActionRole makes the box emit neither accepted nor rejected, so done(result) alone decides how
// the dialog ends. The dialog is also the connection's context, so the captured reference is not
// used after the dialog is gone.
QPushButton* AddButton(QDialog& dialog, QDialogButtonBox& box, const QString& text, int result)
{
    QPushButton* button = box.addButton(text, QDialogButtonBox::ActionRole);
    QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, result] { dialog.done(result); });
    return button;
}

} // namespace

CAutoAdjustPrintDlg::CAutoAdjustPrintDlg(QWidget* parent) : QDialog(parent)
{
    QVBoxLayout* layout = PictureStepLayout(*this, AutoAdjustPrintPicture());
    auto* buttons = new QDialogButtonBox(this);
    AddButton(*this, *buttons, QStringLiteral("印　刷"), IDOK)->setDefault(true);
    AddButton(*this, *buttons, QStringLiteral("スキップ"), kSkipTestPrint);
    AddButton(*this, *buttons, QStringLiteral("キャンセル"), IDCANCEL);
    layout->addWidget(buttons);
}

CAutoAdjustScanDlg::CAutoAdjustScanDlg(QWidget* parent) : QDialog(parent)
{
    QVBoxLayout* layout = PictureStepLayout(*this, AutoAdjustScanPicture());
    auto* buttons = new QDialogButtonBox(this);
    AddButton(*this, *buttons, QStringLiteral("スキャン"), IDOK)->setDefault(true);
    AddButton(*this, *buttons, QStringLiteral("ｷｬﾝｾﾙ"), IDCANCEL);
    layout->addWidget(buttons);
}

CAutoPrintPosResultDlg::CAutoPrintPosResultDlg(QWidget* parent) : QDialog(parent)
{
    QVBoxLayout* layout = StepLayout(*this, QStringLiteral("印刷位置調整の完了"), QStringLiteral("自動印刷位置調整が完了しました。"));
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("1165"));
    layout->addWidget(m_result);
    auto* buttons = new QDialogButtonBox(this);
    AddButton(*this, *buttons, QStringLiteral("OK"), IDOK)->setDefault(true);
    layout->addWidget(buttons);
}

// Copies m_strResult into the label just before running, so the caller must set it after
// construction and before this call; a later change is not shown.
int CAutoPrintPosResultDlg::DoModal()
{
    m_result->setText(m_strResult);
    return RunModalDialog(*this);
}

void ShowAutoAdjustFailure(QWidget* parent)
{
    // The dialog lives on the stack and deletes its child widgets when the function returns, which
    // is after the user has closed it.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("227"));
    QVBoxLayout* layout = StepLayout(dialog, QStringLiteral("印刷位置調整の失敗"),
                                     QStringLiteral("自動印刷位置調整が失敗しました。\n\n"
                                                    "テスト用紙をｽｷｬﾅに正確にｾｯﾄして、もう一度操作をやり直してください。"));
    auto* buttons = new QDialogButtonBox(&dialog);
    AddButton(dialog, *buttons, QStringLiteral("OK"), IDOK)->setDefault(true);
    layout->addWidget(buttons);
    RunModalDialog(dialog);
}
