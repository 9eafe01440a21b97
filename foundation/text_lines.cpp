#include "foundation/text_lines.h"

namespace {

bool IsLineBreakAt(const QString& text, qsizetype i)
{
    return text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
}

} // namespace

int CountTextLines(const QString& text)
{
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsLineBreakAt(text, i)) {
            ++lines;
            ++i;
        }
    }
    return lines;
}

void LimitTextLines(QString& text, int maximumLines)
{
    // Most texts have fewer lines than allowed and stay as they are.
    if (CountTextLines(text) <= maximumLines)
        return;
    QString limited;
    limited.reserve(text.size());
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsLineBreakAt(text, i)) {
            if (line < maximumLines) {
                limited += u"\r\n";
                ++line;
            }
            ++i;
        } else {
            limited += text.at(i);
        }
    }
    text = limited;
}

int SplitTextLines(std::span<QString> lines, const QString& text)
{
    if (lines.empty())
        return 0;
    // A text of one line is that line, shared rather than copied a character at a time.
    if (!text.contains(QStringLiteral("\r\n"))) {
        lines[0] = text;
        return 1;
    }
    std::size_t line = 0;
    lines[0].clear();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsLineBreakAt(text, i)) {
            if (line + 1 < lines.size())
                lines[++line].clear();
            ++i;
        } else {
            lines[line] += text.at(i);
        }
    }
    return static_cast<int>(line + 1);
}
