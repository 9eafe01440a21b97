/*
 * Checks how a typed font size is parsed, which faces the catalogue lists, how a face item is
 * painted, and how the toolbar's two boxes exchange values with the selected texts. The first
 * three tests need no form and call the parser, the catalogue and the delegate directly. The
 * toolbar tests select two texts, put text into a box, call ApplySize or ApplyFace and then read
 * each text's m_logFont. OnUpdateCmdUI carries values the other way, from the selection into the
 * boxes, so it has to run before a box is read back.
 */
#include "objects/draw_rect.h"
#include "platform/gdi_constants.h"
#include "platform/gdi_structs.h"
#include "platform/message_box.h"
#include "res/string_table.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "view/font_face_item_delegate.h"
#include "view/font_face_list.h"
#include "view/font_toolbar.h"

#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

TEST(FontSizeText, ReadsCLocaleDecimalsOnly)
{
    // The fraction is dropped, so "12.9" gives 12. Blank text gives -1 and text that is not wholly
    // a number gives -2, which lets a caller tell an empty box from a bad entry. "-5" does parse,
    // and comes out as 0 instead of colliding with those two codes.
    const struct {
        const char* text;
        int size;
    } cases[] = {
        {"12", 12}, {"12.9", 12}, {" \t+8", 8}, {"10 ", 10}, {"", -1}, {"  ", -1}, {"abc", -2}, {"12pt", -2},
        {"0x10", -2}, {"inf", -2}, {"nan", -2}, {"12,5", -2}, {"-5", 0}, {"1e3", 1000},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseFontSize(QString::fromUtf8(c.text)), c.size) << c.text;
}

TEST(FontFaceCatalogue, ListsTheInstalledAndMappedFacesWithoutVerticalOnes)
{
    const std::vector<FontFaceEntry>& faces = FontFaceCatalogue();
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(faces.empty());
    for (const FontFaceEntry& entry : faces) {
        EXPECT_FALSE(entry.face.startsWith(u'@')) << entry.face.toStdString();
        EXPECT_TRUE(entry.charSet == ANSI_CHARSET || entry.charSet == SHIFTJIS_CHARSET || entry.charSet == HANGEUL_CHARSET);
    }
    // Found without any window: a new text object's face.
    const std::optional<FontFaceEntry> gothic = LookUpFontFace(QString::fromUtf8(u8"ＭＳ ゴシック"), SHIFTJIS_CHARSET);
    ASSERT_TRUE(gothic.has_value());
    EXPECT_EQ(gothic->charSet, SHIFTJIS_CHARSET);
    const std::optional<FontFaceEntry> ipa = LookUpFontFace(QStringLiteral("IPAGothic"), SHIFTJIS_CHARSET);
    ASSERT_TRUE(ipa.has_value());
    // IPAGothic covers Latin too: listed under both scripts, each named.
    EXPECT_EQ(ipa->text, QString::fromUtf8(u8"IPAGothic (日本語)"));
    EXPECT_EQ(LookUpFontFace(QStringLiteral("IPAGothic"), ANSI_CHARSET)->text, QString::fromUtf8(u8"IPAGothic (欧文)"));
    // An unknown name has to give no entry, not some substitute face.
    EXPECT_FALSE(LookUpFontFace(QStringLiteral("No Such Face"), DEFAULT_CHARSET).has_value());
}

TEST(FontFaceItems, OutlineFacesCarryTheTrueTypeMarkOverTheItemsBackground)
{
    EXPECT_EQ(LookUpFontFace(QStringLiteral("IPAGothic"), SHIFTJIS_CHARSET)->type, TRUETYPE_FONTTYPE);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("IPAGothic")));
    model.appendRow(new QStandardItem(QStringLiteral("Bitmap")));
    // The face type travels in an item role of its own, beside the text. Row 1 stores 0 there and
    // stands for a face without the mark.
    model.setData(model.index(0, 0), TRUETYPE_FONTTYPE, CFontFaceItemDelegate::kFontTypeRole);
    model.setData(model.index(1, 0), 0, CFontFaceItemDelegate::kFontTypeRole);
    CFontFaceItemDelegate delegate;
    const auto draw = [&](int row, bool selected) {
        QImage picture(200, 16, QImage::Format_RGB32);
        // Green is none of the colours checked below, so a pixel the delegate leaves unpainted
        // fails the comparison.
        picture.fill(Qt::green);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 200, 16);
        option.palette.setColor(QPalette::Base, Qt::white);
        option.palette.setColor(QPalette::Highlight, Qt::blue);
        if (selected) option.state |= QStyle::State_Selected;
        QPainter painter(&picture);
        delegate.paint(&painter, option, model.index(row, 0));
        return picture;
    };
    // The lower T's stem, and the mark's white corner that shows the background.
    EXPECT_EQ(draw(0, false).pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(draw(0, true).pixelColor(15, 0), QColor(Qt::blue));
    EXPECT_EQ(draw(1, false).pixelColor(10, 10), QColor(Qt::white));
    // The text starts beyond the mark.
    const QImage text = draw(0, false);
    // Columns 16 to 21 must show plain background over the full height, so neither the mark nor
    // the first letter may reach into the gap.
    for (int x = 16; x < 22; ++x)
        for (int y = 0; y < 16; ++y) EXPECT_EQ(text.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    EXPECT_GE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)).height(), 15);
}

// Two texts of height 20, both selected. They take the document's pointer but are not added to it,
// so the toolbar finds them through the view's selection. As members they are constructed after
// the FormFixture base, whose doc they need.
struct FontBarForm : FormFixture {
    FontBarForm() : text(CRect(10, 10, 100, 40), &doc), other(CRect(10, 50, 100, 80), &doc)
    {
        text.m_nKind = other.m_nKind = DrawObjKind::Text;
        text.m_logFont.lfHeight = other.m_logFont.lfHeight = 20;
        // The first call starts a new selection and the second, with true, adds to it.
        view().Select(&text, false);
        view().Select(&other, true);
    }
    // The cast is unchecked, so the fixture's frame has to be a CMainFrame.
    CFontToolBar& bar() { return static_cast<CMainFrame&>(view().GetParentFrame()).GetFontBar(); }
    CDrawRect text;
    CDrawRect other;
};

TEST(FontToolBar, TypedSizesApplyToTheSelectedTextsAndBadOnesGiveTheRememberedSize)
{
    FontBarForm form;
    form.bar().OnUpdateCmdUI();
    EXPECT_EQ(form.bar().GetSizeCombo().GetCurText(), QStringLiteral("20"));
    // A message of 0 means that no message box may appear. The height is what both texts must have
    // afterwards: "12.9" stores 12, while a rejected or empty entry leaves 20.
    const struct {
        const char* typed;
        unsigned message;
        int height;
    } cases[] = {
        {"12.9", 0, 12}, {"abc", 61449, 20}, {"-5", 61450, 20}, {"1000", 61450, 20}, {"", 0, 20},
    };
    for (const auto& c : cases) {
        // An earlier case may have stored another height, as "12.9" does, so both texts and the
        // box start again from 20.
        form.text.m_logFont.lfHeight = form.other.m_logFont.lfHeight = 20;
        form.bar().GetSizeCombo().SetSize(20);
        ModalResponder modal;
        // The answer has to be queued before ApplySize, because the message box opens and closes
        // inside that call.
        if (c.message) modal.AnswerMessageBox(IDOK);
        form.bar().GetSizeCombo().setEditText(QString::fromUtf8(c.typed));
        form.bar().ApplySize();
        // Has to stop the test on a mismatch, since front() below needs at least one recorded box.
        ASSERT_EQ(modal.MessageBoxes().size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_EQ(modal.MessageBoxes().front().text, res::LoadString(c.message));
        }
        EXPECT_EQ(form.text.m_logFont.lfHeight, c.height) << c.typed;
        EXPECT_EQ(form.other.m_logFont.lfHeight, c.height) << c.typed;
    }
}

TEST(FontToolBar, AChosenFaceGoesToEveryTextAndAVerticalOneGetsItsAt)
{
    FontBarForm form;
    form.other.m_bVertical = true;
    form.bar().GetFaceCombo().setEditText(QString::fromUtf8(u8"ＭＳ 明朝"));
    form.bar().ApplyFace();
    EXPECT_EQ(FaceName(form.text.m_logFont), QString::fromUtf8(u8"ＭＳ 明朝"));
    EXPECT_EQ(FaceName(form.other.m_logFont), QString::fromUtf8(u8"@ＭＳ 明朝"));
    // Only a name was put into the box, yet the matching character set has to be stored with it.
    EXPECT_EQ(form.text.m_logFont.lfCharSet, SHIFTJIS_CHARSET);
    // Equal faces but for the "@" show as one; different faces leave the box empty.
    form.bar().GetFaceCombo().setEditText(QString());
    // The box was emptied just before, so the name it shows now can only come from the selection.
    form.bar().OnUpdateCmdUI();
    EXPECT_EQ(form.bar().GetFaceCombo().GetCurText(), QString::fromUtf8(u8"ＭＳ 明朝"));
    SetFaceName(form.other.m_logFont, QStringLiteral("IPAGothic"));
    form.bar().OnUpdateCmdUI();
    EXPECT_EQ(form.bar().GetFaceCombo().GetCurText(), QString());
}

} // namespace
