/*
 * Looks up texts by number in a hash map, which the first LoadString call builds from the included
 * table and later calls only read.
 */
#include "res/string_table.h"

#include <unordered_map>

namespace res {
namespace {

struct Entry {
    unsigned id;
    const char8_t* text;
};

constexpr Entry kEntries[] = {
#include "string_table_data.inc"
    {0, u8""},
};

const std::unordered_map<unsigned, QString>& Table()
{
    static const std::unordered_map<unsigned, QString> table = [] {
        std::unordered_map<unsigned, QString> built;
        for (const Entry& entry : kEntries) {
            QString text = QString::fromUtf8(reinterpret_cast<const char*>(entry.text));
            // The table writes a tab or line end as a backslash and a letter; these two lines make
            // real control characters of them.
            text.replace(QLatin1String("\\t"), QLatin1String("\t"));
            text.replace(QLatin1String("\\n"), QLatin1String("\n"));
            built.emplace(entry.id, text);
        }
        return built;
    }();
    return table;
}

} // namespace

QString LoadString(unsigned id)
{
    const auto& table = Table();
    const auto it = table.find(id);
    return it == table.end() ? QString() : it->second;
}

} // namespace res
