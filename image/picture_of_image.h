#pragma once

#include "platform/global_block.h"

#include <QImage>

class CImage;

// The pixels of a packed DIB or an image as a picture to show and edit, 32 bits per pixel; null
// for no picture.
QImage PictureOfDib(const GlobalBlock* dib);
QImage PictureOfImage(const CImage& image);
