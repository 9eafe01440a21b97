#pragma once

// Answers the program's message boxes and modal dialogs within a test and records what was asked.
// A box or dialog that comes without an answer queued fails the test and is cancelled.

#include "platform/modal_seam.h"

#include <deque>
#include <vector>

class ModalResponder {
public:
    ModalResponder();
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;
    // Puts back the responders that were installed before.
    ~ModalResponder();

    // The next message box is answered with this button id (IDOK, IDYES, ...).
    void AnswerMessageBox(int button);
    // The next modal dialog is handed to this function; its result is the code the run ends with.
    void AnswerDialog(DialogResponder answer);

    const std::vector<MessageBoxRequest>& MessageBoxes() const { return m_asked; }
    int DialogCount() const { return m_dialogs; }

private:
    std::deque<int> m_buttons;
    std::deque<DialogResponder> m_dialogAnswers;
    std::vector<MessageBoxRequest> m_asked;
    int m_dialogs = 0;
    MessageBoxResponder m_previousMessageBox;
    DialogResponder m_previousDialog;
};

// Installed by the test main: outside a ModalResponder, any message box or modal dialog fails the
// test instead of waiting for a person.
void InstallUnansweredModalGuard();
