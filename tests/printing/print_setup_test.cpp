/*
 * Runs the print setup dialog and checks what it leaves in CurrentPrinter, the one instance all
 * callers share. A ModalResponder answers the dialog or message box that RunPrintSetup opens.
 * Because the shared instance outlives a test, SetUp and TearDown both put it back to A4 portrait.
 */
#include "view/print_setup.h"

#include "foundation/current_printer.h"
#include "foundation/printer_utilities.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "tests/printing/cups_environment.h"
#include "tests/support/modal_responder.h"

#include <QPageSetupDialog>
#include <QPrinter>

#include <cups/cups.h>

#include <gtest/gtest.h>

namespace {

class PrintSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Scheduler().IsRunning()) {
            // Without a scheduler the tests are skipped, unless SchedulerRequired() turns that
            // into a failure. Either way SetUp returns at once and leaves the printer alone.
            if (!SchedulerRequired())
                GTEST_SKIP() << "no private CUPS scheduler: " << Scheduler().Error().toStdString();
            FAIL() << "no private CUPS scheduler: " << Scheduler().Error().toStdString();
        }
        ASSERT_TRUE(MakePrinterDefault(kPdfQueue));
        Current().SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    }
    void TearDown() override { Current().SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait); }

    static CurrentPrinter& Current() { return CurrentPrinter::Instance(); }
};

// The dialog's choice becomes the paper every later job prints on; a cancel keeps what was there.
TEST_F(PrintSetup, OkTakesThePaperAndOrientationCancelKeepsThem)
{
    const auto chooseLandscapeA5 = [](int result) {
        return [result](QDialog& dialog) {
            QPrinter* printer = static_cast<QPageSetupDialog&>(dialog).printer();
            // The dialog's printer is changed for both answers, so the cancel run shows that a
            // change made was dropped.
            printer->setPageSize(QPageSize(QPageSize::A5));
            printer->setPageOrientation(QPageLayout::Landscape);
            return result;
        };
    };
    {
        ModalResponder modal;
        modal.AnswerDialog(chooseLandscapeA5(IDCANCEL));
        EXPECT_FALSE(RunPrintSetup(nullptr));
    }
    EXPECT_EQ(Current().PageSize().id(), QPageSize::A4);
    EXPECT_EQ(Current().PageOrientation(), QPageLayout::Portrait);

    ModalResponder modal;
    modal.AnswerDialog(chooseLandscapeA5(IDOK));
    EXPECT_TRUE(RunPrintSetup(nullptr));
    EXPECT_EQ(Current().Name(), kPdfQueue);
    EXPECT_EQ(Current().PageSize().id(), QPageSize::A5);
    EXPECT_EQ(Current().PageOrientation(), QPageLayout::Landscape);
}

TEST_F(PrintSetup, WithoutAPrinterTheUserIsToldToInstallOne)
{
    const QString before = Current().Name();
    Current().SetPrinterName(QString());
    // A socket nobody answers on: no queue to take up as the default.
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", "/nonexistent/none.sock");
    // A null name makes CUPS forget the server it holds and look at CUPS_SERVER again, so this
    // call has to follow each change of the variable.
    cupsSetServer(nullptr);
    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    EXPECT_FALSE(RunPrintSetup(nullptr));
    qputenv("CUPS_SERVER", server);
    cupsSetServer(nullptr);
    Current().SetPrinterName(before);
    // Asserted only after the server and printer name are back, since a failed assertion returns
    // at once and would leave later tests without them.
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, res::LoadString(IDS_NO_PRINTER));
    EXPECT_EQ(modal.DialogCount(), 0);
}

} // namespace
