#include "platform/qt_translations.h"
#include "tests/support/qstring_printer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using TextSet = std::set<QString>;

void AddText(TextSet& texts, QString text)
{
    text.remove(QLatin1Char('&'));
    if (!text.trimmed().isEmpty()) texts.insert(text);
}

// The texts a user can see on the dialog, on every one of its tabs.
TextSet ShownTexts(QWidget& dialog)
{
    TextSet texts;
    AddText(texts, dialog.windowTitle());
    const auto collect = [&] {
        for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&dialog)) continue;
            if (const auto* label = qobject_cast<const QLabel*>(widget)) AddText(texts, label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) AddText(texts, button->text());
            if (const auto* group = qobject_cast<const QGroupBox*>(widget)) AddText(texts, group->title());
            if (const auto* combo = qobject_cast<const QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i) AddText(texts, combo->itemText(i));
        }
    };
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&dialog)) continue;
        for (int i = 0; i < tabs->count(); ++i) {
            AddText(texts, tabs->tabText(i));
            tabs->setCurrentIndex(i);
            collect();
        }
    }
    collect();
    return texts;
}

// A text that still reads in English: a word of Latin letters and nothing Japanese.
bool ReadsInEnglish(const QString& text)
{
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7f; })) return false;
    int run = 0;
    for (const QChar c : text) {
        run = c.isLetter() ? run + 1 : 0;
        if (run >= 3) return true;
    }
    return false;
}

TEST(QtTranslations, ThePrintDialogShowsNoEnglishButTheNamesOfThings)
{
    ASSERT_TRUE(LoadQtTranslations());
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    // The options page opens under its button, as a user opens it.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->text().endsWith(QStringLiteral(">>"))) button->click();
    // Printer names are the system's, whatever its language.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    for (const QString& text : ShownTexts(dialog)) {
        if (printers.contains(text)) continue;
        EXPECT_FALSE(ReadsInEnglish(text)) << text.toStdString();
    }
}

} // namespace
