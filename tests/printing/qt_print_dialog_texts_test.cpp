/*
 * Opens Qt's print dialog for the kPdfQueue printer, then its properties dialog, and collects the
 * texts that both show. Once the printer names and the driver's own texts from the PPD are left
 * out, none of the rest may read in English. The test needs a running scheduler, and Qt's
 * translations loaded before the dialog is built.
 */
#include "platform/qt_translations.h"
#include "tests/printing/cups_environment.h"
#include "tests/support/shown_texts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace {

// What the printer's driver names (its model, options and choices), which is the driver's to
// translate, not Qt's: the texts after the slash of the PPD's keyword lines, and its quoted values.
std::set<QString> DriverTexts(const QString& ppdPath)
{
    std::set<QString> texts;
    QFile ppd(ppdPath);
    // An unreadable PPD gives an empty set, which the test's own assertion on driverTexts turns
    // into a failure.
    if (!ppd.open(QIODevice::ReadOnly)) return texts;
    // From a line like *OpenUI *PageSize/Media Size: PickOne this takes Media Size; the word
    // before the slash is optional.
    static const QRegularExpression named(QStringLiteral(R"re(^\*\S+(?: [^/:]+)?/([^:]+):)re"));
    static const QRegularExpression quoted(QStringLiteral(R"re(^\*\S+: "([^"]*)")re"));
    while (!ppd.atEnd()) {
        const QString line = QString::fromLatin1(ppd.readLine()).trimmed();
        for (const QRegularExpression* pattern : {&named, &quoted})
            if (const QRegularExpressionMatch match = pattern->match(line); match.hasMatch()) texts.insert(match.captured(1).trimmed());
    }
    return texts;
}

TEST(QtPrintDialogTexts, APrinterAndItsPropertiesShowNoEnglishButTheNamesOfThings)
{
    if (!Scheduler().IsRunning()) GTEST_SKIP() << Scheduler().Error().toStdString();
    ASSERT_TRUE(LoadQtTranslations());
    QPrinter printer(QPrinterInfo::printerInfo(kPdfQueue));
    QPrintDialog dialog(&printer);
    dialog.show();
    UnfoldPages(dialog);
    std::set<QString> texts = ShownTexts(dialog);

    QAbstractButton* properties = nullptr;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->text().startsWith(QString::fromUtf8(u8"プロパティ"))) properties = button;
    ASSERT_NE(properties, nullptr);
    // The properties dialog runs its own loop; its first event reads it and closes it.
    bool propertiesShown = false;
    // click() returns only after the properties dialog closes, so the reader has to be queued
    // first. The ASSERTs inside leave just the lambda, hence the flag checked after the click.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown, &dialog);
        propertiesShown = true;
        texts.merge(ShownTexts(*shown));
        shown->reject();
    });
    properties->click();
    EXPECT_TRUE(propertiesShown);

    const QStringList printers = QPrinterInfo::availablePrinterNames();
    const std::set<QString> driverTexts = DriverTexts(kPdfPpd);
    ASSERT_FALSE(driverTexts.empty());
    for (const QString& text : texts) {
        if (printers.contains(text) || driverTexts.count(text)) continue;
        EXPECT_FALSE(ReadsInEnglish(text)) << text.toStdString();
    }
}

} // namespace
