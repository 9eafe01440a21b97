/*
 * Compares the whole list from BuildDateFormatList, order included, under three default locales.
 */
#include "app/date_formats.h"
#include "foundation/era_date.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

TEST(DateFormats, FixedFieldsAndTodaysEraThenTheJapanesePicturesThenTheCompactDatesWhateverTheLocale)
{
    // The era is looked up at run time, so the expected list follows the day the test runs on.
    const JapaneseEra era = EraOfDate(QDate::currentDate());
    const QStringList expected = {
        "yyyy", era.name + "%d", "yy", "MM", "dd", "ddd", era.name + QString::fromUtf8(u8"%d年%d月%d日"), era.letter + "%d.%d.%d.",
        "yyyy/MM/dd", "yy/MM/dd", "yy/M/d", "yyyy/M/d",
        QString::fromUtf8(u8"yyyy'年'M'月'd'日'"), QString::fromUtf8(u8"yyyy'年'MM'月'dd'日'"),
        QString::fromUtf8(u8"yyyy'年'M'月'd'日' dddd"),
        "yyMMdd", "yyyyMMdd",
    };
    // A default-constructed QLocale holds the default in force; it is put back at the end because
    // the whole process shares it.
    const QLocale previous;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(BuildDateFormatList(), expected) << locale.name().toStdString();
    }
    QLocale::setDefault(previous);
}

} // namespace
