/*
 * Looks unit names up by position in one shared list, so reordering entries changes what each code
 * means.
 */
#include "view/unit_names.h"

const QStringList& UnitNames()
{
    static const QStringList names = {QStringLiteral("ﾐﾘﾒｰﾄﾙ"), QStringLiteral("ｲﾝﾁ"), QStringLiteral("ﾎﾟｲﾝﾄ"),
                                      QStringLiteral("ｾﾝﾁﾒｰﾄﾙ"), QStringLiteral("ﾋﾟｸｾﾙ")};
    return names;
}

QString UnitName(int unit)
{
    const QStringList& names = UnitNames();
    // Codes 0 to 4 pass; -1 or 5 would index outside the list.
    return unit >= 0 && unit < names.size() ? names[unit] : QString();
}
