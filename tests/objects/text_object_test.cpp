/*
 * Checks how a text object is set up, laid out and tinted, using a document from the form fixture.
 * A new object takes its attributes from the Environ settings, or from built-in values where none
 * are written, so settings have to be in place before the object is constructed. The layout tests
 * count layout runs instead of looking at lines, and the tint tests draw on a small white image
 * and read back two pixels.
 */
#include "objects/draw_rect.h"
#include "tests/objects/counted_text.h"
#include "platform/cdc.h"
#include "platform/profile.h"
#include "tests/support/form_fixture.h"
#include "tests/support/qstring_printer.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class TextObject : public ::testing::Test {
protected:
    // The form member is built before this body runs, but objects made in the test bodies come
    // after it and so start without settings. The fixture is built anew for each test, so values
    // written by one test don't reach the next.
    TextObject() { ClearEnvironSettings(); }
    FormFixture form;
};

TEST_F(TextObject, NewObjectsTakeTheBuiltInDefaultsWithoutSettings)
{
    CDrawRect text(CRect(1, 2, 3, 4), &form.doc);
    EXPECT_EQ(text.m_nKind, 0);
    EXPECT_EQ(text.m_pDocument, &form.doc);
    EXPECT_EQ(text.m_rcPosition, CRect(1, 2, 3, 4));
    EXPECT_FALSE(text.m_bVertical);
    EXPECT_EQ(text.m_nHorzAlign, 1);
    EXPECT_EQ(text.m_nVertAlign, 1);
    EXPECT_EQ(text.m_crText, 0u);
    EXPECT_EQ(text.m_nMaxLines, 999);
    EXPECT_FALSE(text.m_bEvenSpacing);
    EXPECT_FALSE(text.m_bTransparent);
    EXPECT_TRUE(text.m_bAutoSize);
    EXPECT_FALSE(text.m_bEraseBack);
    EXPECT_FALSE(text.m_bFixed);
    EXPECT_EQ(text.m_nDecimals, 4);
    EXPECT_EQ(text.m_logFont.lfHeight, 20);
    EXPECT_EQ(text.m_logFont.lfWeight, 400);
    EXPECT_EQ(text.m_logFont.lfCharSet, 128);
    EXPECT_EQ(text.m_logFont.lfPitchAndFamily, 50);
    // The built-in face, as the face list has it.
    EXPECT_EQ(FaceName(text.m_logFont), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_FALSE(text.m_bAutoDate);
    EXPECT_EQ(text.m_strDateFormat, QStringLiteral("yyyy"));
    EXPECT_TRUE(text.m_bPrint);
    EXPECT_TRUE(text.m_bFits);
    EXPECT_EQ(text.m_nCurrencyKind, 0);
    EXPECT_EQ(text.m_logPen.lopnStyle, 2u);
    EXPECT_EQ(text.m_logPen.lopnColor, RGB(100, 0, 0));
    EXPECT_EQ(text.m_logBrush.lbColor, RGB(228, 128, 255));
    EXPECT_EQ(text.m_logBrush.lbHatch, -1);
}

TEST_F(TextObject, NewObjectsTakeTheEnvironSettings)
{
    // Where the test above checks a built-in value, the one here differs, so an ignored setting
    // fails: Line gives 3 against 999, AutoSize 0 against true.
    const struct {
        const char* entry;
        int value;
    } settings[] = {{"Horiz", 1}, {"Hor", 2}, {"Ver", 0}, {"Color", 0x123456}, {"Line", 3}, {"Same", 1}, {"Trans", 1},
                    {"CharDis", 5}, {"LineDis", 6}, {"FontSize", 33}, {"Bold", 1}, {"Italic", 1}, {"Underline", 1},
                    {"AutoSize", 0}, {"Replace", 1}, {"AutoDateView", 1}};
    for (const auto& setting : settings) WriteProfileInt(QStringLiteral("Environ"), QLatin1String(setting.entry), setting.value);
    WriteProfileString(QStringLiteral("Environ"), QStringLiteral("DateFormat"), QStringLiteral("MM"));

    CDrawRect text(CRect(0, 0, 10, 10), &form.doc);
    EXPECT_TRUE(text.m_bVertical);
    EXPECT_EQ(text.m_nHorzAlign, 2);
    EXPECT_EQ(text.m_nVertAlign, 0);
    EXPECT_EQ(text.m_crText, 0x123456u);
    EXPECT_EQ(text.m_nMaxLines, 3);
    EXPECT_TRUE(text.m_bEvenSpacing);
    EXPECT_TRUE(text.m_bTransparent);
    // The layout at the end of construction spreads the date evenly over the 10-pixel column;
    // it is wider than that already, so no spacing is left.
    EXPECT_EQ(text.m_nCharSpacing, 0);
    EXPECT_EQ(text.m_nLineSpacing, 6);
    EXPECT_EQ(text.m_logFont.lfHeight, 33);
    // Bold is a switch, not a weight: 1 becomes 700, where the built-in weight is 400.
    EXPECT_EQ(text.m_logFont.lfWeight, 700);
    EXPECT_EQ(text.m_logFont.lfItalic, 1);
    EXPECT_EQ(text.m_logFont.lfUnderline, 1);
    EXPECT_FALSE(text.m_bAutoSize);
    EXPECT_TRUE(text.m_bEraseBack);
    EXPECT_TRUE(text.m_bAutoDate);
    EXPECT_EQ(text.m_strDateFormat, QStringLiteral("MM"));
}

TEST_F(TextObject, DraggingAHandleLaysOutAtEveryResizeButAMoveDoesNot)
{
    CountedText text(CRect(10, 10, 110, 60), &form.doc);
    // Construction has already laid the text out, so the count restarts here.
    text.layouts = 0;
    text.SetDragOrigin(true);
    text.MoveHandleTo(5, {120, 70}, &form.view());
    text.MoveHandleTo(5, {130, 80}, &form.view());
    EXPECT_EQ(text.layouts, 2);
    // The target is 120 by 70, the same size as the rectangle from (10, 10) to (130, 80), so only
    // the place changes and the count stays at 2.
    text.MoveTo({20, 20, 140, 90}, &form.view(), 20, 20, false);
    EXPECT_EQ(text.layouts, 2);
    // Outside a drag the callers lay out.
    text.SetDragOrigin(false);
    text.SetBounds(0, 0, 10, 10, false);
    EXPECT_EQ(text.layouts, 2);
}

TEST_F(TextObject, SetTextChangesOnlyTextObjects)
{
    CountedText text(CRect(0, 0, 10, 10), &form.doc);
    text.layouts = 0;
    text.SetText(QStringLiteral("abc"), true);
    EXPECT_EQ(text.GetText(), QStringLiteral("abc"));
    EXPECT_EQ(text.layouts, 1);

    // Kind 0 is a text object; with kind 1 SetText leaves the string empty.
    CDrawObj image(CRect(0, 0, 10, 10), &form.doc);
    image.m_nKind = 1;
    image.SetText(QStringLiteral("abc"), false);
    EXPECT_EQ(image.m_strText, QString());
}

class TextTint : public TextObject {
protected:
    // The colour inside the object and on its outline after drawing it on white.
    std::pair<QRgb, QRgb> Draw(CDrawRect& text, bool printing = false)
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The context is destroyed at the end of this block, so drawing has finished before
            // the pixels are read.
            CDC dc(image);
            text.Draw(dc, printing);
        }
        // These points suit an object at (10, 10, 50, 30): its centre and the middle of its left
        // edge.
        return {image.pixel(30, 20), image.pixel(10, 20)};
    }
};

TEST_F(TextTint, TheEditorTintShowsSelectionFitAndLock)
{
    // The text stays empty, so no glyph can cover the centre pixel.
    CDrawRect text(CRect(10, 10, 50, 30), &form.doc);
    EXPECT_EQ(Draw(text), std::make_pair(qRgb(192, 255, 192), qRgb(0, 0, 0)));
    // Set by hand, because an empty text fits. Draw has to use the flag as it stands; a new layout
    // would turn it back to true.
    text.m_bFits = false;
    EXPECT_EQ(Draw(text).first, qRgb(255, 192, 192));
    // The text still doesn't fit, so this also shows that the selection colour wins over the
    // overflow colour.
    form.view().m_selection.push_back(&text);
    EXPECT_EQ(Draw(text).first, qRgb(192, 192, 255));
    text.m_bFixed = true;
    EXPECT_EQ(Draw(text).second, qRgb(255, 0, 0));
    // Fully transparent, only the outline is left; printing shows no tint at all.
    text.m_nDisplayTransparency = 100;
    EXPECT_EQ(Draw(text).first, qRgb(255, 255, 255));
    // Back to opaque, so the white below comes from printing alone, though the object is still
    // selected, locked and marked as not fitting.
    text.m_nDisplayTransparency = 0;
    EXPECT_EQ(Draw(text, true), std::make_pair(qRgb(255, 255, 255), qRgb(255, 255, 255)));
}

TEST_F(TextTint, FieldLabelsNeedALetteredColumn)
{
    EXPECT_EQ(CCorvaneDoc::GetColumnName(1), QStringLiteral("A"));
    EXPECT_EQ(CCorvaneDoc::GetColumnName(26), QStringLiteral("Z"));
    EXPECT_EQ(CCorvaneDoc::GetColumnName(27), QStringLiteral("AA"));
    EXPECT_EQ(CCorvaneDoc::GetColumnName(256), QStringLiteral("IV"));
    EXPECT_EQ(CCorvaneDoc::GetColumnName(0), QString());
    EXPECT_EQ(CCorvaneDoc::GetColumnName(257), QString());
    EXPECT_EQ(CCorvaneDoc::GetColumnName(-3), QString());

    // A link beyond the lettered columns (from a damaged file) draws the other labels only.
    form.doc.SetFieldInfoShown(true);
    CDrawRect text(CRect(0, 0, 60, 40), &form.doc);
    // Only 3 has a letter. The drawn pixels aren't compared; the loop checks that drawing gets
    // through the other values too.
    for (int column : {0, 3, 300, -1}) {
        text.m_nLinkColumn = column;
        Draw(text);
    }
}

} // namespace
