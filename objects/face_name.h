#pragma once

// Face names are stored as 32 code-page-932 bytes with a terminator, so a face keeps at most
// 31 bytes, cut between characters.

#include <QString>

constexpr int maxFaceNameBytes = 31;

// The longest leading part of `face` whose code-page-932 form fits in maxFaceNameBytes; a
// double-byte character is never split.
QString FaceNameWithinLimit(const QString& face);

// The face without the at sign that names its vertical-writing form.
QString UprightFaceName(const QString& face);
// The face as a font of that writing direction names it: with the at sign when vertical,
// without it otherwise.
QString DirectedFaceName(const QString& face, bool vertical);
