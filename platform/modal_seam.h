#pragma once

// Every message box and modal dialog of the program passes through here. In the program they are
// shown to the user; a test installs responders that answer them (and record what was asked), so
// nothing ever waits on a person.

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QWidget;

struct MessageBoxRequest {
    QString text;
    QString caption;
    unsigned type = 0; // MB_ button set, icon and default button, as the caller passed them
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;
// Gets the dialog before it would be shown and returns the code the modal run ends with.
using DialogResponder = std::function<int(QDialog&)>;

// Installing an empty responder restores the real boxes and dialogs. Both return the previous one.
MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder);
DialogResponder SetDialogResponder(DialogResponder responder);

// Asks the user (or the installed responder) and returns IDOK, IDCANCEL, IDYES or IDNO.
int AskMessageBox(const MessageBoxRequest& request);

// Runs the dialog modally and returns the code it ended with: IDCANCEL when it was rejected,
// otherwise the code given to QDialog::done (IDOK for accept()).
int RunModalDialog(QDialog& dialog);

// Runs the dialog as RunModalDialog does, except that the given widgets of the window it belongs
// to stay usable beside it: the rest of that window is disabled, and cannot be closed, until the
// dialog ends. Other windows are not touched.
int RunModalDialogBeside(QDialog& dialog, const std::vector<QWidget*>& usable);
