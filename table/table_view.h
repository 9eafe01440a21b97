#pragma once

#include "platform/view.h"

#include <QWidget>

class CCorvaneDoc;
class CMainFrame;

// The table view, the right pane of the main window: the spreadsheet of the document's table data.
class CTableView : public QWidget, public CView {
    Q_OBJECT

public:
    CTableView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent);

    CCorvaneDoc* GetDocument() const;
};
