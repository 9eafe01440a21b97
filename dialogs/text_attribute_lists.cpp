/*
 * Builds the choice lists that text attribute dialogs share and shows a writing direction in a
 * pair of radio buttons. An entry's position carries its meaning, so reordering the items here
 * changes what a selected index stands for.
 */
#include "dialogs/text_attribute_lists.h"

#include "app/corvane_app.h"
#include "app/date_formats.h"
#include "foundation/era_date.h"
#include "foundation/number_text.h"
#include "view/font_toolbar.h"

#include <QComboBox>
#include <QDate>
#include <QFontDatabase>
#include <QLineEdit>
#include <QRadioButton>

void FillFontSizes(QComboBox& box)
{
    box.clear();
    for (int size : FixedFontSizes()) box.addItem(QString::number(size));
    // A box has a line edit only when it is editable; otherwise lineEdit() returns null.
    if (box.lineEdit()) box.lineEdit()->setMaxLength(4);
}

QComboBox* MakeList(std::initializer_list<const char16_t*> items)
{
    // Created without a parent, so the caller has to put it into a layout or give it an owner.
    auto* combo = new QComboBox;
    for (const char16_t* item : items) combo->addItem(QString::fromUtf16(item));
    return combo;
}

void ShowWritingDirection(QRadioButton& horizontal, QRadioButton& vertical, int direction)
{
    // Exclusive buttons cannot both be off.
    horizontal.setAutoExclusive(false);
    // Both flags must be off before the checks are set, because Qt refuses to uncheck the checked
    // button of an exclusive group. A direction of 2 then clears both, and they stay clear once
    // exclusivity is back on.
    vertical.setAutoExclusive(false);
    horizontal.setChecked(direction == 0);
    vertical.setChecked(direction == 1);
    horizontal.setAutoExclusive(true);
    vertical.setAutoExclusive(true);
}

QComboBox* MakeDecimalsList()
{
    return MakeList({u"0桁", u"1桁", u"2桁", u"3桁", u"自動"});
}

QComboBox* MakeRoundingList()
{
    return MakeList({u"四捨五入", u"切り捨て", u"切り上げ"});
}

QStringList CurrencyExamples()
{
    QStringList examples;
    for (int type = 0; type < 3; ++type) examples << AddCurrencySymbol(QStringLiteral("1234"), type);
    return examples;
}

QStringList OfferedDateFormats()
{
    const auto* app = dynamic_cast<CCorvaneApp*>(AfxGetApp());
    // An application of another type, none at all, or an empty format list leads to the built
    // list.
    return app && !app->GetDateFormats().isEmpty() ? app->GetDateFormats() : BuildDateFormatList();
}

QStringList DateFormatLabels(const QStringList& formats)
{
    static const char16_t* const kLabels[] = {u"年のみ（", u"年のみ（", u"年のみ（", u"月のみ（", u"日のみ（", u"曜日のみ（"};
    QStringList labels;
    for (int j = 0; j < formats.size(); ++j) {
        const QString today = GetDateFormatEra(QDate::currentDate(), formats[j]);
        // kLabels has six entries, so this test also keeps the index inside the array. The
        // prefixes go by position, which requires the first six formats to be three for the year,
        // then month, day and weekday.
        if (j >= 6) labels.append(today);
        else labels.append(QString::fromUtf16(kLabels[j]) + today + QChar(j == 0 ? u')' : u'）'));
    }
    return labels;
}
