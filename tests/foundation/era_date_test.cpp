/*
 * Checks the conversion of dates to Japanese eras in two ways: against ICU's Japanese calendar
 * over a long run of dates, and against a fixed table around the era changes. It then checks the
 * text that GetDateFormatEra makes from a date and a format string. IcuJapaneseCalendar is the
 * reference: it turns a date into one instant and reads the era name, letter and year from it.
 */
#include "foundation/era_date.h"
#include "tests/support/qstring_printer.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The era of a date as ICU's Japanese calendar gives it.
struct IcuEra {
    QString name;
    QString letter;
    int year;
};

class IcuJapaneseCalendar {
public:
    // The calls share status_, and ICU functions do nothing once it holds a failure, so one check
    // in Ready covers the whole setup. The formatters start in the machine's own time zone and are
    // moved to GMT to name the same day as the calendars.
    IcuJapaneseCalendar()
        : locale_("ja_JP@calendar=japanese"),
          gregorian_(*icu::TimeZone::getGMT(), status_),
          names_(u"GGGG", locale_, status_),
          letters_(u"GGGGG", locale_, status_),
          japanese_(icu::Calendar::createInstance(*icu::TimeZone::getGMT(), locale_, status_))
    {
        names_.setTimeZone(*icu::TimeZone::getGMT());
        letters_.setTimeZone(*icu::TimeZone::getGMT());
    }

    // Has to be asked before EraOf, which uses japanese_ without a null check.
    bool Ready() const { return U_SUCCESS(status_); }

    IcuEra EraOf(const QDate& date)
    {
        // Seconds and milliseconds are not passed to set, so clear keeps them from carrying over.
        // ICU counts months from 0, hence the - 1.
        gregorian_.clear();
        gregorian_.set(date.year(), date.month() - 1, date.day(), 12, 0);
        const UDate time = gregorian_.getTime(status_);
        japanese_->setTime(time, status_);
        icu::UnicodeString name;
        icu::UnicodeString letter;
        names_.format(time, name);
        letters_.format(time, letter);
        return {ToQString(name), ToQString(letter), japanese_->get(UCAL_YEAR, status_)};
    }

private:
    static QString ToQString(const icu::UnicodeString& text)
    {
        // The length is passed because the buffer of an ICU string need not end in a zero.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.getBuffer()), text.length());
    }

    // Declared first because members are initialised in this order and the ones below write their
    // result into it.
    UErrorCode status_ = U_ZERO_ERROR;
    icu::Locale locale_;
    icu::GregorianCalendar gregorian_;
    icu::SimpleDateFormat names_;
    icu::SimpleDateFormat letters_;
    std::unique_ptr<icu::Calendar> japanese_;
};

} // namespace

TEST(EraDate, ErasAgreeWithIcusJapaneseCalendar)
{
    IcuJapaneseCalendar icu;
    ASSERT_TRUE(icu.Ready());
    QList<QDate> dates;
    for (const QDate first : {QDate(1912, 7, 30), QDate(1926, 12, 25), QDate(1989, 1, 8), QDate(2019, 5, 1)}) {
        // The last day of the old era and the first of the new one, where an error of one day
        // would show.
        dates << first.addDays(-1) << first;
    }
    // From the year the Gregorian calendar came into use in Japan.
    for (int year = 1873; year <= 2060; ++year)
        dates << QDate(year, 1, 1) << QDate(year, 6, 30) << QDate(year, 12, 31);
    for (const QDate& date : dates) {
        const JapaneseEra ours = EraOfDate(date);
        const IcuEra expected = icu.EraOf(date);
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ours.name, expected.name);
        EXPECT_EQ(ours.letter, expected.letter);
        EXPECT_EQ(ours.year, expected.year);
    }
}

TEST(EraDate, EraTableEntries)
{
    // Covers the index as well, which the comparison with ICU leaves out. Year 1 is the calendar
    // year an era begins in, so 2026 is 2026 - 2019 + 1 = 8, and January 1, 1989 still belongs to
    // year 64 of the era before.
    const struct {
        QDate date;
        int index;
        const char16_t* name;
        int year;
    } cases[] = {
        {QDate(1911, 12, 31), 0, u"明治", 44}, {QDate(1912, 7, 30), 1, u"大正", 1},
        {QDate(1926, 12, 24), 1, u"大正", 15}, {QDate(1926, 12, 25), 2, u"昭和", 1},
        {QDate(1989, 1, 1), 2, u"昭和", 64}, {QDate(1989, 1, 8), 3, u"平成", 1},
        {QDate(2019, 4, 30), 3, u"平成", 31}, {QDate(2019, 5, 1), 4, u"令和", 1},
        {QDate(2026, 1, 1), 4, u"令和", 8},
    };
    for (const auto& c : cases) {
        const JapaneseEra era = EraOfDate(c.date);
        EXPECT_EQ(era.index, c.index);
        EXPECT_EQ(era.name, QString::fromUtf16(c.name));
        EXPECT_EQ(era.year, c.year);
    }
    // The old entry must be gone afterwards: the list is replaced, not appended to.
    QStringList current{u"stale"_qs};
    const JapaneseEra today = EraOfDate(QDate::currentDate());
    EXPECT_EQ(GetCurrentEra(current), today.index);
    EXPECT_EQ(current, QStringList({today.name, today.letter}));
}

TEST(EraDate, FormatsFillEraFieldsOrFollowTheDatePicture)
{
    // Fields are filled in the order era year, month, day. An era name followed by a single "%d"
    // gives the bare year, 8 for 2026, while the longer form keeps the name. Without an era name
    // or letter in front, "%d" is a date picture: the percent sign is copied and d becomes the
    // day, giving "%5".
    const struct {
        QDate date;
        const char16_t* format;
        const char16_t* text;
    } cases[] = {
        {QDate(2026, 3, 5), u"令和%d", u"8"},
        {QDate(2026, 3, 5), u"令和%d年%d月%d日", u"令和8年3月5日"},
        {QDate(2026, 3, 5), u"R%d.%d.%d.", u"R8.3.5."},
        // A format stored under an earlier era shows the date in its own era.
        {QDate(2026, 3, 5), u"平成%d", u"8"},
        {QDate(2026, 3, 5), u"平成%d年%d月%d日", u"令和8年3月5日"},
        {QDate(2026, 3, 5), u"H%d.%d.%d.", u"R8.3.5."},
        {QDate(2019, 4, 30), u"令和%d年%d月%d日", u"平成31年4月30日"},
        {QDate(1989, 1, 7), u"H%d.%d.%d.", u"S64.1.7."},
        // Only three "%d" are filled, nothing else is a format field.
        {QDate(2026, 3, 5), u"令和%d年%s%n%x%d月%%%d日%d", u"令和8年%s%n%x3月%%5日%d"},
        {QDate(2026, 3, 5), u"令和", u"令和"},
        // Everything else is a Windows date picture; a letter alone does not make an era format.
        {QDate(2026, 3, 5), u"yyyy", u"2026"},
        {QDate(2026, 3, 5), u"yy", u"26"},
        {QDate(2005, 3, 5), u"y", u"5"},
        {QDate(2026, 3, 5), u"MM", u"03"},
        {QDate(2026, 3, 5), u"M", u"3"},
        {QDate(2026, 3, 5), u"dd", u"05"},
        {QDate(2026, 3, 5), u"ddd", u"木"},
        {QDate(2026, 3, 8), u"dddd", u"日曜日"},
        {QDate(2026, 3, 5), u"yyMMdd", u"260305"},
        {QDate(2026, 12, 25), u"yyyyMMdd", u"20261225"},
        {QDate(2026, 3, 5), u"yyyy'年'M'月'd'日' dddd", u"2026年3月5日 木曜日"},
        {QDate(2026, 3, 5), u"ggyyyy/MMM/MMMM", u"西暦2026/3/3月"},
        {QDate(2026, 3, 5), u"'It''s' ''d", u"It's '5"},
        {QDate(2026, 3, 5), u"%d", u"%5"},
        {QDate(2026, 3, 5), u"Hyyyy", u"H2026"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetDateFormatEra(c.date, QString::fromUtf16(c.format)), QString::fromUtf16(c.text))
            << QString::fromUtf16(c.format).toStdString();
    }
    // Without a date, today's is used.
    EXPECT_EQ(GetDateFormatEra(std::nullopt, u"yyyy"_qs), QString::number(QDate::currentDate().year()));
}
