/*
 * Edits a text laid out by a CDrawRect, so line breaks, font fitting and drawing come from the
 * same layout. An edit passes through SetText and LayoutText, which refill m_lines, and then
 * UpdateCaret. The caret is held twice, as m_nCaret in m_strText and as a line and column in
 * m_lines: typing turns the index into line and column, while a point or caret move sets line and
 * column first and CaretIndexFromLineCol finds the index. The selection runs between m_nAnchor and
 * m_nCaret. A composition stays in m_strPreedit and enters the text only on commit, or for the
 * length of one paint.
 */
#include "view/text_edit_wnd.h"

#include "app/corvane_doc.h"
#include "foundation/round.h"
#include "objects/text_layout_basics.h"
#include "platform/cdc.h"
#include "platform/font_resolver.h"
#include "platform/message_box.h"
#include "platform/scoped_font.h"
#include "view/corvane_view.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

LOGFONT DefaultEditorFont()
{
    LOGFONT font;
    font.lfHeight = 20;
    font.lfWeight = 400;
    font.lfCharSet = 128;
    font.lfPitchAndFamily = 0x32;
    SetFaceName(font, QStringLiteral("ＭＳ Ｐゴシック"));
    return font;
}

// Units the character ending just before `column` takes: 2 for a surrogate pair.
int UnitsBefore(const QString& line, int column)
{
    return column >= 2 && line.at(column - 1).isLowSurrogate() && line.at(column - 2).isHighSurrogate() ? 2 : 1;
}

int UnitsAt(const QString& text, int index)
{
    return index + 1 < text.size() && text.at(index).isHighSurrogate() && text.at(index + 1).isLowSurrogate() ? 2 : 1;
}

} // namespace

CTextEditWnd::CTextEditWnd(QWidget* parent) : QWidget(parent), m_lf(DefaultEditorFont())
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    UpdateCursor();
}

// With full set the editor starts over with the object's text; otherwise only the look is taken,
// and the present text is laid out again with it.
void CTextEditWnd::LoadFromObject(const CDrawObj& object, bool full)
{
    m_bAutoSize = object.m_bAutoSize;
    m_bEvenSpacing = object.m_bEvenSpacing;
    m_lf = object.m_logFont;
    m_crText = object.m_crText;
    m_bVertical = object.m_bVertical;
    if (full) {
        m_lines.clear();
        m_nLineGap = 0;
        m_bMenuOpen = false;
        // The zoom must be in place before SetText, because the layout's rectangle is worked out
        // from it.
        if (const CCorvaneView* view = object.m_pDocument ? object.m_pDocument->GetFormView() : nullptr) {
            m_nZoomNum = view->m_nZoomNum;
            m_nZoomDen = view->m_nZoomDenom;
        }
        m_nCharSpacing = object.m_nCharSpacing;
        m_nLineSpacing = object.m_nLineSpacing;
        m_nHorzAlign = object.m_nHorzAlign;
        m_nVertAlign = object.m_nVertAlign;
        // Above 0, line breaks in the text start new lines up to this count; at 0 lines break by
        // width and the breaks take up no column.
        m_nLineCount = object.m_nMaxLines;
        m_ptCaret = m_ptCaretLogical = CPoint();
        m_strPreedit.clear();
        SetText(object.FormatNumberText());
        // The whole text starts out selected, so typing replaces it.
        m_nAnchor = 0;
        m_nCaret = static_cast<int>(m_strText.size());
    } else {
        LayoutText();
    }
    m_bReady = true;
    UpdateCursor();
}

// A text over the limit is refused with a message, and the old one stays with its layout.
bool CTextEditWnd::SetText(const QString& text)
{
    if (text.size() > kMaxTextLength) {
        AfxMessageBox(QStringLiteral("文字数は2000を超過することができません。"));
        return false;
    }
    m_strText = text;
    LayoutText();
    return true;
}

void CTextEditWnd::PrepareLayout(CDrawRect& layout) const
{
    layout.m_rcPosition = GetEditRect();
    layout.m_logFont = m_lf;
    layout.m_bAutoSize = m_bAutoSize;
    // Under automatic size the font is fitted instead of the spacing.
    layout.m_bEvenSpacing = m_bEvenSpacing && !m_bAutoSize;
    layout.m_nCharSpacing = m_nCharSpacing;
    layout.m_nLineSpacing = m_nLineSpacing;
    layout.m_nMaxLines = m_nLineCount;
    layout.m_nHorzAlign = m_nHorzAlign;
    layout.m_nVertAlign = m_nVertAlign;
    layout.m_bVertical = m_bVertical;
    layout.m_nLinePitchExtra = m_nLineGap;
}

// The layout may fit font, spacing and line gap to the text. They are taken back so that caret,
// hit tests and selection measure with the values used for drawing; the next layout starts from
// them too.
void CTextEditWnd::LayoutText()
{
    PrepareLayout(m_layout);
    m_layout.LayoutLines(m_strText, m_layout.m_rcPosition);
    m_lf = m_layout.m_logFont;
    m_nCharSpacing = m_layout.m_nCharSpacing;
    m_nLineGap = m_layout.m_nLinePitchExtra;
    m_lines.clear();
    for (int i = 0; i < m_layout.m_arrLines.GetSize(); ++i) m_lines.push_back(m_layout.m_arrLines.GetAt(i));
}

// Equal extents on both axes scale them alike: at zoom 3/2 a logical 100 becomes 150 pixels.
void CTextEditWnd::PrepareDC(CDC& dc) const
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(m_nZoomDen, m_nZoomDen);
    dc.SetViewportExt(m_nZoomNum, m_nZoomNum);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
}

// The reverse of the zoom: 300 pixels at 3/2 are 200 logical units. m_nZoomNum must not be 0.
CRect CTextEditWnd::GetEditRect() const
{
    const auto logical = [this](int v) { return Round(static_cast<double>(v) * m_nZoomDen / m_nZoomNum); };
    return CRect(0, 0, logical(width()), logical(height()));
}

CRect CTextEditWnd::GetTextRect() const
{
    return m_layout.GetAlignedTextRect();
}

// A pitch below 1 would stack every line on the first and divide by zero in the hit tests.
int CTextEditWnd::Pitch() const
{
    return std::max(1, m_lf.lfHeight + m_nLineGap);
}

QSize CTextEditWnd::CaretSize() const
{
    const int across = std::max(1, Round(static_cast<double>(FontAtCaret().lfHeight) * m_nZoomNum / m_nZoomDen));
    return m_bVertical ? QSize(across, 2) : QSize(2, across);
}

// With trailing the space after the last character counts too, which gives the place where the
// next one begins: three characters with widths totalling 30, spaced by 2, make 36, and 34 without
// it. Spacing goes by CharacterCount, not by the string's size.
int CTextEditWnd::PartExtent(const QString& part, bool trailing) const
{
    if (part.isEmpty()) return 0;
    CDC& dc = GetMeasuringDC();
    LOGFONT upright = m_lf;
    upright.lfEscapement = 0;
    const ScopedFont font(dc, upright);
    const int count = CharacterCount(part);
    const qint64 extent = m_layout.GetLineWidth(dc, part) + static_cast<qint64>(trailing ? count : count - 1) * m_nCharSpacing;
    return SaturateToInt(extent);
}

int CTextEditWnd::LineExtent(int line) const
{
    return PartExtent(m_lines[line], false);
}

// How far alignment moves a line of the extent along its length.
int CTextEditWnd::AlignmentOffset(int extent) const
{
    const CRect edit = GetEditRect();
    const int room = m_bVertical ? edit.Height() : edit.Width();
    const int alignment = m_bVertical ? m_nVertAlign : m_nHorzAlign;
    // A line that fills or overruns the room starts at its beginning. Otherwise an extent of 120
    // in a room of 200 moves by 40 when centred and by 80 at alignment 2.
    if (extent >= room) return 0;
    if (alignment == 1) return (room - extent) / 2;
    if (alignment == 2) return room - extent;
    return 0;
}

int CTextEditWnd::EditLength() const
{
    return static_cast<int>(m_strText.size());
}

// True only on the \r of a pair. Negative indexes are allowed, as DeleteAtCaret asks about
// m_nCaret - 2.
bool CTextEditWnd::IsLineBreakAt(int index) const
{
    return index >= 0 && index < EditLength() - 1 && m_strText.at(index) == u'\r' && m_strText.at(index + 1) == u'\n';
}

// Turns a position in m_strText into one among the shown characters by taking out the \r\n pairs
// that lie wholly before it: in "ab\r\ncd" position 5 becomes 3.
int CTextEditWnd::LayoutIndex(int position) const
{
    int pairs = 0;
    for (int i = 0; i + 1 < position && i < EditLength(); ++i)
        if (IsLineBreakAt(i)) ++pairs, ++i;
    return position - 2 * pairs;
}

// With keepLineCol the line and column stand and only the caret's place is worked out. Where a
// line breaks by width, its end and the next line's start share one index, so finding them again
// from m_nCaret would throw a caret at a line's start back to the line before.
void CTextEditWnd::UpdateCaret(bool keepLineCol)
{
    if (!keepLineCol) {
        m_nCaretLine = 0;
        m_nCaretCol = 0;
        if (m_nLineCount > 0) {
            for (int i = 0; i < std::min(m_nCaret, EditLength()); ++i) {
                if (IsLineBreakAt(i) && i + 1 < m_nCaret) {
                    if (m_nCaretLine < m_nLineCount - 1) {
                        ++m_nCaretLine;
                        m_nCaretCol = 0;
                    }
                    ++i;
                } else {
                    ++m_nCaretCol;
                }
            }
        } else {
            const int p = LayoutIndex(m_nCaret);
            int first = 0;
            for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
                const int length = static_cast<int>(m_lines[i].size());
                if (first + length >= p) {
                    m_nCaretLine = i;
                    m_nCaretCol = p - first;
                    break;
                }
                first += length;
            }
        }
    }
    CPoint logical;
    if (!m_lines.empty()) {
        // Line and column can be left over from a longer layout; clamped copies keep the lookups
        // in range.
        const int line = std::clamp(m_nCaretLine, 0, static_cast<int>(m_lines.size()) - 1);
        const QString& text = m_lines[line];
        const int column = std::clamp(m_nCaretCol, 0, static_cast<int>(text.size()));
        const int along = AlignmentOffset(LineExtent(line)) + PartExtent(text.left(column), true);
        const CRect block = GetTextRect();
        // Columns run from right to left. With the block's right at 200, a height of 20 and a gap
        // of 4, the pitch is 24 and the first two columns start at 180 and 156.
        if (m_bVertical) logical = CPoint(block.right + m_nLineGap - (line + 1) * Pitch(), along);
        else logical = CPoint(along, block.top + line * Pitch());
    }
    m_ptCaretLogical = logical;
    m_ptCaret = CPoint(Round(static_cast<double>(logical.x) * m_nZoomNum / m_nZoomDen),
                       Round(static_cast<double>(logical.y) * m_nZoomNum / m_nZoomDen));
    // The input method's candidate window follows the caret.
    updateMicroFocus();
    update();
}

// The reverse of UpdateCaret's first half, in three cases: lines broken by width, a line above the
// last one allowed, and the last one allowed.
void CTextEditWnd::CaretIndexFromLineCol()
{
    const int lineCount = static_cast<int>(m_lines.size());
    if (m_nLineCount <= 0) {
        // Counts the shown characters up to the caret, then finds the text index after as many,
        // stepping over breaks: total 3 in "ab\r\ncd" gives index 5, and total 2 gives 4, behind
        // the break.
        int total = m_nCaretCol;
        for (int i = 0; i < std::min(m_nCaretLine, lineCount); ++i) total += static_cast<int>(m_lines[i].size());
        if (total >= EditLength()) {
            m_nCaret = total;
            return;
        }
        int counted = 0;
        for (int j = 0; j < EditLength(); ++j) {
            if (IsLineBreakAt(j)) {
                counted += 2;
                ++j;
                continue;
            }
            if (j - counted == total) {
                m_nCaret = j;
                return;
            }
        }
        m_nCaret = EditLength();
        return;
    }
    if (m_nCaretLine + 1 < m_nLineCount) {
        int index = m_nCaretCol;
        for (int i = 0; i < std::min(m_nCaretLine, lineCount); ++i) index += static_cast<int>(m_lines[i].size()) + 2;
        m_nCaret = std::min(index, EditLength());
        return;
    }
    int line = 0;
    int column = 0;
    // Breaks past the line limit start no line, so the text is walked here instead of adding up
    // line lengths.
    for (int m = 0; m < EditLength(); ++m) {
        if (line == m_nCaretLine && column == m_nCaretCol) {
            m_nCaret = m;
            return;
        }
        if (IsLineBreakAt(m) && line < m_nLineCount - 1) {
            ++line;
            column = 0;
            ++m;
        } else {
            ++column;
        }
    }
    m_nCaret = EditLength();
}

// Takes a point in logical units; one before the first line or past the last goes to that line.
// m_nAnchor is left alone, so the caller decides whether the selection grows or goes.
void CTextEditWnd::SetCaretFromPoint(int x, int y)
{
    m_nCaretLine = 0;
    m_nCaretCol = 0;
    if (!m_lines.empty()) {
        const CRect block = GetTextRect();
        const int last = static_cast<int>(m_lines.size()) - 1;
        // Across the lines, then along the line.
        int along = y;
        if (m_bVertical) {
            if (x < block.right) m_nCaretLine = std::min((block.right - x) / Pitch(), last);
        } else {
            along = x;
            if (y > block.top) m_nCaretLine = std::min((y - block.top) / Pitch(), last);
        }
        const QString& text = m_lines[m_nCaretLine];
        const int extent = LineExtent(m_nCaretLine);
        const int offset = AlignmentOffset(extent);
        if (!text.isEmpty()) {
            if (offset + extent < along) {
                m_nCaretCol = static_cast<int>(text.size());
            } else if (offset < along) {
                int before = offset;
                for (qsizetype at : CharacterStarts(text)) {
                    if (at == 0) continue;
                    const int boundary = offset + PartExtent(text.left(at), true);
                    if (boundary >= along) {
                        const int previous = static_cast<int>(at) - UnitsBefore(text, static_cast<int>(at));
                        // The nearer boundary wins: between 20 and 30, a point at 24 goes to 20
                        // and one at 25 to 30. Stepping back takes a whole surrogate pair.
                        m_nCaretCol = along - before < boundary - along ? previous : static_cast<int>(at);
                        break;
                    }
                    before = boundary;
                }
            }
        }
    }
    CaretIndexFromLineCol();
    UpdateCaret(true);
}

bool CTextEditWnd::HasSelection() const
{
    return m_nAnchor != m_nCaret && std::max(m_nAnchor, m_nCaret) <= EditLength();
}

// Both ends go to the start of the selection even when the new text is refused; InsertText then
// moves on only if it was taken.
bool CTextEditWnd::ReplaceSelection(const QString& text)
{
    const int start = std::clamp(std::min(m_nAnchor, m_nCaret), 0, EditLength());
    const int end = std::clamp(std::max(m_nAnchor, m_nCaret), 0, EditLength());
    const bool taken = SetText(m_strText.left(start) + text + m_strText.mid(end));
    m_nAnchor = m_nCaret = start;
    return taken;
}

void CTextEditWnd::InsertText(const QString& text)
{
    // Inserting XYZ over 1 to 3 of abcd gives aXYZd and a caret at 4.
    if (ReplaceSelection(text)) m_nCaret += static_cast<int>(text.size());
    m_nAnchor = m_nCaret;
    UpdateCaret(false);
}

void CTextEditWnd::MoveCaretBack()
{
    if (m_lines.empty()) return;
    if (m_nCaretCol > 0) {
        m_nCaretCol -= UnitsBefore(m_lines[m_nCaretLine], m_nCaretCol);
    } else if (m_nCaretLine > 0) {
        // Across a break by width this moves the caret on screen while m_nCaret stays the same.
        --m_nCaretLine;
        m_nCaretCol = static_cast<int>(m_lines[m_nCaretLine].size());
    }
    CaretIndexFromLineCol();
    UpdateCaret(true);
}

void CTextEditWnd::MoveCaretForward()
{
    if (m_lines.empty()) return;
    const QString& line = m_lines[m_nCaretLine];
    if (m_nCaretCol < line.size()) {
        m_nCaretCol += UnitsAt(line, m_nCaretCol);
    } else if (m_nCaretLine + 1 < static_cast<int>(m_lines.size())) {
        ++m_nCaretLine;
        m_nCaretCol = 0;
    }
    CaretIndexFromLineCol();
    UpdateCaret(true);
}

// Aims one pitch higher at the same x and takes the nearest boundary there. The x comes from the
// caret's last place, so a shorter line on the way changes it for good.
void CTextEditWnd::MoveCaretLineUp()
{
    if (m_lines.empty()) return;
    SetCaretFromPoint(m_ptCaretLogical.x, m_ptCaretLogical.y - Pitch());
}

void CTextEditWnd::MoveCaretLineDown()
{
    if (m_lines.empty()) return;
    SetCaretFromPoint(m_ptCaretLogical.x, m_ptCaretLogical.y + Pitch());
}

// Vertical writing: a point inside the other column at the caret's distance along its own.
void CTextEditWnd::MoveToColumn(int line)
{
    if (m_lines.empty() || line < 0 || line >= static_cast<int>(m_lines.size())) return;
    const CRect block = GetTextRect();
    SetCaretFromPoint(block.right - line * Pitch() - 1, m_ptCaretLogical.y);
}

void CTextEditWnd::DeleteAtCaret()
{
    if (m_nCaret > EditLength()) return;
    if (HasSelection()) {
        ReplaceSelection(QString());
    } else if (m_nLineCount > 0) {
        // The pair goes as a whole, so its \r or \n is not left alone.
        if (IsLineBreakAt(m_nCaret)) {
            SetText(QString(m_strText).remove(m_nCaret, 2));
        } else if (IsLineBreakAt(m_nCaret - 2)) {
            SetText(QString(m_strText).remove(m_nCaret - 2, 2));
            m_nCaret -= 2;
        } else if (m_nCaret < EditLength()) {
            SetText(QString(m_strText).remove(m_nCaret, UnitsAt(m_strText, m_nCaret)));
        }
        m_nAnchor = m_nCaret;
    } else {
        // Line breaks are not shown while lines break by width: the next visible character goes
        // with them.
        QString text = m_strText;
        while (m_nCaret + 1 < text.size() && text.at(m_nCaret) == u'\r' && text.at(m_nCaret + 1) == u'\n') text.remove(m_nCaret, 2);
        if (m_nCaret < text.size()) text.remove(m_nCaret, UnitsAt(text, m_nCaret));
        if (text != m_strText) SetText(text);
        m_nAnchor = m_nCaret;
    }
    UpdateCaret(false);
}

void CTextEditWnd::SelectAllText()
{
    m_nAnchor = 0;
    m_nCaret = EditLength();
    UpdateCaret(false);
}

void CTextEditWnd::CommitComposition()
{
    if (m_strPreedit.isEmpty()) return;
    const QString composed = m_strPreedit;
    // Cleared first, so that a repaint during InsertText does not draw the composition as well.
    m_strPreedit.clear();
    InsertText(composed);
}

LOGFONT CTextEditWnd::FontAtCaret() const
{
    LOGFONT font = m_lf;
    font.lfEscapement = 0;
    // An empty text has no fitted height yet: the composition takes the one it gets once
    // committed, rather than the object's stored height until the commit makes it jump.
    if (m_strText.isEmpty() && !m_strPreedit.isEmpty()) {
        // A layout of its own leaves m_layout describing the real text.
        CDrawRect layout;
        PrepareLayout(layout);
        layout.LayoutLines(m_strPreedit, layout.m_rcPosition);
        font.lfHeight = layout.m_logFont.lfHeight;
    }
    return font;
}

QFont CTextEditWnd::ZoomedFont() const
{
    // The font the editor's context selects at the zoom, so that the input method's font is the
    // one the text is drawn with.
    return ResolveDeviceFont(FontAtCaret(), static_cast<double>(m_nZoomNum) / m_nZoomDen, this)->Font();
}

void CTextEditWnd::DrawLines(CDC& dc)
{
    if (m_lines.empty()) return;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc.SetTextColor(m_crText);
    // Given again, as DrawComposition puts m_lf and the spacings back without telling the layout.
    PrepareLayout(m_layout);
    m_layout.DrawText(dc, false, true);
    dc.SetTextColor(oldColor);
    dc.SetBkMode(oldMode);
}

void CTextEditWnd::DrawComposition(CDC& dc, QPainter& painter)
{
    const int start = std::min(m_nAnchor, m_nCaret);
    const int end = std::max(m_nAnchor, m_nCaret);
    const QString text = m_strText;
    const LOGFONT font = m_lf;
    const int charSpacing = m_nCharSpacing;
    const int lineGap = m_nLineGap;
    const std::vector<QString> lines = m_lines;

    // The composition takes the selection's place for this paint only. m_strText is set directly,
    // because SetText could refuse it with a message box in the middle of painting.
    m_strText = text.left(start) + m_strPreedit + text.mid(end);
    LayoutText();
    DrawLines(dc);
    const QColor color = ToQColor(m_crText);
    const int ascent = ResolveDeviceFont(m_lf, static_cast<double>(m_nZoomNum) / m_nZoomDen, this)->Ascent();
    for (CRect rect : SpanRects(start, start + static_cast<int>(m_strPreedit.size()))) {
        dc.LPtoDP(&rect);
        const QRect area = rect.ToQRect();
        // Beside a column, under a line, where an underlined font draws its line.
        if (m_bVertical) painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), color);
        else painter.fillRect(QRect(area.left(), area.top() + ascent + 1, area.width(), 1), color);
    }

    m_strText = text;
    // Brings m_layout back to the real text. The saved values must follow, since this layout
    // starts from a font and spacings fitted to the composition and may not arrive at the same
    // ones.
    LayoutText();
    m_lf = font;
    m_nCharSpacing = charSpacing;
    m_nLineGap = lineGap;
    m_lines = lines;
}

void CTextEditWnd::paintEvent(QPaintEvent* /*event*/)
{
    if (!m_bReady) return;
    QPainter painter(this);
    {
        CDC dc(painter);
        PrepareDC(dc);
        dc.FillSolidRect(GetEditRect(), RGB(255, 255, 255));
        // A composition shows where its text will stand, underlined, until it is committed.
        if (!m_strPreedit.isEmpty()) {
            DrawComposition(dc, painter);
        } else {
            DrawLines(dc);
            DrawSelection(dc, painter);
        }
    }
    // m_ptCaret and CaretSize are in widget pixels already, so the zoom is not applied again.
    if (m_strPreedit.isEmpty() && hasFocus()) painter.fillRect(QRect(QPoint(m_ptCaret.x, m_ptCaret.y), CaretSize()), Qt::black);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Gives logical rectangles, one for each line the span reaches: over lines abcd and efgh, 2 to 6
// covers columns 2 to 4 and then 0 to 2.
std::vector<CRect> CTextEditWnd::SpanRects(int from, int to) const
{
    std::vector<CRect> rects;
    const int first = LayoutIndex(from);
    const int last = LayoutIndex(to);
    const CRect block = GetTextRect();
    int lineStart = 0;
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i) {
        const QString& line = m_lines[i];
        const int length = static_cast<int>(line.size());
        if (first >= lineStart + length) {
            lineStart += length;
            continue;
        }
        const int start = std::max(0, first - lineStart);
        const int end = last < lineStart + length ? last - lineStart : length;
        const int offset = AlignmentOffset(LineExtent(i));
        const int a0 = offset + (start > 0 ? PartExtent(line.left(start), true) : 0);
        const int a1 = a0 + PartExtent(line.mid(start, end - start), false);
        rects.push_back(m_bVertical ? CRect(block.right + m_nLineGap - (i + 1) * Pitch(), a0, block.right + m_nLineGap - (i + 1) * Pitch() + m_lf.lfHeight, a1)
                                    : CRect(a0, block.top + i * Pitch(), a1, block.top + i * Pitch() + m_lf.lfHeight));
        if (last < lineStart + length) break;
        lineStart += length;
    }
    return rects;
}

// Must come after the text, which it inverts: white combined by exclusive or turns black on white
// into white on black.
void CTextEditWnd::DrawSelection(CDC& dc, QPainter& painter)
{
    if (!HasSelection()) return;
    for (CRect rect : SpanRects(std::min(m_nAnchor, m_nCaret), std::max(m_nAnchor, m_nCaret))) {
        dc.LPtoDP(&rect);
        painter.save();
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(rect.ToQRect(), Qt::white);
        painter.restore();
    }
}
