/*
 * Turns the object's text into display forms and into a number. Format options held only by text
 * objects are reached through a cast to CDrawRect; other kinds get an empty date and the default
 * thousands and currency settings.
 */
#include "objects/draw_obj.h"

#include "app/corvane_doc.h"
#include "foundation/c_locale_number.h"
#include "foundation/era_date.h"
#include "foundation/number_text.h"
#include "objects/draw_rect.h"
#include "objects/number_display.h"
#include "table/formula_sheet.h"
#include "table/table_view.h"

QString CDrawObj::FormatDateText(const QDate& day) const
{
    const auto* text = dynamic_cast<const CDrawRect*>(this);
    return text ? GetDateFormatEra(day, text->m_strDateFormat) : QString();
}

NumberTextFormat CDrawObj::GetNumberTextFormat() const
{
    NumberTextFormat format;
    format.decimals = m_nDecimals;
    format.rounding = m_nRounding;
    if (const auto* text = dynamic_cast<const CDrawRect*>(this)) {
        format.thousands = text->m_bThousands;
        format.currency = text->m_bCurrency;
        format.currencyKind = text->m_nCurrencyKind;
    }
    return format;
}

QString CDrawObj::FormatNumberText() const
{
    return NumberDisplayText(m_strText, GetNumberTextFormat());
}

double CDrawObj::EvaluateText() const
{
    CTableView* tableView = m_pDocument ? m_pDocument->GetTableView() : nullptr;
    if (!tableView)
        return 0;
    CFormulaSheet& sheet = tableView->GetFormulaSheet();
    // Borrows cell (1, 1) of the document's formula sheet and overwrites it; the current cell must
    // then be set to the same place before GetText reads the result.
    sheet.SetCellValue(1, 1, NormalizeNumberW(m_strText));
    sheet.SetCol(1);
    sheet.SetRow(1);
    return CLocaleAtof(sheet.GetText());
}
