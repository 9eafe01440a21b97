/*
 * Supplies Japanese for a few dialog texts from a fixed table. A text not in it yields a null
 * string, on which Qt goes on to ask the translators installed earlier.
 */
#include "platform/qt_dialog_texts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

struct DialogText {
    const char* context;
    const char* source;
    const char8_t* japanese;
};

// The print dialog's options page and a printer's properties.
constexpr DialogText kTexts[] = {
    {"QPrintSettingsOutput", "Pages", u8"ページ指定"},
    {"QPrintSettingsOutput", "Double Sided Printing", u8"両面印刷"},
    {"QPrintSettingsOutput", "Off", u8"しない"},
    {"QPrintSettingsOutput", "Long side binding", u8"長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", u8"短辺綴じ"},
    {"QPrintPropertiesWidget", "Advanced", u8"詳細設定"},
};

} // namespace

QString CQtDialogTexts::translate(const char* context, const char* sourceText, const char* /*disambiguation*/, int /*n*/) const
{
    // strcmp() below must not be given a null pointer.
    if (!context || !sourceText) return {};
    // Context and source must both match: "Off" is translated for QPrintSettingsOutput and left
    // alone in other contexts.
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts), [&](const DialogText& text) {
        return std::strcmp(text.context, context) == 0 && std::strcmp(text.source, sourceText) == 0;
    });
    return found == std::end(kTexts) ? QString() : QString::fromUtf8(reinterpret_cast<const char*>(found->japanese));
}
