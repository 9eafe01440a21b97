// What the user does inside the in-place editor: keys, typed characters, the input method, the
// mouse, the context menu and the clipboard. Every change of the text goes through
// ReplaceSelection, and so through the length limit and a new layout.

#include "view/text_edit_wnd.h"

#include "foundation/round.h"

#include <QApplication>
#include <QBitmap>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

namespace {

// Line breaks of pasted text become the CR LF pairs the objects store, whatever the source used.
QString WithCrLfBreaks(const QString& text)
{
    // A pair, a lone CR and a lone LF each give exactly one CR LF, so "a\nb\r\nc\rd" comes out
    // with three breaks.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            result += QStringLiteral("\r\n");
            // The LF of a pair is skipped here; otherwise the next round would take it as a second
            // break.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        } else if (c == u'\n') {
            result += QStringLiteral("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}

// A horizontal I-beam for text written in columns.
QCursor HorizontalIBeam()
{
    QBitmap shape(32, 32);
    shape.fill(Qt::color0);
    QPainter painter(&shape);
    painter.setPen(Qt::color1);
    painter.drawLine(0, 0, 0, 8);
    painter.drawLine(16, 0, 16, 8);
    painter.drawLine(0, 4, 16, 4);
    painter.end();
    // The one bitmap serves as shape and mask: set pixels show black and all others stay
    // transparent. The hot spot (8, 4) is the middle of the 16 by 8 beam.
    return QCursor(shape, shape, 8, 4);
}

bool IsEditorShortcut(const QKeyEvent& event)
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
    case Qt::Key_Z:
        return ctrl;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Alt+Enter opens the object's properties, also while its text is being edited.
        return !(event.modifiers() & Qt::AltModifier);
    default:
        // Alt with a letter belongs to the menu bar.
        return !ctrl && !(event.modifiers() & Qt::AltModifier) && !event.text().isEmpty();
    }
}

} // namespace

QString TypedText(const QKeyEvent& event)
{
    QString text = event.text();
    text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    return text;
}

bool CTextEditWnd::CanPaste() const
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void CTextEditWnd::OnCommand(int id)
{
    switch (id) {
    case Cut:
        // The keyboard shortcuts come here without passing the menu's disabled entries, so each
        // command checks its own condition. Without a selection, Cut would put an empty string on
        // the clipboard and then call the same deletion that the plain Delete key uses.
        if (HasSelection()) {
            CopyToClipboard();
            DeleteAtCaret();
        }
        break;
    case Paste:
        PasteFromClipboard();
        break;
    case Copy:
        if (HasSelection()) CopyToClipboard();
        break;
    case Delete:
        if (HasSelection()) DeleteAtCaret();
        break;
    case SelectAll:
        if (!IsEmpty()) SelectAllText();
        break;
    default:
        // The editor keeps no undo: everything typed becomes one step when the editing ends.
        break;
    }
}

void CTextEditWnd::CopyToClipboard() const
{
    // The caret may stand on either side of the anchor: anchor 7 and caret 3 copy four units from
    // index 3.
    const int start = std::min(m_nAnchor, m_nCaret);
    QApplication::clipboard()->setText(m_strText.mid(start, std::abs(m_nCaret - m_nAnchor)));
}

void CTextEditWnd::PasteFromClipboard()
{
    if (!CanPaste()) return;
    InsertText(WithCrLfBreaks(QApplication::clipboard()->text()));
}

void CTextEditWnd::KeepOrMoveAnchor()
{
    // Runs after the caret has moved. Without Shift the anchor follows and the selection is empty;
    // with Shift it stays, so a step from 5 to 6 selects the character at 5.
    if (!(QApplication::keyboardModifiers() & Qt::ShiftModifier)) m_nAnchor = m_nCaret;
    update();
}

// The application's shortcuts must not take the keys the editor handles itself.
bool CTextEditWnd::event(QEvent* event)
{
    // Accepting the override makes Qt deliver the key as an ordinary key press instead of
    // triggering the shortcut.
    if (event->type() == QEvent::ShortcutOverride && IsEditorShortcut(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab goes to the form view rather than moving the focus.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void CTextEditWnd::keyPressEvent(QKeyEvent* event)
{
    // The first step handles moves and commands; Backspace, Enter, Escape and text fall through to
    // the second, as long as Ctrl is not held.
    if (!OnKeyDown(*event)) OnCharacter(*event);
}

bool CTextEditWnd::OnKeyDown(QKeyEvent& event)
{
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The form view moves the selection on; that ends the editing.
        if (parentWidget()) QApplication::sendEvent(parentWidget(), &event);
        return true;
    case Qt::Key_Shift:
        // The place where Shift goes down becomes the fixed end of the selection that the
        // following caret moves extend.
        m_nAnchor = m_nCaret;
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With no lines laid out, there is no line for m_nCaretLine to index below.
        if (m_lines.empty()) return true;
        if (ctrl) {
            // Here the index is set and the caret's line and column have to be found from it.
            m_nCaret = event.key() == Qt::Key_Home ? 0 : static_cast<int>(m_strText.size());
            UpdateCaret(false);
        } else {
            // Here the column is set and the index follows from it. UpdateCaret must keep the line
            // and column, because at a line end without a break the same index is also the start
            // of the next line.
            m_nCaretCol = event.key() == Qt::Key_Home ? 0 : static_cast<int>(m_lines[m_nCaretLine].size());
            CaretIndexFromLineCol();
            UpdateCaret(true);
        }
        KeepOrMoveAnchor();
        return true;
    case Qt::Key_Left:
        // Columns of vertical text run from right to left, so Left goes to the next line and Right
        // to the one before, while Up and Down step through the characters.
        if (m_bVertical) MoveToColumn(m_nCaretLine + 1);
        else MoveCaretBack();
        KeepOrMoveAnchor();
        return true;
    case Qt::Key_Right:
        if (m_bVertical) MoveToColumn(m_nCaretLine - 1);
        else MoveCaretForward();
        KeepOrMoveAnchor();
        return true;
    case Qt::Key_Up:
        if (m_bVertical) MoveCaretBack();
        else MoveCaretLineUp();
        KeepOrMoveAnchor();
        return true;
    case Qt::Key_Down:
        if (m_bVertical) MoveCaretForward();
        else MoveCaretLineDown();
        KeepOrMoveAnchor();
        return true;
    case Qt::Key_Delete:
        DeleteAtCaret();
        return true;
    default:
        break;
    }
    if (!ctrl) return false;
    switch (event.key()) {
    case Qt::Key_A: OnCommand(SelectAll); return true;
    case Qt::Key_C: OnCommand(Copy); return true;
    case Qt::Key_V: OnCommand(Paste); return true;
    case Qt::Key_X: OnCommand(Cut); return true;
    case Qt::Key_Z: OnCommand(shift ? Redo : Undo); return true;
    // Any other key with Ctrl is consumed, so Ctrl+Backspace and Ctrl+Enter never reach
    // OnCharacter.
    default: return true;
    }
}

void CTextEditWnd::OnCharacter(QKeyEvent& event)
{
    // One event can stand for several repeats of a held key; a count of 3 on Enter inserts three
    // CR LF pairs.
    const int repeat = std::max(1, event.count());
    if (event.key() == Qt::Key_Backspace) {
        // Without a selection, Backspace makes one: the caret steps back while the anchor is kept,
        // and ReplaceSelection then removes what lies between. At the very start of the text
        // neither branch applies and nothing is removed.
        if (!HasSelection() && !m_lines.empty()) {
            const int anchor = m_nAnchor;
            if (m_nCaretCol > 0) {
                // A low surrogate before the caret means a pair, which must go whole: from column
                // 3 the caret steps to column 1.
                m_nCaretCol -= m_nCaretCol >= 2 && m_lines[m_nCaretLine].at(m_nCaretCol - 1).isLowSurrogate() ? 2 : 1;
            } else if (m_nCaretLine > 0) {
                // From column 0 the caret goes to the end of the line before. In "ab\r\ncd" that
                // is from index 4 to index 2, so CR and LF go together and leave "abcd".
                --m_nCaretLine;
                m_nCaretCol = static_cast<int>(m_lines[m_nCaretLine].size());
            }
            CaretIndexFromLineCol();
            m_nAnchor = anchor;
        }
        ReplaceSelection(QString());
        m_nAnchor = m_nCaret;
        UpdateCaret(false);
        return;
    }
    if (event.key() == Qt::Key_Escape) return;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        InsertText(QStringLiteral("\r\n").repeated(repeat));
        return;
    }
    // A letter typed with Alt is a menu's, even when no menu takes it.
    if (event.modifiers() & Qt::AltModifier) return;
    const QString text = TypedText(event);
    if (!text.isEmpty()) InsertText(text);
}

void CTextEditWnd::inputMethodEvent(QInputMethodEvent* event)
{
    // One event can carry both a commit and a new composition. The old composition is cleared
    // before its result is inserted, so that it is not held twice, and the new one is taken over
    // afterwards; an empty one ends the composing.
    if (!event->commitString().isEmpty()) {
        m_strPreedit.clear();
        InsertText(event->commitString());
    }
    m_strPreedit = event->preeditString();
    // Into an empty text the composition's font changes as it grows.
    updateMicroFocus();
    update();
    event->accept();
}

QVariant CTextEditWnd::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return QRect(QPoint(m_ptCaret.x, m_ptCaret.y), CaretSize());
    case Qt::ImFont:
        return ZoomedFont();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        // Positions count within the surrounding text, which is reported as empty below, so zero
        // is the only one that fits.
        return 0;
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        return QString();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

CPoint CTextEditWnd::ToLogical(CPoint client) const
{
    // The inverse of the zoom, computed in double so that the division does not truncate: at zoom
    // 3/2, client 100 becomes 66.67 before rounding.
    return CPoint(Round(static_cast<double>(client.x) * m_nZoomDen / m_nZoomNum), Round(static_cast<double>(client.y) * m_nZoomDen / m_nZoomNum));
}

void CTextEditWnd::mousePressEvent(QMouseEvent* event)
{
    // Other buttons leave caret and anchor alone, so a right click keeps the selection for the
    // context menu.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const CPoint point = ToLogical(CPoint(event->position().toPoint()));
    SetCaretFromPoint(point.x, point.y);
    // A press starts an empty selection; dragging then moves only the caret, and the anchor stays
    // where the button went down.
    m_nAnchor = m_nCaret;
    update();
    m_bMouseSelecting = true;
}

void CTextEditWnd::mouseMoveEvent(QMouseEvent* event)
{
    // Moves also arrive while another button is held; only a drag begun with the left button may
    // select.
    if (!m_bMouseSelecting) return;
    const CPoint point = ToLogical(CPoint(event->position().toPoint()));
    const int before = m_nCaret;
    SetCaretFromPoint(point.x, point.y);
    if (m_nCaret != before) update();
}

void CTextEditWnd::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_bMouseSelecting = false;
}

void CTextEditWnd::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    const auto add = [&](const QString& text, int id, bool enabled) {
        // The id is captured by value because the action fires after this call has returned. The
        // text after the tab is only displayed; OnKeyDown handles the keys themselves.
        QAction* action = menu.addAction(text, [this, id] { OnCommand(id); });
        action->setEnabled(enabled);
    };
    add(QStringLiteral("切り取り(&X)\tCtrl + X   "), Cut, HasSelection());
    add(QStringLiteral("ｺﾋﾟｰ(&C)\tCtrl + C   "), Copy, HasSelection());
    add(QStringLiteral("貼り付け(&P)\tCtrl + V   "), Paste, CanPaste());
    add(QStringLiteral("削除(&D)\tDEL  "), Delete, HasSelection());
    menu.addSeparator();
    add(QStringLiteral("すべて選択(&A)"), SelectAll, !IsEmpty());
    // The flag must be set before UpdateCursor reads it, and exec blocks until the menu closes, so
    // the arrow lasts exactly that long.
    m_bMenuOpen = true;
    UpdateCursor();
    menu.exec(event->globalPos());
    m_bMenuOpen = false;
    UpdateCursor();
    event->accept();
}

void CTextEditWnd::UpdateCursor()
{
    if (m_bMenuOpen) setCursor(Qt::ArrowCursor);
    else if (m_bVertical) setCursor(HorizontalIBeam());
    else setCursor(Qt::IBeamCursor);
}

void CTextEditWnd::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CTextEditWnd::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
