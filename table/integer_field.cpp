/*
 * Reads a whole number from an edit field, telling a text that is no number apart from a number
 * out of range.
 */
#include "table/integer_field.h"

#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "res/string_table.h"
#include "view/number_field.h"

#include <QLineEdit>

std::optional<int> ReadIntegerField(QLineEdit& edit, int minimum, int maximum)
{
    bool ok = false;
    // Parsing as long long lets 3000000000 reach the range message instead of the parse message.
    const long long value = edit.text().trimmed().toLongLong(&ok);
    if (!ok) {
        AfxMessageBox(AFX_IDP_PARSE_INT);
        SelectField(edit);
        return std::nullopt;
    }
    if (value < minimum || value > maximum) {
        AfxMessageBox(res::LoadString(AFX_IDP_PARSE_INT_RANGE).arg(minimum).arg(maximum));
        SelectField(edit);
        return std::nullopt;
    }
    return static_cast<int>(value);
}
