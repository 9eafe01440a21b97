/*
 * Tables of inputs and expected results for reading and writing numbers the C way, whatever the
 * user's locale.
 */
#include "foundation/c_locale_number.h"

#include <gtest/gtest.h>

TEST(CLocaleAtof, ReadsTheLeadingDecimalNumberOnly)
{
    // Reading stops at the first character that does not fit: "2,5" gives 2 and "0x1A" gives 0.
    // Overflow such as "1e999" gives 0, not infinity.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {"  -3.25abc", -3.25}, {"+7", 7}, {"+-7", 0}, {".5", 0.5}, {"5.", 5}, {"1e3", 1000},
        {"2,5", 2}, {"0x1A", 0}, {"inf", 0}, {"-infinity", 0}, {"nan", 0}, {"1e999", 0},
        {"", 0}, {"-", 0}, {".", 0}, {"abc", 0}, {"\xEF\xBC\x91", 0} /* full-width 1 */,
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLocaleAtof(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(CLocaleAtoi, ReadsTheLeadingWholeNumberOnly)
{
    // A number too large for int gives 0 and is not clamped.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12}, {"  -3abc", -3}, {"+7", 7}, {"+-7", 0}, {"12.7", 12}, {"", 0}, {"abc", 0}, {"99999999999", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLocaleAtoi(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(CLocaleFixed, WritesSixDecimalsAsPrintfDoes)
{
    // Negative zero keeps its sign, and 1e20 is written without an exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.0, "3.000000"}, {1.0, "1.000000"}, {-1.5, "-1.500000"}, {2.0355555, "2.035556"}, {0.0, "0.000000"},
        {-0.0, "-0.000000"}, {1e20, "100000000000000000000.000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLocaleFixed(c.value), QString::fromLatin1(c.text)) << c.text;
}
