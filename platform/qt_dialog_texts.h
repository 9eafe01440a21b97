#pragma once

// The texts of Qt's own dialogs that Qt's Japanese catalogue lacks. Installed after that catalogue,
// so it is asked first and answers only for these; every other text falls through to Qt's.

#include <QTranslator>

class CQtDialogTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;
    bool isEmpty() const override { return false; }
};
