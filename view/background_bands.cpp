#include "view/background_bands.h"

#include <algorithm>

namespace {

constexpr int kBands = 4;
// A JPEG's blocks are 16 rows high at most; bands start and overlap by whole blocks.
constexpr int kBlockRows = 16;

} // namespace

BackgroundBands CutIntoBands(DibRows picture)
{
    BackgroundBands result{std::move(picture), {}};
    const QImage& whole = result.picture.image;
    if (whole.isNull()) return result;
    const int height = whole.height();
    const int rowsPerBand = ((height + kBands - 1) / kBands + kBlockRows - 1) / kBlockRows * kBlockRows;
    for (int first = 0; first < height; first += rowsPerBand) {
        const int end = std::min(height, first + rowsPerBand + kBlockRows);
        const QImage rows(whole.constScanLine(first), whole.width(), end - first, whole.bytesPerLine(), whole.format());
        result.bands.push_back({rows, first});
    }
    return result;
}
