#include "platform/cp932.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr char16_t defaultCharacter = 0x30FB;

// Python's cp932 codec over every single byte and every lead/trail pair.
QList<QByteArray> ReferenceTable()
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral(CORVANE_TEST_SCRIPTS "/cp932_table.py")});
    EXPECT_TRUE(python.waitForFinished(-1));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput().split('\n');
}

} // namespace

TEST(Cp932, DecodesEveryCodeAsPythonsCp932AndUndefinedCodesAsTheDefaultCharacter)
{
    const QList<QByteArray> lines = ReferenceTable();
    ASSERT_GT(lines.size(), 11000);
    int checked = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        ASSERT_EQ(fields.size(), 2) << line.toStdString();
        const QByteArray code = QByteArray::fromHex(fields[0]);
        const QString expected = fields[1] == "-" ? QString(QChar(defaultCharacter))
                                                  : QString(QChar(char16_t(fields[1].toUInt(nullptr, 16))));
        ASSERT_EQ(FromCp932(code), expected) << line.toStdString();
        // A defined character goes back to a code that reads as the same character.
        if (fields[1] != "-") {
            ASSERT_EQ(FromCp932(ToCp932(expected)), expected) << line.toStdString();
        }
        ++checked;
    }
    EXPECT_EQ(checked, 196 + 60 * 188);  // single bytes, then lead bytes times trail bytes
}

TEST(Cp932, DecodesMixedTextAndBrokenSequences)
{
    struct Case {
        const char* hex;
        std::u16string expected;
    };
    const Case cases[] = {
        {"41b18abf", u"Aｱ漢"},
        {"8540", u"\u30FB"},           // pair that is no character: one default character
        {"8141" "81", u"、\u30FB"},    // lead byte at the end
        {"8120" "41", u"\u30FB A"},    // lead byte before a byte that cannot trail
        {"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromCp932(QByteArray::fromHex(c.hex)), QString::fromStdU16String(c.expected)) << c.hex;
}

TEST(Cp932, EncodesWithAQuestionMarkForEachCharacterOutsideTheCodePage)
{
    EXPECT_EQ(ToCp932(QString::fromStdU16String(u"Aｱ漢")), QByteArray::fromHex("41b18abf"));
    EXPECT_EQ(ToCp932(QString::fromStdU16String(u"é€x")), QByteArray("??x"));
    EXPECT_EQ(ToCp932(QString::fromStdU16String(u"\U0001F600.")), QByteArray("?."));
    EXPECT_EQ(ToCp932(QString::fromStdU16String(u"\xD800")), QByteArray("?"));  // lone surrogate
    EXPECT_EQ(ToCp932(QString::fromStdU16String(u"\u0080\uF8F0\uF8F3")), QByteArray::fromHex("80a0ff"));
}
