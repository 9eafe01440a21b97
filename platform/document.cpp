/*
 * Keeps a document's title, path and view list, and passes title changes on to the frames through
 * the views. CView, a friend, enters itself in the list and leaves it; the list does not own its
 * views.
 */
#include "platform/document.h"

#include "platform/frame_wnd.h"
#include "platform/view.h"
#include "platform/win_app.h"

#include <algorithm>

CDocument::~CDocument()
{
    // Views can outlive the document, so each has its pointer cleared rather than left dangling.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(const QString& title)
{
    m_strTitle = title;
    for (CView* view : m_views)
        view->GetParentFrame().OnUpdateFrameTitle();
}

void CDocument::SetDefaultTitle(const QString& documentTypeName)
{
    SetTitle(documentTypeName.isEmpty() ? QString::fromUtf8(u8"無題") : documentTypeName);
}

void CDocument::SetPathName(const QString& path, bool addToRecentFiles)
{
    m_strPathName = path;
    if (addToRecentFiles)
        if (CWinApp* app = AfxGetApp())
            app->AddToRecentFileList(path);
}

bool CDocument::CanCloseFrame(CFrameWnd&)
{
    return true;
}

void CDocument::AddView(CView& view)
{
    m_views.push_back(&view);
}

void CDocument::RemoveView(CView& view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), &view), m_views.end());
}
