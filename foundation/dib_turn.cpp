#include "foundation/dib_turn.h"

#include "foundation/packed_dib.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cstring>
#include <new>
#include <optional>
#include <utility>

namespace {

void CopyPixel(const std::uint8_t* sourceRow, int x, std::uint8_t* targetRow, int targetX, int bitCount)
{
    switch (bitCount) {
    case 1:
        if ((sourceRow[x / 8] >> (7 - x % 8)) & 1)
            targetRow[targetX / 8] |= static_cast<std::uint8_t>(0x80 >> (targetX % 8));
        break;
    case 4: {
        const unsigned nibble = x % 2 == 0 ? sourceRow[x / 2] >> 4 : sourceRow[x / 2] & 0x0F;
        targetRow[targetX / 2] |= static_cast<std::uint8_t>(targetX % 2 == 0 ? nibble << 4 : nibble);
        break;
    }
    default:
        std::memcpy(targetRow + targetX * (bitCount / 8), sourceRow + x * (bitCount / 8), bitCount / 8);
        break;
    }
}

std::size_t BitsOffset(const GlobalBlock& dib, const PackedDib& picture)
{
    return static_cast<std::size_t>(picture.Bits().data() - dib.data());
}

// The picture's stored rows as an image sharing the block's memory, for the depths an image can
// hold as they are; rows stay in stored order.
QImage StoredRowsImage(GlobalBlock& dib, const PackedDib& picture)
{
    QImage::Format format;
    switch (picture.Header().biBitCount) {
    case 16: format = QImage::Format_RGB555; break;
    case 24: format = QImage::Format_BGR888; break;
    case 32: format = QImage::Format_RGB32; break;
    default: return {};
    }
    const auto stride = static_cast<qsizetype>(DibRowStride(picture.Width(), picture.Header().biBitCount));
    return QImage(dib.data() + BitsOffset(dib, picture), picture.Width(), picture.Height(), stride, format);
}

}  // namespace

GlobalBlock TurnDibQuarters(const GlobalBlock& dib, int quarters)
{
    const std::optional<PackedDib> picture = DibOfBlock(dib);
    if (!picture || quarters < 1 || quarters > 3)
        return {};
    // The stored-row mapping below turns a bottom-up picture; the rows of a top-down picture run
    // the other way, so it turns the other way round.
    const int q = picture->IsTopDown() && quarters != 2 ? 4 - quarters : quarters;
    const BITMAPINFOHEADER& header = picture->Header();
    const std::size_t bitsOffset = BitsOffset(dib, *picture);
    const int width = picture->Width();
    const int height = picture->Height();
    const int bitCount = header.biBitCount;
    const std::size_t stride = DibRowStride(width, bitCount);
    const int newWidth = q == 2 ? width : height;
    const int newHeight = q == 2 ? height : width;
    const std::size_t newStride = DibRowStride(newWidth, bitCount);
    const std::size_t bitsSize = newStride * static_cast<std::size_t>(newHeight);

    GlobalBlock turned;
    try {
        turned.assign(bitsOffset + bitsSize, 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::memcpy(turned.data(), dib.data(), bitsOffset);
    std::uint8_t* targetBits = turned.data() + bitsOffset;
    for (int i = 0; i < height; ++i) {
        const std::uint8_t* sourceRow = picture->Bits().data() + static_cast<std::size_t>(i) * stride;
        for (int j = 0; j < width; ++j) {
            int column = 0;
            int row = 0;
            switch (q) {
            case 1: column = height - 1 - i; row = j; break;
            case 2: column = width - 1 - j; row = height - 1 - i; break;
            case 3: column = i; row = width - 1 - j; break;
            }
            CopyPixel(sourceRow, j, targetBits + static_cast<std::size_t>(row) * newStride, column, bitCount);
        }
    }

    if (q != 2) {
        // A quarter turn exchanges the axes, and with them the resolutions.
        BITMAPINFOHEADER turnedHeader = header;
        turnedHeader.biWidth = newWidth;
        turnedHeader.biHeight = picture->IsTopDown() ? -newHeight : newHeight;
        turnedHeader.biSizeImage = static_cast<std::uint32_t>(bitsSize);
        std::swap(turnedHeader.biXPelsPerMeter, turnedHeader.biYPelsPerMeter);
        WriteDibHeader(turned, turnedHeader);
    }
    return turned;
}

bool TurnDibByAngle(GlobalBlock& dib, float degrees)
{
    const std::optional<PackedDib> picture = DibOfBlock(dib);
    if (!picture)
        return false;
    QImage canvas = StoredRowsImage(dib, *picture);
    if (canvas.isNull())
        return false;
    const QImage original = canvas.copy();
    if (original.isNull())
        return false;
    canvas.fill(Qt::white);

    // The turn is about the centre of the picture as shown; a bottom-up picture's stored rows
    // show it upside down, so the turn is taken there between two flips.
    const int height = picture->Height();
    const double centreX = picture->Width() / 2;
    const double centreY = height / 2;
    QTransform turn;
    turn.translate(centreX, centreY);
    turn.rotate(degrees);
    turn.translate(-centreX, -centreY);
    if (!picture->IsTopDown()) {
        const QTransform flip(1, 0, 0, -1, 0, height);
        turn = flip * turn * flip;
    }
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(turn);
    painter.drawImage(0, 0, original);
    return true;
}
