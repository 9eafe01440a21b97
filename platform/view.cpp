/*
 * Ties a view to its document: it registers itself on construction and, while it still has a
 * document, takes itself off on destruction.
 */
#include "platform/view.h"

#include "platform/document.h"

CView::CView(CDocument& document, CFrameWnd& frame) : m_pDocument(&document), m_frame(frame)
{
    document.AddView(*this);
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(*this);
}

bool CView::OnCmdMsg(unsigned id, CmdAction action, CCmdUI* ui)
{
    if (CCmdTarget::OnCmdMsg(id, action, ui))
        return true;
    return m_pDocument && m_pDocument->OnCmdMsg(id, action, ui);
}
