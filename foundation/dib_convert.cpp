/*
 * Unpacks the block into an image and packs that again, handing over the source's resolution and
 * row order separately.
 */
#include "foundation/dib_convert.h"

#include "foundation/packed_dib.h"
#include "platform/dib_from_image.h"

GlobalBlock ConvertDIBTo24Bit(const GlobalBlock& dib)
{
    const std::optional<PackedDib> picture = DibOfBlock(dib);
    if (!picture)
        return {};
    const BITMAPINFOHEADER& header = picture->Header();
    return PackedDibFromImage(picture->ToImage(), header.biXPelsPerMeter, header.biYPelsPerMeter, picture->IsTopDown());
}
