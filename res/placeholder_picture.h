#pragma once

// The picture a new image object shows until a file is chosen for it: the character 画 in red on
// cyan, 48 × 48 pixels.

#include "platform/global_block.h"

constexpr int kPlaceholderPictureSize = 48;

// The packed DIB of the picture, made once.
const GlobalBlock& ImagePlaceholderPicture();
