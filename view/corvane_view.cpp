#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "view/main_frame.h"

CCorvaneView::CCorvaneView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent)
    : QWidget(parent), CView(document, frame)
{
}

CCorvaneDoc* CCorvaneView::GetDocument() const
{
    return static_cast<CCorvaneDoc*>(CView::GetDocument());
}
