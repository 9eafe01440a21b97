#pragma once

// Picture files to and from packed DIBs, in place of the image file library: BMP and JPEG with
// their resolution. Readers take the kind from the bytes, writers from the extension.

#include "platform/global_block.h"

#include <QByteArray>
#include <QString>

enum class PictureKind { Bmp, Jpeg };

// The picture of a BMP or JPEG file as a packed DIB with a 40-byte header and the file's
// resolution in its pixels-per-metre fields. An uncompressed BMP keeps its depth and colour
// table; every other picture comes as 24 bits per pixel. Empty when the file cannot be read or
// holds no picture of either kind.
GlobalBlock ExpLoadImage(const QString& path);

// Writes the DIB as a complete file of the kind the extension names (".bmp" BMP, ".jpg" or
// ".jpeg" JPEG, any letter case). False, with any file of that name left as it was, when the DIB
// is no whole picture, the extension names neither kind or the file cannot be written.
bool ExpSaveImage(const GlobalBlock& dib, const QString& path);

// The same, for the bytes of a file held in memory.
GlobalBlock DecodePicture(const QByteArray& bytes);
// Empty on failure.
QByteArray EncodePicture(const GlobalBlock& dib, PictureKind kind);
