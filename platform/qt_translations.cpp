#include "platform/qt_translations.h"

#include "platform/qt_dialog_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool LoadQtTranslations()
{
    // One pair of translators for the whole run, whichever window asks first.
    static QTranslator* translator = nullptr;
    if (translator) return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    // Installed last, so asked first for the few texts Qt's catalogue lacks.
    QCoreApplication::installTranslator(new CQtDialogTexts(QCoreApplication::instance()));
    translator = loaded;
    return true;
}
