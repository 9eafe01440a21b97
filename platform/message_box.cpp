/*
 * Turns both forms of the call into one request for AskMessageBox, after looking up a string id's
 * text.
 */
#include "platform/message_box.h"

#include "platform/modal_seam.h"
#include "res/string_table.h"

#include <QCoreApplication>

int AfxMessageBox(const QString& text, unsigned type)
{
    return AskMessageBox({text, QCoreApplication::applicationName(), type});
}

int AfxMessageBox(unsigned stringId, unsigned type)
{
    return AfxMessageBox(res::LoadString(stringId), type);
}
