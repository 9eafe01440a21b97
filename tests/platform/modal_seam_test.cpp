/*
 * Runs message boxes and dialogs through replaceable responders. With a ModalResponder in place
 * the answers are queued beforehand and no window is needed; with an empty responder the real
 * window runs its own event loop, and a timer set before the call answers it from inside. The
 * responders outlive a single test, so tests that empty one keep the old one and put it back at
 * the end.
 */
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "tests/support/modal_responder.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QDialog>
#include <QMessageBox>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ModalSeam, MessageBoxesByIdAskTheStringTableTextAndReturnTheAnswer)
{
    ModalResponder responder;
    // Answers are used in the order they were queued: the first box gets IDYES, the second
    // IDCANCEL.
    responder.AnswerMessageBox(IDYES);
    responder.AnswerMessageBox(IDCANCEL);

    EXPECT_EQ(AfxMessageBox(62044, MB_YESNO | MB_ICONQUESTION), IDYES);
    // The box has only an OK button, yet IDCANCEL comes back: a queued answer is returned without
    // being matched to the type.
    EXPECT_EQ(AfxMessageBox(QStringLiteral("free text")), IDCANCEL);

    // Stops on a wrong count, since the entries are indexed below.
    ASSERT_EQ(responder.MessageBoxes().size(), 2u);
    EXPECT_EQ(responder.MessageBoxes()[0].text, QString::fromUtf8(u8"これ以上オブジェクトの作成はできません。"));
    EXPECT_EQ(responder.MessageBoxes()[0].type, unsigned(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(responder.MessageBoxes()[0].caption, QCoreApplication::applicationName());
    EXPECT_EQ(responder.MessageBoxes()[1].type, unsigned(MB_OK));
}

TEST(ModalSeam, DialogsAreHandedToTheResponderAndRejectionIsCancel)
{
    ModalResponder responder;
    // accept() leaves 1, which is also IDOK. reject() leaves 0, which RunModalDialog has to turn
    // into IDCANCEL. Other codes, such as IDNO in the third answer, pass through unchanged.
    responder.AnswerDialog([](QDialog& dialog) {
        dialog.accept();
        return dialog.result();
    });
    responder.AnswerDialog([](QDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    responder.AnswerDialog([](QDialog&) { return int(IDNO); });

    QDialog dialog;
    EXPECT_EQ(RunModalDialog(dialog), IDOK);
    EXPECT_EQ(RunModalDialog(dialog), IDCANCEL);
    EXPECT_EQ(RunModalDialog(dialog), IDNO);
    EXPECT_EQ(responder.DialogCount(), 3);
}

// Without a responder the real box is shown; here it is answered from inside its own event loop.
struct ShownBoxCase {
    unsigned type;
    QMessageBox::Icon icon;
    int defaultAnswer; // what Enter gives
    int escapeAnswer;  // what Escape or closing gives
};

class ShownMessageBox : public ::testing::TestWithParam<ShownBoxCase> {
protected:
    // An empty responder brings up the real box. TearDown gives the old one back even when an
    // assertion ended the test early.
    void SetUp() override { m_saved = SetMessageBoxResponder({}); }
    void TearDown() override { SetMessageBoxResponder(std::move(m_saved)); }

    // Shows the box and answers it with the key, as a user would.
    static int PressKey(unsigned type, Qt::Key key, QMessageBox::Icon* icon)
    {
        // Has to be set before AfxMessageBox, which blocks until the box is closed. The timer
        // fires as soon as the box's event loop runs. The pointer `icon` is copied, and its target
        // lives in the caller until the call is over.
        QTimer::singleShot(0, [=] {
            // The box is made inside AfxMessageBox, so it can only be found as the active modal
            // widget.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            *icon = box->icon();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // The key goes to the widget with the focus, as a real key press would, or to the box
            // when there is none. sendEvent returns after delivery, so an event on the stack will
            // do.
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
        });
        return AfxMessageBox(QStringLiteral("question"), type);
    }

private:
    MessageBoxResponder m_saved;
};

TEST_P(ShownMessageBox, ButtonsIconAndDefaultFollowTheType)
{
    const ShownBoxCase& c = GetParam();
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Each key closes the box, so it is shown once for Return and once for Escape.
    EXPECT_EQ(PressKey(c.type, Qt::Key_Return, &icon), c.defaultAnswer);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(PressKey(c.type, Qt::Key_Escape, &icon), c.escapeAnswer);
}

// Without an icon flag the buttons decide: a lone OK warns, Yes/No asks. Escape gives Cancel where
// there is one, No for Yes/No and OK for a lone OK. MB_DEFBUTTON2 moves Enter to the second
// button, so Yes/No/Cancel gives IDNO.
INSTANTIATE_TEST_SUITE_P(Types, ShownMessageBox, ::testing::Values(
    ShownBoxCase{MB_OK, QMessageBox::Warning, IDOK, IDOK},
    ShownBoxCase{MB_OK | MB_ICONINFORMATION, QMessageBox::Information, IDOK, IDOK},
    ShownBoxCase{MB_OKCANCEL | MB_ICONSTOP, QMessageBox::Critical, IDOK, IDCANCEL},
    ShownBoxCase{MB_YESNO, QMessageBox::Question, IDYES, IDNO},
    ShownBoxCase{MB_YESNOCANCEL | MB_DEFBUTTON2, QMessageBox::Question, IDNO, IDCANCEL},
    ShownBoxCase{MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3, QMessageBox::Warning, IDCANCEL, IDCANCEL}));

TEST(ModalSeam, ShownDialogEndsWithTheCodeItWasDoneWith)
{
    const DialogResponder saved = SetDialogResponder({});
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(IDYES); });
    EXPECT_EQ(RunModalDialog(dialog), IDYES);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    EXPECT_EQ(RunModalDialog(dialog), IDCANCEL);
    SetDialogResponder(saved);
}

// Beside the dialog only the toolbar of its window takes input and the window stays open; at the
// end all is enabled again but what was disabled before. A dialog made over a part of the window
// is not disabled with that part, and belongs to it again afterwards.
TEST(ModalSeam, ADialogBesideAToolbarLeavesOnlyTheToolbarUsable)
{
    const DialogResponder saved = SetDialogResponder({});
    QMainWindow window;
    QToolBar* usable = window.addToolBar(QStringLiteral("usable"));
    auto* box = new QComboBox;
    usable->addWidget(box);
    QToolBar* disabledBefore = window.addToolBar(QStringLiteral("off"));
    // Disabled before the run, so the end of the run must not enable it: only what the run itself
    // disabled may come back.
    disabledBefore->setEnabled(false);
    QToolBar* other = window.addToolBar(QStringLiteral("other"));
    window.menuBar()->addMenu(QStringLiteral("menu"));
    auto* central = new QWidget;
    window.setCentralWidget(central);
    window.show();

    // Made after the window and so destroyed before it; otherwise the window would delete this
    // stack object as one of its children.
    QDialog dialog(central);
    // Proves that the timer ran; without it the checks inside could be skipped unnoticed.
    bool looked = false;
    QTimer::singleShot(0, &dialog, [&] {
        looked = true;
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_TRUE(box->isEnabled());
        for (QWidget* waiting : std::initializer_list<QWidget*>{other, window.menuBar(), central})
            EXPECT_FALSE(waiting->isEnabled()) << waiting->metaObject()->className();
        EXPECT_FALSE(window.close());
        // Comes last because it ends the loop in which the checks above hold.
        dialog.done(IDYES);
    });
    EXPECT_EQ(RunModalDialogBeside(dialog, {usable}), IDYES);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(window.isVisible());
    for (QWidget* back : std::initializer_list<QWidget*>{other, window.menuBar(), central, box})
        EXPECT_TRUE(back->isEnabled()) << back->metaObject()->className();
    EXPECT_FALSE(disabledBefore->isEnabled());
    EXPECT_EQ(dialog.parentWidget(), central);
    SetDialogResponder(saved);
}

} // namespace
