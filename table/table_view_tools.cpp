/*
 * Turns the table view's tool commands into the current tool held by CObjTool and shows that tool
 * as checked; an id that ToolOf does not list stands for the selection tool.
 */
#include "table/table_view.h"

#include "app/corvane_doc.h"
#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "res/command_ids.h"

namespace {

int ToolOf(unsigned id)
{
    switch (id) {
    case ID_TOOL_GUIDE:
        return ToolId::Guide;
    case ID_TOOL_BULK_TEXT:
        return ToolId::TempTexts;
    default:
        return ToolId::Selection;
    }
}

} // namespace

void CTableView::OnTool(unsigned id)
{
    CObjTool::SetCurrentToolId(ToolOf(id));
}

void CTableView::OnUpdateTool(CCmdUI* ui)
{
    ui->Enable(GetDocument() && GetDocument()->HasImage());
    ui->SetCheck(CObjTool::GetCurrentToolId() == ToolOf(ui->m_nID));
}
