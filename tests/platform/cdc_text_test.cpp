/*
 * Measures and draws text through a CDC and checks the metrics, extents, line breaking and pixels
 * that come out. Fonts are selected by a ScopedFont in the scope of each check, and the mapping
 * must be set before that, since the font is made for the context's scale. Most figures rest on a
 * fixed-pitch face of height 20, where a half-width character is 10 wide and a full-width one 20.
 * Tests that only measure borrow the context from GetMeasuringDC, while those that look at pixels
 * draw on an image of their own.
 */
#include "platform/cdc.h"

#include "platform/scoped_font.h"
#include "tests/support/canvas.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

LOGFONT Font(const char16_t* face, int height) { return MakeLogFont(QString::fromUtf16(face), height); }

// Returns the context so that the scaling can run inside a member initializer, ahead of the font
// selection.
CDC& ScaledUnequally(CDC& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(230, 170);
    return dc;
}

// A proportional face on a context scaled 2.3 × 1.7 with character spacing, where widths in
// logical units come out of rounding.
struct ScaledText {
    ScaledText() { dc.SetTextCharacterExtra(3); }
    // Members are built in this order and destroyed in reverse: the context needs the image, and
    // the font needs the context. Reordering them would break both. The spacing is set last, in
    // the constructor's body.
    QImage page = WhiteCanvas(10, 10);
    CDC dc{page};
    ScopedFont selected{ScaledUnequally(dc), Font(u"ＭＳ Ｐ明朝", 17)};
};

} // namespace

TEST(CdcText, JapaneseSystemFacesKeepTheirNamesAndDrawWithIpaFonts)
{
    EXPECT_EQ(MapFaceName(QStringLiteral("ＭＳ 明朝")), "IPAMincho");
    EXPECT_EQ(MapFaceName(QStringLiteral("ＭＳ Ｐゴシック")), "IPAPGothic");
    EXPECT_EQ(MapFaceName(QStringLiteral("Arial")), "Arial");
    // The LOGFONT keeps the name asked for; the substitute face appears only in the font resolved
    // from it.
    const LOGFONT logFont = Font(u"ＭＳ ゴシック", 20);
    EXPECT_EQ(FaceName(logFont), QStringLiteral("ＭＳ ゴシック"));
    const auto font = ResolveDeviceFont(logFont, 1.0, nullptr);
    EXPECT_EQ(QFontInfo(font->Font()).family(), "IPAGothic");
}

TEST(CdcText, CellAndCharacterHeightsGiveWindowsMetrics)
{
    CDC& dc = GetMeasuringDC();
    {
        const ScopedFont selected(dc, Font(u"ＭＳ ゴシック", 20));  // cell height
        TEXTMETRIC metrics;
        ASSERT_TRUE(dc.GetTextMetrics(&metrics));
        EXPECT_EQ(metrics.tmHeight, 20);
        EXPECT_EQ(metrics.tmAscent, 17);
        EXPECT_EQ(metrics.tmDescent, 3);
        EXPECT_EQ(metrics.tmInternalLeading, 0);
        EXPECT_EQ(metrics.tmAveCharWidth, 10);
        EXPECT_EQ(dc.GetTextExtent(QStringLiteral("A")), CSize(10, 20));
        EXPECT_EQ(dc.GetTextExtent(QStringLiteral("あ")).cx, 20);
    }
    {
        // A negative height leaves out the internal leading. This face has none, so 20 and -20
        // give the same cell.
        const ScopedFont selected(dc, Font(u"ＭＳ ゴシック", -20));  // character height
        TEXTMETRIC metrics;
        dc.GetTextMetrics(&metrics);
        EXPECT_EQ(metrics.tmHeight, 20);
    }
}

TEST(CdcText, ExtentIsTheSumOfTheCharactersWithoutKerning)
{
    CDC& dc = GetMeasuringDC();
    const ScopedFont selected(dc, Font(u"ＭＳ Ｐゴシック", 13));
    // Holds pairs such as "AV" that kerning would pull together, and ends with a character that
    // takes two UTF-16 units.
    const QString text = QStringLiteral("AVATAR Wo, あ") + QString::fromUcs4(U"\U00020B9F", 1);
    int sum = 0;
    int characters = 0;
    ForEachCodePoint(text, [&](char32_t c, qsizetype, int) {
        sum += dc.GetTextExtent(QString::fromUcs4(&c, 1)).cx;
        ++characters;
    });
    EXPECT_EQ(characters, 13);  // the surrogate pair is one character
    EXPECT_EQ(dc.GetTextExtent(text).cx, sum);
    dc.SetTextCharacterExtra(2);
    // The extra is added after the last character too: 2 × 13 = 26 units more.
    EXPECT_EQ(dc.GetTextExtent(text).cx, sum + 2 * characters);
    // The context is not this test's own, so the spacing must not stay behind for its next user.
    dc.SetTextCharacterExtra(0);
}

TEST(CdcText, CharacterWidthsAreWhatDrawTextMeasuresForEachCharacterAlone)
{
    ScaledText context;
    CDC& dc = context.dc;
    const QString line = QStringLiteral("Wi あ\r\n&") + QString::fromUcs4(U"\U00020B9F", 1) + QStringLiteral("・");
    std::vector<int> widths;
    dc.GetCharacterWidths(line, &widths);
    std::vector<int> measured;
    ForEachCodePoint(line, [&](char32_t, qsizetype at, int units) {
        CRect rect(0, 0, 0, 0);
        // Taking `units` code units keeps a surrogate pair whole, and DT_NOPREFIX makes "&" count
        // as a character with a width.
        dc.DrawText(line.mid(at, units), &rect, DT_CALCRECT | DT_NOPREFIX);
        measured.push_back(rect.Width());
    });
    EXPECT_EQ(widths, measured);
    // W, i, space, あ, CR, LF, &, the surrogate pair and ・ make nine entries, one for each code
    // point.
    EXPECT_EQ(widths.size(), 9u);
    EXPECT_EQ(widths[4], 0);  // a line break
}

// Rounding the whole text's device width once, and measuring each line of a text with line
// breaks apart, give other figures than summing the characters' own widths.
TEST(CdcText, AGrowingTextMeasuresAsDrawTextMeasuresItWhole)
{
    ScaledText context;
    CDC& dc = context.dc;
    const QString text = QStringLiteral("Wi あ\r\n&i\rWWWW\niii") + QString::fromUcs4(U"\U00020B9F", 1) + QStringLiteral("・,.");
    CDC::GrowingTextWidth measure(dc);
    // The second pass shows that Clear leaves nothing of the first text in the running width.
    for (int pass = 0; pass < 2; ++pass) {
        ForEachCodePoint(text, [&](char32_t c, qsizetype at, int units) {
            CRect whole(0, 0, 0, 0);
            // The text up to and including the character just added, measured afresh as the
            // reference for the running figure.
            dc.DrawText(text.left(at + units), &whole, DT_CALCRECT | DT_NOPREFIX);
            EXPECT_EQ(measure.Add(c), whole.Width()) << "pass " << pass << ", up to " << at;
        });
        measure.Clear();
    }
}

TEST(CdcText, UnequalScalesKeepTheGlyphShape)
{
    // Twice as wide as high: the font follows the vertical scale, so a character takes the same
    // device pixels as unscaled and half as many logical units.
    QImage plain = WhiteCanvas(60, 30);
    QImage wide = WhiteCanvas(60, 30);
    int wideExtent = 0;
    {
        CDC dc(plain);
        const ScopedFont selected(dc, Font(u"ＭＳ ゴシック", 20));
        dc.TextOut(5, 5, QStringLiteral("W"));
    }
    {
        CDC dc(wide);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(1, 1);
        dc.SetViewportExt(2, 1);
        const ScopedFont selected(dc, Font(u"ＭＳ ゴシック", 20));
        wideExtent = dc.GetTextExtent(QStringLiteral("W")).cx;
        dc.TextOut(2, 5, QStringLiteral("W"));
    }
    // 10 device pixels at 2 pixels a unit make 5 logical units.
    EXPECT_EQ(wideExtent, 5);
    // Makes sure that there is ink at all, as two blank images would pass the comparisons below.
    EXPECT_GT(InkWidth(plain), 5);
    EXPECT_EQ(InkWidth(wide), InkWidth(plain));
    EXPECT_EQ(InkCount(wide, 0, 0, 60, 30), InkCount(plain, 0, 0, 60, 30));
}

TEST(CdcText, OpaqueTextFillsItsCellsWithTheBackgroundColour)
{
    QImage image = WhiteCanvas(40, 30);
    {
        CDC dc(image);
        const ScopedFont selected(dc, Font(u"ＭＳ ゴシック", 20));
        dc.SetBkColor(RGB(255, 0, 0));
        // Spaces leave no ink, so what shows is background alone: two cells of 10 × 20 from (3, 4)
        // cover x 3 to 22 and y 4 to 23.
        dc.TextOut(3, 4, QStringLiteral("  "));
    }
    EXPECT_EQ(PixelAt(image, 3, 4), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 22, 23), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(image, 23, 23), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(image, 22, 24), RGB(255, 255, 255));
}

TEST(CdcText, DrawTextMeasuresAlignsAndBreaks)
{
    CDC& dc = GetMeasuringDC();
    const ScopedFont selected(dc, Font(u"ＭＳ ゴシック", 20));

    CRect measured(5, 7, 5, 7);
    // Returns the height, two lines of 20. The rectangle keeps its top left corner and takes the
    // widest line: 5 + 4 × 10 = 45 and 7 + 40 = 47.
    EXPECT_EQ(dc.DrawText(QStringLiteral("ab\r\nabcd"), &measured, DT_CALCRECT | DT_NOPREFIX), 40);
    EXPECT_EQ(measured, CRect(5, 7, 45, 47));

    CRect prefixed(0, 0, 0, 0);
    dc.DrawText(QStringLiteral("&a&&b"), &prefixed, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(prefixed.Width(), 30);  // "a&b"

    CRect wrapped(0, 0, 45, 0);
    dc.DrawText(QStringLiteral("ab cd efgh"), &wrapped, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    EXPECT_EQ(wrapped.Height(), 60);  // "ab", "cd", "efgh": "ab cd" is 50 wide
    CRect japanese(0, 0, 50, 0);
    dc.DrawText(QStringLiteral("あいうえおか"), &japanese, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // Two characters of 20 fit in 50, so six make three lines, and the right edge shrinks to the
    // 40 in use.
    EXPECT_EQ(japanese, CRect(0, 0, 40, 60));
}

TEST(CdcText, DrawTextPlacesLinesByTheAlignmentFlags)
{
    QImage image = WhiteCanvas(100, 40);
    {
        CDC dc(image);
        const ScopedFont selected(dc, Font(u"ＭＳ ゴシック", 20));
        dc.SetBkColor(RGB(0, 0, 0));  // opaque cells show where the text went
        CRect right(0, 0, 100, 20);
        dc.DrawText(QStringLiteral(" "), &right, DT_RIGHT | DT_NOPREFIX);
        CRect centred(0, 20, 100, 40);
        dc.DrawText(QStringLiteral(" "), &centred, DT_CENTER | DT_NOPREFIX);
    }
    // The 10 pixel cell ends at the right edge, covering x 90 to 99. Centred, it starts at (100 -
    // 10) / 2 = 45 and ends at 54.
    EXPECT_EQ(RowPattern(image, 10, 88, 100), "..##########");
    EXPECT_EQ(RowPattern(image, 30, 43, 57), "..##########..");
}
