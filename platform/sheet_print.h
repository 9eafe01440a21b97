#pragma once

// The print engine of the spreadsheet: lays a sheet out onto pages (margins, page breaks, row
// and column headers on every page, grid, border, the used range only, page order) and draws a
// page. Sizes are twips; a column width unit is 120 twips and a row height unit one point, so a
// sheet prints at the size its grid shows at 100 %.

#include "platform/page_gate.h"
#include "platform/sheet_model.h"

#include <QSizeF>

#include <functional>
#include <set>
#include <vector>

class QPagedPaintDevice;
class QPainter;

struct SheetPrintSettings {
    enum Range { AllPages = 0, Selection = 1, PageRange = 3 };
    // Twips.
    int leftMargin = 0;
    int topMargin = 0;
    int rightMargin = 0;
    int bottomMargin = 0;
    bool usedRangeOnly = false;
    bool grid = true;
    bool border = true;
    bool colouredHeaders = true;
    // Cell backgrounds print in their colours; off, every cell prints on white.
    bool colour = false;
    // 2 across then down; anything else down then across.
    int pageOrder = 1;
    int range = AllPages;
    int firstPage = 1;
    int lastPage = 1;
    // The cells of a selection print; -1 bounds mean whole rows or columns.
    SheetBlock selection;
    // A column or row with a break starts a new page.
    std::set<int> columnBreaks;
    std::set<int> rowBreaks;
};

inline constexpr double kTwipsPerWidthUnit = 120.0;
inline constexpr double kTwipsPerHeightUnit = 20.0;

class SheetPrintLayout {
public:
    // `printable` is the page area the device can print on, in twips.
    SheetPrintLayout(const CSheetModel& sheet, const SheetPrintSettings& settings, QSizeF printable);

    // Pages of the whole layout, the page range not applied.
    int PageCount() const { return static_cast<int>(m_colStrips.size() * m_rowStrips.size()); }
    // The pages a job prints: every page, the selection's pages or the chosen range within them.
    int FirstPrintedPage() const;
    int LastPrintedPage() const;
    // Page 1..PageCount at the painter's current origin, at the resolution of its device.
    void DrawPage(QPainter& painter, int page) const;
    // Each printed page on its own sheet of the device; false when it cannot be painted on or
    // when `goOn`, asked before each page with its number, stops the job.
    bool Print(QPagedPaintDevice& device, const PageGate& goOn = {}) const;

private:
    struct Strip {
        int first = 0;
        int last = 0;
    };
    static std::vector<Strip> Split(int first, int last, double room, const std::set<int>& breaks,
                                    const std::function<double(int)>& size);
    double ColTwips(int col) const;
    double RowTwips(int row) const;
    QString HeaderText(int col, int row) const;

    const CSheetModel& m_sheet;
    SheetPrintSettings m_settings;
    std::vector<Strip> m_colStrips;
    std::vector<Strip> m_rowStrips;
};
