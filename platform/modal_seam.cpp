#include "platform/modal_seam.h"

#include "platform/message_box.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

#include <utility>
#include <vector>

namespace {

MessageBoxResponder& InstalledMessageBoxResponder()
{
    static MessageBoxResponder responder;
    return responder;
}

DialogResponder& InstalledDialogResponder()
{
    static DialogResponder responder;
    return responder;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int id;
};

std::vector<ButtonChoice> ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

// A box asked for without an icon gets the one the framework adds: a question for Yes/No boxes,
// an exclamation mark otherwise.
QMessageBox::Icon IconOf(unsigned type)
{
    unsigned icon = type & MB_ICONMASK;
    if (icon == 0) {
        const unsigned buttons = type & MB_TYPEMASK;
        icon = (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    switch (icon) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::Warning;
    }
}

int ShowMessageBox(const MessageBoxRequest& request)
{
    const std::vector<ButtonChoice> choices = ButtonsOf(request.type);
    QMessageBox box(IconOf(request.type), request.caption, request.text);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    const std::size_t defaultIndex = (request.type & MB_DEFMASK) >> 8;
    box.setDefaultButton(choices[defaultIndex < choices.size() ? defaultIndex : 0].button);
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const ButtonChoice& choice : choices) {
        if (choice.button == pressed)
            return choice.id;
    }
    // Closed without a button: the last button (OK, Cancel or No) is what Escape chooses.
    return choices.back().id;
}

// Disables every part of `parent` that neither is nor holds one of the usable widgets, and keeps
// what it disabled; parts already disabled are left alone, so that they stay so afterwards.
void DisableAllBut(QWidget& parent, const std::vector<QWidget*>& usable, std::vector<QPointer<QWidget>>& disabled)
{
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || std::find(usable.begin(), usable.end(), child) != usable.end())
            continue;
        if (std::any_of(usable.begin(), usable.end(), [child](QWidget* widget) { return child->isAncestorOf(widget); })) {
            DisableAllBut(*child, usable, disabled);
        } else if (!child->testAttribute(Qt::WA_Disabled)) {
            child->setEnabled(false);
            disabled.emplace_back(child);
        }
    }
}

// Keeps a window open while a dialog that belongs to it runs.
class CloseRefusal : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
        event->ignore();
        return true;
    }
};

int ResultCode(int result)
{
    return result == QDialog::Rejected ? IDCANCEL : result;
}

// Without a window manager to hand the focus back, the window the dialog came from would stay
// inactive, and its menu shortcuts would not fire until it was clicked.
void ReactivateOwner(const QDialog& dialog)
{
    if (dialog.parentWidget()) dialog.parentWidget()->window()->activateWindow();
}

} // namespace

MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder)
{
    return std::exchange(InstalledMessageBoxResponder(), std::move(responder));
}

DialogResponder SetDialogResponder(DialogResponder responder)
{
    return std::exchange(InstalledDialogResponder(), std::move(responder));
}

int AskMessageBox(const MessageBoxRequest& request)
{
    const MessageBoxResponder& responder = InstalledMessageBoxResponder();
    return responder ? responder(request) : ShowMessageBox(request);
}

int RunModalDialog(QDialog& dialog)
{
    const DialogResponder& responder = InstalledDialogResponder();
    const int result = responder ? responder(dialog) : dialog.exec();
    if (!responder) ReactivateOwner(dialog);
    return ResultCode(result);
}

int RunModalDialogBeside(QDialog& dialog, const std::vector<QWidget*>& usable)
{
    QWidget* window = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    if (InstalledDialogResponder() || !window) return RunModalDialog(dialog);

    // A dialog made over a child of the window would be disabled with it: it belongs to the
    // window itself while it runs.
    const QPointer<QWidget> owner = dialog.parentWidget();
    const Qt::WindowFlags flags = dialog.windowFlags();
    if (owner != window) dialog.setParent(window, flags);
    std::vector<QPointer<QWidget>> disabled;
    DisableAllBut(*window, usable, disabled);
    CloseRefusal refusal;
    window->installEventFilter(&refusal);
    dialog.setWindowModality(Qt::NonModal);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    window->removeEventFilter(&refusal);
    for (const QPointer<QWidget>& widget : disabled)
        if (widget) widget->setEnabled(true);
    if (owner && owner != window) dialog.setParent(owner, flags);
    ReactivateOwner(dialog);
    return ResultCode(dialog.result());
}
