#include "foundation/dib_convert.h"
#include "foundation/dib_turn.h"
#include "foundation/packed_dib.h"
#include "tests/support/dib_builder.h"

#include <gtest/gtest.h>

namespace {

TEST(PackedDibTest, ColourCountsFollowTheDepthUnlessColoursUsedIsSet)
{
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    const struct {
        std::uint16_t bits;
        std::uint32_t used;
        int count;
    } cases[] = {{24, 0, 0}, {8, 0, 256}, {8, 17, 17}, {4, 0, 16}, {1, 0, 2}, {16, 0, 0}, {32, 3, 3}};
    for (const auto& c : cases) {
        header.biBitCount = c.bits;
        header.biClrUsed = c.used;
        EXPECT_EQ(DibColorCount(header), c.count) << c.bits << " bits, " << c.used << " used";
        EXPECT_EQ(DibColorTableSize(header), 4 * c.count);
    }
}

TEST(PackedDibTest, BitsFollowTheHeaderAndTheColourTable)
{
    const GlobalBlock dib = DibBuilder().Header(1, 1, 8, 0, 0, 0, 2).Color(1, 2, 3).Color(4, 5, 6).Bytes({1, 0, 0, 0}).Block();
    ASSERT_EQ(DibBitsPtr(dib), dib.data() + 48);
    EXPECT_EQ(*DibBitsPtr(dib), 1);
}

TEST(PackedDibTest, ABlockShortOfItsRowsHasNoBits)
{
    GlobalBlock dib = DibBuilder().Header(3, 2, 24).Block();
    dib.resize(dib.size() + 23);
    EXPECT_EQ(DibBitsPtr(dib), nullptr);
    dib.push_back(0);
    EXPECT_EQ(DibBitsPtr(dib), dib.data() + 40);
}

TEST(PackedDibTest, CopyingANullBlockGivesANullBlock)
{
    EXPECT_TRUE(CopyGlobalHandle(nullptr).empty());
    const GlobalBlock block{1, 2, 3};
    EXPECT_EQ(CopyGlobalHandle(&block), block);
}

struct ConversionCase {
    const char* name;
    GlobalBlock source;
    GlobalBlock expected;
};

class ConvertTo24BitTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertTo24BitTest, WritesEveryPixelAsBlueGreenRed)
{
    EXPECT_EQ(ConvertDIBTo24Bit(GetParam().source), GetParam().expected);
}

// Each case by hand: 24-bit rows are padded to whole 32-bit words, the header is the 40-byte one
// with the image size set, the resolution copied and no colour table.
INSTANTIATE_TEST_SUITE_P(Depths, ConvertTo24BitTest, ::testing::Values(
    // 3 x 2, most significant bit first: bottom row 1 0 1, top row 0 1 1.
    ConversionCase{"one_bit",
        DibBuilder().Header(3, 2, 1, 8, 3780, 11811).Color(10, 20, 30).Color(200, 150, 100)
            .Bytes({0xA0, 0, 0, 0, 0x60, 0, 0, 0}).Block(),
        DibBuilder().Header(3, 2, 24, 24, 3780, 11811)
            .Bytes({200, 150, 100, 10, 20, 30, 200, 150, 100, 0, 0, 0})
            .Bytes({10, 20, 30, 200, 150, 100, 200, 150, 100, 0, 0, 0}).Block()},
    // Two colours used: the bits start 8 bytes after the header; index 2 lies beyond the table.
    ConversionCase{"four_bit_short_table",
        DibBuilder().Header(3, 1, 4, 0, 0, 0, 2).Color(1, 2, 3).Color(4, 5, 6).Bytes({0x10, 0x20, 0, 0}).Block(),
        DibBuilder().Header(3, 1, 24, 12).Bytes({4, 5, 6, 1, 2, 3, 0, 0, 0, 0, 0, 0}).Block()},
    // Top-down 5 x 2 with three colours: the sign of the height stays, index 7 is black.
    ConversionCase{"eight_bit_top_down",
        DibBuilder().Header(5, -2, 8, 0, 0, 0, 3).Color(1, 1, 1).Color(2, 2, 2).Color(3, 3, 3)
            .Bytes({0, 1, 2, 7, 1, 0, 0, 0}).Bytes({2, 2, 2, 2, 2, 0, 0, 0}).Block(),
        DibBuilder().Header(5, -2, 24, 32)
            .Bytes({1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0, 2, 2, 2, 0})
            .Bytes({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}).Block()},
    // 5-5-5: white, pure blue; each channel is the 5-bit value times 8.
    ConversionCase{"sixteen_bit",
        DibBuilder().Header(2, 1, 16).Bytes({0xFF, 0x7F, 0x1F, 0x00}).Block(),
        DibBuilder().Header(2, 1, 24, 8).Bytes({248, 248, 248, 248, 0, 0, 0, 0}).Block()},
    ConversionCase{"sixteen_bit_red_step",
        DibBuilder().Header(1, 1, 16).Bytes({0x00, 0x04, 0, 0}).Block(),
        DibBuilder().Header(1, 1, 24, 4).Bytes({0, 0, 8, 0}).Block()},
    ConversionCase{"thirty_two_bit",
        DibBuilder().Header(1, 2, 32).Bytes({1, 2, 3, 99}).Bytes({4, 5, 6, 99}).Block(),
        DibBuilder().Header(1, 2, 24, 8).Bytes({1, 2, 3, 0}).Bytes({4, 5, 6, 0}).Block()}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

TEST(ConvertTo24BitTest, RefusesCompressedPictures)
{
    GlobalBlock rle = DibBuilder().Header(2, 1, 8, 0, 0, 0, 1).Color(0, 0, 0).Bytes({0, 0, 0, 0}).Block();
    rle[16] = 1;  // compression: 8-bit run lengths
    EXPECT_TRUE(ConvertDIBTo24Bit(rle).empty());
}

// A 3 x 2 picture shown as
//   A B C
//   D E F
// stored bottom row first, each pixel's three bytes being its letter's number.
GlobalBlock Picture3x2(bool topDown)
{
    const std::initializer_list<std::uint8_t> top{1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 0};
    const std::initializer_list<std::uint8_t> bottom{4, 4, 4, 5, 5, 5, 6, 6, 6, 0, 0, 0};
    DibBuilder builder;
    builder.Header(3, topDown ? -2 : 2, 24, 24, 2000, 4000);
    return topDown ? builder.Bytes(top).Bytes(bottom).Block() : builder.Bytes(bottom).Bytes(top).Block();
}

struct TurnCase {
    const char* name;
    bool topDown;
    int quarters;
    GlobalBlock expected;
};

class QuarterTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(QuarterTurnTest, TurnsAsShown)
{
    EXPECT_EQ(TurnDibQuarters(Picture3x2(GetParam().topDown), GetParam().quarters), GetParam().expected);
}

// The turned pictures by hand, rows stored in the source's order; a quarter turn exchanges the
// resolutions, a half turn keeps the header.
INSTANTIATE_TEST_SUITE_P(Turns, QuarterTurnTest, ::testing::Values(
    // Shown as C F / B E / A D: the top-right pixel comes to the top left.
    TurnCase{"left", false, 1, DibBuilder().Header(2, 3, 24, 24, 4000, 2000)
        .Bytes({1, 1, 1, 4, 4, 4, 0, 0}).Bytes({2, 2, 2, 5, 5, 5, 0, 0}).Bytes({3, 3, 3, 6, 6, 6, 0, 0}).Block()},
    TurnCase{"left_top_down", true, 1, DibBuilder().Header(2, -3, 24, 24, 4000, 2000)
        .Bytes({3, 3, 3, 6, 6, 6, 0, 0}).Bytes({2, 2, 2, 5, 5, 5, 0, 0}).Bytes({1, 1, 1, 4, 4, 4, 0, 0}).Block()},
    // Shown as D A / E B / F C: the bottom-left pixel comes to the top left.
    TurnCase{"right", false, 3, DibBuilder().Header(2, 3, 24, 24, 4000, 2000)
        .Bytes({6, 6, 6, 3, 3, 3, 0, 0}).Bytes({5, 5, 5, 2, 2, 2, 0, 0}).Bytes({4, 4, 4, 1, 1, 1, 0, 0}).Block()},
    TurnCase{"half", false, 2, DibBuilder().Header(3, 2, 24, 24, 2000, 4000)
        .Bytes({3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0}).Bytes({6, 6, 6, 5, 5, 5, 4, 4, 4, 0, 0, 0}).Block()}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST(QuarterTurnDepthTest, PacksOneAndFourBitPixels)
{
    // 1 bit, shown as 1 0 0 / 0 1 1, turned to the right: 0 1 / 1 0 / 1 0.
    EXPECT_EQ(TurnDibQuarters(DibBuilder().Header(3, 2, 1, 8).Color(0, 0, 0).Color(255, 255, 255)
                                  .Bytes({0x60, 0, 0, 0, 0x80, 0, 0, 0}).Block(), 3),
              DibBuilder().Header(2, 3, 1, 12).Color(0, 0, 0).Color(255, 255, 255)
                  .Bytes({0x80, 0, 0, 0, 0x80, 0, 0, 0, 0x40, 0, 0, 0}).Block());
    // 4 bits, one row 1 2 3 turned upside down: 3 2 1.
    EXPECT_EQ(TurnDibQuarters(DibBuilder().Header(3, 1, 4, 4, 0, 0, 4).Color(0, 0, 0).Color(1, 1, 1).Color(2, 2, 2).Color(3, 3, 3)
                                  .Bytes({0x12, 0x30, 0, 0}).Block(), 2),
              DibBuilder().Header(3, 1, 4, 4, 0, 0, 4).Color(0, 0, 0).Color(1, 1, 1).Color(2, 2, 2).Color(3, 3, 3)
                  .Bytes({0x32, 0x10, 0, 0}).Block());
}

TEST(QuarterTurnDepthTest, NoTurnForOtherCountsOrCompressedPictures)
{
    EXPECT_TRUE(TurnDibQuarters(Picture3x2(false), 0).empty());
    EXPECT_TRUE(TurnDibQuarters(Picture3x2(false), 4).empty());
    GlobalBlock compressed = Picture3x2(false);
    compressed[16] = 1;
    EXPECT_TRUE(TurnDibQuarters(compressed, 1).empty());
}

}  // namespace

namespace {

// A white 24-bit picture, bottom row first, with one black pixel at (x, y) as shown.
GlobalBlock WhitePictureWithDot(int width, int height, int x, int y)
{
    const std::size_t stride = DibRowStride(width, 24);
    GlobalBlock dib = DibBuilder().Header(width, height, 24, static_cast<std::uint32_t>(stride * height)).Block();
    dib.resize(dib.size() + stride * height, 255);
    std::uint8_t* dot = dib.data() + 40 + stride * (height - 1 - y) + 3 * x;
    dot[0] = dot[1] = dot[2] = 0;
    return dib;
}

// Pixel (x, y) as shown of a bottom-up 24-bit picture: blue, green and red summed.
int Brightness(const GlobalBlock& dib, int x, int y)
{
    const BITMAPINFOHEADER header = ReadDibHeader(dib);
    const std::uint8_t* pixel = dib.data() + 40 + DibRowStride(header.biWidth, 24) * (header.biHeight - 1 - y) + 3 * x;
    return pixel[0] + pixel[1] + pixel[2];
}

TEST(AngleTurnTest, TurnsClockwiseAsShownAboutTheCentreOfTheRectangle)
{
    // About (10, 5), the integer halves of 21 x 11, the centre of pixel (15, 2) goes to the
    // centre of pixel (12, 10).
    GlobalBlock dib = WhitePictureWithDot(21, 11, 15, 2);
    ASSERT_TRUE(TurnDibByAngle(dib, 90.0f));
    EXPECT_EQ(Brightness(dib, 12, 10), 0);
    EXPECT_EQ(Brightness(dib, 15, 2), 3 * 255);
    // The left columns come from outside the picture and stay white.
    EXPECT_EQ(Brightness(dib, 0, 0), 3 * 255);
}

TEST(AngleTurnTest, PicturesWithColourTablesAreNotTurned)
{
    GlobalBlock dib = DibBuilder().Header(1, 1, 8, 0, 0, 0, 1).Color(0, 0, 0).Bytes({0, 0, 0, 0}).Block();
    const GlobalBlock before = dib;
    EXPECT_FALSE(TurnDibByAngle(dib, 10.0f));
    EXPECT_EQ(dib, before);
}

}  // namespace
