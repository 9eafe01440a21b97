/*
 * Rebuilds the panes as labels from string ids and guards access by index: an index outside the
 * bar is ignored on writing and reads back as an empty text.
 */
#include "platform/status_bar.h"

#include "res/string_table.h"

#include <QLabel>

void CStatusBar::SetIndicators(std::span<const unsigned> ids)
{
    for (QLabel* pane : m_panes) {
        removeWidget(pane);
        delete pane;
    }
    m_panes.clear();
    for (const unsigned id : ids) {
        auto* pane = new QLabel(res::LoadString(id), this);
        if (m_panes.empty()) {
            addWidget(pane, 1);
        } else {
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // Measured from the first text, so a shorter text set later does not narrow the pane.
            pane->setMinimumWidth(pane->sizeHint().width());
            addPermanentWidget(pane);
        }
        m_panes.push_back(pane);
    }
}

void CStatusBar::SetPaneText(int index, const QString& text)
{
    if (index >= 0 && index < GetPaneCount())
        m_panes[index]->setText(text);
}

QString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetPaneCount() ? m_panes[index]->text() : QString();
}
