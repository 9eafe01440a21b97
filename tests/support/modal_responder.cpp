/*
 * Serves queued answers first in, first out, with separate queues for message boxes and dialogs.
 * The constructor installs lambdas that use this object's queues and keeps the responders they
 * replace; the destructor reinstalls those. The guard at the end installs responders that need no
 * object.
 */
#include "tests/support/modal_responder.h"

#include "platform/message_box.h"

#include <QDialog>

#include <gtest/gtest.h>

ModalResponder::ModalResponder()
{
    m_previousMessageBox = SetMessageBoxResponder([this](const MessageBoxRequest& request) {
        m_asked.push_back(request);
        // The failure is recorded without ending the test, so a button must still be returned for
        // the calling code to go on.
        if (m_buttons.empty()) {
            ADD_FAILURE() << "message box without an answer: " << request.text.toStdString();
            return int(IDCANCEL);
        }
        const int button = m_buttons.front();
        m_buttons.pop_front();
        return button;
    });
    m_previousDialog = SetDialogResponder([this](QDialog& dialog) {
        ++m_dialogs;
        if (m_dialogAnswers.empty()) {
            ADD_FAILURE() << "modal dialog without an answer: " << dialog.metaObject()->className();
            return int(IDCANCEL);
        }
        // Taken off the queue before it runs, so a dialog opened from within the answer gets the
        // next one.
        const DialogResponder answer = std::move(m_dialogAnswers.front());
        m_dialogAnswers.pop_front();
        return answer(dialog);
    });
}

ModalResponder::~ModalResponder()
{
    SetMessageBoxResponder(std::move(m_previousMessageBox));
    SetDialogResponder(std::move(m_previousDialog));
    // An answer left over means that a box the test expected never appeared, which fails the test
    // as well.
    EXPECT_TRUE(m_buttons.empty()) << m_buttons.size() << " message-box answers were not asked for";
    EXPECT_TRUE(m_dialogAnswers.empty()) << m_dialogAnswers.size() << " dialog answers were not asked for";
}

void ModalResponder::AnswerMessageBox(int button)
{
    m_buttons.push_back(button);
}

void ModalResponder::AnswerDialog(DialogResponder answer)
{
    m_dialogAnswers.push_back(std::move(answer));
}

void InstallUnansweredModalGuard()
{
    SetMessageBoxResponder([](const MessageBoxRequest& request) {
        ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
        return int(IDCANCEL);
    });
    SetDialogResponder([](QDialog& dialog) {
        ADD_FAILURE() << "unexpected modal dialog: " << dialog.metaObject()->className();
        return int(IDCANCEL);
    });
}
