/*
 * One table pairs the stored names with the fields, and loading and saving both walk it, so the
 * two cannot use different names.
 */
#include "view/table_link_print.h"

#include "platform/profile.h"

#include <QString>

#include <utility>

namespace {

const QString kSection = QStringLiteral("TableLinkPrint");

// Settings may be const: the pointers are then const int*, which is what saving needs.
template <typename Settings, typename Visit>
void ForEachValue(Settings& settings, Visit visit)
{
    const std::pair<const char*, decltype(&settings.autoSet)> values[] = {
        {"AutoSet", &settings.autoSet}, {"RowCount", &settings.rowCount}, {"XPos", &settings.xPos},
        {"YPos", &settings.yPos},       {"Width", &settings.width},       {"Height", &settings.height},
        {"VerGap", &settings.verGap},   {"HorGap", &settings.horGap}};
    for (const auto& [name, value] : values) visit(QString::fromLatin1(name), *value);
}

} // namespace

TableLinkPrintSettings LoadTableLinkPrint()
{
    TableLinkPrintSettings settings;
    // The field's default goes in as the fallback, so a missing entry keeps it.
    ForEachValue(settings, [](const QString& name, int& value) { value = GetProfileInt(kSection, name, value); });
    return settings;
}

void SaveTableLinkPrint(const TableLinkPrintSettings& settings)
{
    ForEachValue(settings, [](const QString& name, const int& value) { WriteProfileInt(kSection, name, value); });
}
