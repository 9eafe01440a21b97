/*
 * Checks the helpers that count, limit and split lines, and those that trim trailing zeros from
 * decimal strings. The line helpers share one rule: a CR LF pair separates two lines, while a lone
 * CR or LF is ordinary text. A text therefore has one line more than it has pairs, and lines over
 * a limit are joined to the last permitted one.
 */
#include "foundation/decimal_trim.h"
#include "foundation/text_lines.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

#include <array>

TEST(TextLines, CountAndLimitOnlyAtCrLfPairs)
{
    // In "\n\r\n\r" just the middle two characters form a pair, which makes two lines.
    const struct {
        const char16_t* text;
        int lines;
    } counts[] = {
        {u"", 1}, {u"abc", 1}, {u"a\r\nb", 2}, {u"a\r\n", 2}, {u"a\rb\nc", 1}, {u"\r\n\r\n", 3},
        {u"\n\r\n\r", 2},
    };
    for (const auto& c : counts)
        EXPECT_EQ(CountTextLines(QString::fromUtf16(c.text)), c.lines);

    // A maximum of 0 acts like 1: the pairs go and the text stays.
    const struct {
        const char16_t* text;
        int maximum;
        const char16_t* limited;
    } limits[] = {
        {u"a\r\nb\r\nc", 2, u"a\r\nbc"}, {u"a\r\nb\r\nc", 3, u"a\r\nb\r\nc"}, {u"a\r\nb\r\nc", 1, u"abc"},
        {u"a\r\nb", 0, u"ab"}, {u"a\rb\r\n", 1, u"a\rb"},
    };
    for (const auto& c : limits) {
        QString text = QString::fromUtf16(c.text);
        LimitTextLines(text, c.maximum);
        EXPECT_EQ(text, QString::fromUtf16(c.limited));
    }
}

TEST(TextLines, SplitStaysWithinTheCallersLines)
{
    // The "old" values reveal which elements a call has written.
    std::array<QString, 3> lines{u"old"_qs, u"old"_qs, u"old"_qs};
    EXPECT_EQ(SplitTextLines(lines, u"a\r\n"_qs), 2);
    EXPECT_EQ(lines[0], u"a"_qs);
    EXPECT_EQ(lines[1], u""_qs);

    EXPECT_EQ(SplitTextLines(lines, u""_qs), 1);
    EXPECT_EQ(lines[0], u""_qs);

    EXPECT_EQ(SplitTextLines(lines, u"a\rb\r\nc\nd"_qs), 2);
    EXPECT_EQ(lines[0], u"a\rb"_qs);
    EXPECT_EQ(lines[1], u"c\nd"_qs);

    // More lines than room: the surplus joins the last line and nothing is written past the end.
    EXPECT_EQ(SplitTextLines(std::span(lines).first(2), u"1\r\n2\r\n3\r\n4"_qs), 2);
    EXPECT_EQ(lines[0], u"1"_qs);
    EXPECT_EQ(lines[1], u"234"_qs);
    EXPECT_EQ(lines[2], u"old"_qs);
    EXPECT_EQ(SplitTextLines({}, u"a\r\nb"_qs), 0);
}

TEST(DecimalTrim, TrailingZerosGo)
{
    // Zeros go only after a decimal point, so "100" stays whole, and a value trimmed to zero also
    // loses its minus sign.
    const struct {
        const char* text;
        const char* keepOne;
        const char* all;
    } cases[] = {
        {"1.500", "1.5", "1.5"}, {"1.000", "1.0", "1"}, {"0.000", "0.0", "0"}, {"-0.00", "0.0", "0"},
        {"100", "100", "100"}, {"10.0", "10.0", "10"}, {"0.125000", "0.125", "0.125"},
        {"-2.50", "-2.5", "-2.5"}, {"1e3.0", "1e3.0", "1e3"}, {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimDecimalString(QString::fromLatin1(c.text)), QString::fromLatin1(c.keepOne)) << c.text;
        EXPECT_EQ(TrimDecimalStringAll(QString::fromLatin1(c.text)), QString::fromLatin1(c.all)) << c.text;
    }
}
