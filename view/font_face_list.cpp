/*
 * Builds the sorted list of font faces, with one entry for each supported script of a face, and
 * looks faces up in it. Installed scalable families come first, then the fixed table of mapped
 * faces; texts are assigned once all are gathered, and sorting follows. The list is built at the
 * first call and kept, so fonts installed later do not appear in it.
 */
#include "view/font_face_list.h"

#include "platform/gdi_constants.h"

#include <QCollator>
#include <QFontDatabase>

#include <algorithm>
#include <map>

namespace {

// Pitch of an installed face; its family is not known.
constexpr BYTE kVariablePitch = 2;
constexpr BYTE kFixedPitch = 1;

struct Script {
    QFontDatabase::WritingSystem system;
    BYTE charSet;
    const char8_t* name;
};

// The order matters: BuildCatalogue takes the script name for the mapped faces from index 1, the
// Japanese entry.
constexpr Script kScripts[] = {
    {QFontDatabase::Latin, ANSI_CHARSET, u8"欧文"},
    {QFontDatabase::Japanese, SHIFTJIS_CHARSET, u8"日本語"},
    {QFontDatabase::Korean, HANGEUL_CHARSET, u8"ハングル"},
};

// The faces documents are written with on the design's platform, drawn with the IPA fonts; with
// the pitch and family those faces report there (fixed or variable pitch; roman, modern, swiss).
struct MappedFace {
    const char8_t* face;
    BYTE pitchAndFamily;
};
constexpr MappedFace kMappedFaces[] = {
    {u8"ＭＳ 明朝", 0x11}, {u8"ＭＳ ゴシック", 0x31}, {u8"ＭＳ Ｐ明朝", 0x12}, {u8"ＭＳ Ｐゴシック", 0x32},
};

QString Utf8(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

struct Listed {
    FontFaceEntry entry;
    QString script;
};

std::vector<FontFaceEntry> BuildCatalogue()
{
    std::vector<Listed> listed;
    for (const QString& family : QFontDatabase::families()) {
        // Bitmap faces have no sizes but their own; vertical ones are made from their faces.
        if (family.startsWith(QLatin1Char('@')) || !QFontDatabase::isScalable(family)) continue;
        const BYTE pitch = QFontDatabase::isFixedPitch(family) ? kFixedPitch : kVariablePitch;
        const int type = QFontDatabase::isSmoothlyScalable(family) ? TRUETYPE_FONTTYPE : 0;
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        for (const Script& script : kScripts) {
            // A family that supports both Latin and Japanese gives two entries, and one with none
            // of the listed scripts gives none.
            if (systems.contains(script.system)) listed.push_back({{family, script.charSet, pitch, type, {}}, Utf8(script.name)});
        }
    }
    for (const MappedFace& mapped : kMappedFaces)
        listed.push_back({{Utf8(mapped.face), SHIFTJIS_CHARSET, mapped.pitchAndFamily, TRUETYPE_FONTTYPE, {}}, Utf8(kScripts[1].name)});

    std::map<QString, int> occurrences;
    // Counted over the complete list, because a suffix depends on the other entries: a face listed
    // for two scripts shows as "face (欧文)" and "face (日本語)", while a face listed once shows its
    // bare name.
    for (const Listed& item : listed) ++occurrences[item.entry.face];
    std::vector<FontFaceEntry> catalogue;
    catalogue.reserve(listed.size());
    for (Listed& item : listed) {
        item.entry.text = occurrences[item.entry.face] > 1 ? item.entry.face + QStringLiteral(" (") + item.script + QLatin1Char(')')
                                                          : item.entry.face;
        // The move empties the entry, so its text has to be set before.
        catalogue.push_back(std::move(item.entry));
    }
    QCollator collator;
    // Stable, so entries whose texts compare equal keep the order in which they were listed.
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [&collator](const FontFaceEntry& a, const FontFaceEntry& b) { return collator.compare(a.text, b.text) < 0; });
    return catalogue;
}

} // namespace

const std::vector<FontFaceEntry>& FontFaceCatalogue()
{
    static const std::vector<FontFaceEntry> catalogue = BuildCatalogue();
    return catalogue;
}

std::optional<FontFaceEntry> LookUpFontFace(const QString& face, BYTE charSet)
{
    const std::vector<FontFaceEntry>& catalogue = FontFaceCatalogue();
    for (const FontFaceEntry& entry : catalogue) {
        // Each text begins with its face, so this skips no entry that could match exactly.
        if (!entry.text.startsWith(face, Qt::CaseInsensitive)) continue;
        // DEFAULT_CHARSET accepts any character set and so returns the first entry of the face in
        // sorted order.
        if (entry.face == face && (charSet == DEFAULT_CHARSET || entry.charSet == charSet)) return entry;
    }
    // Second try, by the shown text, ignoring case and character set. It finds a face given with
    // its script suffix, and also a face listed once but asked for with another character set.
    const auto shown = std::find_if(catalogue.begin(), catalogue.end(), [&face](const FontFaceEntry& entry) {
        return entry.text.compare(face, Qt::CaseInsensitive) == 0;
    });
    if (shown == catalogue.end()) return std::nullopt;
    return *shown;
}

QString FontFaceText(const QString& face, BYTE charSet)
{
    const std::optional<FontFaceEntry> entry = LookUpFontFace(face, charSet);
    // A face that is not in the catalogue is shown under the name it was given.
    return entry ? entry->text : face;
}
