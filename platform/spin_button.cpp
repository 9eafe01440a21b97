/*
 * Puts an up and a down arrow beside a line edit and steps a number within a range. Arrow clicks
 * and the edit's Up and Down keys, caught by an event filter, both end in Step, which may ask a
 * handler first and may write the result to the edit. The edit is held by reference and must
 * outlive its use here.
 */
#include "platform/spin_button.h"

#include "platform/numeric_input.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow down repeats its clicked signal, and so the step.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(16);
    return button;
}

} // namespace

CSpinButton::CSpinButton(QLineEdit& buddy, QWidget* parent) : QWidget(parent), m_buddy(buddy)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QToolButton* up = ArrowButton(Qt::UpArrow, this);
    QToolButton* down = ArrowButton(Qt::DownArrow, this);
    column->addWidget(up);
    column->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down, &QToolButton::clicked, this, [this] { Step(-1); });
    setEnabled(buddy.isEnabled());
    buddy.installEventFilter(this);
    KeepInputMethodOff(buddy);
}

void CSpinButton::SetRange(int low, int high)
{
    // Clamping needs ordered bounds, so 10 to 1 is kept as 1 to 10. The edit's text is not
    // touched.
    m_nLow = std::min(low, high);
    m_nHigh = std::max(low, high);
    m_nPos = std::clamp(m_nPos, m_nLow, m_nHigh);
}

void CSpinButton::SetPos(int pos)
{
    m_nPos = std::clamp(pos, m_nLow, m_nHigh);
}

void CSpinButton::Step(int delta)
{
    // A spin that sets its buddy counts from the number the edit shows, as typed.
    if (m_bSetsBuddy) {
        bool ok = false;
        const int shown = m_buddy.text().trimmed().toInt(&ok);
        if (ok) m_nPos = std::clamp(shown, m_nLow, m_nHigh);
    }
    // The handler sees the position before the move, and false cancels the step.
    if (m_onDeltaPos && !m_onDeltaPos(m_nPos, delta)) return;
    const int moved = std::clamp(m_nPos + delta, m_nLow, m_nHigh);
    // The text is compared too: with a range of 1 to 10 and 25 typed, a step up stays at 10 but
    // must still replace the 25.
    if (moved == m_nPos && m_buddy.text() == QString::number(moved)) return;
    m_nPos = moved;
    if (m_bSetsBuddy) m_buddy.setText(QString::number(m_nPos));
}

CSpinButton* CSpinButton::ForEdit(QLineEdit& edit, int low, int high, std::function<void()> editHandler)
{
    auto* spin = new CSpinButton(edit);
    spin->SetRange(low, high);
    // The handler runs before the position moves and cannot refuse the step. It is called
    // unchecked, so it must not be empty.
    spin->SetDeltaPosHandler([handler = std::move(editHandler)](int, int) {
        handler();
        return true;
    });
    return spin;
}

QWidget* CSpinButton::Pair(QLineEdit& edit, CSpinButton& spin)
{
    auto* pair = new QWidget;
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The layout makes both widgets children of the pair, which then deletes them with itself.
    row->addWidget(&edit);
    row->addWidget(&spin);
    return pair;
}

bool CSpinButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_buddy) {
        if (event->type() == QEvent::EnabledChange) {
            setEnabled(m_buddy.isEnabled());
        } else if (event->type() == QEvent::KeyPress && isEnabled()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Step(key == Qt::Key_Up ? 1 : -1);
                // The key stops here and does not reach the edit.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
