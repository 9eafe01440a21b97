/*
 * Opens the standard Qt dialogs with the translations loaded, collects the texts they show and
 * fails on those that read as English. Each dialog is made by a function from a table, shown,
 * unfolded and searched in turn.
 */
#include "platform/qt_translations.h"
#include "tests/support/shown_texts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Holds a function and not a finished dialog, so each is built only in its turn and with a printer
// of its own, which some do not use.
struct QtDialog {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QPrinter&)> make;
};

TEST(QtTranslations, TheQtDialogsTheProgramOpensShowNoEnglishButTheNamesOfThings)
{
    // Has to come before any dialog is made, since Qt widgets usually fetch their texts while
    // being built.
    ASSERT_TRUE(LoadQtTranslations());
    const QtDialog dialogs[] = {
        {"print", [](QPrinter& printer) { return std::make_unique<QPrintDialog>(&printer); }},
        {"print preview", [](QPrinter& printer) { return std::make_unique<QPrintPreviewDialog>(&printer); }},
        {"colour",
         [](QPrinter&) {
             auto dialog = std::make_unique<QColorDialog>();
             // A native dialog would bring the platform's texts and not Qt's widgets.
             dialog->setOption(QColorDialog::DontUseNativeDialog);
             return dialog;
         }},
        {"font",
         [](QPrinter&) {
             auto dialog = std::make_unique<QFontDialog>();
             dialog->setOption(QFontDialog::DontUseNativeDialog);
             return dialog;
         }},
        {"file",
         [](QPrinter&) {
             auto dialog = std::make_unique<QFileDialog>();
             dialog->setOption(QFileDialog::DontUseNativeDialog);
             return dialog;
         }},
    };
    // Printer names are the system's, whatever its language.
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    for (const QtDialog& kind : dialogs) {
        // Declared before the dialog and so destroyed after it, because the print dialogs keep a
        // pointer to it.
        QPrinter printer;
        const std::unique_ptr<QDialog> dialog = kind.make(printer);
        dialog->show();
        UnfoldPages(*dialog);
        for (const QString& text : ShownTexts(*dialog)) {
            if (printers.contains(text)) continue;
            EXPECT_FALSE(ReadsInEnglish(text)) << kind.name << ": " << text.toStdString();
        }
    }
}

} // namespace
