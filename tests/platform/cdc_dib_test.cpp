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

TEST(CdcDib, ReducedImageAveragesEachBlockAndTheShorterBlocksAtItsEdges)
{
    // 3 × 3, 24 bits, bottom row first; reduced by 2 into 2 × 2 blocks of 4, 2, 2 and 1 pixels.
    const Bytes rows = Dib(3, 3, 24, 0, {
        90, 60, 30, 0, 0, 0, 9, 9, 9, 0, 0, 0,        // bottom: (30,60,90) (0,0,0) (9,9,9)
        10, 20, 30, 30, 20, 10, 5, 6, 7, 0, 0, 0,     // middle: (30,20,10) (10,20,30) (7,6,5)
        0, 0, 0, 200, 100, 100, 1, 2, 4, 0, 0, 0,     // top: (0,0,0) (100,100,200) (4,2,1)
    });
    const auto dib = PackedDib::FromBlock(rows);
    ASSERT_TRUE(dib);
    const QImage reduced = dib->ToReducedImage(QRect(0, 0, 3, 3), 2);
    ASSERT_EQ(reduced.size(), QSize(2, 2));
    // Red of the top-left block: (0 + 100 + 30 + 10) / 4 = 35; halves round up.
    EXPECT_EQ(reduced.pixel(0, 0), qRgb(35, 35, 60));
    EXPECT_EQ(reduced.pixel(1, 0), qRgb(6, 4, 3));    // (4+7)/2, (2+6)/2, (1+5)/2 rounded
    EXPECT_EQ(reduced.pixel(0, 1), qRgb(15, 30, 45));
    EXPECT_EQ(reduced.pixel(1, 1), qRgb(9, 9, 9));
    // An area inside the picture is reduced from its own corner; one beyond any 16-bit sum gives nothing.
    EXPECT_EQ(dib->ToReducedImage(QRect(1, 0, 2, 1), 2).pixel(0, 0), qRgb(52, 51, 101));
    EXPECT_TRUE(dib->ToReducedImage(QRect(0, 0, 3, 3), PackedDib::kMostReduction + 1).isNull());
}

TEST(CdcDib, ReducedIndexedImageAveragesItsTableColours)
{
    const auto dib = PackedDib::FromBlock(kIndexed3x2);
    ASSERT_TRUE(dib);
    // Red, green over blue, green (the top row is stored first): one block of four.
    const QImage reduced = dib->ToReducedImage(QRect(0, 0, 2, 2), 2);
    ASSERT_EQ(reduced.size(), QSize(1, 1));
    EXPECT_EQ(reduced.pixel(0, 0), qRgb(64, 128, 64));
}

TEST(CdcDib, SmoothShrinkingAveragesEveryPixelOfThePicture)
{
    // Columns alternating black and white, 64 wide, shrunk eight times: each screen pixel takes
    // the mean of the pixels it covers, where sampling one of them would give black or white.
    const int width = 64;
    Bytes rows;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < width; ++x) rows.insert(rows.end(), 3, x % 2 == 0 ? 0 : 0xFF);
    }
    const Bytes stripes = Dib(width, 8, 24, 0, rows);
    const auto dib = PackedDib::FromBlock(stripes);
    ASSERT_TRUE(dib);
    QImage image = WhiteCanvas(8, 1);
    image.fill(Qt::red);
    {
        CDC dc(image);
        dc.SetStretchBltMode(HALFTONE);
        dc.StretchDIBits(0, 0, 8, 1, 0, 0, width, 8, *dib);
    }
    for (int x = 0; x < 8; ++x) {
        const QColor seen = image.pixelColor(x, 0);
        EXPECT_NEAR(seen.red(), 128, 2) << x;
        EXPECT_EQ(seen.red(), seen.green()) << x;
        EXPECT_EQ(seen.green(), seen.blue()) << x;
    }
}

TEST(CdcDib, APartOfASmoothlyShrunkPictureDrawnAgainMatchesTheWhole)
{
    // A ramp across 64 columns shrunk eight times, drawn whole and then only where a clip lets
    // it through, as a repaint of a small area does.
    const int width = 64;
    Bytes rows;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < width; ++x) rows.insert(rows.end(), 3, static_cast<std::uint8_t>(x * 4));
    }
    const Bytes ramp = Dib(width, 8, 24, 0, rows);
    const auto dib = PackedDib::FromBlock(ramp);
    ASSERT_TRUE(dib);
    const auto draw = [&](const QRect* clip) {
        QImage image = WhiteCanvas(8, 1);
        CDC dc(image);
        if (clip != nullptr) dc.IntersectClipRect(clip->left(), clip->top(), clip->right() + 1, clip->bottom() + 1);
        dc.SetStretchBltMode(HALFTONE);
        dc.StretchDIBits(0, 0, 8, 1, 0, 0, width, 8, *dib);
        return image;
    };
    const QImage whole = draw(nullptr);
    const QRect part(3, 0, 3, 1);
    const QImage repainted = draw(&part);
    for (int x = part.left(); x <= part.right(); ++x) EXPECT_EQ(repainted.pixel(x, 0), whole.pixel(x, 0)) << x;
}
