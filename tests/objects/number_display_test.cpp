/*
 * Checks how NumberDisplayText turns a stored text into the text shown, over one table of cases.
 * Each row becomes a NumberTextFormat, and the result is compared with the expected string. Typed
 * leading zeros, rounding, separators, currency signs and texts that are no numbers are covered
 * side by side, since one setting changes the effect of another.
 */
#include "objects/number_display.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

TEST(NumberDisplayText, FormatsNumbersAndKeepsTypedZerosWithoutSeparatorsOrSign)
{
    // Columns: text, decimals, rounding, thousands, currency, currency kind, shown text.
    const struct {
        const char16_t* text;
        // The cases with 4 show as many decimals as the value needs: 0.50 becomes 0.5. Smaller
        // counts are fixed and pad with zeros, so 2 at 3 decimals gives 2.000.
        int decimals;
        // 0 rounds to nearest with halves away from zero (-2.5 gives -3), 1 cuts (3.149 gives
        // 3.14), 2 raises the magnitude (3.141 gives 3.15, -0.04 at one decimal gives -0.1).
        int rounding;
        bool thousands;
        bool currency;
        // 0 is yen, 1 dollar, 2 pound, and -1 puts no sign in front. The sign goes before a minus:
        // -99.99 at one decimal shows as £-100.0.
        int currencyKind;
        const char16_t* shown;
    } cases[] = {
        {u"007", 4, 0, false, false, 0, u"007"},
        {u"-007", 4, 0, false, false, 0, u"-007"},
        {u"0.50", 4, 0, false, false, 0, u"0.5"},
        {u"-0.25", 4, 0, false, false, 0, u"-0.25"},
        {u"00.5", 4, 0, false, false, 0, u"00.5"},
        {u"-00.5", 4, 0, false, false, 0, u"-00.5"},
        {u"000", 4, 0, false, false, 0, u"0"},
        {u"-0", 4, 0, false, false, 0, u"0"},
        {u".", 4, 0, false, false, 0, u"0"},
        {u"5.", 4, 0, false, false, 0, u"5"},
        {u"007.5", 0, 0, false, false, 0, u"008"},
        {u"3.14159", 2, 0, false, false, 0, u"3.14"},
        {u"3.141", 2, 2, false, false, 0, u"3.15"},
        {u"3.149", 2, 1, false, false, 0, u"3.14"},
        {u"-2.5", 0, 0, false, false, 0, u"-3"},
        {u"2", 3, 0, false, false, 0, u"2.000"},
        // A negative value that rounds to zero shows no lone minus sign.
        {u"-0.4", 0, 0, false, false, 0, u"0"},
        {u"-00.004", 2, 0, false, false, 0, u"00.00"},
        {u"-0.04", 1, 2, false, false, 0, u"-0.1"},
        // Separators or a sign drop the typed zeros.
        {u"0012345.678", 2, 0, true, false, 0, u"12,345.68"},
        {u"-1234567", 4, 0, true, false, 0, u"-1,234,567"},
        {u"01500", 4, 0, false, true, 0, u"\u00A51500"},
        {u"1234.5", 2, 0, true, true, 1, u"$1,234.50"},
        {u"-99.99", 1, 0, false, true, 2, u"\u00A3-100.0"},
        {u"1500", 4, 0, false, true, -1, u"1500"},
        // Integer parts of 15 characters or more stay as typed.
        {u"1234567890123456", 0, 0, true, true, 0, u"1234567890123456"},
        {u"123456789012345", 0, 0, true, false, 0, u"123456789012345"},
        {u"-00000000000012", 4, 0, false, false, 0, u"-00000000000012"},
        {u"00000000000012", 4, 0, true, false, 0, u"12"},
        {u"00000000000012.5", 0, 0, false, false, 0, u"00000000000013"},
        // Texts that are not numbers are shown as they are.
        {u"", 2, 0, true, true, 0, u""},
        {u"abc", 2, 0, true, true, 0, u"abc"},
        {u"12a", 2, 0, true, true, 0, u"12a"},
        {u"1.2.3", 2, 0, true, true, 0, u"1.2.3"},
        {u"1,234", 2, 0, true, true, 0, u"1,234"},
        {u"\uFF11\uFF12", 2, 0, true, true, 0, u"\uFF11\uFF12"},
        {u"1e3", 2, 0, true, true, 0, u"1e3"},
        {u" 12", 2, 0, true, true, 0, u" 12"},
    };
    for (const auto& c : cases) {
        const NumberTextFormat format{c.decimals, c.rounding, c.thousands, c.currency, c.currencyKind};
        EXPECT_EQ(NumberDisplayText(QString::fromUtf16(c.text), format), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.text).toStdString() << " decimals " << c.decimals << " rounding "
            << c.rounding;
    }
}
