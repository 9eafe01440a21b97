/*
 * Converts Windows paper and orientation codes to Qt's page types and back. A code that names no
 * size gives an invalid QPageSize, and a size without a code gives DMPAPER_USER, so such a size is
 * lost on a round trip.
 */
#include "foundation/paper_codes.h"

QPageSize PageSizeFromPaperCode(short code)
{
    // QPageSize maps unknown codes to Custom, which has no size.
    if (code <= 0 || code == DMPAPER_USER)
        return {};
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom)
        return {};
    return QPageSize(id);
}

short PaperCodeFromPageSize(const QPageSize& size)
{
    const int code = size.windowsId();
    return code > 0 ? static_cast<short>(code) : DMPAPER_USER;
}

bool IsOrientationCode(short code)
{
    return code == DMORIENT_PORTRAIT || code == DMORIENT_LANDSCAPE;
}

QPageLayout::Orientation PageOrientationFromCode(short code)
{
    // Codes other than landscape come out as portrait.
    return code == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait;
}

short OrientationCodeFromPageOrientation(QPageLayout::Orientation orientation)
{
    return orientation == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}
