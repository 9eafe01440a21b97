/*
 * Checks that asking for help opens the local help file only if it exists, by catching the URL
 * before the desktop gets it.
 */
#include "tests/app/app_fixture.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Takes the file URLs the program hands to the desktop, so that no viewer is started.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // Qt calls the slot by its name, which needs Q_OBJECT and the moc include at the end.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public Q_SLOTS:
    void Open(const QUrl& url) { opened << url; }
};

using HelpFile = AppFixture;

TEST_F(HelpFile, OpensInTheDesktopsViewerWhenItIsThereAndOtherwiseNothingHappens)
{
    UrlCatcher catcher;
    std::unique_ptr<CCorvaneApp> app = StartApp();
    app->WinHelp();
    EXPECT_TRUE(catcher.opened.isEmpty());

    // An empty file is enough, since only its presence matters.
    QFile help(ProgramFile(QStringLiteral("MilteaPro3.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    app->WinHelp();
    EXPECT_EQ(catcher.opened, QList<QUrl>({QUrl::fromLocalFile(help.fileName())}));
}

} // namespace

#include "help_file_test.moc"
