#include "objects/face_name.h"

#include "platform/cp932.h"

QString FaceNameWithinLimit(const QString& face)
{
    qsizetype bytes = 0;
    qsizetype kept = 0;
    while (kept < face.size()) {
        // A surrogate pair is one character.
        const qsizetype units = face.at(kept).isHighSurrogate() && kept + 1 < face.size() ? 2 : 1;
        bytes += ToCp932(face.mid(kept, units)).size();
        if (bytes > maxFaceNameBytes) break;
        kept += units;
    }
    return face.left(kept);
}
