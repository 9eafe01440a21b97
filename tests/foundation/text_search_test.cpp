/*
 * Checks text search with options, replacement of every occurrence, and exact lookup in a string
 * list. The option search runs under a fixture that loads the width maps first; the other two
 * compare exactly and do without it. A successful search reports the position and the matched
 * characters as they stand in the text, not as they were typed in the search string.
 */
#include "foundation/text_search.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/width_maps.h"

#include <gtest/gtest.h>

namespace {

class TextSearch : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so missing maps show as one failure
    // and not as many wrong positions.
    void SetUp() override { ASSERT_TRUE(LoadSourceWidthMaps()); }
};

struct FindCase {
    const char16_t* text;
    const char16_t* search;
    // The flags are, in order, match case, match width and match the whole text. With {1, 0, 0} a
    // search for "AB" finds the full-width letters at 2; with {1, 1, 0} it gives -1.
    FindOptions options;
    int position;
    const char16_t* matched; // what the matched text holds afterwards (it starts as "-")
};

} // namespace

TEST_F(TextSearch, FindHonoursCaseWidthAndWholeText)
{
    const FindCase cases[] = {
        {u"xxabcx", u"ABC", {0, 1, 0}, 2, u"abc"},
        {u"xxabcx", u"ABC", {1, 1, 0}, -1, u"-"},
        {u"xxABcx", u"AB", {1, 1, 0}, 2, u"AB"},
        {u"xxＡＢx", u"AB", {1, 0, 0}, 2, u"ＡＢ"},
        {u"xxＡＢx", u"AB", {1, 1, 0}, -1, u"-"},
        {u"xxａｂx", u"AB", {0, 0, 0}, 2, u"ａｂ"},
        {u"ｶﾞｲﾄﾞ", u"ガイド", {1, 0, 0}, -1, u"-"}, // the sound mark stays a character of its own
        {u"ｶﾞｲﾄﾞ", u"ｶﾞｲﾄﾞ", {1, 0, 1}, 0, u"ｶﾞｲﾄﾞ"},
        {u"abc", u"abc", {1, 1, 1}, 0, u"abc"},
        {u"abcd", u"abc", {1, 1, 1}, -1, u"-"},
        {u"ABC", u"abc", {0, 1, 1}, 0, u"ABC"},
        {u"abc", u"", {0, 0, 0}, 0, u""},
        {u"abc", u"", {0, 0, 1}, -1, u"-"},
        // Only A-Z fold: accented and full-width letters keep their case unless width makes them ASCII.
        {u"xÄx", u"ä", {0, 1, 0}, -1, u"-"},
        {u"xＡx", u"ａ", {0, 1, 0}, -1, u"-"},
        {u"xＡx", u"ａ", {0, 0, 0}, 1, u"Ａ"},
    };
    for (const FindCase& c : cases) {
        // A failed search must leave this dash in place, whereas an empty match at position 0
        // replaces it with an empty string.
        QString matched = QStringLiteral("-");
        const QString text = QString::fromUtf16(c.text);
        const QString search = QString::fromUtf16(c.search);
        SCOPED_TRACE(text.toStdString() + " / " + search.toStdString());
        EXPECT_EQ(FindTextWithOptions(text, search, c.options, matched), c.position);
        EXPECT_EQ(matched, QString::fromUtf16(c.matched));
        EXPECT_EQ(text, QString::fromUtf16(c.text));
    }
}

TEST(ReplaceAllText, ReplacesLeftToRightWithoutSearchingReplacements)
{
    // The scan resumes behind each replacement: "aa" with "a" replaced by "ba" gives "baba",
    // because the new "a" is not searched again. An empty search string changes nothing.
    const struct {
        const char16_t* text;
        const char16_t* searched;
        const char16_t* replacement;
        const char16_t* result;
    } cases[] = {
        {u"abab", u"ab", u"x", u"xx"},
        {u"aa", u"a", u"ba", u"baba"},
        {u"aaa", u"a", u"aa", u"aaaaaa"},
        {u"a-b-c", u"-", u"", u"abc"},
        {u"abc", u"x", u"y", u"abc"},
        {u"aBc", u"b", u"y", u"aBc"},
        {u"abc", u"", u"y", u"abc"},
        {u"", u"", u"y", u""},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        ReplaceAllText(text, QString::fromUtf16(c.searched), QString::fromUtf16(c.replacement));
        EXPECT_EQ(text, QString::fromUtf16(c.result)) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(StringArrayContains, ComparesExactly)
{
    const QStringList words{u"印鑑"_qs, u"Abc"_qs};
    EXPECT_TRUE(StringArrayContains(words, u"印鑑"_qs));
    EXPECT_FALSE(StringArrayContains(words, u"abc"_qs));
    EXPECT_FALSE(StringArrayContains({}, u""_qs));
}
