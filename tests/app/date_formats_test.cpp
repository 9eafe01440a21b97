#include "app/date_formats.h"
#include "foundation/era_date.h"

#include <gtest/gtest.h>

namespace {

TEST(DateFormats, FixedFieldsAndTodaysEraThenTheLocalesFormatsOnceThenTheCompactDates)
{
    const JapaneseEra era = EraOfDate(QDate::currentDate());
    const QStringList head = {
        "yyyy", era.name + "%d", "yy", "MM", "dd", "ddd", era.name + QString::fromUtf8(u8"%d年%d月%d日"), era.letter + "%d.%d.%d.",
    };
    const QStringList tail = {"yyMMdd", "yyyyMMdd"};

    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    EXPECT_EQ(BuildDateFormatList(japanese),
              head + QStringList({"yyyy/MM/dd", QString::fromUtf8(u8"yyyy年M月d日dddd")}) + tail);

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(BuildDateFormatList(english),
              head + QStringList({english.dateFormat(QLocale::ShortFormat), english.dateFormat(QLocale::LongFormat)}) + tail);
}

} // namespace
