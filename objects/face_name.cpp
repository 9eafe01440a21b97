/*
 * Cuts face names to their storable length and sets or removes the leading at sign of vertical
 * writing.
 */
#include "objects/face_name.h"

#include "platform/cp932.h"

QString FaceNameWithinLimit(const QString& face)
{
    return LeftWithinCp932Bytes(face, maxFaceNameBytes);
}

QString UprightFaceName(const QString& face)
{
    return face.startsWith(u'@') ? face.mid(1) : face;
}

QString DirectedFaceName(const QString& face, bool vertical)
{
    // Stripping first keeps an already marked face from getting two signs.
    return vertical ? u'@' + UprightFaceName(face) : UprightFaceName(face);
}
