#pragma once

#include <QImage>
#include <QString>

// What zbarimg reads in the image: the content of every symbol it finds, one per line, or an
// empty string when it finds none.
QString ReadBarcodes(const QImage& image);
