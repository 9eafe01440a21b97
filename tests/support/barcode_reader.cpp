/*
 * Saves the image as a PNG in a temporary folder, because zbarimg reads files, and returns its
 * trimmed output.
 */
#include "tests/support/barcode_reader.h"

#include <QProcess>
#include <QTemporaryDir>

QString ReadBarcodes(const QImage& image)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("barcode.png");
    if (!folder.isValid() || !image.save(path, "PNG"))
        return {};
    QProcess zbar;
    zbar.start("zbarimg", {"--raw", "-q", path});
    // A program that cannot start or exceeds the default 30 seconds gives the same empty string as
    // no symbol.
    if (!zbar.waitForFinished())
        return {};
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}
