#pragma once

// The in-place editor that the form view lays over the text object being typed into. It shows the
// text in the object's font, spacing, alignment and writing direction at the view's zoom, laid
// out by the object's own rules, and takes keys, typed characters, the input method, the mouse
// and the clipboard. It works on a copy of the text and never writes to the object: the view reads
// the text back when the editing ends. Text stays UTF-16 throughout; a position is an index into
// the text, and a surrogate pair is moved over and deleted whole.

#include "objects/draw_rect.h"
#include "platform/colorref.h"
#include "platform/gdi_structs.h"
#include "platform/geometry.h"

#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <vector>

class CDC;
class CDrawObj;

// What a key types into a text: its characters without the control characters, which are no
// text; empty for a key that types nothing.
QString TypedText(const QKeyEvent& event);

class CTextEditWnd : public QWidget {
    Q_OBJECT

public:
    // The editor's own commands, from its context menu and its shortcuts.
    enum Command { Undo = 108, Redo = 109, Cut = 110, Paste = 111, Copy = 112, Delete = 113, SelectAll = 114 };
    // The longest text the editor holds, in UTF-16 units.
    static constexpr int kMaxTextLength = 2000;

    explicit CTextEditWnd(QWidget* parent);

    // Takes the object's size mode, even spacing, font, colour and writing direction; with `full`
    // also the zoom of the document's form view, the spacings, alignments, line count and the text
    // (as the object shows it), all of it selected.
    void LoadFromObject(const CDrawObj& object, bool full);
    // False, with message and text unchanged, for a text longer than kMaxTextLength.
    bool SetText(const QString& text);
    QString GetText() const { return m_strText; }
    void LayoutText();
    // Places the caret for m_nCaret; with `keepLineCol` at the line and column already set.
    void UpdateCaret(bool keepLineCol);
    void SetCaretFromPoint(int x, int y);
    void CaretIndexFromLineCol();

    // Every change of the text: the selection gives way to the string and collapses to its start.
    bool ReplaceSelection(const QString& text);
    // Typing, pasting and the input method's result: the caret ends after the inserted text, or at
    // the selection's start when the text would grow too long.
    void InsertText(const QString& text);
    // Inserts a composition still in progress, as if the input method had committed it.
    void CommitComposition();
    bool HasComposition() const { return !m_strPreedit.isEmpty(); }
    // The caret's place and the zoomed font, for the input method's candidate window.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    bool HasSelection() const;
    bool IsEmpty() const { return m_strText.isEmpty(); }
    bool CanPaste() const;
    void OnCommand(int id);
    void MoveCaretBack();
    void MoveCaretForward();
    void MoveCaretLineUp();
    void MoveCaretLineDown();
    void DeleteAtCaret();
    void SelectAllText();
    void CopyToClipboard() const;
    void PasteFromClipboard();

    // Logical units are document pixels; the editor's context maps them through the zoom.
    void PrepareDC(CDC& dc) const;
    CRect GetEditRect() const;
    // The block of the laid-out lines within the edit area, aligned.
    CRect GetTextRect() const;
    int Pitch() const;
    // The caret's size in client pixels: a bar across the line.
    QSize CaretSize() const;

    QString m_strText;
    bool m_bAutoSize = false;
    bool m_bEvenSpacing = false;
    LOGFONT m_lf;
    int m_nCharSpacing = 0;
    COLORREF m_crText = 0;
    int m_nHorzAlign = 1;
    int m_nLineCount = 0;
    int m_nLineSpacing = 0;
    int m_nVertAlign = 1;
    int m_nZoomDen = 1;
    int m_nZoomNum = 1;
    bool m_bVertical = false;
    std::vector<QString> m_lines;
    int m_nLineGap = 0;
    // Client pixels, and the same point in logical units, so that line steps do not drift by the
    // rounding to pixels.
    CPoint m_ptCaret;
    CPoint m_ptCaretLogical;
    int m_nCaret = 0;
    int m_nAnchor = 0;
    int m_nCaretLine = 0;
    int m_nCaretCol = 0;
    bool m_bMenuOpen = false;
    bool m_bReady = false;
    // The input method's composition, shown where it will stand until it is committed.
    QString m_strPreedit;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A release changes nothing, and must not reach the form view, which would end the editing.
    void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Sets an object layout up from the editor: m_layout lays the editor's text out and draws it.
    void PrepareLayout(CDrawRect& layout) const;
    // Width of a part of a line with the character spacing after each of its characters but the
    // last; `trailing` adds the spacing after the last one too (a caret or selection start).
    int PartExtent(const QString& part, bool trailing) const;
    int LineExtent(int line) const;
    int AlignmentOffset(int extent) const;
    int EditLength() const;
    int LayoutIndex(int position) const;
    bool IsLineBreakAt(int index) const;
    void KeepOrMoveAnchor();
    // The key-down rules; true when the key was consumed.
    bool OnKeyDown(QKeyEvent& event);
    void OnCharacter(QKeyEvent& event);
    void MoveToColumn(int line);
    CPoint ToLogical(CPoint client) const;
    // The font of the text at the caret, upright, in logical units: the composition's too.
    LOGFONT FontAtCaret() const;
    QFont ZoomedFont() const;
    void DrawLines(CDC& dc);
    // The text as it reads once the composition has replaced the selection, laid out and drawn
    // by the editor's own rules, with the composition underlined.
    void DrawComposition(CDC& dc, QPainter& painter);
    // The logical rectangles, one a line, that the text positions [from, to) cover.
    std::vector<CRect> SpanRects(int from, int to) const;
    void DrawSelection(CDC& dc, QPainter& painter);
    void UpdateCursor();

    CDrawRect m_layout;
    bool m_bMouseSelecting = false;
};
