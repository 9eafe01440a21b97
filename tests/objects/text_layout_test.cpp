#include "objects/draw_rect.h"

#include "platform/cdc.h"
#include "tests/support/canvas.h"
#include "tests/support/qstring_printer.h"

#include <QDate>
#include <QImage>

#include <vector>

#include <gtest/gtest.h>

namespace {

// The fixed-pitch face: every full-width character is as wide as the font is high, every
// half-width one half as wide, so the widths below are exact.
const QString kFixedFace = QStringLiteral("ＭＳ ゴシック");

// A text object laid out with automatic line breaking, no automatic size and no spacing.
struct LayoutCase {
    CDrawRect text;

    LayoutCase(const QString& content, CRect position, int height = 20)
    {
        text.m_rcPosition = position;
        text.m_strText = content;
        text.m_logFont = MakeLogFont(kFixedFace, height);
        text.m_nMaxLines = 0;
        text.m_bAutoSize = false;
        text.m_nHorzAlign = 0;
        text.m_nVertAlign = 0;
    }
    QStringList Lines()
    {
        EXPECT_TRUE(text.LayoutText());
        QStringList lines;
        for (int i = 0; i < text.m_arrLines.GetSize(); ++i) lines << text.m_arrLines.GetAt(i);
        return lines;
    }
};

QString Repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

const QString kWideCharacter = QString::fromUcs4(U"\U00020BB7", 1);  // outside the BMP

// Each line's length in UTF-16 units.
std::vector<qsizetype> LineLengths(const QStringList& lines)
{
    std::vector<qsizetype> lengths;
    for (const QString& line : lines) lengths.push_back(line.size());
    return lengths;
}

} // namespace

TEST(TextLayout, AutomaticLineBreakingFollowsThePunctuationRules)
{
    struct Case {
        const char* name;
        QString text;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        // Full at "う" with "、" next: "う" goes down together with the "、".
        {"exactly full before a comma", QStringLiteral("あいう、えお"), 60, {"あい", "う、え", "お"}},
        {"exactly full at the last character", QStringLiteral("あいう"), 60, {"あいう"}},
        {"exactly full before an ordinary character", QStringLiteral("あいうえ"), 60, {"あいう", "え"}},
        // Overflowing at "。" with two characters before it: "う" starts the next line.
        {"overflow at a full stop", QStringLiteral("あいう。え"), 70, {"あい", "う。え"}},
        {"overflow at half-width punctuation", QStringLiteral("あいう,え"), 65, {"あい", "う,え"}},
        // With one character before it the punctuation itself has to go down.
        {"overflow at punctuation after one character", QStringLiteral("あ。い"), 25, {"あ", "。", "い"}},
        {"overflow at an ordinary character", QStringLiteral("あいうえ"), 50, {"あい", "うえ"}},
        {"a character wider than the rectangle", QStringLiteral("あいA"), 15, {"あ", "い", "A"}},
        {"line breaks are removed", QStringLiteral("あい\r\nう\r\n"), 100, {"あいう"}},
        {"a lone line feed stays in its line", QStringLiteral("あ\nい"), 100, {"あ\nい"}},
        {"a surrogate pair is one character", kWideCharacter + kWideCharacter, 1, {kWideCharacter, kWideCharacter}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCase layout(c.text, CRect(0, 0, c.width, 200));
        EXPECT_EQ(layout.Lines(), c.lines);
    }
}

// Breaks in a proportional face, where every line ends at a different width: the lines are the
// ones measuring each candidate line whole gave.
TEST(TextLayout, LinesOfMixedWidthsBreakWhereTheirMeasureStopsFitting)
{
    const QString invoice = QStringLiteral("御請求書番号・発行日・お支払期限を記入：　株式会社ミルテア商事御中ABC-123");
    const QString latin = QStringLiteral("The quick brown fox, jumps over the lazy dog. 0123456789 iiiWWW.,");
    struct Case {
        const char* name;
        QString text;
        int width;
        int spacing;
        std::vector<qsizetype> lengths;
    };
    const Case cases[] = {
        {"full and half width", invoice, 90, 0, {4, 5, 5, 4, 5, 4, 4, 6, 3}},
        {"with character spacing", invoice, 150, 3, {7, 7, 7, 6, 7, 6}},
        {"proportional Latin", latin, 57, 0, {5, 6, 6, 6, 5, 6, 7, 5, 4, 4, 6, 2, 3}},
        {"a long line", Repeated(invoice + latin, 3), 333, 1, {17, 17, 30, 30, 21, 17, 24, 32, 25, 17, 18, 30, 31, 6}},
        // A lone CR splits the measure: the candidate is as wide as its widest part.
        {"a lone carriage return", QStringLiteral("WWWWWW\riiiiiiiiiiiiiiiiiiiiiiiiiiiii\nWW"), 70, 0, {3, 18, 14, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCase layout(c.text, CRect(0, 0, c.width, 2000));
        layout.text.m_logFont = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), 20);
        layout.text.m_nCharSpacing = c.spacing;
        EXPECT_EQ(LineLengths(layout.Lines()), c.lengths);
    }
}

TEST(TextLayout, TheLaidOutTextIsTheDateOrTheNumberText)
{
    LayoutCase calculated(QStringLiteral("0012.50"), CRect(0, 0, 200, 100));
    calculated.text.m_strExpression = QStringLiteral("n1+n2");
    EXPECT_EQ(calculated.Lines(), QStringList{"0012.5"});
    EXPECT_EQ(calculated.text.m_strText, "12.5");  // a calculated value keeps its plain form

    const QString longInteger = QStringLiteral("001234567890123");
    LayoutCase typed(longInteger, CRect(0, 0, 400, 100));
    typed.text.m_strExpression = QStringLiteral("n1");
    EXPECT_EQ(typed.Lines(), QStringList{longInteger});
    EXPECT_EQ(typed.text.m_strText, longInteger);

    LayoutCase dated(QStringLiteral("7"), CRect(0, 0, 200, 100));
    dated.text.m_bAutoDate = true;
    dated.text.m_strDateFormat = QStringLiteral("yyyy");
    EXPECT_EQ(dated.Lines(), QStringList{QString::number(QDate::currentDate().year())});
    // A table-object cell shows its text as it is, not as a number.
    dated.text.m_bBookCell = true;
    dated.text.m_strText = QStringLiteral("007");
    dated.text.m_nDecimals = 2;
    EXPECT_EQ(dated.Lines(), QStringList{"007"});
}

TEST(TextLayout, TypedLinesAreKeptUpToTheMaximum)
{
    LayoutCase trailing(QStringLiteral("あ\r\nい\r\n"), CRect(0, 0, 100, 100));
    trailing.text.m_nMaxLines = 999;
    EXPECT_EQ(trailing.Lines(), (QStringList{"あ", "い", ""}));

    LayoutCase joined(QStringLiteral("a\r\nb\r\nc"), CRect(0, 0, 100, 100));
    joined.text.m_nMaxLines = 2;
    EXPECT_EQ(joined.Lines(), (QStringList{"a", "bc"}));

    // Typed lines are never broken, however wide.
    LayoutCase wide(QStringLiteral("あいうえお"), CRect(0, 0, 30, 100));
    wide.text.m_nMaxLines = 999;
    EXPECT_EQ(wide.Lines(), QStringList{"あいうえお"});
    EXPECT_FALSE(wide.text.m_bFits);
}

TEST(TextLayout, NoLayoutHoldsMoreThan9999Lines)
{
    LayoutCase typed(Repeated(QStringLiteral("x\r\n"), 10000) + u'x', CRect(0, 0, 100, 100));
    typed.text.m_nMaxLines = 20000;
    const QStringList lines = typed.Lines();
    ASSERT_EQ(lines.size(), 9999);
    EXPECT_EQ(lines.last(), "xxx");  // the lines beyond the last join it
    CDC& dc = GetMeasuringDC();
    EXPECT_EQ(typed.text.MeasureText(typed.text.m_strText, dc).Height(), 9999 * 20);

    LayoutCase broken(Repeated(QStringLiteral("あ"), 10005), CRect(0, 0, 1, 100));
    EXPECT_EQ(broken.Lines().size(), 9999);
}

TEST(TextLayout, FitAndOverflowOfTheLaidOutLines)
{
    struct Case {
        const char* name;
        QString text;
        int maxLines;
        int lineSpacing;
        CRect position;
        bool fits;
    };
    const Case cases[] = {
        {"typed lines that fit exactly", QStringLiteral("あい\r\nう"), 999, 4, CRect(0, 0, 40, 44), true},
        {"typed lines one pixel too high", QStringLiteral("あい\r\nう"), 999, 4, CRect(0, 0, 40, 43), false},
        {"typed line one pixel too wide", QStringLiteral("あい"), 999, 0, CRect(0, 0, 39, 20), false},
        {"broken lines that fit", QStringLiteral("あいう"), 0, 5, CRect(0, 0, 40, 45), true},
        {"broken lines one pixel too high", QStringLiteral("あいう"), 0, 5, CRect(0, 0, 40, 44), false},
        {"an empty text fits anywhere", QString(), 999, 0, CRect(0, 0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCase layout(c.text, c.position);
        layout.text.m_nMaxLines = c.maxLines;
        layout.text.m_nLineSpacing = c.lineSpacing;
        layout.text.m_bFits = !c.fits;
        layout.Lines();
        EXPECT_EQ(layout.text.m_bFits, c.fits);
    }
}

TEST(TextLayout, AutomaticSizeEndsOneBelowTheLargestHeightThatFits)
{
    struct Case {
        const char* name;
        QString text;
        int startHeight;
        CRect position;
        int height;
    };
    const Case cases[] = {
        // Two full-width characters fit strictly in 41 pixels at height 20, not at 21.
        {"growing from a height that fits", QStringLiteral("あい"), 10, CRect(0, 0, 41, 100), 19},
        {"shrinking from a height that does not", QStringLiteral("あい"), 50, CRect(0, 0, 41, 100), 19},
        // Two lines and the spacing of 7 fit strictly in 31 pixels up to height 11.
        {"the height limits too", QStringLiteral("あ\r\nい"), 20, CRect(0, 0, 200, 31), 10},
        {"fitting at no height", QStringLiteral("あ"), 20, CRect(0, 0, 1, 1), 1},
        {"room for anything", QStringLiteral("a"), 20, CRect(0, 0, 5000, 5000), 997},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCase layout(c.text, c.position, c.startHeight);
        layout.text.m_nMaxLines = 999;
        layout.text.m_bAutoSize = true;
        layout.text.m_nLineSpacing = 7;  // counts in the measure, not in the pitch
        layout.Lines();
        EXPECT_EQ(layout.text.m_logFont.lfHeight, c.height);
        EXPECT_EQ(layout.text.m_nLinePitchExtra, 0);
    }

    LayoutCase breaking(QStringLiteral("あいうえお"), CRect(0, 0, 41, 100), 30);
    breaking.text.m_bAutoSize = true;
    breaking.Lines();
    EXPECT_EQ(breaking.text.m_logFont.lfHeight, 30);
    EXPECT_EQ(breaking.text.m_nLinePitchExtra, 0);
}

// Above the highest height the fit searches, every layout (and so every load) used to take one off.
TEST(TextLayout, AnAutomaticallySizedTextAboveTheSearchedHeightsThatFitsKeepsItsHeight)
{
    LayoutCase layout(QStringLiteral("a"), CRect(0, 0, 5000, 5000), 1110);
    layout.text.m_nMaxLines = 999;
    layout.text.m_bAutoSize = true;
    for (int i = 0; i < 3; ++i) {
        layout.Lines();
        EXPECT_EQ(layout.text.m_logFont.lfHeight, 1110) << "layout " << i + 1;
    }
}

TEST(TextLayout, EvenSpacingSpreadsTheCharactersOverTheWidth)
{
    LayoutCase spread(QStringLiteral("ABCD"), CRect(0, 0, 100, 40));
    spread.text.m_bEvenSpacing = true;
    spread.Lines();
    EXPECT_EQ(spread.text.m_nCharSpacing, 20);  // (100 - 40) / 3

    LayoutCase crowded(QStringLiteral("あいうえおか"), CRect(0, 0, 100, 40));
    crowded.text.m_bEvenSpacing = true;
    crowded.text.m_nCharSpacing = 9;
    crowded.Lines();
    EXPECT_EQ(crowded.text.m_nCharSpacing, 0);

    // A character outside the BMP counts once.
    LayoutCase wide(QStringLiteral("AB") + kWideCharacter, CRect(0, 0, 100, 40));
    wide.text.m_bEvenSpacing = true;
    wide.Lines();
    const ScopedFont font(GetMeasuringDC(), wide.text.m_logFont);
    EXPECT_EQ(wide.text.m_nCharSpacing, (100 - wide.text.GetLineWidth(GetMeasuringDC(), wide.text.m_strText)) / 2);
}

TEST(TextLayout, MeasuringCountsSpacingItalicOverhangAndEveryLine)
{
    CDC& dc = GetMeasuringDC();
    LayoutCase layout(QString(), CRect(0, 0, 100, 100));
    layout.text.m_nCharSpacing = 3;
    layout.text.m_nLineSpacing = 5;
    EXPECT_EQ(layout.text.MeasureText(QStringLiteral("あいう\r\nA"), dc), CRect(0, 0, 66, 45));
    EXPECT_EQ(layout.text.MeasureText(QString(), dc), CRect(0, 0, 0, 20));
    // GetLineWidth measures with the font the context has selected.
    {
        const ScopedFont font(dc, layout.text.m_logFont);
        const int wide = layout.text.GetLineWidth(dc, kWideCharacter);
        EXPECT_EQ(layout.text.MeasureText(kWideCharacter + kWideCharacter, dc).Width(), 2 * wide + 3);
    }

    layout.text.m_logFont.lfItalic = 1;
    EXPECT_EQ(layout.text.MeasureText(QStringLiteral("あ"), dc).Width(), 25);
    layout.text.m_logFont.lfHeight = 22;
    EXPECT_EQ(layout.text.MeasureText(QStringLiteral("ああ"), dc).Width(), 44 + 6 + 3);  // Round(5.5), once
}

TEST(TextLayout, VerticalWritingLaysOutInTheTurnedRectangle)
{
    LayoutCase layout(QStringLiteral("あいうえ"), CRect(10, 20, 110, 60));
    layout.text.m_bVertical = true;
    EXPECT_EQ(layout.text.RotateRectForVertical(CRect(10, 20, 110, 60)), CRect(110, 20, 150, 120));
    // Columns run down the 40-pixel height: two characters each.
    EXPECT_EQ(layout.Lines(), (QStringList{"あい", "うえ"}));
    EXPECT_TRUE(layout.text.m_bFits);
    layout.text.m_bVertical = false;
    EXPECT_EQ(layout.text.RotateRectForVertical(CRect(10, 20, 110, 60)), CRect(10, 20, 110, 60));
}

TEST(TextLayout, TheBlockOfLinesIsAlignedInThePosition)
{
    struct Case {
        const char* name;
        bool vertical;
        int horzAlign;
        int vertAlign;
        CRect block;
    };
    // Two lines of 20 with 4 between them: a block 44 deep in a 100 × 100 position.
    const Case cases[] = {
        {"top", false, 0, 0, CRect(0, 0, 100, 100)},
        {"middle", false, 0, 1, CRect(0, 28, 100, 100)},
        {"bottom", false, 0, 2, CRect(0, 56, 100, 100)},
        {"columns on the left", true, 0, 0, CRect(0, 0, 44, 100)},
        {"columns in the centre", true, 1, 0, CRect(0, 0, 72, 100)},
        {"columns on the right", true, 2, 0, CRect(0, 0, 100, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutCase layout(QStringLiteral("あ\r\nい"), CRect(0, 0, 100, 100));
        layout.text.m_nMaxLines = 999;
        layout.text.m_nLineSpacing = 4;
        layout.text.m_bVertical = c.vertical;
        layout.text.m_nHorzAlign = c.horzAlign;
        layout.text.m_nVertAlign = c.vertAlign;
        layout.Lines();
        EXPECT_EQ(layout.text.GetAlignedTextRect(), c.block);
    }
}

namespace {

// Draws the laid-out lines with opaque black cells, so that each character's cell shows where
// it went. Full-width spaces have no ink of their own.
// The viewport extent maps a window extent of 10 × 10.
QImage DrawCells(CDrawRect& text, QSize size, bool printing = false, CSize viewport = {10, 10})
{
    QImage image = WhiteCanvas(size.width(), size.height());
    CDC dc(image);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(viewport);
    dc.SetBkColor(RGB(0, 0, 0));
    text.DrawText(dc, printing, true);
    return image;
}

const QString kCell = QStringLiteral("　");

} // namespace

TEST(TextDrawing, HorizontalLinesAreAlignedCellByCell)
{
    LayoutCase layout(kCell + kCell + QStringLiteral("\r\n") + kCell, CRect(0, 0, 100, 60));
    layout.text.m_nMaxLines = 999;
    layout.text.m_nCharSpacing = 5;
    layout.text.m_nLineSpacing = 2;
    layout.text.m_nHorzAlign = 2;
    layout.text.m_nVertAlign = 1;
    layout.Lines();
    const QImage image = DrawCells(layout.text, {100, 60});
    // The block of 42 starts 9 down; the first line (45 wide) ends at the right edge.
    EXPECT_EQ(RowPattern(image, 8, 50, 100), std::string(50, '.'));
    EXPECT_EQ(RowPattern(image, 9, 50, 100), "....." + std::string(20, '#') + "....." + std::string(20, '#'));
    EXPECT_EQ(RowPattern(image, 28, 50, 100), RowPattern(image, 9, 50, 100));
    // The second line, 22 further down, ends at the right edge too.
    EXPECT_EQ(RowPattern(image, 30, 0, 100), std::string(100, '.'));
    EXPECT_EQ(RowPattern(image, 31, 70, 100), ".........." + std::string(20, '#'));
    EXPECT_EQ(RowPattern(image, 50, 70, 100), ".........." + std::string(20, '#'));
    EXPECT_EQ(RowPattern(image, 51, 0, 100), std::string(100, '.'));
}

TEST(TextDrawing, CharactersThatDoNotFitPileUpAtTheEdge)
{
    LayoutCase layout(QStringLiteral("ああああ"), CRect(0, 0, 50, 20));
    layout.text.m_nMaxLines = 999;
    layout.Lines();
    const QImage image = DrawCells(layout.text, {80, 20});
    EXPECT_GT(InkCount(image, 0, 0, 50, 20), 0);
    EXPECT_EQ(InkCount(image, 50, 0, 80, 20), 0);
}

TEST(TextDrawing, VerticalColumnsStartAtTheRightEdge)
{
    LayoutCase layout(kCell + kCell + QStringLiteral("\r\n") + kCell, CRect(0, 0, 100, 60));
    SetFaceName(layout.text.m_logFont, u'@' + kFixedFace);
    layout.text.m_bVertical = true;
    layout.text.m_nMaxLines = 999;
    layout.text.m_nCharSpacing = 3;
    layout.text.m_nLineSpacing = 4;
    layout.text.m_nHorzAlign = 2;
    layout.text.m_nVertAlign = 0;
    layout.Lines();
    const QImage image = DrawCells(layout.text, {100, 60});
    // First column at x 80..99: cells at y 0..19 and 23..42; the second at x 56..75.
    EXPECT_EQ(RowPattern(image, 10, 50, 100), "......" + std::string(20, '#') + "...." + std::string(20, '#'));
    EXPECT_EQ(RowPattern(image, 21, 50, 100), std::string(50, '.'));
    EXPECT_EQ(RowPattern(image, 30, 50, 100), std::string(30, '.') + std::string(20, '#'));
    EXPECT_EQ(RowPattern(image, 43, 50, 100), std::string(50, '.'));
}

TEST(TextDrawing, PrintingOnAPageStretchedInYKeepsTheLaidOutWidths)
{
    // 1.0 across and 1.2 down: the 20-pixel font is printed at 17, so a character takes 20 device
    // pixels each way as laid out; the lines keep the pitch of 20 (24 device pixels).
    LayoutCase layout(kCell + kCell + QStringLiteral("\r\n") + kCell, CRect(0, 0, 100, 100));
    layout.text.m_nMaxLines = 999;
    layout.Lines();
    const QImage printed = DrawCells(layout.text, {100, 120}, true, {10, 12});
    EXPECT_EQ(RowPattern(printed, 10, 0, 45), std::string(40, '#') + ".....");
    EXPECT_EQ(RowPattern(printed, 19, 0, 45), std::string(40, '#') + ".....");
    EXPECT_EQ(RowPattern(printed, 21, 0, 45), std::string(45, '.'));
    EXPECT_EQ(RowPattern(printed, 24, 0, 25), std::string(20, '#') + ".....");
    EXPECT_EQ(RowPattern(printed, 43, 0, 25), std::string(20, '#') + ".....");
    EXPECT_EQ(RowPattern(printed, 44, 0, 25), std::string(25, '.'));
    EXPECT_EQ(layout.text.m_logFont.lfHeight, 20);

    // On screen the same mapping draws the font at full height, 24 device pixels.
    const QImage screen = DrawCells(layout.text, {100, 120}, false, {10, 12});
    EXPECT_EQ(RowPattern(screen, 22, 0, 5), "#####");
}
