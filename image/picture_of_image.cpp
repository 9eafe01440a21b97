/*
 * Turns a packed DIB into a 32-bit QImage, passing a missing or undecodable block on as a null
 * image.
 */
#include "image/picture_of_image.h"

#include "foundation/image.h"
#include "foundation/packed_dib.h"

QImage PictureOfDib(const GlobalBlock* dib)
{
    const std::optional<PackedDib> picture = dib ? DibOfBlock(*dib) : std::nullopt;
    return picture ? picture->ToImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage PictureOfImage(const CImage& image)
{
    return PictureOfDib(image.GetDibHandle());
}
