#include "foundation/width_maps.h"

#include "platform/data_files.h"

#include <QFile>

#include <array>
#include <span>

namespace {

constexpr char16_t kFirstMapped = u'\uFF00';
constexpr std::size_t kFtoHEntries = 96;
constexpr std::size_t kHtoFEntries = 64;

using WidthTable = std::array<char16_t, kFtoHEntries + kHtoFEntries>;

WidthTable IdentityTable()
{
    WidthTable table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<char16_t>(kFirstMapped + i);
    return table;
}

WidthTable& Table()
{
    static WidthTable table = IdentityTable();
    return table;
}

// A map is a 2-byte header and then little-endian 16-bit entries. A short file is not an error:
// the entries past its end repeat the last value read (the header's when there is no entry, 0
// for an empty file), as the maps have always been read.
bool ReadMap(const QString& path, std::span<char16_t> entries)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    char16_t last = 0;
    qsizetype offset = 0;
    auto readUnit = [&] {
        if (offset + 2 <= bytes.size()) {
            last = static_cast<char16_t>(static_cast<unsigned char>(bytes[offset])
                                         | static_cast<unsigned char>(bytes[offset + 1]) << 8);
            offset += 2;
        }
        return last;
    };
    readUnit(); // the header, commonly a byte-order mark
    for (char16_t& entry : entries)
        entry = readUnit();
    return true;
}

} // namespace

bool LoadWidthMapFiles(const QString& ftohPath, const QString& htofPath, unsigned* failureMessage)
{
    const std::span<char16_t> table(Table());
    auto fail = [failureMessage](unsigned message) {
        if (failureMessage)
            *failureMessage = message;
        return false;
    };
    if (!ReadMap(ftohPath, table.first(kFtoHEntries)))
        return fail(kMsgFtoHMapMissing);
    if (!ReadMap(htofPath, table.subspan(kFtoHEntries)))
        return fail(kMsgHtoFMapMissing);
    return true;
}

bool LoadWidthMaps(const QString& programFolder, unsigned* failureMessage)
{
    return LoadWidthMapFiles(FindDataFileIn(programFolder, QStringLiteral("FtoH.map")),
                             FindDataFileIn(programFolder, QStringLiteral("HtoF.map")), failureMessage);
}

QString NormalizeCharWidth(const QString& text)
{
    const WidthTable& table = Table();
    QString result = text;
    for (QChar& c : result) {
        const char16_t unit = c.unicode();
        if (unit >= kFirstMapped && static_cast<std::size_t>(unit - kFirstMapped) < table.size())
            c = QChar(table[unit - kFirstMapped]);
    }
    return result;
}
