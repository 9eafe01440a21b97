#include "foundation/width_maps.h"
#include "res/string_table.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/width_maps.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kFixtures = QStringLiteral(CORVANE_TEST_FIXTURES "/foundation/");

// The NFKC form of each code point from Python's unicodedata, as UTF-16 units.
std::map<char16_t, QList<char16_t>> NfkcForms(char16_t first, char16_t last)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral(CORVANE_TEST_SCRIPTS "/nfkc_units.py"),
                  QString::number(first, 16), QString::number(last, 16)});
    EXPECT_TRUE(python.waitForFinished());
    EXPECT_EQ(python.exitCode(), 0);
    std::map<char16_t, QList<char16_t>> forms;
    const QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'\t');
        QList<char16_t>& units = forms[static_cast<char16_t>(fields[0].toUInt(nullptr, 16))];
        for (const QString& unit : fields[1].split(u' '))
            units.append(static_cast<char16_t>(unit.toUInt(nullptr, 16)));
    }
    return forms;
}

// What a map entry must be: the full-width ASCII forms their ASCII letter, the half-width
// forms their full-width counterpart with the sound marks as spacing characters, the rest itself.
char16_t ExpectedCounterpart(char16_t codePoint, const QList<char16_t>& nfkc)
{
    if (codePoint == u'\uFF9E')
        return u'\u309B';
    if (codePoint == u'\uFF9F')
        return u'\u309C';
    const bool fullWidthAscii = codePoint >= u'\uFF01' && codePoint <= u'\uFF5E';
    const bool halfWidth = codePoint >= u'\uFF61' && codePoint <= u'\uFF9D';
    if ((fullWidthAscii || halfWidth) && nfkc.size() == 1)
        return nfkc.front();
    return codePoint;
}

QByteArray ExpectedMapBytes(char16_t first, int count)
{
    const auto forms = NfkcForms(first, static_cast<char16_t>(first + count - 1));
    QByteArray bytes("\xFF\xFE", 2);
    for (int i = 0; i < count; ++i) {
        const char16_t codePoint = static_cast<char16_t>(first + i);
        const char16_t unit = ExpectedCounterpart(codePoint, forms.at(codePoint));
        bytes.append(static_cast<char>(unit & 0xFF));
        bytes.append(static_cast<char>(unit >> 8));
    }
    return bytes;
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class WidthMaps : public ::testing::Test {
protected:
    void TearDown() override { ASSERT_TRUE(LoadSourceWidthMaps()); }
};

} // namespace

TEST_F(WidthMaps, FilesHoldTheUnicodeCompatibilityCounterparts)
{
    EXPECT_EQ(FileBytes(QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/FtoH.map")), ExpectedMapBytes(u'\uFF00', 96));
    EXPECT_EQ(FileBytes(QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/HtoF.map")), ExpectedMapBytes(u'\uFF60', 64));
}

TEST_F(WidthMaps, NormalisationMapsOnlyTheFormsOfTheTable)
{
    ASSERT_TRUE(LoadSourceWidthMaps());
    EXPECT_EQ(NormalizeCharWidth(u"ＡＢｃ１！～"_qs), u"ABc1!~"_qs);
    EXPECT_EQ(NormalizeCharWidth(u"ｶﾞｯｺｳ｡ｰ"_qs), u"カ゛ッコウ。ー"_qs);
    // Half-width Hangul, the full-width yen sign and everything below U+FF00 stay.
    const QString untouched = u"\uFFA0\uFFE5\uFFEF\u3042A\u00A5"_qs;
    EXPECT_EQ(NormalizeCharWidth(untouched), untouched);
}

TEST_F(WidthMaps, MissingMapNamesItsMessage)
{
    const QString real = QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/");
    unsigned message = 0;
    EXPECT_FALSE(LoadWidthMapFiles(kFixtures + "absent.map", real + "HtoF.map", &message));
    EXPECT_EQ(message, kMsgFtoHMapMissing);
    EXPECT_EQ(res::LoadString(message), u"FtoH.mapを載せることが出来ません。ﾌﾟﾛｸﾞﾗﾑは終了されます。"_qs);
    EXPECT_FALSE(LoadWidthMapFiles(real + "FtoH.map", kFixtures + "absent.map", &message));
    EXPECT_EQ(message, kMsgHtoFMapMissing);
    EXPECT_EQ(res::LoadString(message), u"HtoF.mapを載せることが出来ません。ﾌﾟﾛｸﾞﾗﾑは終了されます。"_qs);
    // The full-width map read before the failure stays in use.
    EXPECT_EQ(NormalizeCharWidth(u"Ａ"_qs), u"A"_qs);
}

TEST_F(WidthMaps, ShortMapRepeatsTheLastValueRead)
{
    ASSERT_TRUE(LoadWidthMapFiles(kFixtures + "header_only.map", kFixtures + "one_entry.map"));
    // Every full-width entry is the header FF FE; the half-width ones repeat their one entry "!",
    // the odd last byte being no whole unit.
    EXPECT_EQ(NormalizeCharWidth(u"\uFF00Ａ\uFF5F"_qs), u"\uFEFF\uFEFF\uFEFF"_qs);
    EXPECT_EQ(NormalizeCharWidth(u"\uFF60ｱ\uFF9F"_qs), u"!!!"_qs);
}

