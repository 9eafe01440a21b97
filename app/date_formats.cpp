#include "app/date_formats.h"

#include "foundation/era_date.h"

namespace {

// The short and then the long date pictures of the Japanese locale, in the picture syntax the
// date filler reads.
const char16_t* const kJapaneseDatePictures[] = {
    u"yyyy/MM/dd",
    u"yy/MM/dd",
    u"yy/M/d",
    u"yyyy/M/d",
    u"yyyy'年'M'月'd'日'",
    u"yyyy'年'MM'月'dd'日'",
    u"yyyy'年'M'月'd'日' dddd",
};

} // namespace

QStringList BuildDateFormatList()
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
    for (const char16_t* picture : kJapaneseDatePictures) {
        const QString format = QString::fromUtf16(picture);
        if (!formats.contains(format))
            formats << format;
    }
    formats << QStringLiteral("yyMMdd") << QStringLiteral("yyyyMMdd");
    return formats;
}
