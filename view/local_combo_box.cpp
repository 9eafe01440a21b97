#include "view/local_combo_box.h"

#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>

#include <utility>

CLocalComboBox::CLocalComboBox(CMainFrame& frame, QWidget* parent) : QComboBox(parent), m_frame(frame)
{
    setEditable(true);
    // The box applies its text itself; typed values are not to pile up as items.
    setInsertPolicy(QComboBox::NoInsert);
    // Out of the window's tab order, so that the form, not a box, has the keyboard at the start.
    setFocusPolicy(Qt::ClickFocus);
    // An item picked from the list (with the mouse, or with the arrows and Enter) becomes the
    // box's text only after the list has closed.
    connect(this, &QComboBox::activated, this, [this] { CommitAfterClosing(); });
}

void CLocalComboBox::CommitAfterClosing()
{
    if (!std::exchange(m_bClosing, false)) return;
    Q_EMIT TextCommitted();
}

void CLocalComboBox::SelectString(const QString& text, bool exact)
{
    // Every item begins with an empty text; asking for none clears the box instead.
    if (text.isEmpty()) {
        setCurrentIndex(-1);
        setEditText(QString());
        return;
    }
    const int index = findText(text, exact ? Qt::MatchFixedString : Qt::MatchStartsWith);
    if (index >= 0)
        setCurrentIndex(index);
    else
        setEditText(text);
}

void CLocalComboBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_frame.m_bComboEntered = true;
        // Giving the focus away commits the text. While a dialog holds the form, the box keeps
        // the keyboard and commits at once.
        CCorvaneView* view = m_frame.GetFormView();
        if (view && view->isEnabled())
            view->setFocus(Qt::OtherFocusReason);
        else
            Q_EMIT TextCommitted();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void CLocalComboBox::focusInEvent(QFocusEvent* event)
{
    m_frame.m_bComboEntered = false;
    QComboBox::focusInEvent(event);
}

void CLocalComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The list taking the focus is still the user working in the box.
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT TextCommitted();
}

void CLocalComboBox::showPopup()
{
    Q_EMIT PopupAboutToShow();
    QComboBox::showPopup();
}

void CLocalComboBox::hidePopup()
{
    QComboBox::hidePopup();
    // A pick follows at once; a list closed without one commits the text it leaves.
    m_bClosing = true;
    QMetaObject::invokeMethod(this, &CLocalComboBox::CommitAfterClosing, Qt::QueuedConnection);
}

bool PlaceBoxOnToolBar(QToolBar& bar, int index, QWidget& box)
{
    QAction* placeholder = bar.actions().value(index);
    if (!placeholder || !placeholder->isSeparator()) return false;
    bar.insertWidget(placeholder, &box);
    bar.removeAction(placeholder);
    return true;
}
