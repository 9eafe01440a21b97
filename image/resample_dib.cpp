/*
 * Scales a 24-bit packed DIB by the ratio of two resolutions. The target size is computed and
 * checked before memory is taken, then Samples works out once per column and once per row which
 * two source positions to mix and how, and the pixel loop combines the two tables. Source and
 * target rows are walked in stored order, so no flipping is needed.
 */
#include "image/resample_dib.h"

#include "foundation/packed_dib.h"
#include "foundation/round.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace {

// a × b / c rounded to the nearest whole number, halves up; all three positive.
std::int64_t MulDiv64(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Adding half the divisor before the division does the rounding: 5 × 144 / 96 is 7.5, and (720
    // + 48) / 96 gives 8.
    return (a * b + c / 2) / c;
}

// Where a target column or row takes its two source samples and how far it lies between them.
struct Sample {
    int first;
    int second;
    double weight;
};

// The first sample is the nearest source position, so it can lie past the target and make the raw
// weight negative; the clamp turns that into 0. From 100 to 400 dpi, target 5 gives first 1 and
// weight (5 - 4) / 4 = 0.25, while target 6 gives first 2 and -0.5, hence 0. At the end both
// samples are held to the last source position.
std::vector<Sample> Samples(int targetCount, int sourceCount, int sourceDpi, int targetDpi)
{
    const double scale = static_cast<double>(targetDpi) / sourceDpi;
    std::vector<Sample> samples(static_cast<std::size_t>(targetCount));
    for (int i = 0; i < targetCount; ++i) {
        const int first = static_cast<int>(std::min<std::int64_t>(MulDiv64(i, sourceDpi, targetDpi), sourceCount - 1));
        const double weight = std::clamp((i - first * scale) / scale, 0.0, 1.0);
        samples[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceCount - 1), weight};
    }
    return samples;
}


} // namespace

GlobalBlock ResampleDIB24(const GlobalBlock* dib, int srcDpiX, int srcDpiY, int dstDpiX, int dstDpiY)
{
    // The resolutions serve as divisors below, and the rounding in MulDiv64 expects them positive.
    if (!dib || srcDpiX < 1 || srcDpiY < 1 || dstDpiX < 1 || dstDpiY < 1) return {};
    const std::optional<PackedDib> source = DibOfBlock(*dib);
    // Other header sizes are refused because the header is copied as a BITMAPINFOHEADER and the
    // pixels are written directly behind it.
    if (!source || source->Header().biBitCount != 24 || source->Header().biSize != sizeof(BITMAPINFOHEADER)) return {};

    const int width = source->Width();
    const int height = source->Height();
    const std::int64_t newWidth = MulDiv64(width, dstDpiX, srcDpiX);
    const std::int64_t newHeight = MulDiv64(height, dstDpiY, srcDpiY);
    // The block must stay addressable by the int sizes the pictures are handled with.
    constexpr std::uint64_t largestBlock = std::numeric_limits<std::int32_t>::max();
    if (newWidth < 1 || newHeight < 1 || newWidth > std::numeric_limits<std::int32_t>::max()) return {};
    const std::uint64_t newStride = DibRowStride(newWidth, 24);
    const std::uint64_t bitsSize = newStride * static_cast<std::uint64_t>(newHeight);
    // The height is tested first, so a size computed from a height beyond the 32-bit range is not
    // relied on.
    if (newHeight > std::numeric_limits<std::int32_t>::max() || bitsSize > largestBlock - sizeof(BITMAPINFOHEADER)) return {};

    GlobalBlock result;
    try {
        // Filling with zeros also settles the padding at the end of each row, which the pixel loop
        // does not write.
        result.assign(sizeof(BITMAPINFOHEADER) + bitsSize, 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    BITMAPINFOHEADER header = source->Header();
    header.biWidth = static_cast<std::int32_t>(newWidth);
    // A negative height marks a top-down DIB; keeping the sign keeps the row order of the source.
    header.biHeight = static_cast<std::int32_t>(source->IsTopDown() ? -newHeight : newHeight);
    // Zero is allowed for uncompressed bitmaps and avoids carrying over the size of the source.
    header.biSizeImage = 0;
    header.biXPelsPerMeter = DibPixelsPerMetre(dstDpiX);
    header.biYPelsPerMeter = DibPixelsPerMetre(dstDpiY);
    WriteDibHeader(result, header);

    const std::vector<Sample> columns = Samples(static_cast<int>(newWidth), width, srcDpiX, dstDpiX);
    const std::vector<Sample> rows = Samples(static_cast<int>(newHeight), height, srcDpiY, dstDpiY);
    const std::size_t stride = DibRowStride(width, 24);
    const std::uint8_t* bits = source->Bits().data();
    std::uint8_t* target = result.data() + sizeof(BITMAPINFOHEADER);
    for (const Sample& row : rows) {
        const std::uint8_t* upper = bits + static_cast<std::size_t>(row.first) * stride;
        const std::uint8_t* lower = bits + static_cast<std::size_t>(row.second) * stride;
        const double fy = row.weight;
        std::uint8_t* out = target;
        for (const Sample& column : columns) {
            const double fx = column.weight;
            const std::size_t left = static_cast<std::size_t>(column.first) * 3;
            const std::size_t right = static_cast<std::size_t>(column.second) * 3;
            for (int c = 0; c < 3; ++c) {
                // The four factors add up to 1 and none is negative, so the value stays within 0
                // to 255 and fits the byte.
                const double value = (1 - fx) * (1 - fy) * upper[left + c] + fx * (1 - fy) * upper[right + c]
                                     + (1 - fx) * fy * lower[left + c] + fx * fy * lower[right + c];
                *out++ = static_cast<std::uint8_t>(Round(value));
            }
        }
        // Advances by the full stride and not from out, which stops short of the row padding.
        target += newStride;
    }
    return result;
}
