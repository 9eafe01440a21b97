#include "view/font_face_list.h"

std::optional<FontFaceEntry> LookUpFontFace(const QString& /*face*/, BYTE /*charSet*/)
{
    // No font toolbar is built yet, so there is no face list to find the face in.
    return std::nullopt;
}
