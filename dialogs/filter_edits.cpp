/*
 * Filters what is typed into number fields. keyPressEvent lets keys without text and a few named
 * keys through to QLineEdit, and asks Accept about the others, giving it the selection they would
 * replace. A refused key is marked as handled, so it does not travel on to the parent.
 */
#include "dialogs/filter_edits.h"

#include "platform/numeric_input.h"

#include <QKeyEvent>

CFilterEdit::CFilterEdit(Accepts accepts, QWidget* parent) : QLineEdit(parent), m_accepts(accepts)
{
    KeepInputMethodOff(*this);
}

bool CFilterEdit::Accept(Accepts accepts, QChar ch, const QString& text, int start, int end)
{
    // isDigit also holds for full-width and other Unicode digits; the bound of 0x80 leaves just 0
    // to 9.
    if (ch.isDigit() && ch.unicode() < 0x80) return true;
    if (ch == u'\b') return true;
    if (accepts == Accepts::Digits) return false;
    if (ch == u'.') {
        const QString selected = text.mid(start, end - start);
        // A second point passes when it replaces the first: with ".5" selected in "1.5" it may be
        // typed.
        return !text.contains(u'.') || selected.contains(u'.');
    }
    if (ch == u'-') return accepts == Accepts::SignedDecimal && start == 0;
    return false;
}

void CFilterEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool isCharacter = !typed.isEmpty() && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter &&
                             event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab &&
                             event->key() != Qt::Key_Escape && event->key() != Qt::Key_Delete;
    if (!isCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int start = cursorPosition();
    int end = start;
    if (hasSelectedText()) {
        start = selectionStart();
        end = start + static_cast<int>(selectedText().size());
    }
    if (typed.size() == 1 && Accept(m_accepts, typed.front(), text(), start, end)) QLineEdit::keyPressEvent(event);
    else event->accept();
}
