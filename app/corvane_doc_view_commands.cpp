/*
 * Handles the zoom, scan and ruler commands of the document. The two zoom-tool commands set the
 * current tool id kept by CObjTool, and only while there is an image; the others are passed on to
 * the form view. Without a form view those do nothing, and their update handlers disable the
 * command.
 */
#include "app/corvane_doc.h"

#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "res/command_ids.h"
#include "view/corvane_view.h"

namespace {

// The tool ids the form view carries out by zooming rather than through a tool of the list.
constexpr int kZoomInToolId = 9;
constexpr int kZoomOutToolId = 10;

// An id other than ID_ZOOM_IN_TOOL counts as zooming out, so OnUpdateZoomTool suits these two
// commands alone.
int ZoomToolId(unsigned commandId)
{
    return commandId == ID_ZOOM_IN_TOOL ? kZoomInToolId : kZoomOutToolId;
}

} // namespace

void CCorvaneDoc::OnZoomInTool()
{
    if (HasImage()) CObjTool::SetCurrentToolId(kZoomInToolId);
}

void CCorvaneDoc::OnZoomOutTool()
{
    if (HasImage()) CObjTool::SetCurrentToolId(kZoomOutToolId);
}

void CCorvaneDoc::OnUpdateZoomTool(CCmdUI* ui)
{
    ui->Enable(HasImage());
    // The image is tested again because the tool id is not held by the document and may still name
    // a zoom tool when there is no image.
    ui->SetCheck(HasImage() && CObjTool::GetCurrentToolId() == ZoomToolId(ui->m_nID));
}

void CCorvaneDoc::OnScan()
{
    // Editing ends first, so no text is still being edited when the scan begins.
    EndTextEditing();
    if (m_pFormView) m_pFormView->BeginScan();
}

void CCorvaneDoc::OnZoom100()
{
    if (m_pFormView) m_pFormView->OnZoom100();
}

void CCorvaneDoc::OnUpdateZoom100(CCmdUI* ui)
{
    if (m_pFormView) m_pFormView->OnUpdateZoom100(ui);
    else ui->Enable(false);
}

void CCorvaneDoc::OnZoomFit()
{
    if (m_pFormView) m_pFormView->ZoomFitPage();
}

void CCorvaneDoc::OnUpdateZoomFit(CCmdUI* ui)
{
    if (m_pFormView) m_pFormView->OnUpdateZoomFit(ui);
    else ui->Enable(false);
}

void CCorvaneDoc::OnToggleRulers()
{
    if (m_pFormView) m_pFormView->OnToggleRulers();
}

void CCorvaneDoc::OnUpdateToggleRulers(CCmdUI* ui)
{
    if (m_pFormView) m_pFormView->OnUpdateToggleRulers(ui);
    else ui->Enable(false);
}
