/*
 * Builds the letters from the last one backwards: 28 gives B, then A, so "AB".
 */
#include "dialogs/column_letters.h"

QString ColumnLetters(int column)
{
    QString letters;
    for (int rest = column; rest > 0; rest = (rest - 1) / 26) letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}
