/*
 * Tests the helpers that turn numbers into text and back: rounding to int, formatting with a
 * number of decimals and a rounding mode, adding separators and a currency sign, testing whether
 * text is a number, and cleaning typed text. They are table tests, with the edge cases as rows.
 */
#include "foundation/number_text.h"
#include "foundation/round.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Round, HalvesGoAwayFromZeroAndOutOfRangeClamps)
{
    // The two values near the int limits still round to a number in range; beyond them the nearest
    // limit is returned, and NaN gives 0.
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-2.4999, -2}, {-0.0, 0}, {0.49999, 0}, {-0.5, -1},
        {2147483646.6, 2147483647}, {-2147483647.6, -2147483648},
        {1e12, std::numeric_limits<int>::max()}, {-1e12, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.value), c.rounded) << c.value;
}

TEST(FormatNumber, KeepsDecimalsAndDropsTheRestByMode)
{
    // The modes work on the size of a number, so -1.25 rounds up to -1.3. Rounding up looks at one
    // digit past those kept: with one decimal 1.21 becomes 1.3 but 1.201 stays 1.2. Tiny
    // differences are rounded off beforehand, so 1.2499996 counts as 1.25 and 1.9999996 truncates
    // to 2.0. With 4 or more decimals the text has up to three, without trailing zeros. A mode of
    // 3 or -1 gives empty text.
    const struct {
        double value;
        int decimals;
        int rounding;
        const char* text;
    } cases[] = {
        {1.25, 1, kRoundHalfUp, "1.3"}, {1.25, 1, kRoundTruncate, "1.2"}, {1.25, 1, kRoundUp, "1.3"},
        {1.201, 1, kRoundUp, "1.2"}, {1.21, 1, kRoundUp, "1.3"},
        {-1.25, 1, kRoundHalfUp, "-1.3"}, {-1.25, 1, kRoundUp, "-1.3"}, {-1.25, 1, kRoundTruncate, "-1.2"},
        {9.96, 1, kRoundHalfUp, "10.0"}, {9.5, 0, kRoundUp, "10"}, {99.95, 1, kRoundHalfUp, "100.0"},
        {1.2499996, 1, kRoundHalfUp, "1.3"}, {1.9999996, 1, kRoundTruncate, "2.0"},
        {1.2, 4, kRoundHalfUp, "1.2"}, {3, 4, kRoundHalfUp, "3"}, {10, 4, kRoundHalfUp, "10"},
        {0.0004, 4, kRoundHalfUp, "0"}, {2.0005, 4, kRoundHalfUp, "2.001"},
        {1.23456, 7, kRoundHalfUp, "1.235"}, {2, 3, kRoundTruncate, "2.000"}, {0, 2, kRoundUp, "0.00"},
        {0.001, 2, kRoundUp, "0.01"},
        // A value that shows zero carries no minus sign.
        {-0.0001, 0, kRoundHalfUp, "0"}, {-0.0001, 4, kRoundHalfUp, "0"}, {-0.04, 1, kRoundHalfUp, "0.0"},
        {-0.04, 1, kRoundUp, "-0.1"},
        {1.5, 1, 3, ""}, {1.5, 1, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.decimals, c.rounding), QString::fromLatin1(c.text))
            << c.value << " " << c.decimals << " " << c.rounding;
    }
}

TEST(FormatNumber, SeparatorsAndCurrencySign)
{
    // The minus is not counted as a digit, so "-123" gets no comma, and digits after the point are
    // not grouped.
    const struct {
        const char* text;
        const char* grouped;
    } groups[] = {
        {"12345.678", "12,345.678"}, {"123456", "123,456"}, {"123", "123"}, {"-123", "-123"},
        {"-1234", "-1,234"}, {"1234", "1,234"}, {"", ""}, {"1234567.12345", "1,234,567.12345"},
        {"-123456", "-123,456"},
    };
    for (const auto& c : groups)
        EXPECT_EQ(AddThousandsSeparators(QString::fromLatin1(c.text)), QString::fromLatin1(c.grouped));

    // The currency sign goes before the minus. Index -1 adds no sign, while 3, past the last
    // currency, empties the whole result.
    EXPECT_EQ(FormatNumberW(-1234, 0, kRoundHalfUp, true, true, 0), u"\u00A5-1,234"_qs);
    EXPECT_EQ(FormatNumberW(1234.5, 1, kRoundHalfUp, false, true, 1), u"$1234.5"_qs);
    EXPECT_EQ(FormatNumberW(1234.5, 0, kRoundHalfUp, true, true, 2), u"\u00A31,235"_qs);
    EXPECT_EQ(FormatNumberW(1234, 0, kRoundHalfUp, true, true, -1), u"1,234"_qs);
    EXPECT_EQ(FormatNumberW(1234, 0, kRoundHalfUp, false, true, 3), QString());
    EXPECT_EQ(AddCurrencySymbol(u"5"_qs, 3), QString());
}

TEST(IsNumeric, DigitsWithOnePointAndALeadingMinus)
{
    // A lone point passes but a lone minus does not, so a true result does not promise a digit.
    const struct {
        const char16_t* text;
        bool numeric;
    } cases[] = {
        {u"-", false}, {u"", false}, {u"-.5", true}, {u"12", true}, {u"0.25", true}, {u".", true},
        {u"1.2.3", false}, {u"2024.01.05", false}, {u"1-2", false}, {u" 1", false}, {u"1\r\n", false},
        {u"１２", false}, {u"1e5", false}, {u"+1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumericW(QString::fromUtf16(c.text)), c.numeric) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(IsNumeric(QString::fromUtf16(c.text)), c.numeric);
    }
}

TEST(NormalizeNumberW, DropsSignsAndSeparatorsAndFoldsFullWidthDigits)
{
    // Full-width commas and points are handled like the digits: the comma is dropped, the point
    // becomes ".".
    EXPECT_EQ(NormalizeNumberW(u"\u00A5１，２３４．５０\r\n"_qs), u"1234.50"_qs);
    EXPECT_EQ(NormalizeNumberW(u"$-1,000\u00A3"_qs), u"-1000"_qs);
    // A full-width minus and letters stay, so the result need not be a number.
    EXPECT_EQ(NormalizeNumberW(u"－１ab"_qs), u"－1ab"_qs);
}
