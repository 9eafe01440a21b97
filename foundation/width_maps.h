#pragma once

#include <QString>

// The width table that lets full-width and half-width forms compare equal. It covers the code
// units U+FF00..U+FF9F: "FtoH.map" gives the replacements of U+FF00..U+FF5F (the full-width
// ASCII forms), "HtoF.map" those of U+FF60..U+FF9F (half-width punctuation and katakana).
// Until the maps are loaded every code unit stands for itself.

// Message ids that start-up shows when a map cannot be opened.
inline constexpr unsigned kMsgFtoHMapMissing = 62032;
inline constexpr unsigned kMsgHtoFMapMissing = 62031;

// Loads both maps from the data folder of the program standing in `programFolder` (see
// FindDataFileIn). On failure returns false and, when asked, names the message of the map that
// could not be opened; the entries of a map loaded before stay.
bool LoadWidthMaps(const QString& programFolder, unsigned* failureMessage = nullptr);

// The same from the given files.
bool LoadWidthMapFiles(const QString& ftohPath, const QString& htofPath,
                       unsigned* failureMessage = nullptr);

// A copy with every code unit U+FF00..U+FF9F replaced by its width-table entry. The length
// never changes, so positions in the result are positions in the text.
QString NormalizeCharWidth(const QString& text);
