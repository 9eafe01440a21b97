/*
 * Checks how text objects load and store their binary records in format versions 0.0 to 3.0.
 * Records joined from hex items, or the complete current one, are loaded with an explicitly given
 * version, after which members or the cause of a failure are compared. The items follow each other
 * without names, so their order is part of the format and a missing or extra one shifts the
 * meaning of what comes after it. The face-name test goes the other way, from a font set in memory
 * to the bytes stored for it.
 */
#include "objects/draw_rect.h"
#include "tests/objects/counted_text.h"
#include "tests/support/object_record.h"
#include "tests/support/text_record.h"
#include "tests/support/qstring_printer.h"

#include <gtest/gtest.h>

namespace {

using namespace text_record;

using TextRecord = ObjectRecordTest;

TEST_F(TextRecord, CurrentRecordLoadsEveryItemAndStoresTheSameBytes)
{
    // Laid out after loading, this automatic-size text would take a fitted font height.
    CountedText text;
    // The version is handed over beside the bytes, so 3.0 has to match the layout that
    // CurrentRecord returns.
    Load(CurrentRecord(), 3.0, text);
    EXPECT_EQ(text.m_pDocument, &doc);
    EXPECT_EQ(text.m_rcPosition, CRect(10, 20, 110, 60));
    EXPECT_EQ(text.m_nHorzAlign, 2);
    EXPECT_EQ(text.m_nVertAlign, 0);
    EXPECT_EQ(text.m_nLinkColumn, 3);
    EXPECT_EQ(text.m_crText, RGB(1, 2, 3));
    EXPECT_TRUE(text.m_bFixed);
    EXPECT_FALSE(text.m_bEvenSpacing);
    EXPECT_FALSE(text.m_bTransparent);
    EXPECT_TRUE(text.m_bVertical);
    EXPECT_TRUE(text.m_bAutoSize);
    EXPECT_EQ(text.m_nMaxLines, 999);
    EXPECT_EQ(text.m_nCharSpacing, 2);
    EXPECT_EQ(text.m_nLineSpacing, 4);
    EXPECT_EQ(text.m_nNumber, 12);
    EXPECT_EQ(text.m_strExpression, QStringLiteral("n1+n2"));
    EXPECT_EQ(text.m_strCalcExtra, QString());
    EXPECT_EQ(text.m_nRounding, 1);
    EXPECT_EQ(text.m_nDecimals, 2);
    EXPECT_TRUE(text.m_bEraseBack);
    EXPECT_EQ(text.m_logFont.lfHeight, 20);
    EXPECT_EQ(text.m_logFont.lfWeight, 700);
    EXPECT_EQ(text.m_logFont.lfItalic, 1);
    EXPECT_EQ(text.m_logFont.lfCharSet, 128);
    EXPECT_EQ(text.m_logFont.lfPitchAndFamily, 0x32);
    EXPECT_EQ(FaceName(text.m_logFont), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(text.m_strText, QStringLiteral("請求"));
    EXPECT_TRUE(text.m_bKeepAspect);
    EXPECT_EQ(text.m_nKind, 0);
    EXPECT_TRUE(text.m_bCurrency);
    EXPECT_TRUE(text.m_bThousands);
    EXPECT_EQ(text.m_nCurrencyKind, 2);
    EXPECT_TRUE(text.m_bAutoDate);
    EXPECT_EQ(text.m_strDateFormat, QStringLiteral("yy/MM"));
    EXPECT_EQ(text.m_nDisplayTransparency, 40);
    EXPECT_FALSE(text.m_bPrint);
    // An expression is recalculated after loading and its references are known.
    EXPECT_TRUE(text.m_bCalcPending);
    EXPECT_TRUE(text.m_bCalcPendingNext);
    // The reference list is derived from the names in the expression: n1+n2 gives 1 and 2.
    EXPECT_EQ(text.m_arrRefs, (std::vector<UINT>{1, 2}));

    // Storing the loaded object again also covers what has no check of its own above: a value
    // dropped or altered on the way in would change these bytes.
    EXPECT_EQ(Store(text).toHex(), CurrentRecord().toHex());
}

// One row of the version table: a record as that version lays it out, and which groups of members
// it is expected to fill. The flags must agree with the items listed in bytes, since the test
// picks a stored value or a starting value by them.
struct OlderRecord {
    const char* name;
    double version;
    QByteArray bytes;
    QString text;
    // Covers line spacing too, because that is the first value inside the calculation item.
    bool hasCalculation;
    bool hasNumberText;
    bool keepAspect;
};

// The parameter is an index into the table in OlderRecordCase, not the record itself.
class OlderTextRecord : public TextRecord, public ::testing::WithParamInterface<int> {};

const OlderRecord& OlderRecordCase(int index)
{
    // Being local to the function, the table is built on the first call, when a test is already
    // running, and not while the suite is being registered. The returned references stay valid for
    // the rest of the run.
    static const OlderRecord cases[] = {
        // The oldest files carry no version: no calculation items, the text in code page 932.
        {"0.0", 0.0, HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kFont, kAnsiText, kKind}),
         QStringLiteral("日本"), false, false, false},
        {"1.0", 1.0, HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kAnsiText, kKind}),
         QStringLiteral("日本"), true, false, false},
        // 2.0 adds the number-text items but still keeps the text in code page 932.
        {"2.0", 2.0,
         HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kAnsiText, kKind, kNumberText}),
         QStringLiteral("日本"), true, true, false},
        // 2.01: a wide text, but no keep-aspect flag yet and no date items.
        {"2.01", 2.01,
         HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kWideText, kKind, kNumberText}),
         QStringLiteral("請求"), true, true, false},
        {"2.02", 2.02,
         HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kWideText, kKeepAspect, kKind,
              kNumberText}),
         QStringLiteral("請求"), true, true, true},
    };
    return cases[index];
}

// A record ends with the last item its version knows, so a loader that asked for a later trailing
// item would run out of bytes instead of passing.
TEST_P(OlderTextRecord, ReadsOnlyTheItemsOfItsVersion)
{
    const OlderRecord& c = OlderRecordCase(GetParam());
    SCOPED_TRACE(c.name);
    CDrawRect text;
    Load(c.bytes, c.version, text);
    EXPECT_EQ(text.m_strText, c.text);
    EXPECT_EQ(text.m_nNumber, c.hasCalculation ? 12 : 0);
    EXPECT_EQ(text.m_strExpression, c.hasCalculation ? QStringLiteral("n1+n2") : QString());
    EXPECT_EQ(text.m_nLineSpacing, c.hasCalculation ? 4 : 0);
    EXPECT_EQ(text.m_bEraseBack, c.hasCalculation);
    // Without the calculation item the object keeps its starting value of 4, which differs from
    // the stored 2, so the two cases cannot be confused.
    EXPECT_EQ(text.m_nDecimals, c.hasCalculation ? 2 : 4);
    EXPECT_EQ(text.m_bKeepAspect, c.keepAspect);
    EXPECT_EQ(text.m_nCurrencyKind, c.hasNumberText ? 2 : -1);
    EXPECT_EQ(text.m_bCurrency, c.hasNumberText);
    EXPECT_EQ(text.m_bThousands, c.hasNumberText);
    // Items that came later keep what a loaded object starts with.
    EXPECT_FALSE(text.m_bAutoDate);
    EXPECT_EQ(text.m_strDateFormat, QStringLiteral("yyyy"));
    EXPECT_EQ(text.m_nDisplayTransparency, 0);
    EXPECT_TRUE(text.m_bPrint);
    EXPECT_EQ(FaceName(text.m_logFont), QStringLiteral("ＭＳ Ｐゴシック"));
}

// Range leaves out its upper bound, giving indexes 0 to 4 for the five rows. A new row needs a
// higher bound here or it is not run.
INSTANTIATE_TEST_SUITE_P(Versions, OlderTextRecord, ::testing::Range(0, 5));

// The record ends after the date item, so the print flag has to keep its starting value of true.
TEST_F(TextRecord, DateItemsArriveWithVersion2_021)
{
    CDrawRect text;
    Load(HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kWideText, kKeepAspect, kKind,
              kNumberText, kAutoDate}),
         2.021, text);
    EXPECT_TRUE(text.m_bAutoDate);
    EXPECT_EQ(text.m_strDateFormat, QStringLiteral("yy/MM"));
    EXPECT_TRUE(text.m_bPrint);
}

TEST_F(TextRecord, EveryTruncationIsRefused)
{
    const QByteArray record = CurrentRecord();
    // The complete record is left out on purpose of the bound: the longest prefix tried is one
    // byte short, and the shortest is empty.
    for (qsizetype length = 0; length < record.size(); ++length) {
        // A text count beyond the data left is a bad count rather than an early end.
        const CArchiveException::Cause cause = LoadFailureAt<CDrawRect>(record.left(length), 3.0);
        ASSERT_TRUE(cause == CArchiveException::endOfFile || cause == CArchiveException::badFormat) << "length " << length;
    }
}

TEST_F(TextRecord, AKindCodeOtherThanTheTextObjectsIsRefused)
{
    // Each code takes the place of kKind in an otherwise complete 3.0 record, so the refusal
    // depends on the kind alone.
    for (const char* kind : {"0200", "0100", "0600", "ffff"}) {
        const QByteArray record = HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont,
                                       kWideText, kKeepAspect, kind, kNumberText, kAutoDate, kDisplayAndPrint});
        EXPECT_EQ(LoadFailureAt<CDrawRect>(record, 3.0), CArchiveException::badFormat) << kind;
    }
}

TEST_F(TextRecord, DisplayTransparencyIsKeptWithinAPercentage)
{
    // The stored value is two bytes, low byte first and signed: 6500 is 101 and is cut to 100,
    // while ffff is -1 and 0080 is -32768, which both become 0. With the four-byte print flag
    // after it, it stands in for kDisplayAndPrint.
    const struct {
        const char* stored;
        int loaded;
    } cases[] = {{"6400", 100}, {"6500", 100}, {"ff7f", 100}, {"ffff", 0}, {"0080", 0}, {"0000", 0}};
    for (const auto& c : cases) {
        const QByteArray record = HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont,
                                       kWideText, kKeepAspect, kKind, kNumberText, kAutoDate, c.stored, "01000000"});
        CDrawRect text;
        Load(record, 3.0, text);
        EXPECT_EQ(text.m_nDisplayTransparency, c.loaded) << c.stored;
    }
}

TEST_F(TextRecord, AnExpressionEndsAtItsFirstNul)
{
    // The calculation item is spelled out here: line spacing 4, number 12, then a count of 5
    // followed by the bytes n, 3 and three NULs. All five bytes must be consumed although only two
    // are kept, or the values after them would be read from the wrong place.
    const QByteArray record = HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing,
                                   "04000000" "0c000000" "05" "6e33000000" "00" "01000000" "02000000" "01000000", kFont,
                                   kWideText, kKeepAspect, kKind, kNumberText, kAutoDate, kDisplayAndPrint});
    CDrawRect text;
    Load(record, 3.0, text);
    EXPECT_EQ(text.m_strExpression, QStringLiteral("n3"));
    EXPECT_EQ(text.m_arrRefs, std::vector<UINT>{3});
}

// The face field has 32 bytes, of which at most 31 hold the name, so that a terminator remains. A
// double-byte character that does not fit whole is dropped whole.
TEST_F(TextRecord, AFaceNameIsCutBetweenCharacters)
{
    const struct {
        QString face;
        const char* stored;  // the 32 face bytes
    } cases[] = {
        // 16 double-byte characters need 32 bytes; the 16th would leave no room for the terminator.
        {QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ"),
         "8260826182628263826482658266826782688269826a826b826c826d826e" "0000"},
        // One byte less: an at sign and 15 double-byte characters fill the 31 bytes exactly.
        {QStringLiteral("@ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯ"),
         "408260826182628263826482658266826782688269826a826b826c826d826e" "00"},
        // A single-byte character after 30 bytes still fits; the next double-byte one would not.
        {QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯxＰ"),
         "8260826182628263826482658266826782688269826a826b826c826d826e" "78" "00"},
    };
    for (const auto& c : cases) {
        CDrawRect text;
        SetFaceName(text.m_logFont, c.face);
        const QByteArray stored = Store(text);
        // Items 1 to 10, 11 and 12, two empty strings, 15 to 17, then the font's numbers.
        const qsizetype faceAt = 52 + 8 + 2 + 12 + 28;
        // The offset adds up to 102. It holds only while both strings before the font are empty
        // and take just their one-byte counts; a longer expression would move the face field.
        EXPECT_EQ(stored.mid(faceAt, 32).toHex(), QByteArray(c.stored)) << c.face.toStdString();
    }
}

} // namespace
