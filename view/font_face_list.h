#pragma once

// The font toolbar's face list as the rest of the program consults it: new text objects take
// their default face, character set and pitch and family from the entry their face selects.

#include "platform/win_types.h"

#include <QString>

#include <optional>

struct FontFaceEntry {
    QString face;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
};

// The entry that selecting `face` with `charSet` in the face list leads to, found by an exact,
// case-insensitive match of the text the list then shows; none when the list lacks the face or
// no main window with a font toolbar exists.
std::optional<FontFaceEntry> LookUpFontFace(const QString& face, BYTE charSet);
