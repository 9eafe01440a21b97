// Text objects drawn on a printed page and on the screen keep every pixel of the pictures
// recorded in the fixtures: the mix of faces, styles, spacing, overflow, clipping and columns
// that the drawing's faster roads and its fallbacks share.

#include "objects/draw_rect.h"
#include "platform/cdc.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pixel_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString kFixtures = QStringLiteral(CORVANE_TEST_FIXTURES "/objects/");

struct TextCase {
    const char16_t* face;
    const char16_t* text;
    int height;
    int weight;
    bool italic;
    bool underline;
    bool vertical;
    int charSpacing;
    CRect position;
};

// Each case draws something the others don't: proportional and fixed faces, Latin with glyphs
// that reach out of their cells, bold, italic, underline, spacing, characters piled up at the
// far edge of a narrow box, a character the face lacks, and columns with upright forms.
const TextCase kCases[] = {
    {u"ＭＳ Ｐゴシック", u"御請求書番号・発行日：株式会社ABC-123", 14, 400, false, false, false, 0, {10, 10, 400, 40}},
    {u"ＭＳ 明朝", u"東京都千代田区丸の内一丁目２番３号", 20, 700, false, false, false, 2, {10, 50, 460, 90}},
    {u"ＭＳ Ｐ明朝", u"fjord jiffy quay (y) [j] {f}", 24, 400, true, false, false, 0, {10, 100, 420, 140}},
    {u"ＭＳ ゴシック", u"Underlined 下線付き", 18, 400, false, true, false, 1, {10, 150, 400, 190}},
    {u"ＭＳ Ｐゴシック", u"はみ出す長い文章が右端に積み重なる", 16, 400, false, false, false, 0, {10, 200, 130, 230}},
    {u"ＭＳ Ｐゴシック", u"Ω≈ç√∫ ǅ ⅷ 𠀋 ﹏", 18, 400, false, false, false, 0, {10, 240, 300, 270}},
    {u"@ＭＳ 明朝", u"縦書き、「ー」。ABC", 20, 400, false, false, true, 0, {420, 150, 460, 480}},
    {u"@ＭＳ Ｐゴシック", u"列の文字（括弧）", 16, 400, false, true, true, 3, {370, 150, 400, 480}},
};

std::vector<std::unique_ptr<CDrawRect>> MakeTexts(CCorvaneDoc& doc)
{
    std::vector<std::unique_ptr<CDrawRect>> texts;
    for (const TextCase& c : kCases) {
        auto text = std::make_unique<CDrawRect>(c.position, &doc);
        text->m_logFont = MakeLogFont(QString::fromUtf16(c.face), c.height);
        text->m_logFont.lfWeight = c.weight;
        text->m_logFont.lfItalic = c.italic;
        text->m_logFont.lfUnderline = c.underline;
        text->m_bVertical = c.vertical;
        text->m_nCharSpacing = c.charSpacing;
        text->m_bAutoSize = false;
        text->m_nMaxLines = 1;
        text->m_nHorzAlign = 0;
        text->m_nVertAlign = 0;
        text->m_bPrint = true;
        text->SetText(QString::fromUtf16(c.text), false);
        texts.push_back(std::move(text));
    }
    return texts;
}

// The texts drawn at device pixels per logical unit of each axis, as a print job or the form view
// prepares its context.
QImage Render(CCorvaneDoc& doc, double scaleX, double scaleY, bool printing)
{
    const auto texts = MakeTexts(doc);
    QImage page(static_cast<int>(500 * scaleX), static_cast<int>(500 * scaleY), QImage::Format_RGB32);
    page.fill(Qt::white);
    CDC dc(page);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(static_cast<int>(1000 * scaleX), static_cast<int>(1000 * scaleY));
    for (const auto& text : texts) text->Draw(dc, printing);
    return page;
}

void ExpectSamePixels(const QImage& drawn, const QString& fixture)
{
    ExpectSamePixelsAsFixture(drawn, kFixtures + fixture);
}

class TextDrawingPixels : public ::testing::Test {
protected:
    TextDrawingPixels() { ClearEnvironSettings(); }
    FormFixture form;
};

TEST_F(TextDrawingPixels, PrintedPageKeepsItsPixels)
{
    ExpectSamePixels(Render(form.doc, 2.0, 2.1, true), QStringLiteral("mixed_texts_printed.png"));
}

TEST_F(TextDrawingPixels, ScreenAtReducedZoomKeepsItsPixels)
{
    ExpectSamePixels(Render(form.doc, 0.57, 0.57, false), QStringLiteral("mixed_texts_screen.png"));
}

// A spacing far below minus the characters' height made the line's width negative, so aligning
// it saturated its top to INT_MAX, and walked the column's edge up to INT_MIN, where its height
// overflowed. The line aligns as one of no width, and the column stops once its edge has left
// the object: one character at the most is drawn.
TEST_F(TextDrawingPixels, AColumnStopsWhereANegativeSpacingLeavesTheObject)
{
    const CRect position(40, 60, 80, 300);
    for (const int alignment : {0, 1, 2}) {
        CDrawRect text(position, &form.doc);
        text.m_logFont = MakeLogFont(QStringLiteral("@ＭＳ 明朝"), 20);
        text.m_bVertical = true;
        text.m_bAutoSize = false;
        text.m_nMaxLines = 1;
        text.m_nVertAlign = alignment;
        text.m_bPrint = true;
        text.SetText(QStringLiteral("縦書きの列"), false);
        text.m_nCharSpacing = -2'000'000'000;
        QImage page(200, 400, QImage::Format_RGB32);
        page.fill(Qt::white);
        CDC dc(page);
        text.Draw(dc, true);
        int inkTop = page.height();
        int inkBottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
        if (alignment == 0) {
            EXPECT_LT(inkTop, position.top + 24);
        }
        if (inkBottom < 0) continue;
        EXPECT_GE(inkTop, position.top) << alignment;
        EXPECT_LT(inkBottom, position.bottom) << alignment;
        EXPECT_LT(inkBottom - inkTop, 24) << alignment;
    }
}

} // namespace
