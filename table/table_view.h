#pragma once

#include "platform/view.h"
#include "table/formula_sheet.h"

#include <QWidget>

class CCorvaneDoc;
class CMainFrame;

// The table view, the right pane of the main window: the spreadsheet of the document's table data.
class CTableView : public QWidget, public CView {
    Q_OBJECT

public:
    CTableView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent);
    ~CTableView() override;

    CCorvaneDoc* GetDocument() const;

    // The hidden sheet on which the document evaluates calculated texts.
    CFormulaSheet& GetFormulaSheet() { return m_formulaSheet; }

private:
    CFormulaSheet m_formulaSheet;
};
