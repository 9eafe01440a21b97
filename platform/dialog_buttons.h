#pragma once

class QDialog;
class QDialogButtonBox;

// OK and Cancel for the dialog, wired to its accept() and reject(); the caller places the box.
QDialogButtonBox* MakeOkCancelButtons(QDialog& dialog);
