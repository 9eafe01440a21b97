#include "platform/cdc.h"

#include "platform/scoped_font.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHeight = 40;

// One character of a column turned a quarter clockwise from (kHeight, 0): its cell covers the
// whole 40 × 40 canvas.
QImage DrawInColumn(const QString& face, const QString& character)
{
    QImage image = WhiteCanvas(kHeight, kHeight);
    CDC dc(image);
    dc.SetBkMode(TRANSPARENT);
    LOGFONT logFont = MakeLogFont(face, kHeight);
    logFont.lfEscapement = -900;
    const ScopedFont font(dc, logFont);
    dc.TextOut(kHeight, 0, character);
    return image;
}

const QString kColumnFace = QStringLiteral("@ＭＳ ゴシック");
const QString kLineFace = QStringLiteral("ＭＳ ゴシック");

} // namespace

TEST(VerticalText, FullWidthCharactersStandUprightAndHalfWidthOnesLie)
{
    // "日" is taller than wide when it stands, wider than tall when it lies.
    const QRect standing = InkBounds(DrawInColumn(kColumnFace, QStringLiteral("日")));
    EXPECT_GT(standing.height(), standing.width());
    const QRect lying = InkBounds(DrawInColumn(kLineFace, QStringLiteral("日")));
    EXPECT_GT(lying.width(), lying.height());

    const QRect letter = InkBounds(DrawInColumn(kColumnFace, QStringLiteral("A")));
    EXPECT_GT(letter.width(), letter.height());
}

TEST(VerticalText, ColumnsUseTheVerticalFormsOfTheFace)
{
    // The ideographic comma of a column sits in the top-right corner of its cell; turned with
    // the line, the horizontal form would lie in the top-left one, stood up in the bottom-left.
    const QRect comma = InkBounds(DrawInColumn(kColumnFace, QStringLiteral("、")));
    ASSERT_FALSE(comma.isEmpty());
    EXPECT_GT(comma.left(), kHeight / 2);
    EXPECT_LT(comma.bottom(), kHeight / 2);

    // The long vowel mark runs down the column.
    const QRect bar = InkBounds(DrawInColumn(kColumnFace, QStringLiteral("ー")));
    EXPECT_GT(bar.height(), 3 * bar.width());
}
