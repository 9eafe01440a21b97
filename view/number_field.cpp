/*
 * Shows a number in a line edit and reads one back, telling the user and reselecting the field
 * whenever its text or value is refused.
 */
#include "view/number_field.h"

#include "foundation/number_text.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "res/string_table.h"

#include <QLineEdit>

void ShowNumber(QLineEdit& edit, double value)
{
    edit.setText(QString::number(value, 'g', 15));
}

std::optional<double> ReadNumberField(QLineEdit& edit, double minimum, double maximum)
{
    const QString text = edit.text().trimmed();
    if (!IsNumeric(text)) {
        AfxMessageBox(AFX_IDP_PARSE_REAL);
        SelectField(edit);
        return std::nullopt;
    }
    const double value = text.toDouble();
    // Both ends belong to the range: with 0 .. 9999, 9999 is returned and 9999.5 is refused.
    if (value < minimum || value > maximum) {
        AfxMessageBox(res::LoadString(AFX_IDP_PARSE_REAL_RANGE)
                          .arg(QString::number(minimum, 'g', 15), QString::number(maximum, 'g', 15)));
        SelectField(edit);
        return std::nullopt;
    }
    return value;
}

void SelectField(QLineEdit& edit)
{
    edit.setFocus();
    edit.selectAll();
}
