/*
 * Cuts a sheet into pages and paints them. The constructor settles which columns and rows print
 * and splits each direction by itself into strips; a page is one column strip crossed with one row
 * strip. DrawPage turns a page number back into that pair, and Print calls it for each page of the
 * job. The strips are fixed at construction while texts and sizes are read again at drawing, so
 * the sheet must outlive the layout and keep its sizes until then.
 */
#include "platform/sheet_print.h"

#include "dialogs/column_letters.h"
#include "platform/font_resolver.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kHeaderShade(0xC0, 0xC0, 0xC0);
const QColor kGridColour(0x80, 0x80, 0x80);

// The last row and column that hold a text; at least the first cell, so an empty sheet prints
// one page of headers.
QPoint UsedExtent(const CSheetModel& sheet)
{
    // A row with a text in column 0 alone counts as unused, as LastUsedCol gives 0 for it. Texts
    // in C2 and A5 give column 3 and row 5.
    int lastCol = 1;
    int lastRow = 1;
    for (int row = 1; row <= sheet.GetMaxRows(); ++row) {
        const int used = sheet.LastUsedCol(row);
        if (used == 0) continue;
        lastRow = row;
        lastCol = std::max(lastCol, used);
    }
    return {std::min(lastCol, std::max(1, sheet.GetMaxCols())), lastRow};
}

} // namespace

SheetPrintLayout::SheetPrintLayout(const CSheetModel& sheet, const SheetPrintSettings& settings, QSizeF printable)
    : m_sheet(sheet), m_settings(settings)
{
    int firstCol = 1;
    int firstRow = 1;
    int lastCol = std::max(1, sheet.GetMaxCols());
    int lastRow = std::max(1, sheet.GetMaxRows());
    if (settings.usedRangeOnly) {
        const QPoint used = UsedExtent(sheet);
        lastCol = used.x();
        lastRow = used.y();
    }
    if (settings.range == SheetPrintSettings::Selection) {
        const SheetBlock& block = settings.selection;
        // The bounds may come in either order and are cut to the extent found so far. The first is
        // settled before the last, being the lower limit of the second clamp: columns 5 to 3 on a
        // sheet of 4 print 3 to 4.
        if (block.col != -1) {
            firstCol = std::clamp(std::min(block.col, block.col2), 1, lastCol);
            lastCol = std::clamp(std::max(block.col, block.col2), firstCol, lastCol);
        }
        if (block.row != -1) {
            firstRow = std::clamp(std::min(block.row, block.row2), 1, lastRow);
            lastRow = std::clamp(std::max(block.row, block.row2), firstRow, lastRow);
        }
    }
    // The headers repeat on every page, so their size comes off the room as the margins do.
    const double width = printable.width() - settings.leftMargin - settings.rightMargin - ColTwips(0);
    const double height = printable.height() - settings.topMargin - settings.bottomMargin - RowTwips(0);
    m_colStrips = Split(firstCol, lastCol, width, settings.columnBreaks, [this](int col) { return ColTwips(col); });
    m_rowStrips = Split(firstRow, lastRow, height, settings.rowBreaks, [this](int row) { return RowTwips(row); });
}

// Returns at least one strip, which keeps PageCount above zero for the clamps on page numbers.
// With columns of 960 twips and a room of 3000, three take 2880 and the fourth would make 3840, so
// it opens the next strip.
std::vector<SheetPrintLayout::Strip> SheetPrintLayout::Split(int first, int last, double room, const std::set<int>& breaks,
                                                             const std::function<double(int)>& size)
{
    std::vector<Strip> strips;
    Strip strip{first, first};
    double used = size(first);
    for (int i = first + 1; i <= last; ++i) {
        const double next = size(i);
        // A column or row wider than the page has a page of its own and is cut at its edge.
        if (breaks.contains(i) || used + next > room) {
            strips.push_back(strip);
            strip = {i, i};
            used = next;
            continue;
        }
        strip.last = i;
        used += next;
    }
    strips.push_back(strip);
    return strips;
}

double SheetPrintLayout::ColTwips(int col) const
{
    return m_sheet.GetColWidth(col) * kTwipsPerWidthUnit;
}

double SheetPrintLayout::RowTwips(int row) const
{
    return m_sheet.GetRowHeight(row) * kTwipsPerHeightUnit;
}

QString SheetPrintLayout::HeaderText(int col, int row) const
{
    const QString own = m_sheet.GetText(col, row);
    if (!own.isEmpty()) return own;
    if (row == 0 && col >= 1) return ColumnLetters(col);
    if (col == 0 && row >= 1) return QString::number(row);
    return {};
}

int SheetPrintLayout::FirstPrintedPage() const
{
    if (m_settings.range != SheetPrintSettings::PageRange) return 1;
    return std::clamp(m_settings.firstPage, 1, PageCount());
}

int SheetPrintLayout::LastPrintedPage() const
{
    if (m_settings.range != SheetPrintSettings::PageRange) return PageCount();
    // A reversed range such as 4 to 2 prints page 4 alone, the first page being the lower limit.
    return std::clamp(m_settings.lastPage, FirstPrintedPage(), PageCount());
}

void SheetPrintLayout::DrawPage(QPainter& painter, int page) const
{
    if (page < 1 || page > PageCount()) return;
    const double scale = painter.device()->logicalDpiX() / 1440.0;
    const auto index = static_cast<std::size_t>(page - 1);
    const std::size_t down = m_rowStrips.size();
    const std::size_t across = m_colStrips.size();
    const bool acrossFirst = m_settings.pageOrder == 2;
    // With 3 row strips and 2 column strips, page 4 has index 3: down first it takes column strip
    // 1 and row strip 0, across first column strip 1 and row strip 1.
    const Strip& cols = m_colStrips[acrossFirst ? index % across : index / down];
    const Strip& rows = m_rowStrips[acrossFirst ? index / across : index % down];

    painter.save();
    painter.scale(scale, scale);
    painter.translate(m_settings.leftMargin, m_settings.topMargin);

    // Column 0 and row 0 are the headers, drawn before the strip's own columns and rows.
    std::vector<std::pair<int, double>> xs{{0, 0.0}};
    // Each left edge is the previous entry's edge plus its width, so the strip's first column
    // follows column 0 directly, whatever columns lie between them in the sheet.
    for (int col = cols.first; col <= cols.last; ++col) xs.emplace_back(col, xs.back().second + ColTwips(xs.back().first));
    std::vector<std::pair<int, double>> ys{{0, 0.0}};
    for (int row = rows.first; row <= rows.last; ++row) ys.emplace_back(row, ys.back().second + RowTwips(ys.back().first));
    const double right = xs.back().second + ColTwips(xs.back().first);
    const double bottom = ys.back().second + RowTwips(ys.back().first);

    // Width 0 is a cosmetic pen: one device pixel at any scale.
    QPen gridPen(kGridColour, 0);
    for (const auto& [row, y] : ys) {
        for (const auto& [col, x] : xs) {
            const QRectF cell(x, y, ColTwips(col), RowTwips(row));
            const bool header = row == 0 || col == 0;
            const CellLook look = m_sheet.LookAt(col, row);
            if (header && m_settings.colouredHeaders)
                painter.fillRect(cell, kHeaderShade);
            else if (!header && m_settings.colour && look.background != Qt::white)
                painter.fillRect(cell, look.background);
            const QString text = header ? HeaderText(col, row) : m_sheet.GetText(col, row);
            if (!text.isEmpty()) {
                // The size is set in pixels, which the painter's scale then treats as twips: 10
                // points become 200. A point size would be converted by the device's resolution
                // and then scaled again.
                QFont font;
                if (!look.fontName.isEmpty()) font.setFamily(MapFaceName(look.fontName));
                // Points are 20 twips; the painter's unit is the twip.
                font.setPixelSize(std::max(1, static_cast<int>(std::lround(look.fontSize * kTwipsPerHeightUnit))));
                painter.setFont(font);
                painter.setPen(Qt::black);
                const int align = header ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
                painter.drawText(cell.adjusted(30, 0, -30, 0), align | Qt::TextSingleLine, text);
            }
            // Header cells keep their lines when the grid is off. The pen is set for each cell
            // because drawing a text leaves it black.
            if (header || m_settings.grid) {
                painter.setPen(gridPen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(cell);
            }
        }
    }
    if (m_settings.border) {
        painter.setPen(QPen(Qt::black, 15));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0, 0, right, bottom));
    }
    // Undoes the scale and translation, which would otherwise add up from page to page.
    painter.restore();
}

bool SheetPrintLayout::Print(QPagedPaintDevice& device, const PageGate& goOn) const
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    bool stopped = false;
    for (int page = FirstPrintedPage(); page <= LastPrintedPage(); ++page) {
        // The gate is asked before newPage, so a stopped job leaves no blank page behind. The
        // first page needs no newPage, as begin has opened it.
        stopped = goOn && !goOn(page);
        if (stopped) break;
        if (page > FirstPrintedPage()) device.newPage();
        DrawPage(painter, page);
    }
    return painter.end() && !stopped;
}
