/*
 * Builds font records and moves face names between QString and the fixed UTF-16 array, cutting
 * long names to fit.
 */
#include "platform/gdi_structs.h"

#include "platform/gdi_constants.h"

LOGFONT MakeLogFont(const QString& face, int height)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    SetFaceName(font, face);
    return font;
}

QString FaceName(const LOGFONT& font)
{
    int length = 0;
    while (length < LF_FACESIZE && font.lfFaceName[length] != 0) ++length;
    return QString(reinterpret_cast<const QChar*>(font.lfFaceName), length);
}

void SetFaceName(LOGFONT& font, const QString& face)
{
    qsizetype length = std::min<qsizetype>(face.size(), LF_FACESIZE - 1);
    // A 40-unit name is cut to 31 units; if the 31st opens a pair, 30 are kept.
    if (length > 0 && length < face.size() && face.at(length - 1).isHighSurrogate()) --length;
    // Clearing the whole array terminates the name and keeps stale units out of operator==.
    std::fill(std::begin(font.lfFaceName), std::end(font.lfFaceName), char16_t(0));
    for (qsizetype i = 0; i < length; ++i) font.lfFaceName[i] = face.at(i).unicode();
}
