/*
 * Passes each state on to the QAction when there is one; the enabled state alone is also kept for
 * later queries.
 */
#include "platform/cmd_ui.h"

#include <QAction>

void CCmdUI::Enable(bool enabled)
{
    m_enabled = enabled;
    m_enableChanged = true;
    if (m_action)
        m_action->setEnabled(enabled);
}

void CCmdUI::SetCheck(int check)
{
    if (!m_action)
        return;
    m_action->setCheckable(true);
    m_action->setChecked(check != 0);
}

void CCmdUI::SetText(const QString& text)
{
    if (m_action)
        m_action->setText(text);
}
