/*
 * Checks the two-way mapping between Windows paper codes and Qt page sizes, and between
 * orientation codes and Qt orientations. Each paper in the table goes from code to page size, is
 * measured in millimetres, and must come back as the same code. Values without a partner fall out
 * in two ways: an unknown code gives an invalid page size, and a size without a code gives
 * DMPAPER_USER.
 */
#include "foundation/paper_codes.h"

#include <gtest/gtest.h>

#include <QSizeF>

namespace {

struct PaperCase {
    short code;
    double widthMm;
    double heightMm;
};

// Sizes in millimetres of the Windows paper codes the program stores.
const PaperCase kPapers[] = {
    {DMPAPER_A3, 297, 420},
    {DMPAPER_A4, 210, 297},
    {DMPAPER_A5, 148, 210},
    {DMPAPER_B4, 257, 364},
    {DMPAPER_B5, 182, 257},
    {DMPAPER_LETTER, 215.9, 279.4},
    {DMPAPER_LEGAL, 215.9, 355.6},
    {DMPAPER_JAPANESE_POSTCARD, 100, 148},
};

TEST(PaperCodes, MapToTheirSizesAndBack)
{
    for (const PaperCase& paper : kPapers) {
        const QPageSize size = PageSizeFromPaperCode(paper.code);
        ASSERT_TRUE(size.isValid()) << paper.code;
        const QSizeF mm = size.size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), paper.widthMm, 0.1) << paper.code;
        EXPECT_NEAR(mm.height(), paper.heightMm, 0.1) << paper.code;
        EXPECT_EQ(PaperCodeFromPageSize(size), paper.code);
    }
}

TEST(PaperCodes, IsoB5IsNotTheJisB5OfCode13)
{
    // Qt's B5 is the ISO sheet of 176 x 250 mm, while code 13 means the JIS sheet of 182 x 257 mm,
    // so pairing the two by name would pick the wrong paper.
    EXPECT_NE(PaperCodeFromPageSize(QPageSize(QPageSize::B5)), DMPAPER_B5);
    EXPECT_EQ(PaperCodeFromPageSize(QPageSize(QPageSize::JisB5)), DMPAPER_B5);
}

TEST(PaperCodes, CodesWithoutASizeGiveNone)
{
    for (short code : {short(-1), short(0), DMPAPER_USER, short(9999)})
        EXPECT_FALSE(PageSizeFromPaperCode(code).isValid()) << code;
    // DMPAPER_USER stands for a size without a code, yet it gives no size back, so this direction
    // does not round-trip.
    EXPECT_EQ(PaperCodeFromPageSize(QPageSize(QSizeF(123, 45), QPageSize::Millimeter)), DMPAPER_USER);
    EXPECT_EQ(PaperCodeFromPageSize(QPageSize()), DMPAPER_USER);
}

TEST(PaperCodes, OnlyPortraitAndLandscapeAreOrientations)
{
    EXPECT_TRUE(IsOrientationCode(DMORIENT_PORTRAIT));
    EXPECT_TRUE(IsOrientationCode(DMORIENT_LANDSCAPE));
    for (short code : {short(-1), short(0), short(3)})
        EXPECT_FALSE(IsOrientationCode(code)) << code;
    EXPECT_EQ(PageOrientationFromCode(DMORIENT_LANDSCAPE), QPageLayout::Landscape);
    EXPECT_EQ(OrientationCodeFromPageOrientation(QPageLayout::Portrait), DMORIENT_PORTRAIT);
}

} // namespace
