/*
 * Hands the text to the device context without converting or copying it.
 */
#include "foundation/draw_text_wide.h"

#include "platform/cdc.h"

int DrawTextWide(CDC& dc, const QString& text, int count, CRect* rect, unsigned format)
{
    return dc.DrawText(text, count, rect, format);
}
