/*
 * Pins down the byte format that CArchive stores and loads, and when archive files are written.
 * The value tests work in memory and in both directions: a lambda writes through Stored, the bytes
 * are compared with hand-written hex, and the same hex is then loaded back, so a mistake shared by
 * writer and reader still shows. Malformed and truncated input is checked for the cause it raises.
 * The file tests use a temporary folder and rely on Close being the step that puts stored data on
 * disk.
 */
#include "platform/archive.h"
#include "tests/support/archive_failure.h"
#include "platform/file_exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray Stored(const std::function<void(CArchive&)>& write)
{
    CArchive ar = CArchive::ForStoring();
    write(ar);
    return ar.Buffer();
}

} // namespace

TEST(ArchiveValues, NumbersAreLittleEndianInTheirOwnSizes)
{
    // The fields take 1, 2, 4, 4, 4 and 8 bytes, 23 in all with no padding. The two floating-point
    // values are IEEE 754: 1.5f is 0x3FC00000, stored as 00 00 c0 3f.
    const QByteArray expected = QByteArray::fromHex(
        "ab" "3412" "feffffff" "78563412" "0000c03f" "000000000000f8bf");
    EXPECT_EQ(Stored([](CArchive& ar) {
                  ar << BYTE{0xAB} << WORD{0x1234} << LONG{-2} << DWORD{0x12345678} << 1.5f << -1.5;
              }),
              expected);

    CArchive ar = CArchive::ForLoading(expected);
    BYTE b = 0;
    WORD w = 0;
    LONG l = 0;
    DWORD d = 0;
    float f = 0;
    double x = 0;
    ar >> b >> w >> l >> d >> f >> x;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(d, 0x12345678u);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(x, -1.5);
    EXPECT_EQ(ar.Remaining(), 0);
}

TEST(ArchiveValues, CountsUseTwoBytesBelow65535)
{
    // A count of 65534 still fits the two-byte form. ffff is the escape to a four-byte count, so
    // 65535 itself has to be written as ffff followed by ffff0000.
    const struct {
        DWORD count;
        const char* hex;
    } cases[] = {
        {0, "0000"}, {65534, "feff"}, {65535, "ffffffff0000"}, {0x12345678, "ffff78563412"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = QByteArray::fromHex(c.hex);
        EXPECT_EQ(Stored([&](CArchive& ar) { ar.WriteCount(c.count); }), bytes) << c.count;
        CArchive ar = CArchive::ForLoading(bytes);
        EXPECT_EQ(ar.ReadCount(), c.count);
    }
}

TEST(ArchiveValues, StringLengthPrefixFollowsTheLengthClasses)
{
    // Up to 254 the length is one byte; ff leads to a two-byte length and ffffff to a four-byte
    // one. The two-byte form ends at 65533 because fffe in that place marks a wide string, so
    // 65534 already needs four bytes. 70000 is 0x00011170, stored as 70 11 01 00.
    const struct {
        qsizetype length;
        const char* prefixHex;
    } cases[] = {
        {0, "00"}, {254, "fe"}, {255, "ffff00"}, {65533, "fffdff"}, {65534, "ffffffFEFF0000"}, {70000, "ffffff70110100"},
    };
    for (const auto& c : cases) {
        const QByteArray text(c.length, 'x');
        const QByteArray bytes = QByteArray::fromHex(c.prefixHex) + text;
        EXPECT_EQ(Stored([&](CArchive& ar) { ar.WriteString(text); }), bytes) << c.length;
        CArchive ar = CArchive::ForLoading(bytes);
        EXPECT_EQ(ar.ReadString(), text) << c.length;
        EXPECT_EQ(ar.Remaining(), 0);
    }
}

TEST(ArchiveValues, TextStringsAreCodePage932)
{
    const QString text = QString::fromStdU16String(u"ｱ漢A");
    // The prefix counts encoded bytes, not characters: the half-width kana takes one byte (b1),
    // the kanji two (8abf) and the letter one (41), so three characters give a length of 4.
    const QByteArray bytes = QByteArray::fromHex("04" "b18abf41");
    EXPECT_EQ(Stored([&](CArchive& ar) { ar << text; }), bytes);
    QString loaded;
    CArchive ar = CArchive::ForLoading(bytes);
    ar >> loaded;
    EXPECT_EQ(loaded, text);
}

TEST(ArchiveValues, ReaderStopsAtDataItCannotTake)
{
    const auto readString = [](CArchive& ar) { ar.ReadString(); };
    const auto readDouble = [](CArchive& ar) { double value; ar >> value; };
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("fffeff"), readString), CArchiveException::badFormat);  // wide-string marker
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("ffffffffffffff"), readString), CArchiveException::badFormat);  // 64-bit length
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("05414243"), readString), CArchiveException::endOfFile);
    // The two-byte length here is 0x0100, so 256 bytes are promised and none follow.
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("ff0001"), readString), CArchiveException::endOfFile);
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("00000000000000"), readDouble), CArchiveException::endOfFile);
    // The escape ffff calls for four more bytes, but only two are left.
    EXPECT_EQ(LoadFailure(QByteArray::fromHex("ffff0000"), [](CArchive& ar) { ar.ReadCount(); }),
              CArchiveException::endOfFile);

    // A failed read takes nothing: what was there can still be read.
    CArchive ar = CArchive::ForLoading(QByteArray::fromHex("010203"));
    DWORD value = 0;
    EXPECT_THROW(ar >> value, CArchiveException);
    EXPECT_EQ(ar.Remaining(), 3);
    EXPECT_THROW(ar.RequireRemaining(4), CArchiveException);
    EXPECT_NO_THROW(ar.RequireRemaining(3));
}

TEST(ArchiveFile, StoringWritesTheFileOnlyOnClose)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("form.cv3"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    {
        // Leaving the scope destroys the archive without Close, so its four bytes must not reach
        // the file. The three bytes found afterwards are the earlier "old".
        CArchive abandoned = CArchive::ForStoringToFile(path);
        abandoned << LONG{1};
    }
    CArchive unchanged = CArchive::ForLoadingFromFile(path);
    EXPECT_EQ(unchanged.Remaining(), 3);

    CArchive ar = CArchive::ForStoringToFile(path);
    ar << LONG{7};
    ar.Close();
    CArchive loaded = CArchive::ForLoadingFromFile(path);
    LONG value = 0;
    loaded >> value;
    EXPECT_EQ(value, 7);
    // Storing must leave just the finished file behind, with no temporary file beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("form.cv3")});
}

TEST(ArchiveFile, FailuresRaiseTheFileException)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("none/form.cv3"));
    try {
        CArchive::ForLoadingFromFile(missing);
        ADD_FAILURE() << "missing file loaded";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::openFailed);
        EXPECT_EQ(e.m_strFileName, missing);
    }
    // The folder "none" does not exist, yet creating the storing archive and writing to it must
    // succeed. The error surfaces in Close, so callers have to be ready for the exception there.
    CArchive ar = CArchive::ForStoringToFile(missing);
    ar << LONG{1};
    EXPECT_THROW(ar.Close(), CFileException);
}
