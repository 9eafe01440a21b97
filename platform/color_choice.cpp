/*
 * Lets the user pick a colour and shows it on a button. The caller's colour is overwritten after
 * OK and keeps its value on any other dialog result.
 */
#include "platform/color_choice.h"

#include "platform/message_box.h"
#include "platform/modal_seam.h"

#include <QAbstractButton>
#include <QColorDialog>

bool ChooseColorModal(COLORREF& color, QWidget* parent)
{
    QColorDialog colors(ToQColor(color), parent);
    colors.setOption(QColorDialog::DontUseNativeDialog);
    if (RunModalDialog(colors) != IDOK) return false;
    color = FromQColor(colors.currentColor());
    return true;
}

void ShowColorSwatch(QAbstractButton& button, COLORREF color)
{
    button.setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(color).name()));
}
