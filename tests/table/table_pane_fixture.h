/*
 * Builds a document, its main window and a filled table, and gives tests short access to them. The
 * constructor does not show the window; it gives the view a fixed size instead.
 */
#pragma once

// A document with table data shown in the main window's table pane.

#include "app/corvane_doc.h"
#include "table/table.h"
#include "table/table_view.h"
#include "view/main_frame.h"

#include <memory>

class TablePane {
public:
    TablePane(int rows, int columns) : m_frame(std::make_unique<CMainFrame>(doc))
    {
        auto table = std::make_unique<CTable>();
        table->NewTable(rows, columns);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) table->SetCellText(row, column, QStringLiteral("%1,%2").arg(row).arg(column));
        doc.SetTable(std::move(table));
        doc.UpdateFrameMode();
        view().resize(600, 400);
    }
    CTableView& view() { return *doc.GetTableView(); }
    CTable& table() { return *doc.GetTable(); }
    CSpreadSheet7& sheet() { return view().GetDataSheet(); }
    CMainFrame& frame() { return *m_frame; }

    // Declared before m_frame, so the frame is built on a finished document and destroyed before
    // it.
    CCorvaneDoc doc;

private:
    std::unique_ptr<CMainFrame> m_frame;
};
