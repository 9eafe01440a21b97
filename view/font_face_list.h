#pragma once

// The installed font faces as the font toolbar lists them, kept outside any widget: new text
// objects take their default face, character set and pitch and family from the entry their face
// selects, also when no window is shown.

#include "platform/win_types.h"

#include <QString>

#include <optional>
#include <vector>

struct FontFaceEntry {
    QString face;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
    // TRUETYPE_FONTTYPE (0x200) for an outline face, which the list marks; 0 otherwise.
    int type = 0;
    // As the list shows it: the face, followed by the script in parentheses when the face is
    // listed for more than one script.
    QString text;
};

constexpr int TRUETYPE_FONTTYPE = 0x200;

// Latin, Japanese and Korean faces (character sets 0, 128, 129) with the four ＭＳ faces the font
// layer maps, in the order of the list; never a vertical ("@") face. Read once.
const std::vector<FontFaceEntry>& FontFaceCatalogue();

// The entry that selecting `face` with `charSet` (1 for any) leads to: the first entry listed
// under a text beginning with the face whose face is exactly `face` in that set, else the one whose
// text is the face; none when the list lacks the face.
std::optional<FontFaceEntry> LookUpFontFace(const QString& face, BYTE charSet);

// What the face box shows for `face` in `charSet`: its entry's text, or the face itself when the
// list lacks it.
QString FontFaceText(const QString& face, BYTE charSet);
