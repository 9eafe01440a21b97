/*
 * Runs a two-page sheet through DoModal and checks which page callbacks fire and in what order.
 * Both pages write to one log in the sheet. Each test registers its answer before DoModal, since
 * the answer works the dialog from inside the modal run.
 */
#include "platform/message_box.h"
#include "platform/property_sheet.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

struct CountingPage : CPropertyPage {
    explicit CountingPage(std::vector<std::string>& log, std::string name) : CPropertyPage(QString::fromStdString(name)), log(log), name(std::move(name)) {}
    bool OnInitDialog() override { log.push_back(name + ":init"); return true; }
    bool OnSetActive() override { log.push_back(name + ":active"); return true; }
    bool OnKillActive() override { log.push_back(name + ":kill"); return valid; }
    void OnOK() override { log.push_back(name + ":ok"); CPropertyPage::OnOK(); }
    std::vector<std::string>& log;
    std::string name;
    // What OnKillActive returns: false makes the page refuse both a tab change and OK.
    bool valid = true;
};

struct TwoPageSheet : CPropertySheet {
    TwoPageSheet() : CPropertySheet(QStringLiteral("s"), nullptr), first(log, "1"), second(log, "2")
    {
        AddPage(&first);
        AddPage(&second);
    }
    // Declared before the pages because they hold a reference to it; members are built in this
    // order and destroyed in reverse.
    std::vector<std::string> log;
    CountingPage first, second;
};

// A page can refuse accept(), so the return code is read from the dialog's result.
int Confirm(QDialog& dialog)
{
    dialog.accept();
    return dialog.result() == QDialog::Accepted ? IDOK : IDCANCEL;
}

TEST(PropertySheet, OkValidatesTheActivePageThenConfirmsOnlyPagesThatWereMade)
{
    ModalResponder modal;
    TwoPageSheet sheet;
    modal.AnswerDialog(Confirm);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.log, (std::vector<std::string>{"1:init", "1:active", "1:kill", "1:ok"}));
    EXPECT_FALSE(sheet.second.IsCreated());
}

TEST(PropertySheet, ARefusingPageKeepsTheSheetOpenAndItsTab)
{
    ModalResponder modal;
    TwoPageSheet sheet;
    modal.AnswerDialog([&](QDialog& dialog) {
        sheet.first.valid = false;
        EXPECT_FALSE(sheet.SetActivePage(1));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // OK is refused as well, and the same run carries on to a second, successful attempt.
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        sheet.first.valid = true;
        EXPECT_TRUE(sheet.SetActivePage(1));
        return Confirm(dialog);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(sheet.log.back(), "2:ok");
    EXPECT_EQ(std::count(sheet.log.begin(), sheet.log.end(), "1:init"), 1);
}

TEST(PropertySheet, ApplyFollowsTheModifiedPagesAndCancelRunsNoPageCode)
{
    ModalResponder modal;
    TwoPageSheet sheet;
    modal.AnswerDialog([&](QDialog& dialog) {
        EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
        sheet.first.SetModified();
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        sheet.ApplyButton()->click();
        EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
        // Drops what start-up and Apply logged, so the final check sees just what Cancel adds.
        sheet.log.clear();
        dialog.reject();
        return IDCANCEL;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_TRUE(sheet.log.empty());
}

} // namespace
