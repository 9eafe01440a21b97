#include "platform/cdc.h"

#include "tests/support/canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLe(Bytes& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The 40-byte header field by field, then the colour table and the rows as given.
Bytes Dib(int width, int height, int bitCount, int colorsUsed, const Bytes& tableAndRows)
{
    Bytes block;
    PutLe(block, 40, 4);
    PutLe(block, static_cast<std::uint32_t>(width), 4);
    PutLe(block, static_cast<std::uint32_t>(height), 4);
    PutLe(block, 1, 2);
    PutLe(block, static_cast<std::uint32_t>(bitCount), 2);
    PutLe(block, 0, 4);  // uncompressed
    PutLe(block, 0, 4);
    PutLe(block, 3780, 4);
    PutLe(block, 3780, 4);
    PutLe(block, static_cast<std::uint32_t>(colorsUsed), 4);
    PutLe(block, 0, 4);
    block.insert(block.end(), tableAndRows.begin(), tableAndRows.end());
    return block;
}

// 2 × 2, 24 bits, bottom row first: red green over blue white.
const Bytes kRgb2x2 = Dib(2, 2, 24, 0, {
    0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0,  // bottom: blue, white
    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,  // top: red, green
});

// 3 × 2, 8 bits, top row first, three colours: indices 0 1 2 over 2 1 0.
const Bytes kIndexed3x2 = Dib(3, -2, 8, 3, {
    0x00, 0x00, 0xFF, 0,  0x00, 0xFF, 0x00, 0,  0xFF, 0x00, 0x00, 0,  // red, green, blue
    0, 1, 2, 0,
    2, 1, 0, 0,
});

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

} // namespace

TEST(CdcDib, HeaderLayoutIsTheStoredOne)
{
    BITMAPINFOHEADER header;
    std::memcpy(&header, kRgb2x2.data(), sizeof header);
    EXPECT_EQ(header.biWidth, 2);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biXPelsPerMeter, 3780);
    EXPECT_EQ(DibRowStride(2, 24), 8u);
    EXPECT_EQ(DibRowStride(3, 1), 4u);
}

TEST(CdcDib, BlocksThatDoNotHoldWhatTheirHeaderSaysAreRefused)
{
    const Bytes shortRows(kRgb2x2.begin(), kRgb2x2.end() - 1);
    Bytes bitFields = kRgb2x2;
    bitFields[16] = 3;
    Bytes tooManyColours = Dib(1, 1, 8, 257, Bytes(257 * 4 + 4));
    Bytes hugeWidth = Dib(0x7FFFFFFF, 2, 32, 0, {});
    for (const Bytes& block : {shortRows, bitFields, tooManyColours, hugeWidth, Bytes(39)}) {
        EXPECT_FALSE(PackedDib::FromBlock(block));
    }
    EXPECT_TRUE(PackedDib::FromBlock(kRgb2x2));
}

TEST(CdcDib, LowDepthsReadTheirColourTables)
{
    // 1 bit: most significant bit first; 4 bits: high nibble first.
    const Bytes oneBit = Dib(3, 1, 1, 0, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0b10100000, 0, 0, 0});
    const Bytes fourBit = Dib(3, 1, 4, 2, {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0x10, 0x10, 0, 0});
    const Bytes sixteenBit = Dib(1, 1, 16, 0, {0xFF, 0x7F, 0, 0});  // 5-5-5: all on
    const QImage one = PackedDib::FromBlock(oneBit)->ToImage();
    EXPECT_EQ(FromQColor(one.pixelColor(0, 0)), kWhite);
    EXPECT_EQ(FromQColor(one.pixelColor(1, 0)), RGB(0, 0, 0));
    EXPECT_EQ(FromQColor(one.pixelColor(2, 0)), kWhite);
    const QImage four = PackedDib::FromBlock(fourBit)->ToImage();
    EXPECT_EQ(FromQColor(four.pixelColor(0, 0)), kBlue);
    EXPECT_EQ(FromQColor(four.pixelColor(1, 0)), kRed);
    EXPECT_EQ(FromQColor(four.pixelColor(2, 0)), kBlue);
    EXPECT_EQ(FromQColor(PackedDib::FromBlock(sixteenBit)->ToImage().pixelColor(0, 0)), RGB(248, 248, 248));
}

TEST(CdcDib, TrueColourBitmapDrawnMirroredAcross)
{
    const auto dib = PackedDib::FromBlock(kRgb2x2);
    ASSERT_TRUE(dib);
    QImage image = WhiteCanvas(8, 8);
    {
        CDC dc(image);
        EXPECT_EQ(dc.StretchDIBits(8, 0, -8, 8, 0, 0, 2, 2, *dib), 2);
    }
    EXPECT_EQ(PixelAt(image, 0, 0), kGreen);
    EXPECT_EQ(PixelAt(image, 7, 0), kRed);
    EXPECT_EQ(PixelAt(image, 3, 3), kGreen);
    EXPECT_EQ(PixelAt(image, 4, 3), kRed);
    EXPECT_EQ(PixelAt(image, 0, 7), kWhite);
    EXPECT_EQ(PixelAt(image, 7, 7), kBlue);
}

TEST(CdcDib, IndexedTopDownBitmapDrawnUpsideDown)
{
    const auto dib = PackedDib::FromBlock(kIndexed3x2);
    ASSERT_TRUE(dib);
    QImage image = WhiteCanvas(3, 2);
    {
        CDC dc(image);
        dc.StretchDIBits(0, 2, 3, -2, 0, 0, 3, 2, *dib);
    }
    EXPECT_EQ(PixelAt(image, 0, 0), kBlue);
    EXPECT_EQ(PixelAt(image, 2, 0), kRed);
    EXPECT_EQ(PixelAt(image, 0, 1), kRed);
    EXPECT_EQ(PixelAt(image, 2, 1), kBlue);
}

TEST(CdcDib, SourceRectangleOfABottomUpBitmapCountsFromTheBottomRow)
{
    const auto dib = PackedDib::FromBlock(kRgb2x2);
    QImage image = WhiteCanvas(4, 4);
    {
        CDC dc(image);
        dc.StretchDIBits(0, 0, 1, 1, 1, 0, 1, 1, *dib);  // the lower right pixel
        dc.SetDIBitsToDevice(2, 2, 2, 2, 0, 0, *dib);
    }
    EXPECT_EQ(PixelAt(image, 0, 0), kWhite);
    EXPECT_EQ(PixelAt(image, 2, 2), kRed);
    EXPECT_EQ(PixelAt(image, 3, 3), kWhite);
    EXPECT_EQ(PixelAt(image, 2, 3), kBlue);
}

TEST(CdcDib, ClippedMirroredDrawShowsTheRightPart)
{
    // Four columns red, green, blue, white stretched ten times and mirrored, only 10..20 visible.
    const Bytes row = Dib(4, 1, 24, 0, {0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF});
    const auto dib = PackedDib::FromBlock(row);
    ASSERT_TRUE(dib);
    QImage image = WhiteCanvas(40, 2);
    image.fill(Qt::black);
    {
        CDC dc(image);
        dc.IntersectClipRect(10, 0, 20, 2);
        dc.StretchDIBits(40, 0, -40, 2, 0, 0, 4, 1, *dib);
    }
    EXPECT_EQ(PixelAt(image, 9, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(image, 10, 0), kBlue);
    EXPECT_EQ(PixelAt(image, 19, 1), kBlue);
    EXPECT_EQ(PixelAt(image, 20, 0), RGB(0, 0, 0));
}

TEST(CdcDib, ColourKeyedDrawLeavesTheKeyColourTransparent)
{
    const auto dib = PackedDib::FromBlock(kRgb2x2);
    QImage image = WhiteCanvas(4, 4);
    image.fill(QColor(10, 20, 30));
    {
        CDC dc(image);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateFromDib(*dib));
        CBitmap* original = memory.SelectObject(&bitmap);
        EXPECT_TRUE(dc.TransparentBlt(0, 0, 4, 4, &memory, 0, 0, 2, 2, kWhite));
        memory.SelectObject(original);
    }
    EXPECT_EQ(PixelAt(image, 0, 0), kRed);
    EXPECT_EQ(PixelAt(image, 3, 0), kGreen);
    EXPECT_EQ(PixelAt(image, 0, 3), kBlue);
    EXPECT_EQ(PixelAt(image, 3, 3), RGB(10, 20, 30));
}
