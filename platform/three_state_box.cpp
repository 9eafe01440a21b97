/*
 * Translates between Qt's check states and the numbers 0 to 2, and replaces Qt's step on a click
 * with one chosen by the style.
 */
#include "platform/three_state_box.h"

CThreeStateBox::CThreeStateBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setTristate(true);
}

void CThreeStateBox::SetStyle(Style style)
{
    m_style = style;
    setTristate(style != Style::AutomaticTwoState);
}

int CThreeStateBox::GetCheck() const
{
    switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
    }
}

void CThreeStateBox::SetCheck(int value)
{
    // In a two-state box a value such as -1 ends as unchecked, since that style has no third
    // state.
    if (value == 0) setCheckState(Qt::Unchecked);
    else if (value == 1) setCheckState(Qt::Checked);
    else if (m_style == Style::AutomaticTwoState) setCheckState(Qt::Unchecked);
    else setCheckState(Qt::PartiallyChecked);
}

void CThreeStateBox::nextCheckState()
{
    switch (m_style) {
    case Style::Manual: break;
    // From 2 the step wraps: (2 + 1) % 3 = 0.
    case Style::Automatic: SetCheck((GetCheck() + 1) % 3); break;
    case Style::AutomaticTwoState: SetCheck(GetCheck() == 1 ? 0 : 1); break;
    }
}
