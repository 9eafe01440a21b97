/*
 * Checks ResampleDIB24 by building small packed pictures in memory, resampling them between
 * resolutions and reading back the header and the stored bytes. GreyDib makes the uniform sources,
 * and DibBuilder alone makes those whose single bytes matter. The cases cover the rounding of
 * sizes, the choice of samples, the unchanged copy at equal resolutions and the empty block that
 * stands for a refusal.
 */
#include "foundation/packed_dib.h"
#include "image/resample_dib.h"
#include "tests/support/dib_builder.h"

#include <gtest/gtest.h>

namespace {

// A 24-bit picture whose every pixel is grey `level`.
GlobalBlock GreyDib(int width, int height, std::uint8_t level)
{
    const std::size_t stride = DibRowStride(width, 24);
    GlobalBlock dib = DibBuilder().Header(width, height, 24).Block();
    dib.resize(dib.size() + stride * static_cast<std::size_t>(height), 0);
    // Pixels follow the 40-byte header directly, as no colour table is written. Width × 3 bytes of
    // a row are set, so its padding stays 0.
    for (int y = 0; y < height; ++y)
        std::fill_n(dib.begin() + 40 + static_cast<std::ptrdiff_t>(y * stride), width * 3, level);
    return dib;
}

TEST(ResampleDib, SizeStrideAndResolutionOfTheNewPicture)
{
    struct Case {
        int width, height, from, to, newWidth, newHeight;
    };
    // Sizes round to nearest: 1001 × 150 / 300 = 500.5 gives 501, and 3508 × 200 / 300 = 2338.7
    // gives 2339.
    for (const Case c : {Case{1001, 1001, 300, 150, 501, 501}, Case{2480, 3508, 300, 200, 1653, 2339}}) {
        const GlobalBlock source = GreyDib(c.width, c.height, 90);
        const GlobalBlock result = ResampleDIB24(&source, c.from, c.from, c.to, c.to);
        const std::optional<PackedDib> dib = DibOfBlock(result);
        ASSERT_TRUE(dib);
        EXPECT_EQ(dib->Width(), c.newWidth);
        EXPECT_EQ(dib->Height(), c.newHeight);
        EXPECT_EQ(result.size(), 40 + DibRowStride(c.newWidth, 24) * c.newHeight);
        EXPECT_EQ(dib->Header().biSizeImage, 0u);
        // Dots per inch × 10000 / 254 is pixels per metre, and the added 127 rounds to nearest:
        // 1500127 / 254 = 5906 for 150.
        EXPECT_EQ(dib->Header().biXPelsPerMeter, (c.to * 10000 + 127) / 254);
        EXPECT_EQ(result[40 + 3 * (c.newWidth - 1)], 90);
    }
    EXPECT_EQ(DibRowStride(501, 24), 1504u);
    const GlobalBlock source = GreyDib(1001, 1001, 0);
    EXPECT_EQ(ReadDibHeader(ResampleDIB24(&source, 300, 300, 150, 150)).biXPelsPerMeter, 5906);
}

TEST(ResampleDib, DoublingTakesTheNearerSamplesAsTheFormulaGivesThem)
{
    // One row of blue values 0, 90, 180 (green and red 0), padded to 12 bytes.
    const GlobalBlock source = DibBuilder().Header(3, 1, 24).Bytes({0, 0, 0, 90, 0, 0, 180, 0, 0, 0, 0, 0}).Block();
    // The expected row fits x / 2 rounded half up and held to the last column: x = 3 takes sample
    // 2, and x = 5 would reach 3 but takes 2.
    const GlobalBlock result = ResampleDIB24(&source, 100, 100, 200, 200);
    ASSERT_EQ(ReadDibHeader(result).biWidth, 6);
    ASSERT_EQ(ReadDibHeader(result).biHeight, 2);
    const std::size_t stride = DibRowStride(6, 24);
    for (std::size_t row = 0; row < 2; ++row) {
        std::vector<int> blues;
        for (std::size_t x = 0; x < 6; ++x) blues.push_back(result[40 + row * stride + 3 * x]);
        EXPECT_EQ(blues, (std::vector<int>{0, 90, 90, 180, 180, 180}));
    }
}

TEST(ResampleDib, EqualResolutionsGiveAnIdenticalCopy)
{
    GlobalBlock source = DibBuilder().Header(2, 2, 24, 0, 3937, 3937).Bytes({1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}).Block();
    EXPECT_EQ(ResampleDIB24(&source, 100, 100, 100, 100), source);
}

TEST(ResampleDib, RefusesWhatItCannotResample)
{
    const GlobalBlock grey8 = DibBuilder().Header(1, 1, 8).Color(0, 0, 0).Bytes({0, 0, 0, 0}).Block();
    EXPECT_TRUE(ResampleDIB24(&grey8, 100, 100, 200, 200).empty());
    EXPECT_TRUE(ResampleDIB24(nullptr, 100, 100, 200, 200).empty());
    const GlobalBlock big = GreyDib(1000, 1000, 0);
    // 3 000 000 pixels a side would pass any 32-bit size check after wrapping.
    EXPECT_TRUE(ResampleDIB24(&big, 1, 1, 3000, 3000).empty());
    // 1 × 100 / 300 rounds to 0 pixels a side.
    const GlobalBlock small = GreyDib(1, 1, 0);
    // Too few pixels left, and resolutions of 0.
    EXPECT_TRUE(ResampleDIB24(&small, 300, 300, 100, 100).empty());
    EXPECT_TRUE(ResampleDIB24(&small, 0, 300, 100, 100).empty());
    // The header still claims 1000 rows of 3000 bytes, but the block ends one byte early.
    const GlobalBlock truncated(big.begin(), big.end() - 1);
    EXPECT_TRUE(ResampleDIB24(&truncated, 100, 100, 200, 200).empty());
}

} // namespace
