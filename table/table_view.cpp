#include "table/table_view.h"

#include "app/corvane_doc.h"
#include "view/main_frame.h"

CTableView::CTableView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), CView(document, frame)
{
    document.SetTableView(this);
}

CTableView::~CTableView()
{
    if (CCorvaneDoc* document = GetDocument(); document && document->GetTableView() == this)
        document->SetTableView(nullptr);
}

CCorvaneDoc* CTableView::GetDocument() const
{
    return static_cast<CCorvaneDoc*>(CView::GetDocument());
}
