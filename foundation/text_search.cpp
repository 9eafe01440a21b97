/*
 * Searches folded copies of the text and the search string but hands back characters of the
 * original, while replacement compares the unfolded text exactly.
 */
#include "foundation/text_search.h"

#include "foundation/ascii_case.h"
#include "foundation/width_maps.h"

int FindTextWithOptions(const QString& text, const QString& search, const FindOptions& options,
                        QString& matched)
{
    QString t = options.distinguishWidth ? text : NormalizeCharWidth(text);
    QString s = options.distinguishWidth ? search : NormalizeCharWidth(search);
    if (!options.matchCase) {
        t = ToLowerAscii(t);
        s = ToLowerAscii(s);
    }
    if (options.wholeText) {
        if (t != s)
            return -1;
        matched = text;
        return 0;
    }
    const qsizetype position = t.indexOf(s);
    if (position < 0)
        return -1;
    // Position and length come from the folded strings, so this slice relies on folding to keep
    // the number of characters.
    matched = text.mid(position, s.size());
    return static_cast<int>(position);
}

void ReplaceAllText(QString& text, const QString& searched, const QString& replacement)
{
    // An empty string is found at every position, so the loop below would not end.
    if (searched.isEmpty())
        return;
    qsizetype position = text.indexOf(searched);
    while (position >= 0) {
        text.replace(position, searched.size(), replacement);
        // Continuing behind the replacement lets "a" become "aa" without looping: "aba" turns into
        // "aabaa".
        position = text.indexOf(searched, position + replacement.size());
    }
}

bool StringArrayContains(const QStringList& strings, const QString& string)
{
    return strings.contains(string, Qt::CaseSensitive);
}
