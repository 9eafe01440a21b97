#include "foundation/c_locale_number.h"

#include <gtest/gtest.h>

TEST(CLocaleAtof, ReadsTheLeadingDecimalNumberOnly)
{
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
