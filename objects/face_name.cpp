#include "objects/face_name.h"

#include "platform/cp932.h"

QString FaceNameWithinLimit(const QString& face)
{
    return LeftWithinCp932Bytes(face, maxFaceNameBytes);
}
