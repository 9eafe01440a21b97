/*
 * Adds 32 to each UTF-16 unit from A to Z, so Q (81) becomes q (113).
 */
#include "foundation/ascii_case.h"

QString ToLowerAscii(QString text)
{
    for (QChar& c : text) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return text;
}
