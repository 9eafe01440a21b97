/*
 * Builds one packed bitmap from the frames of a scanned picture. DibFromSaneFrames measures the
 * first frame with GeometryOf, then hands a lone grey or RGB frame, or three matching
 * single-colour frames, to GreyDib or ColourDib. Both first check that a row is long enough for
 * its pixels, take a block from NewDib and place each row through StoredRow, which turns the
 * top-down scan into bottom-up storage. An empty block is the sole sign of failure, so it is
 * passed straight up from whichever step refuses.
 */
#include "platform/sane_frames.h"

#include "platform/dib.h"

#include <array>
#include <cstring>
#include <limits>

namespace {

// The largest picture a packed bitmap takes here: its size field is 32 bits.
constexpr std::uint64_t kMostDibBytes = std::numeric_limits<std::int32_t>::max();

// Sizes as GeometryOf has checked them: height is the real row count even where the device
// announced -1, and height * lineBytes never exceeds the bytes received.
struct FrameGeometry {
    int width = 0;
    int height = 0;
    int lineBytes = 0;
    int depth = 0;
};

// Only depths of 1, 8 and 16 bits pass. With an unknown height the rows are counted from the bytes
// and an incomplete last row is dropped: 1000 bytes at 300 per line give 3 rows.
bool GeometryOf(const SaneFrame& frame, FrameGeometry& geometry)
{
    const SANE_Parameters& p = frame.parameters;
    if (p.pixels_per_line <= 0 || p.bytes_per_line <= 0) return false;
    if (p.depth != 1 && p.depth != 8 && p.depth != 16) return false;
    const std::uint64_t lines = p.lines >= 0 ? static_cast<std::uint64_t>(p.lines)
                                             : frame.bytes.size() / static_cast<std::uint64_t>(p.bytes_per_line);
    if (lines == 0 || lines > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
    // A frame cut short is refused, while surplus bytes are ignored. The row loops below index the
    // bytes without further checks and depend on this.
    if (lines * static_cast<std::uint64_t>(p.bytes_per_line) > frame.bytes.size()) return false;
    geometry = {p.pixels_per_line, static_cast<int>(lines), p.bytes_per_line, p.depth};
    return true;
}

// The 8-bit value of sample `index` of a row: 16-bit samples come in the machine's byte order.
std::uint8_t Sample8(const std::uint8_t* row, std::size_t index, int depth)
{
    // Only depths 8 and 16 get here, since GreyDib copies line art bytewise and ColourDib refuses
    // it. The copy through memcpy allows for a row that starts at an odd address. A sample of
    // 0xABCD becomes 0xAB.
    if (depth == 8) return row[index];
    std::uint16_t value;
    std::memcpy(&value, row + index * 2, 2);
    return static_cast<std::uint8_t>(value >> 8);
}

GlobalBlock NewDib(int width, int height, int bitCount, int colours, int dpiX, int dpiY)
{
    const std::uint64_t stride = DibRowStride(width, bitCount);
    const std::uint64_t bits = stride * static_cast<std::uint64_t>(height);
    const std::uint64_t total = sizeof(BITMAPINFOHEADER) + static_cast<std::uint64_t>(colours) * 4 + bits;
    // The total is summed in 64 bits and tested before it is narrowed for the header's size field.
    if (total > kMostDibBytes) return {};
    GlobalBlock dib(total, 0);
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<std::uint16_t>(bitCount);
    header.biSizeImage = static_cast<std::uint32_t>(bits);
    header.biXPelsPerMeter = DibPixelsPerMetre(dpiX);
    header.biYPelsPerMeter = DibPixelsPerMetre(dpiY);
    header.biClrUsed = static_cast<std::uint32_t>(colours);
    std::memcpy(dib.data(), &header, sizeof header);
    auto* table = dib.data() + sizeof header;
    for (int i = 0; i < colours; ++i) {
        // A two-colour table gets levels 0 and 255, a 256-colour table a grey ramp in which each
        // index is its own level.
        const auto level = static_cast<std::uint8_t>(colours == 2 ? i * 255 : i);
        table[i * 4] = table[i * 4 + 1] = table[i * 4 + 2] = level;
    }
    return dib;
}

std::uint8_t* StoredRow(GlobalBlock& dib, int colours, std::uint64_t stride, int height, int topDownRow)
{
    // The top row is stored last: with a height of 3, row 0 lands at stored index 2. The colour
    // count and stride must be those the block was made with, or the address is wrong.
    return dib.data() + sizeof(BITMAPINFOHEADER) + static_cast<std::size_t>(colours) * 4 +
           stride * static_cast<std::uint64_t>(height - 1 - topDownRow);
}

GlobalBlock GreyDib(const SaneFrame& frame, const FrameGeometry& g, int dpiX, int dpiY)
{
    const int bitCount = g.depth == 1 ? 1 : 8;
    const int colours = bitCount == 1 ? 2 : 256;
    if (static_cast<std::uint64_t>(g.lineBytes) * 8 < static_cast<std::uint64_t>(g.width) * (g.depth == 16 ? 16 : g.depth))
        return {};
    GlobalBlock dib = NewDib(g.width, g.height, bitCount, colours, dpiX, dpiY);
    if (dib.empty()) return dib;
    const std::uint64_t stride = DibRowStride(g.width, bitCount);
    for (int y = 0; y < g.height; ++y) {
        const std::uint8_t* source = frame.bytes.data() + static_cast<std::size_t>(y) * g.lineBytes;
        std::uint8_t* target = StoredRow(dib, colours, stride, g.height, y);
        if (bitCount == 1) {
            // Ten pixels use 2 bytes, and the mask 0xFF << 6 then keeps the upper two bits of the
            // second. Without it the inversion would set the padding bits.
            const int used = (g.width + 7) / 8;
            for (int i = 0; i < used; ++i) target[i] = static_cast<std::uint8_t>(~source[i]);
            // Bits past the last pixel stay clear, as a bitmap's padding is.
            if (g.width % 8) target[used - 1] &= static_cast<std::uint8_t>(0xFF << (8 - g.width % 8));
        } else {
            for (int x = 0; x < g.width; ++x) target[x] = Sample8(source, static_cast<std::size_t>(x), g.depth);
        }
    }
    return dib;
}

// Colour from one RGB frame or three single-colour frames; `planes` gives, for red, green and
// blue, the frame and the sample step within a pixel.
GlobalBlock ColourDib(const std::array<const SaneFrame*, 3>& planes, const FrameGeometry& g, int samplesPerPixel,
                      int dpiX, int dpiY)
{
    // At depth 1 sampleBytes would be 0 and the row-length check below would pass any row.
    if (g.depth == 1) return {};
    const int sampleBytes = g.depth / 8;
    if (static_cast<std::uint64_t>(g.lineBytes) < static_cast<std::uint64_t>(g.width) * samplesPerPixel * sampleBytes)
        return {};
    GlobalBlock dib = NewDib(g.width, g.height, 24, 0, dpiX, dpiY);
    if (dib.empty()) return dib;
    const std::uint64_t stride = DibRowStride(g.width, 24);
    for (int y = 0; y < g.height; ++y) {
        std::uint8_t* target = StoredRow(dib, 0, stride, g.height, y);
        for (int channel = 0; channel < 3; ++channel) {
            const int offset = samplesPerPixel == 3 ? channel : 0;
            const std::uint8_t* source = planes[channel]->bytes.data() + static_cast<std::size_t>(y) * g.lineBytes;
            // Bitmaps store blue, green, red, so channel 0 (red) goes to byte 2 of the pixel.
            for (int x = 0; x < g.width; ++x)
                target[x * 3 + (2 - channel)] =
                    Sample8(source, static_cast<std::size_t>(x) * samplesPerPixel + offset, g.depth);
        }
    }
    return dib;
}

} // namespace

GlobalBlock DibFromSaneFrames(const std::vector<SaneFrame>& frames, int dpiX, int dpiY)
{
    if (frames.empty()) return {};
    FrameGeometry g;
    if (!GeometryOf(frames.front(), g)) return {};
    const SANE_Frame kind = frames.front().parameters.format;
    if (frames.size() == 1 && kind == SANE_FRAME_GRAY) return GreyDib(frames.front(), g, dpiX, dpiY);
    if (frames.size() == 1 && kind == SANE_FRAME_RGB) {
        const SaneFrame* frame = &frames.front();
        return ColourDib({frame, frame, frame}, g, 3, dpiX, dpiY);
    }
    if (frames.size() != 3) return {};
    std::array<const SaneFrame*, 3> planes{};
    for (const SaneFrame& frame : frames) {
        FrameGeometry other;
        if (!GeometryOf(frame, other) || other.width != g.width || other.height != g.height ||
            other.lineBytes != g.lineBytes || other.depth != g.depth)
            return {};
        const int channel = frame.parameters.format == SANE_FRAME_RED ? 0
                            : frame.parameters.format == SANE_FRAME_GREEN ? 1
                            : frame.parameters.format == SANE_FRAME_BLUE ? 2 : -1;
        // A second frame of the same colour is refused. With exactly three frames this leaves no
        // plane null when ColourDib follows the pointers.
        if (channel < 0 || planes[static_cast<std::size_t>(channel)]) return {};
        planes[static_cast<std::size_t>(channel)] = &frame;
    }
    return ColourDib(planes, g, 1, dpiX, dpiY);
}
