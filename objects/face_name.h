#pragma once

// Face names are stored as 32 code-page-932 bytes with a terminator, so a face keeps at most
// 31 bytes, cut between characters.

#include <QString>

constexpr int maxFaceNameBytes = 31;

// The longest leading part of `face` whose code-page-932 form fits in maxFaceNameBytes; a
// double-byte character is never split.
QString FaceNameWithinLimit(const QString& face);
