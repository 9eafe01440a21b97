/*
 * Draws and edits a grid of cells held in a shared model, turning mouse and key input into an
 * active cell, a list of selected blocks and calls to a listener. Row 0 and column 0 are headers
 * that stay in place while the rest scrolls by pixels. Painting and hit testing share the same
 * pixel sizes; row positions come from a cached table, column positions are summed anew. A line
 * edit laid over a cell holds typed text until EndEdit writes it to the model or drops it. After a
 * change of sizes in the model, Refresh must run.
 */
#include "platform/spread_sheet7.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Folds Qt's modifiers into the bit mask that the listener receives and that the mouse and key
// handlers test themselves.
int ShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= kShiftKey;
    if (modifiers & Qt::ControlModifier) shift |= kCtrlKey;
    if (modifiers & Qt::AltModifier) shift |= kAltKey;
    return shift;
}

// Spreadsheet letters of a data column counted from 1: "A" .. "Z", "AA" ...
QString ColumnLetters(int number)
{
    QString letters;
    while (number > 0) {
        // The letters count in base 26 without a zero, so one is taken off before each digit. 28
        // becomes 27, which gives B and leaves 1; that becomes 0 and gives A, so the result is AB.
        // Zero or less gives an empty string.
        --number;
        letters.prepend(QChar(u'A' + number % 26));
        number /= 26;
    }
    return letters;
}

const QColor kGridColour(0xC0, 0xC0, 0xC0);
const QColor kHeaderColour(0xF0, 0xF0, 0xF0);
const QColor kSelectionColour(0xCC, 0xE0, 0xFF);

} // namespace

CSpreadSheet7::CSpreadSheet7(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is down, and the listener's
    // OnMouseMove would miss plain hovering.
    viewport()->setMouseTracking(true);
    // The methods use m_model without a null test, so the sheet starts with an empty model, and
    // SetModel must be given a real one.
    SetModel(std::make_shared<CSheetModel>());
}

CSpreadSheet7::~CSpreadSheet7() = default;

void CSpreadSheet7::SetModel(std::shared_ptr<CSheetModel> model)
{
    // The edit belongs to a cell of the old model, so it is dropped before the swap.
    if (IsEditing()) EndEdit(false);
    m_model = std::move(model);
    m_blocks.clear();
    // Starts on column 2, the first one BeginEdit accepts, or on column 1 if the model has fewer
    // than two columns.
    m_nActiveCol = std::min(2, std::max(1, m_model->GetMaxCols()));
    m_nActiveRow = 1;
    Refresh();
}

void CSpreadSheet7::Refresh()
{
    // EnsureRowOffsets notices a changed row count by itself but not a changed row height, so the
    // cache is dropped here, before the scroll bars are computed from it.
    m_bRowOffsetsValid = false;
    UpdateScrollBars();
    viewport()->update();
}

void CSpreadSheet7::EnsureRowOffsets() const
{
    // The table sets the model's row count itself, behind the sheet, which leaves offsets of
    // another length.
    if (!m_bRowOffsetsValid || m_rowOffsets.size() != static_cast<std::size_t>(m_model->GetMaxRows()) + 2)
        RebuildRowOffsets();
}

// Entry n holds the distance in pixels from the top of row 1 to the top of row n, unscrolled and
// without the header, and the entry after the last row holds the total height. Heights of 20, 0
// and 30 pixels give 0, 20, 20 and 50 in entries 1 to 4. Entry 0 only lets the row number serve as
// index.
void CSpreadSheet7::RebuildRowOffsets() const
{
    const int rows = m_model->GetMaxRows();
    m_rowOffsets.resize(static_cast<std::size_t>(rows) + 2);
    qint64 y = 0;
    m_rowOffsets[0] = 0;
    for (int row = 1; row <= rows; ++row) {
        m_rowOffsets[row] = y;
        y += RowHeightPx(row);
    }
    m_rowOffsets[rows + 1] = y;
    m_bRowOffsetsValid = true;
}

int CSpreadSheet7::ColumnWidthPx(int col) const
{
    // Rounding happens per column, before any summing, so neighbouring cells meet on whole pixels.
    // A negative width counts as 0.
    return std::max(0, static_cast<int>(std::lround(m_model->GetColWidth(col) * kPixelsPerWidthUnit)));
}

int CSpreadSheet7::RowHeightPx(int row) const
{
    return std::max(0, static_cast<int>(std::lround(m_model->GetRowHeight(row) * kPixelsPerHeightUnit)));
}

int CSpreadSheet7::ColumnX(int col) const
{
    if (col == 0) return 0;
    // Data columns begin right of the header column and move left by the scroll value, so a
    // scrolled-off column gets a position under the header or below 0.
    int x = ColumnWidthPx(0) - horizontalScrollBar()->value();
    for (int c = 1; c < col; ++c) x += ColumnWidthPx(c);
    return x;
}

int CSpreadSheet7::RowY(int row) const
{
    if (row == 0) return 0;
    EnsureRowOffsets();
    return static_cast<int>(RowHeightPx(0) + m_rowOffsets[row] - verticalScrollBar()->value());
}

// Returns 0 for anything above the header's lower edge and -1 for the space below the last row.
int CSpreadSheet7::RowAtY(int y) const
{
    if (y < RowHeightPx(0)) return 0;
    EnsureRowOffsets();
    const qint64 offset = y - RowHeightPx(0) + verticalScrollBar()->value();
    const int rows = m_model->GetMaxRows();
    const auto first = m_rowOffsets.begin() + 1;
    const auto last = m_rowOffsets.begin() + rows + 1;
    // Finds the first row that starts beyond the offset; the one before it is the hit. With row
    // starts 0, 20 and 20, an offset of 20 passes all three and gives row 3, so a row 2 of height
    // 0 is never hit.
    const auto it = std::upper_bound(first, last, offset);
    const int row = static_cast<int>(it - m_rowOffsets.begin()) - 1;
    return row >= 1 && row <= rows && offset < m_rowOffsets[rows + 1] ? row : -1;
}

int CSpreadSheet7::ColAtX(int x) const
{
    if (x < ColumnWidthPx(0)) return 0;
    int left = ColumnWidthPx(0) - horizontalScrollBar()->value();
    for (int col = 1; col <= m_model->GetMaxCols(); ++col) {
        const int right = left + ColumnWidthPx(col);
        // The right edge belongs to the next column, so a column of width 0 cannot match.
        if (x >= left && x < right) return col;
        left = right;
    }
    return -1;
}

CSpreadSheet7::Hit CSpreadSheet7::HitTest(QPoint pos) const
{
    return {ColAtX(pos.x()), RowAtY(pos.y())};
}

QRect CSpreadSheet7::CellRect(int col, int row) const
{
    // EnsureVisible takes this empty rectangle as nothing to scroll to.
    if (!m_model->Contains(col, row)) return {};
    return QRect(ColumnX(col), RowY(row), ColumnWidthPx(col), RowHeightPx(row));
}

int CSpreadSheet7::LastVisibleCol() const
{
    const int right = viewport()->width();
    int last = 0;
    // Counts a column as visible as soon as its left edge lies inside the viewport, even if it is
    // cut off. The result is 0 for a model without columns.
    for (int col = 1; col <= m_model->GetMaxCols() && ColumnX(col) < right; ++col) last = col;
    return last;
}

int CSpreadSheet7::LastVisibleRow() const
{
    const int bottom = viewport()->height() - 1;
    const int row = RowAtY(bottom);
    // RowAtY gives -1 when the rows end above the viewport's bottom; the model's last row is then
    // the last visible one.
    return row > 0 ? row : m_model->GetMaxRows();
}

void CSpreadSheet7::UpdateScrollBars()
{
    EnsureRowOffsets();
    int width = 0;
    for (int col = 1; col <= m_model->GetMaxCols(); ++col) width += ColumnWidthPx(col);
    const qint64 height = m_rowOffsets[m_model->GetMaxRows() + 1];
    const QSize area = viewport()->size() - QSize(ColumnWidthPx(0), RowHeightPx(0));
    // The range is what does not fit beside the header: 900 pixels of columns in a viewport of 600
    // with a header of 50 give 0 to 350. It is 0 when everything fits.
    horizontalScrollBar()->setRange(0, std::max(0, width - area.width()));
    horizontalScrollBar()->setPageStep(std::max(1, area.width()));
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<qint64>(0, height - area.height())));
    verticalScrollBar()->setPageStep(std::max(1, area.height()));
    verticalScrollBar()->setSingleStep(std::max(1, RowHeightPx(1)));
}

void CSpreadSheet7::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CSpreadSheet7::scrollContentsBy(int, int)
{
    // The editor is placed once, when the edit begins, and would not follow its cell, so scrolling
    // ends the edit and keeps the text.
    if (IsEditing()) EndEdit(true);
    viewport()->update();
}

void CSpreadSheet7::SetActiveCell(int col, int row)
{
    if (!m_model->Contains(col, row)) return;
    m_nActiveCol = col;
    m_nActiveRow = row;
    EnsureVisible(col, row);
    viewport()->update();
}

void CSpreadSheet7::SetSelection(int col, int row, int col2, int row2)
{
    m_blocks.assign(1, SheetBlock{col, row, col2, row2});
    // A block of whole columns or rows carries -1 in place of a number and names no single cell,
    // so the active cell then stays where it was.
    if (col > 0 && row > 0) {
        m_nActiveCol = col;
        m_nActiveRow = row;
    }
    viewport()->update();
}

void CSpreadSheet7::AddSelection(const SheetBlock& block)
{
    m_blocks.push_back(block);
    viewport()->update();
}

SheetBlock CSpreadSheet7::GetSelection(int index) const
{
    if (index >= 0 && index < GetSelBlockCount()) return m_blocks[index];
    // With no block at this index the active cell stands in as a block of one, which is how a
    // plain click on a cell reads as a selection.
    return {m_nActiveCol, m_nActiveRow, m_nActiveCol, m_nActiveRow};
}

bool CSpreadSheet7::IsEditing() const
{
    return m_pEditor && m_pEditor->isVisible();
}

// Scrolls by the least amount that brings the cell into view. A cell top at 5 under a header of 20
// lowers the scroll value by 15; a bottom at 310 in a viewport of 300 raises it by 11, the extra 1
// because QRect's bottom is the last pixel inside.
void CSpreadSheet7::EnsureVisible(int col, int row)
{
    const QRect cell = CellRect(col, row);
    // A cell the model does not contain, or one of zero width or height, cannot be shown.
    if (cell.isEmpty()) return;
    const int top = RowHeightPx(0);
    const int left = ColumnWidthPx(0);
    if (row > 0) {
        if (cell.top() < top) verticalScrollBar()->setValue(verticalScrollBar()->value() - (top - cell.top()));
        else if (cell.bottom() >= viewport()->height())
            verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.bottom() - viewport()->height() + 1);
    }
    if (col > 0) {
        if (cell.left() < left) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (left - cell.left()));
        else if (cell.right() >= viewport()->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + cell.right() - viewport()->width() + 1);
    }
}

// Clamps to the data cells, so the key handlers may pass a cell one step outside the grid. The
// inner max keeps clamp's bounds in order for an empty model. Clearing the blocks leaves the
// active cell as the only selection.
void CSpreadSheet7::MoveActive(int col, int row)
{
    col = std::clamp(col, 1, std::max(1, m_model->GetMaxCols()));
    row = std::clamp(row, 1, std::max(1, m_model->GetMaxRows()));
    m_blocks.clear();
    SetActiveCell(col, row);
}

QString CSpreadSheet7::HeaderText(int col, int row) const
{
    const QString own = m_model->GetText(col, row);
    if (!own.isEmpty()) return own;
    // The letters start at column 2, which is A; column 1 stays blank unless the model holds a
    // text for its header.
    if (row == 0 && col >= 2) return ColumnLetters(col - 1);
    if (col == 0 && row >= 1) return QString::number(row);
    return {};
}

void CSpreadSheet7::FontFor(QFont& font, const CellLook& look) const
{
    if (!look.fontName.isEmpty()) font.setFamily(look.fontName);
    // Qt accepts only point sizes above 0, hence the floor.
    font.setPointSizeF(std::max(1.0, look.fontSize));
}

// Gives the widest line of any cell in the column, the model's own header text included, in the
// model's width units rather than pixels. No padding is added.
double CSpreadSheet7::MaxTextColWidth(int col) const
{
    QFont font = this->font();
    CellLook lastLook;
    FontFor(font, lastLook);
    QFontMetricsF metrics(font);
    // A text's width is the sum of its characters' (no kerning), so each character is measured
    // once per font however many cells hold it.
    QHash<char16_t, double> advances;
    auto advance = [&](char16_t unit) {
        auto it = advances.find(unit);
        if (it == advances.end()) it = advances.insert(unit, metrics.horizontalAdvance(QChar(unit)));
        return *it;
    };
    double widest = 0;
    for (int row = 0; row <= m_model->GetMaxRows(); ++row) {
        const QStringView text = m_model->TextView(col, row);
        if (text.isEmpty()) continue;
        const CellLook look = m_model->LookAt(col, row);
        if (look.fontName != lastLook.fontName || look.fontSize != lastLook.fontSize) {
            lastLook = look;
            FontFor(font, look);
            metrics = QFontMetricsF(font);
            // The stored widths belong to the previous font and would be wrong for this one.
            advances.clear();
        }
        for (QStringView line : text.tokenize(u'\n')) {
            double width = 0;
            // Half of a surrogate pair has no width of its own, so each half counts as an average
            // character.
            for (QChar c : line) width += c.isSurrogate() ? metrics.averageCharWidth() : advance(c.unicode());
            widest = std::max(widest, width);
        }
    }
    return widest / kPixelsPerWidthUnit;
}

double CSpreadSheet7::MaxTextRowHeight(int row) const
{
    double tallest = 0;
    QFont font = this->font();
    CellLook lastLook;
    FontFor(font, lastLook);
    double lineSpacing = QFontMetricsF(font).lineSpacing();
    for (int col = 0; col <= m_model->GetMaxCols(); ++col) {
        const CellLook look = m_model->LookAt(col, row);
        if (look.fontName != lastLook.fontName || look.fontSize != lastLook.fontSize) {
            lastLook = look;
            FontFor(font, look);
            lineSpacing = QFontMetricsF(font).lineSpacing();
        }
        const QStringView text = m_model->TextView(col, row);
        // An empty cell counts as one line, so the row never falls below a line of its cells'
        // fonts. Text with two line breaks at a spacing of 15 gives 3 * 15 + 4 = 49 pixels, which
        // the return turns into height units.
        const int lines = text.isEmpty() ? 1 : static_cast<int>(text.count(u'\n')) + 1;
        tallest = std::max(tallest, lineSpacing * lines + 4);
    }
    return tallest / kPixelsPerHeightUnit;
}

void CSpreadSheet7::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    painter.fillRect(area, palette().base());
    const int rows = m_model->GetMaxRows();
    const int cols = m_model->GetMaxCols();
    const int headerHeight = RowHeightPx(0);
    const int headerWidth = ColumnWidthPx(0);

    int firstRow = RowAtY(headerHeight);
    // With no data row in view, starting past the last row makes both row loops below do nothing.
    if (firstRow < 1) firstRow = rows + 1;
    std::vector<int> visibleCols;
    // x grows before col does, so the width added is that of the column just passed. Columns
    // wholly scrolled under the header column are left out.
    for (int col = 1, x = ColumnX(1); col <= cols && x < area.width(); x += ColumnWidthPx(col), ++col) {
        if (x + ColumnWidthPx(col) > headerWidth) visibleCols.push_back(col);
    }
    auto selected = [&](int col, int row) {
        for (const SheetBlock& b : m_blocks) {
            // A -1 matches every column or every row: the block {3, -1, 3, -1} covers all of
            // column 3, and -1 in all four places covers the whole sheet.
            if ((b.col == -1 || (col >= b.col && col <= b.col2)) && (b.row == -1 || (row >= b.row && row <= b.row2))) return true;
        }
        return false;
    };

    QFont font = this->font();
    // Keeps cells that are partly scrolled off from painting into the header strips.
    painter.setClipRect(QRect(headerWidth, headerHeight, area.width(), area.height()));
    for (int row = firstRow; row <= rows; ++row) {
        const int y = RowY(row);
        if (y >= area.height()) break;
        const int h = RowHeightPx(row);
        for (int col : visibleCols) {
            const QRect cell(ColumnX(col), y, ColumnWidthPx(col), h);
            const CellLook look = m_model->LookAt(col, row);
            QColor fill = look.background;
            if (selected(col, row)) fill = kSelectionColour;
            if (fill != Qt::white) painter.fillRect(cell, fill);
            painter.setPen(look.border.isValid() ? look.border : kGridColour);
            // A one-pixel pen draws one pixel past a rectangle's width and height, so the shrunken
            // rectangle keeps the grid line inside its own cell.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            const QStringView text = m_model->TextView(col, row);
            painter.setPen(palette().text().color());
            if (look.cellType == 10) {
                // A mark cell: a check box, ticked for "1".
                const int side = std::min(cell.height(), cell.width()) - 6;
                const QRect box(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side);
                painter.drawRect(box);
                if (text == u"1") {
                    painter.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
                    painter.drawLine(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2);
                }
                continue;
            }
            if (text.isEmpty()) continue;
            FontFor(font, look);
            painter.setFont(font);
            painter.drawText(cell.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             text.toString());
        }
    }
    // Drawn after all cells, so that no neighbour's fill covers the frame, and still under the
    // clip that spares the headers.
    if (m_nActiveRow >= 1 && m_nActiveCol >= 1) {
        const QRect active = CellRect(m_nActiveCol, m_nActiveRow);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(active.adjusted(1, 1, -1, -1));
    }

    // Headers over the cells.
    painter.setClipRect(area);
    auto paintHeader = [&](const QRect& cell, const QString& text) {
        painter.fillRect(cell, kHeaderColour);
        painter.setPen(kGridColour);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(palette().text().color());
        painter.drawText(cell, Qt::AlignCenter, text);
    };
    QFont headerFont = this->font();
    FontFor(headerFont, m_model->LookAt(0, 0));
    painter.setFont(headerFont);
    // Column headers scroll sideways and row headers up and down, so each strip has its own clip,
    // and the fixed corner is painted last.
    painter.setClipRect(QRect(headerWidth, 0, area.width(), headerHeight));
    for (int col : visibleCols) paintHeader(QRect(ColumnX(col), 0, ColumnWidthPx(col), headerHeight), HeaderText(col, 0));
    painter.setClipRect(QRect(0, headerHeight, headerWidth, area.height()));
    for (int row = firstRow; row <= rows && RowY(row) < area.height(); ++row)
        paintHeader(QRect(0, RowY(row), headerWidth, RowHeightPx(row)), HeaderText(0, row));
    painter.setClipRect(area);
    paintHeader(QRect(0, 0, headerWidth, headerHeight), {});
}

void CSpreadSheet7::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int shift = ShiftState(event->modifiers());
    // Ends the edit first, so the listener and the click meet a model that already holds the typed
    // text.
    if (IsEditing()) EndEdit(true);
    setFocus(Qt::MouseFocusReason);
    if (m_pListener) m_pListener->OnMouseDown(event->button(), shift, pos);
    const Hit hit = HitTest(pos);
    if (event->button() == Qt::RightButton) {
        // A right click is only reported; it moves neither the active cell nor the selection.
        if (hit.col >= 0 && hit.row >= 0 && m_pListener) m_pListener->OnRightClick(hit.col, hit.row, pos);
        return;
    }
    if (event->button() != Qt::LeftButton || hit.col < 0 || hit.row < 0) return;
    const bool addBlock = m_bMultiBlocks && (shift & kCtrlKey);
    if (!addBlock) m_blocks.clear();
    m_dragStart = hit;
    m_bDragging = true;
    if (hit.col == 0 && hit.row == 0) {
        m_blocks.assign(1, SheetBlock{-1, -1, -1, -1});
    } else if (hit.row == 0) {
        m_blocks.push_back({hit.col, -1, hit.col, -1});
    } else if (hit.col == 0) {
        m_blocks.push_back({-1, hit.row, -1, hit.row});
    } else {
        m_nActiveCol = hit.col;
        m_nActiveRow = hit.row;
        // A plain click on a cell adds no block; the active cell alone is then the selection.
        if (addBlock) m_blocks.push_back({hit.col, hit.row, hit.col, hit.row});
    }
    viewport()->update();
    if (m_pListener) m_pListener->OnClick(hit.col, hit.row);
    if (hit.row >= 1 && hit.col >= 1) {
        const CellLook look = m_model->LookAt(hit.col, hit.row);
        // The look is read after OnClick, so a lock the listener sets there already counts. Any
        // text other than "1" turns into "1", and OnButtonClicked comes once the new value is in
        // the model.
        if (look.cellType == 10 && !look.locked) {
            m_model->SetText(hit.col, hit.row, m_model->TextView(hit.col, hit.row) == u"1" ? QStringLiteral("0") : QStringLiteral("1"));
            viewport()->update();
            if (m_pListener) m_pListener->OnButtonClicked(hit.col, hit.row);
        }
    }
    // Remembers what the press alone selected, so that mouseReleaseEvent can tell whether a drag
    // changed it.
    m_pressBlock = hit.col >= 1 && hit.row >= 1 ? SheetBlock{hit.col, hit.row, hit.col, hit.row} : m_blocks.back();
    if (hit.row == 0 || hit.col == 0) {
        if (m_pListener) m_pListener->OnBlockSelected(m_pressBlock.col, m_pressBlock.row, m_pressBlock.col2, m_pressBlock.row2);
    }
}

void CSpreadSheet7::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_pListener) m_pListener->OnMouseMove(event->buttons(), ShiftState(event->modifiers()), pos);
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton)) return;
    const Hit hit = HitTest(pos);
    if (hit.col < 0 || hit.row < 0) return;
    SheetBlock block;
    // A drag keeps the kind it started with: from the header of column 4 to column 2 it gives {2,
    // -1, 4, -1}, whatever row the pointer is over. Over a header, a drag counts as being at
    // column or row 1. A drag from the corner changes nothing.
    if (m_dragStart.row == 0 && m_dragStart.col > 0) {
        block = {std::min(m_dragStart.col, std::max(1, hit.col)), -1, std::max(m_dragStart.col, std::max(1, hit.col)), -1};
    } else if (m_dragStart.col == 0 && m_dragStart.row > 0) {
        block = {-1, std::min(m_dragStart.row, std::max(1, hit.row)), -1, std::max(m_dragStart.row, std::max(1, hit.row))};
    } else if (m_dragStart.col > 0 && m_dragStart.row > 0) {
        const int col = std::max(1, hit.col);
        const int row = std::max(1, hit.row);
        // Small movements inside the pressed cell must not turn a click into a block. Once a block
        // exists, coming back shrinks it to this one cell.
        if (col == m_dragStart.col && row == m_dragStart.row && m_blocks.empty()) return;
        block = {std::min(m_dragStart.col, col), std::min(m_dragStart.row, row), std::max(m_dragStart.col, col),
                 std::max(m_dragStart.row, row)};
    } else {
        return;
    }
    if (m_blocks.empty() || !(ShiftState(event->modifiers()) & kCtrlKey)) {
        if (m_blocks.empty()) m_blocks.push_back(block);
        else m_blocks.back() = block;
    } else {
        // The drag replaces just the last block, so blocks added earlier with Ctrl stay.
        m_blocks.back() = block;
    }
    viewport()->update();
}

void CSpreadSheet7::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const bool selecting = m_bDragging && event->button() == Qt::LeftButton;
    m_bDragging = false;
    if (selecting && !m_blocks.empty()) {
        // A header press reported its block already; only what a drag made of it is new.
        const SheetBlock block = m_blocks.back();
        if (!(block == m_pressBlock) && m_pListener) m_pListener->OnBlockSelected(block.col, block.row, block.col2, block.row2);
    }
    if (m_pListener) m_pListener->OnMouseUp(event->button(), ShiftState(event->modifiers()), pos);
    if (event->button() == Qt::RightButton && m_pListener) m_pListener->OnContextMenu(event->globalPosition().toPoint());
}

void CSpreadSheet7::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Hit hit = HitTest(event->position().toPoint());
    // BeginEdit works on the active cell, which the first press of the double click has already
    // set.
    if (event->button() == Qt::LeftButton && hit.col >= 1 && hit.row >= 1) BeginEdit({}, false);
}

void CSpreadSheet7::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse's menu waits for the release: here the press would bring it, and a right-drag could never start.
    if (event->reason() == QContextMenuEvent::Mouse) return;
    if (m_pListener) m_pListener->OnContextMenu(event->globalPos());
}

void CSpreadSheet7::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int shift = ShiftState(event->modifiers());
    // The listener hears of the key before the sheet acts on it and may change the model, so the
    // row and column counts are read afterwards.
    if (m_pListener) m_pListener->OnKeyDown(key, shift);
    const int rows = m_model->GetMaxRows();
    const int cols = m_model->GetMaxCols();
    switch (key) {
    case Qt::Key_Left: MoveActive(m_nActiveCol - 1, m_nActiveRow); return;
    case Qt::Key_Right: MoveActive(m_nActiveCol + 1, m_nActiveRow); return;
    case Qt::Key_Up: MoveActive(m_nActiveCol, m_nActiveRow - 1); return;
    case Qt::Key_Down: MoveActive(m_nActiveCol, m_nActiveRow + 1); return;
    // A page is the distance between the first and last visible rows: with rows 5 to 20 in view
    // the active cell moves 15 rows, and in a very low viewport still 1.
    case Qt::Key_PageDown: MoveActive(m_nActiveCol, m_nActiveRow + std::max(1, LastVisibleRow() - RowAtY(RowHeightPx(0)))); return;
    case Qt::Key_PageUp: MoveActive(m_nActiveCol, m_nActiveRow - std::max(1, LastVisibleRow() - RowAtY(RowHeightPx(0)))); return;
    case Qt::Key_Tab: MoveActive(std::min(m_nActiveCol + 1, cols), m_nActiveRow); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        switch (m_nEnterAction) {
        case EnterUp: MoveActive(m_nActiveCol, m_nActiveRow - 1); break;
        case EnterDown: MoveActive(m_nActiveCol, std::min(m_nActiveRow + 1, rows)); break;
        case EnterLeft: MoveActive(m_nActiveCol - 1, m_nActiveRow); break;
        case EnterRight: MoveActive(std::min(m_nActiveCol + 1, cols), m_nActiveRow); break;
        default: break;
        }
        return;
    case Qt::Key_F2: BeginEdit({}, false); return;
    default: break;
    }
    // Typing starts editing with what was typed; the grid has no shortcut keys of its own.
    if (!(shift & (kCtrlKey | kAltKey)) && !event->text().isEmpty() && event->text().front().isPrint())
        BeginEdit(event->text(), true);
}

bool CSpreadSheet7::focusNextPrevChild(bool)
{
    // Refusing the focus change makes Qt pass Tab on to keyPressEvent, which moves the active
    // cell.
    return false;
}

void CSpreadSheet7::BeginEdit(const QString& initial, bool replace)
{
    const int col = m_nActiveCol;
    const int row = m_nActiveRow;
    // Headers and column 1 cannot be edited; locked cells and mark cells are turned away below.
    if (col < 2 || row < 1 || !m_model->Contains(col, row)) return;
    const CellLook look = m_model->LookAt(col, row);
    if (look.locked || look.cellType == 10) return;
    if (!m_pEditor) {
        // Made on first use and then only hidden and shown again; the viewport owns it as its
        // parent.
        m_pEditor = new QLineEdit(viewport());
        m_pEditor->setFrame(false);
        m_pEditor->installEventFilter(this);
        m_pEditor->hide();
    }
    // The edited cell is stored apart from the active one, which SetActiveCell can move while the
    // edit is open, so EndEdit still writes to the right place.
    m_nEditCol = col;
    m_nEditRow = row;
    m_editOriginal = m_model->GetText(col, row);
    m_pEditor->setMaxLength(look.maxEditLength > 0 ? look.maxEditLength : 32767);
    QFont font = this->font();
    FontFor(font, look);
    m_pEditor->setFont(font);
    // Typed text replaces the content in the editor only; the model keeps the old text, so Escape
    // has nothing to undo.
    m_pEditor->setText(replace ? initial : m_editOriginal);
    m_pEditor->setGeometry(CellRect(col, row).adjusted(1, 1, -1, -1));
    m_pEditor->show();
    m_pEditor->setFocus();
    if (m_pListener) m_pListener->OnEditMode(col, row, true, false);
}

void CSpreadSheet7::EndEdit(bool keep)
{
    if (!IsEditing()) return;
    const QString text = m_pEditor->text();
    // IsEditing goes by the editor's visibility, so hiding must come before the focus moves; the
    // FocusOut that results then finds no open edit and does not end it twice.
    m_pEditor->hide();
    setFocus();
    // Text left as it was is neither written back nor reported through OnCellChanged.
    const bool changed = keep && text != m_editOriginal;
    if (changed) m_model->SetText(m_nEditCol, m_nEditRow, text);
    viewport()->update();
    if (m_pListener) {
        // The model is already written here, so the listener reads the new text, and it hears that
        // the edit is over before it hears of the change.
        m_pListener->OnEditMode(m_nEditCol, m_nEditRow, false, changed);
        if (changed) m_pListener->OnCellChanged(m_nEditCol, m_nEditRow);
    }
}

bool CSpreadSheet7::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEditor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        // Returning true keeps the key from the line edit. Left and Right are not caught here and
        // go on moving the text cursor.
        case Qt::Key_Escape: EndEdit(false); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // The listener sees the key while the cell is still being edited.
            const int shift = ShiftState(key->modifiers());
            if (m_pListener) m_pListener->OnKeyDown(key->key(), shift);
            EndEdit(true);
            const int rows = m_model->GetMaxRows();
            const int cols = m_model->GetMaxCols();
            if (key->key() == Qt::Key_Tab) MoveActive(std::min(m_nActiveCol + 1, cols), m_nActiveRow);
            else if (key->key() == Qt::Key_Up) MoveActive(m_nActiveCol, m_nActiveRow - 1);
            else if (key->key() == Qt::Key_Down) MoveActive(m_nActiveCol, std::min(m_nActiveRow + 1, rows));
            return true;
        }
        default: break;
        }
    }
    // Losing the focus in another way, such as to another control, keeps the typed text.
    if (watched == m_pEditor && event->type() == QEvent::FocusOut && IsEditing()) EndEdit(true);
    return QAbstractScrollArea::eventFilter(watched, event);
}
