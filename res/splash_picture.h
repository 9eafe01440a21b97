#pragma once

#include <QImage>

// Bitmap 208: the picture the start-up window shows, the program's name on its colours.
const QImage& SplashPicture();
