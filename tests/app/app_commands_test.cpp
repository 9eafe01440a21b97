/*
 * Drives the About and print setup commands through the main frame of a freshly started
 * application and checks the dialogs, messages and printer state that follow. The commands are
 * modal, so each test queues its answers in a ModalResponder before calling OnCommand and looks at
 * the outcome after it returns. The print setup tests share the process-wide CurrentPrinter with
 * the application and put it into a known state first.
 */
#include "tests/app/app_fixture.h"

#include "app/about_dialog.h"
#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "foundation/printer_utilities.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/private_cups_scheduler.h"
#include "view/main_frame.h"

#include <QPrintDialog>
#include <QPrinterInfo>

#include <unistd.h>

namespace {

class AppCommands : public AppFixture {};

TEST_F(AppCommands, AboutShowsWhenTheProgramFileWasLastWritten)
{
    // Pins the format with a fixed time: month, day, hour and minute are padded to two digits, and
    // no seconds appear.
    EXPECT_EQ(CAboutDlg::UpdateTimeText(QDateTime(QDate(2026, 3, 4), QTime(5, 6))),
              QString::fromUtf8(u8"更新日時：2026/03/04、05:06"));

    const std::unique_ptr<CCorvaneApp> app = StartApp();
    ModalResponder responder;
    QString shown;
    // Runs while the dialog is open; the text is copied out so that it can be compared once the
    // command has returned.
    responder.AnswerDialog([&shown](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(u8"ﾊﾞｰｼﾞｮﾝ情報"));
        shown = dynamic_cast<CAboutDlg&>(dialog).UpdateTime();
        return IDOK;
    });
    ASSERT_TRUE(app->GetMainFrame()->OnCommand(ID_APP_ABOUT));
    EXPECT_EQ(shown, CAboutDlg::UpdateTimeText(QFileInfo(QCoreApplication::applicationFilePath()).lastModified()));
}

TEST_F(AppCommands, PrintSetupWithoutAPrinterSaysToInstallOne)
{
    CurrentPrinter& current = CurrentPrinter::Instance();
    current.SetPrinterName(QString());
    // With the name cleared, a printer still reported here means the message cannot be provoked on
    // this machine.
    if (current.HasPrinter()) GTEST_SKIP() << "a printer is installed";
    const std::unique_ptr<CCorvaneApp> app = StartApp();
    ModalResponder responder;
    responder.AnswerMessageBox(IDOK);
    ASSERT_TRUE(app->GetMainFrame()->OnCommand(ID_FILE_PRINT_SETUP));
    ASSERT_EQ(responder.MessageBoxes().size(), 1u);
    EXPECT_TRUE(responder.MessageBoxes()[0].text.startsWith(QString::fromUtf8(u8"印刷に関連した作業")));
    EXPECT_EQ(responder.DialogCount(), 0);
}

TEST_F(AppCommands, PrintSetupSetsTheProgramsPrinterAndLeavesTheSystemDefault)
{
    PrivateCupsScheduler scheduler;
    // The chain stops at the first step that fails. The queues must exist before one of them can
    // become the default.
    const bool started = scheduler.Start() && scheduler.AddFileQueue(QStringLiteral("FormFirst")) &&
                         scheduler.AddFileQueue(QStringLiteral("FormSecond")) &&
                         scheduler.SetDefaultQueue(QStringLiteral("FormFirst"));
    if (!started) {
        // Root is expected to manage a private scheduler, so a failure there fails the test; for
        // other users it only skips.
        if (geteuid() != 0) GTEST_SKIP() << "no private CUPS scheduler: " << scheduler.Error().toStdString();
        FAIL() << "no private CUPS scheduler: " << scheduler.Error().toStdString();
    }
    CurrentPrinter& current = CurrentPrinter::Instance();
    ASSERT_TRUE(MakePrinterDefault(QStringLiteral("FormFirst")));
    current.SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    const std::unique_ptr<CCorvaneApp> app = StartApp();
    CCorvaneDoc& doc = *app->GetDocument();

    struct Case {
        bool withImage;
        int answer;
        QString printer;
        bool modified;
    };
    // The image, once set, stays in the document for later passes, so the row that needs it comes
    // last.
    const Case cases[] = {
        {false, IDCANCEL, QStringLiteral("FormFirst"), false},
        {false, IDOK, QStringLiteral("FormSecond"), false},
        {true, IDOK, QStringLiteral("FormSecond"), true},
    };
    for (const Case& c : cases) {
        // An accepted pass leaves FormSecond and landscape behind, so printer, paper and modified
        // flag are set back before each one.
        MakePrinterDefault(QStringLiteral("FormFirst"));
        current.SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait);
        if (c.withImage) doc.SetImage(BlankImage({4, 4}));
        doc.SetModifiedFlag(false);
        ModalResponder responder;
        // Changes printer and orientation whatever the answer, so the cancelled row shows that the
        // changes are dropped.
        responder.AnswerDialog([&c](QDialog& dialog) {
            QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
            EXPECT_EQ(printer->printerName(), QStringLiteral("FormFirst"));
            printer->setPrinterName(QStringLiteral("FormSecond"));
            printer->setPageOrientation(QPageLayout::Landscape);
            return c.answer;
        });
        ASSERT_TRUE(app->GetMainFrame()->OnCommand(ID_FILE_PRINT_SETUP));
        EXPECT_EQ(current.Name(), c.printer);
        EXPECT_EQ(current.PageOrientation(), c.answer == IDOK ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Only an accepted setup with an image in the document marks it modified.
        EXPECT_EQ(doc.IsModified(), c.modified);
        EXPECT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("FormFirst"));
    }
}

} // namespace
