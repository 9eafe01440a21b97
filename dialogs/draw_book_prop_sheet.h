#pragma once

// The table object's property sheet: a private copy of the object's values and column records
// that nothing writes back before Apply or ApplyToBook. Page "表1" edits the rows, background,
// grid, gaps and shown columns, page "表2" the shown columns' formats and the cell sizes.
// Its Help button is "全般": the general sheet over the form view's whole selection.

#include "dialogs/prop_book1.h"
#include "dialogs/prop_book2.h"
#include "objects/book_column.h"
#include "platform/colorref.h"
#include "platform/property_sheet.h"

#include <QString>

#include <vector>

class CDrawBook;

class CDrawBookPropSheet : public CPropertySheet {
    Q_OBJECT

public:
    CDrawBookPropSheet(unsigned captionId, QWidget* parent);

    // Copies the object's values; the rows at most the table's row count.
    void LoadFromBook(CDrawBook& book);
    // Writes every value back (the transparency through CDrawBook::SetTransparent, the column
    // records as copies) and marks the object configured.
    void ApplyToBook(CDrawBook& book) const;
    // Apply: refuses a table without columns or rows, otherwise writes into the object while the
    // sheet stays open.
    void OnApply() override;
    // "全般".
    void OnGeneral();
    // Says so and is true when the sheet shows no column or no row: such a table is not taken.
    bool RefusesEmptyTable() const;
    // IDOK or IDCANCEL.
    int DoModal() { return CPropertySheet::DoModal(); }
    // The working record of a table column, or null.
    BookColumn* FindColumn(int column);
    // Removing working records: page "表2" forgets them too, so no change pending there for a
    // removed record ever reaches the record that may later take its column.
    void RemoveColumn(int column);
    void ClearColumns();
    // Colour-menu commands while the sheet is open: page "表2" takes them while it is the active
    // page; the sheet ignores them while another page shows.
    void OnColorMenuSelect(unsigned id);
    void SetCustomColor(COLORREF color);

    CDrawBook* m_pBook = nullptr;
    int m_nRows = 0;
    bool m_bEraseBack = false;
    bool m_bTransparent = false;
    bool m_bGrid = false;
    int m_nGridWidth = 1;
    COLORREF m_crGrid = 0;
    QString m_strColumnSpacing;
    QString m_strRowSpacing;
    // Page "表2": automatic cell size, the row height and fitting the object to its cells.
    bool m_bFitToRect = true;
    QString m_strRowHeight;
    bool m_bFitRectToTable = false;
    // The columns chosen for display, in ascending column order.
    std::vector<BookColumn> m_columns;

    CPropBook1 m_page1;
    CPropBook2 m_page2;
};
