/*
 * Checks the document's lists of recent and fixed texts, and how the fixed ones are stored in the
 * profile. The tests set the lists directly in the document's settings, change them through
 * AddRecentTexts or the dialog's add handler, and compare contents and order.
 */
#include "app/corvane_app.h"
#include "app/corvane_doc.h"
#include "dialogs/fix_word_dialog.h"
#include "platform/cmd_ui.h"
#include "platform/profile.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class FixedRecentTexts : public ::testing::Test {
protected:
    FixedRecentTexts() { ClearSettingsSection(QStringLiteral("FixWord")); }
    // Emptied at the end as well, so that what a test saves is not found by the next one.
    ~FixedRecentTexts() override { ClearSettingsSection(QStringLiteral("FixWord")); }

    QStringList& Recent() { return form.doc.Settings().recentTexts; }

    FormFixture form;
};

TEST_F(FixedRecentTexts, EveryNonEmptyLineIsAddedWithoutItsCarriageReturn)
{
    Recent().clear();
    form.doc.Settings().fixedTexts = {QStringLiteral("fixed")};
    // Splits into "", "A", "B", "", "fixed" and "C". The empty lines are dropped, and so is
    // "fixed", because it is already a fixed text. Adding "B" again below neither duplicates it
    // nor moves it to the end.
    form.doc.AddRecentTexts(QStringLiteral("\r\nA\r\nB\r\n\r\nfixed\r\nC"));
    form.doc.AddRecentTexts(QStringLiteral("B"));
    form.doc.AddRecentTexts(QString());
    EXPECT_EQ(Recent(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

TEST_F(FixedRecentTexts, TheSixteenthPushesOutTheOldest)
{
    Recent().clear();
    for (int i = 1; i <= 16; ++i) form.doc.AddRecentTexts(QString::number(i));
    // The list holds fifteen entries, oldest first, so adding 1 to 16 leaves 2 to 16.
    ASSERT_EQ(Recent().size(), 15);
    EXPECT_EQ(Recent().front(), QStringLiteral("2"));
    EXPECT_EQ(Recent().back(), QStringLiteral("16"));
}

TEST_F(FixedRecentTexts, TheFixedTextDialogsEditsReachTheRegistryHoweverItCloses)
{
    // Five entries fill the list, so adding "6" has to push out "1".
    form.doc.Settings().fixedTexts = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5")};
    ModalResponder responder;
    responder.AnswerDialog([](QDialog& dialog) {
        auto& fixed = dynamic_cast<CFixWordDialog&>(dialog);
        fixed.findChild<QLineEdit*>(QStringLiteral("entry"))->setText(QStringLiteral("6"));
        fixed.OnAddFixedText();
        // Closing by rejection must not discard the addition, which both the settings and the
        // profile are expected to hold.
        fixed.reject();
        return fixed.result();
    });
    CCmdUI ui(ID_FIXED_TEXTS);
    form.view().OnCmdMsg(ID_FIXED_TEXTS, CmdAction::Update, &ui);
    ASSERT_TRUE(ui.IsEnabled());
    form.view().OnCmdMsg(ID_FIXED_TEXTS, CmdAction::Execute, nullptr);

    const QStringList expected{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                               QStringLiteral("6")};
    EXPECT_EQ(form.doc.Settings().fixedTexts, expected);
    // Entries are stored as one string, each followed by a newline, the last included.
    EXPECT_EQ(GetProfileString(QStringLiteral("FixWord"), QStringLiteral("History")), QStringLiteral("2\n3\n4\n5\n6\n"));
}

} // namespace
