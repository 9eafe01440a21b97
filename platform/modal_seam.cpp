#include "platform/modal_seam.h"

#include "platform/message_box.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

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
    // Without a window manager to hand the focus back, the window the dialog came from would stay
    // inactive, and its menu shortcuts would not fire until it was clicked.
    if (!responder && dialog.parentWidget()) dialog.parentWidget()->window()->activateWindow();
    return result == QDialog::Rejected ? IDCANCEL : result;
}
