#pragma once

#include <QString>
#include <QStringList>

// Find and replace over object texts and table cells.

// The options of the find and replace dialogs, as the dialogs hold them (non-zero is on).
struct FindOptions {
    int matchCase = 0;
    int distinguishWidth = 0; // when 0, full-width and half-width forms compare equal
    int wholeText = 0;        // when on, only the whole text can match
};

// Position of the first match of `search` in `text` (0 for a whole-text match), or -1. On a
// match `matched` receives the characters of `text` that matched, which may differ from the
// search text in case or width; otherwise it is left as it was.
int FindTextWithOptions(const QString& text, const QString& search, const FindOptions& options,
                        QString& matched);

// Replaces every occurrence of `searched` in `text`, left to right, never searching a
// replacement again; the comparison is exact. An empty searched text changes nothing.
void ReplaceAllText(QString& text, const QString& searched, const QString& replacement);

// True when some element equals the string exactly.
bool StringArrayContains(const QStringList& strings, const QString& string);
