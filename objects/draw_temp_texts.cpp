/*
 * Keeps a rectangle cut into cells by inner lines, and stores, draws and moves those lines. A line
 * is held as an unsigned offset from the grid's top or left edge, so it stays in place relative to
 * the grid when the grid moves. Divide fills both arrays afresh, and a drag then changes one
 * offset through DividerOf. Handle numbers above the eight size handles are positions in the
 * arrays, rows first; other handles go to CDrawObj. Drawing and handle areas share the same shown
 * tests.
 */
#include "objects/draw_temp_texts.h"

#include "app/corvane_doc.h"
#include "objects/divider_handles.h"
#include "objects/record_fields.h"
#include "objects/record_versions.h"
#include "objects/size_handle_marks.h"
#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/cdc.h"
#include "view/corvane_view.h"

#include <cmath>

IMPLEMENT_SERIAL(CDrawTempTexts, CDrawObj, 0)

namespace {

// Handle numbers start at 1, so the first divider handle is 9.
constexpr int kSizeHandles = 8;
// The creation dialog offers at most this many rows and columns.
constexpr int kMostCells = 9999;

// Writes no count of its own: LoadOffsets works out the number from the cell counts stored earlier
// in the record.
void StoreOffsets(CArchive& ar, const std::vector<DWORD>& offsets)
{
    for (DWORD offset : offsets) ar << offset;
}

// Exactly `count - 1` offsets: the inner lines of `count` cells.
std::vector<DWORD> LoadOffsets(CArchive& ar, int count)
{
    // Five cells have four inner lines; zero or one cell has none, and the condition keeps a count
    // of 0 from becoming a huge unsigned size.
    std::vector<DWORD> offsets(count > 1 ? static_cast<std::size_t>(count - 1) : 0);
    ar.RequireRemaining(offsets.size() * sizeof(DWORD));
    for (DWORD& offset : offsets) ar >> offset;
    return offsets;
}

} // namespace

CDrawTempTexts::CDrawTempTexts()
{
    m_nKind = DrawObjKind::TempTexts;
}

CDrawTempTexts::CDrawTempTexts(const CRect& position, CCorvaneDoc* document) : CDrawObj(position, document)
{
    m_nKind = DrawObjKind::TempTexts;
    // Draw fills the grid with its own brush while this is false.
    m_bTransparent = false;
}

CDrawTempTexts::~CDrawTempTexts() = default;

// The order is the record format: the base part, the row and column counts, then the column
// offsets before the row offsets. Storing and loading must change together.
void CDrawTempTexts::Serialize(CArchive& ar)
{
    m_nKind = DrawObjKind::TempTexts;
    CDrawObj::Serialize(ar);

    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_nRows) << static_cast<LONG>(m_nColumns);
        StoreOffsets(ar, m_columnDividers);
        StoreOffsets(ar, m_rowDividers);
        return;
    }

    // Older records end after the base part, so reading on would consume bytes that belong to
    // whatever follows.
    if (LoadingVersion(ar) < RecordVersion::TempTextsGrid) {
        m_nRows = 0;
        m_nColumns = 0;
        m_rowDividers.clear();
        m_columnDividers.clear();
        return;
    }
    // Everything is read into locals first, so an exception in this part leaves the old counts and
    // dividers in place.
    int rows = 0;
    int columns = 0;
    SerializeInt(ar, rows);
    SerializeInt(ar, columns);
    if (rows < 0 || rows > kMostCells || columns < 0 || columns > kMostCells)
        throw CArchiveException(CArchiveException::badFormat);
    std::vector<DWORD> columnDividers = LoadOffsets(ar, columns);
    std::vector<DWORD> rowDividers = LoadOffsets(ar, rows);
    m_nRows = rows;
    m_nColumns = columns;
    m_columnDividers = std::move(columnDividers);
    m_rowDividers = std::move(rowDividers);
}

// Both ends are excluded, so a divider on the grid's edge is hidden. One dragged above the top is
// hidden too: an offset of -5 is held as 4294967291, which is beyond the height.
bool CDrawTempTexts::IsRowDividerShown(DWORD offset) const
{
    return offset > 0 && offset < static_cast<DWORD>(GetNormalizedPosition().Height());
}

bool CDrawTempTexts::IsColumnDividerShown(DWORD offset) const
{
    return offset > 0 && offset < static_cast<DWORD>(GetNormalizedPosition().Width());
}

// With two row dividers and three column dividers, handles 9 and 10 are rows and 11 to 13 are
// columns.
bool CDrawTempTexts::IsRowDividerHandle(int handle) const
{
    return handle > kSizeHandles && handle <= kSizeHandles + static_cast<int>(m_rowDividers.size());
}

bool CDrawTempTexts::IsColumnDividerHandle(int handle) const
{
    const int first = kSizeHandles + static_cast<int>(m_rowDividers.size());
    return handle > first && handle <= first + static_cast<int>(m_columnDividers.size());
}

// The handle must already be known as a divider's, because a size handle would index outside the
// arrays. With two row dividers, handle 12 gives index 3 and so column divider 1. The reference
// lets MoveHandleTo write the offset in place.
DWORD& CDrawTempTexts::DividerOf(int handle)
{
    const int index = handle - kSizeHandles - 1;
    if (IsRowDividerHandle(handle)) return m_rowDividers[static_cast<std::size_t>(index)];
    return m_columnDividers[static_cast<std::size_t>(index) - m_rowDividers.size()];
}

// Hidden dividers count as well, so the numbers of the others do not shift when one is dragged out
// of the grid.
int CDrawTempTexts::GetHandleCount()
{
    return kSizeHandles + static_cast<int>(m_rowDividers.size() + m_columnDividers.size());
}

CRect CDrawTempTexts::GetHandleRect(int handle, CCorvaneView* view)
{
    const bool row = IsRowDividerHandle(handle);
    if (!row && !IsColumnDividerHandle(handle)) return CDrawObj::GetHandleRect(handle, view);

    const DWORD offset = DividerOf(handle);
    // A hidden divider gets an empty rectangle, which leaves nothing to grab.
    if (row ? !IsRowDividerShown(offset) : !IsColumnDividerShown(offset)) return {};
    const CRect rect = GetNormalizedPosition();
    const int at = static_cast<int>(offset);
    return DividerHandleRect(*this, row ? CRect(rect.left, rect.top + at, rect.right, rect.top + at)
                                        : CRect(rect.left + at, rect.top, rect.left + at, rect.bottom), row, view,
                              DividerHitDistance());
}

Qt::CursorShape CDrawTempTexts::GetHandleCursor(int handle)
{
    if (IsRowDividerHandle(handle)) return Qt::SplitVCursor;
    if (IsColumnDividerHandle(handle)) return Qt::SplitHCursor;
    return CDrawObj::GetHandleCursor(handle);
}

void CDrawTempTexts::Draw(CDC& dc, bool printing)
{
    if (printing) return;
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CBrush fill(RGB(50, 200, 200));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = m_bTransparent ? dc.SelectStockObject(NULL_BRUSH) : dc.SelectObject(&fill);
    dc.Rectangle(m_rcPosition);

    const CRect rect = GetNormalizedPosition();
    for (DWORD offset : m_columnDividers) {
        // This test also makes the casts below sound: a shown offset is smaller than the grid's
        // width and so fits an int.
        if (!IsColumnDividerShown(offset)) continue;
        dc.MoveTo(rect.left + static_cast<int>(offset), rect.top);
        dc.LineTo(rect.left + static_cast<int>(offset), rect.bottom);
    }
    for (DWORD offset : m_rowDividers) {
        if (!IsRowDividerShown(offset)) continue;
        dc.MoveTo(rect.left, rect.top + static_cast<int>(offset));
        dc.LineTo(rect.right, rect.top + static_cast<int>(offset));
    }
    // The pen and brush are locals, so the context must let go of them before they are destroyed.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void CDrawTempTexts::DrawTracker(CDC& dc, int state)
{
    DrawSizeHandleMarks(*this, dc, state);
}

void CDrawTempTexts::MoveHandleTo(int handle, CPoint point, CCorvaneView* view)
{
    const bool row = IsRowDividerHandle(handle);
    if (!row && !IsColumnDividerHandle(handle)) {
        CDrawObj::MoveHandleTo(handle, point, view);
        return;
    }

    MoveDivider(*this, view, [&] {
        // A divider dragged out of the grid is kept and simply no longer shown.
        const CRect rect = GetNormalizedPosition();
        // With the grid's top at 100, a point at y 140 stores offset 40, while m_nDividerPos keeps
        // 140, the page coordinate that DrawDragOutline needs.
        DividerOf(handle) = static_cast<DWORD>(row ? point.y - rect.top : point.x - rect.left);
        m_nDividerPos = row ? point.y : point.x;
    });
}

// Replaces both arrays, so dividers moved by hand lose their places.
void CDrawTempTexts::Divide(int rows, int columns)
{
    m_nRows = rows;
    m_nColumns = columns;
    const CRect rect = GetNormalizedPosition();
    // The lines are the running sums of the step, each cut to whole units.
    const auto dividers = [](double length, int cells) {
        std::vector<DWORD> offsets;
        // Zero cells would divide by zero; the loop below then adds no line.
        const double step = cells > 0 ? length / cells : 0.0;
        double sum = 0.0;
        for (int line = 1; line < cells; ++line) {
            sum += step;
            // Cutting the sum and not the step keeps the error of each line below one unit. A
            // length of 10 in 4 cells has step 2.5 and gives 2, 5 and 7.
            offsets.push_back(static_cast<DWORD>(std::trunc(sum)));
        }
        return offsets;
    };
    m_columnDividers = dividers(rect.Width(), columns);
    m_rowDividers = dividers(rect.Height(), rows);
}
