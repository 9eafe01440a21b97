#include "app/date_formats.h"

#include "foundation/era_date.h"

QStringList BuildDateFormatList(const QLocale& locale)
{
    QStringList era;
    GetCurrentEra(era);
    const QString& name = era.at(0);
    const QString& letter = era.at(1);

    QStringList formats = {
        QStringLiteral("yyyy"),
        name + QStringLiteral("%d"),
        QStringLiteral("yy"),
        QStringLiteral("MM"),
        QStringLiteral("dd"),
        QStringLiteral("ddd"),
        name + QStringLiteral("%d年%d月%d日"),
        letter + QStringLiteral("%d.%d.%d."),
    };
    for (const QLocale::FormatType type : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QString format = locale.dateFormat(type);
        if (!formats.contains(format))
            formats << format;
    }
    formats << QStringLiteral("yyMMdd") << QStringLiteral("yyyyMMdd");
    return formats;
}
