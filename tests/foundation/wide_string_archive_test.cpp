/*
 * Checks the archive record of a wide string: a 32-bit count of UTF-16 units, then the units, with
 * no terminator. Loading consumes the whole record but keeps at most 2000 units, and cuts those at
 * the first NUL. A count the data cannot satisfy raises an archive exception. The last test covers
 * the conversion of code page 932 bytes to the same string type.
 */
#include "foundation/wide_string_archive.h"

#include "platform/archive.h"
#include "tests/support/archive_failure.h"

#include <gtest/gtest.h>

namespace {

// The count is written independently of the units, so a test can build a record whose two parts
// disagree.
QByteArray WStringRecord(LONG count, const QString& units)
{
    CArchive ar = CArchive::ForStoring();
    ar << count;
    ar.Write(units.utf16(), units.size() * 2);
    return ar.Buffer();
}

} // namespace

TEST(WideStringArchive, RecordIsTheUnitCountThenTheUnits)
{
    const struct {
        std::u16string text;
        // Counts and units are little-endian: two units, then 0x0041 and 0x3042.
        const char* hex;
    } cases[] = {
        {u"", "00000000"},
        {u"Aあ", "02000000" "4100" "4230"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromStdU16String(c.text);
        CArchive ar = CArchive::ForStoring();
        SerializeWString(ar, text);
        EXPECT_EQ(ar.Buffer().toHex(), QByteArray(c.hex));

        // The old text shows that loading replaces the string, even with an empty one.
        QString loaded = QStringLiteral("old");
        CArchive loading = CArchive::ForLoading(ar.Buffer());
        SerializeWString(loading, loaded);
        EXPECT_EQ(loaded, text);
    }
}

TEST(WideStringArchive, LoadingKeepsTheFirst2000UnitsAndLeavesTheArchiveBehindTheRecord)
{
    for (const int length : {2000, 2001, 4000, 4500}) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'a' + i % 26);
        CArchive ar = CArchive::ForStoring();
        SerializeWString(ar, text);
        // This marker directly follows the string. Were loading to stop after the 2000 kept units,
        // the next read would return leftover characters instead.
        ar << LONG{0x5A5A5A5A};
        // Four bytes of count, two for each unit and four of marker: 4010 bytes for 2001 units.
        ASSERT_EQ(ar.Buffer().size(), 4 + 2 * length + 4);

        CArchive loading = CArchive::ForLoading(ar.Buffer());
        QString loaded;
        SerializeWString(loading, loaded);
        EXPECT_EQ(loaded, text.left(2000)) << length;
        LONG next = 0;
        loading >> next;
        EXPECT_EQ(next, 0x5A5A5A5A) << length;
    }
}

TEST(WideStringArchive, LoadingCutsAtTheFirstNulUnitAmongThoseKept)
{
    QString withNul = QStringLiteral("ab");
    withNul += QChar(u'\0');
    withNul += QStringLiteral("cd");
    // All five units are in the record, but the NUL at index 2 ends the text after "ab".
    CArchive ar = CArchive::ForLoading(WStringRecord(5, withNul));
    EXPECT_EQ(ReadWString(ar), QStringLiteral("ab"));

    // A NUL beyond the kept units changes nothing.
    QString longText(2100, QChar(u'x'));
    longText[2050] = QChar(u'\0');
    CArchive longAr = CArchive::ForLoading(WStringRecord(2100, longText));
    EXPECT_EQ(ReadWString(longAr), QString(2000, QChar(u'x')));
}

TEST(WideStringArchive, CountsTheDataCannotHoldAreBadFormat)
{
    const struct {
        const char* what;
        QByteArray data;
        // The cause tells two failures apart: a readable count that is negative or larger than the
        // data is a bad format, while a count that is itself incomplete is the end of the file.
        CArchiveException::Cause cause;
    } cases[] = {
        {"negative count", WStringRecord(-1, QStringLiteral("ab")), CArchiveException::badFormat},
        {"count beyond the data", WStringRecord(3, QStringLiteral("ab")), CArchiveException::badFormat},
        {"huge count beyond the data", WStringRecord(0x7FFFFFFF, QStringLiteral("ab")), CArchiveException::badFormat},
        {"count cut short", QByteArray::fromHex("020000"), CArchiveException::endOfFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadFailure(c.data, [](CArchive& ar) { ReadWString(ar); }), c.cause) << c.what;
}

TEST(WideStringArchive, AnsiTextConvertsThroughCodePage932UpToItsTerminator)
{
    // Four bytes give three characters: a two-byte kanji, a one-byte half-width katakana and an
    // ASCII letter.
    EXPECT_EQ(CStringToWString(QByteArray::fromHex("8abf" "b1" "41")), QString::fromStdU16String(u"漢ｱA"));
    EXPECT_EQ(CStringToWString(QByteArray::fromHex("41" "00" "42")), QStringLiteral("A"));
    EXPECT_EQ(CStringToWString(QByteArray()), QString());
}
