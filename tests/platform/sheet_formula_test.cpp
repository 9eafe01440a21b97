/*
 * Checks the formula compiler and evaluator of the sheet from text to number. A text is compiled
 * to a Formula, which is then evaluated against SampleCells, a reader that returns a number for a
 * cell or nothing for an error. The tests keep two kinds of failure apart: text that does not
 * compile, and a valid formula that gives no value. Column letters and rows become SheetCell pairs
 * counted from 1, column first.
 */
#include "platform/sheet_formula.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A1 10, A2 2.5, B2 4; A3 holds an error; every other cell reads 0.
std::optional<double> SampleCells(SheetCell cell)
{
    static const std::map<SheetCell, double> values{{{1, 1}, 10}, {{1, 2}, 2.5}, {{2, 2}, 4}};
    if (cell == SheetCell{1, 3})
        return std::nullopt;
    const auto found = values.find(cell);
    return found == values.end() ? 0.0 : found->second;
}

std::optional<double> Evaluate(const QString& text)
{
    return Formula::Compile(text).Evaluate(SampleCells);
}

} // namespace

TEST(Formula, EvaluatesTheGrammar)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1+2*3", 7}, {"(1+2)*3", 9}, {"10/4", 2.5}, {"1-2-3", -4}, {"8/2/2", 2}, {"-3+5", 2},
        {"2*-3", -6}, {"--2", 2}, {"+2", 2}, {"-(1+2)*2", -6}, {" 1 +  2 ", 3}, {".5+5.", 5.5},
        {"007", 7}, {"a1+a2*2", 15}, {"A1", 10}, {"b2*a2", 10}, {"a9999", 0}, {"a1/(b2-2)", 5},
        {"((((((1))))))", 1},
    };
    for (const auto& c : cases) {
        const std::optional<double> value = Evaluate(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

TEST(Formula, RejectsWhatTheGrammarDoesNotHold)
{
    const char* cases[] = {
        "", " ", "1+", "*2", "(1", "1)", "()", "1 2", "1..2", "1.2.3", ".", "a", "a0", "1a",
        "abcd1", "a1(2)", "sum(1)", "=1", "1e3", "1,5", "a1000001", "1+#",
    };
    for (const char* text : cases) {
        const Formula formula = Formula::Compile(QString::fromLatin1(text));
        EXPECT_FALSE(formula.IsValid()) << text;
        // A rejected formula can still be evaluated and listed: it gives no value and no
        // references, not those parsed before the fault.
        EXPECT_FALSE(formula.Evaluate(SampleCells).has_value()) << text;
        EXPECT_TRUE(formula.References().empty()) << text;
    }
    EXPECT_FALSE(Formula::Compile(QString::fromUtf8("\xEF\xBC\x91+1")).IsValid()) << "full-width digit";
}

TEST(Formula, ArithmeticFaultsAndReadErrorsGiveNoValue)
{
    // The divisor a2-2.5 is 2.5-2.5, so exactly 0, and a3*0 shows that an error is not swallowed
    // by a zero factor.
    const char* cases[] = {"a1/0", "1/(a2-2.5)", "a3", "a3*0", "1+a3"};
    for (const char* text : cases) {
        const Formula formula = Formula::Compile(QString::fromLatin1(text));
        EXPECT_TRUE(formula.IsValid()) << text;
        EXPECT_FALSE(formula.Evaluate(SampleCells).has_value()) << text;
    }
    // 300 nines are just under 1e300 and fit a double, but their product, near 1e600, does not;
    // the 1 with 400 zeros fails earlier, when it is compiled.
    const QString huge = QString(300, u'9');
    EXPECT_FALSE(Evaluate(huge + u'*' + huge).has_value()) << "overflow";
    EXPECT_FALSE(Formula::Compile(u'1' + QString(400, u'0')).IsValid()) << "beyond a double";
}

TEST(Formula, NestingIsBoundedSoNoTextExhaustsTheStack)
{
    EXPECT_TRUE(Formula::Compile(QString(50, u'(') + u'1' + QString(50, u')')).IsValid());
    EXPECT_FALSE(Formula::Compile(QString(100000, u'(') + u'1' + QString(100000, u')')).IsValid());
    EXPECT_FALSE(Formula::Compile(QString(100000, u'-') + u'1').IsValid());
}

TEST(Formula, ListsItsReferencesInOrder)
{
    const Formula formula = Formula::Compile(QStringLiteral("a3+a12*2-AB3+a3"));
    // The repeated a3 is kept, and letter case does not matter. AB counts as 1*26+2, column 28.
    const std::vector<SheetCell> expected{{1, 3}, {1, 12}, {28, 3}, {1, 3}};
    EXPECT_EQ(formula.References(), expected);
}
