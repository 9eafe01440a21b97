/*
 * Makes the tool chosen by a command current, ending a running text edit first, and keeps the tool
 * items' enabled and checked state.
 */
#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "app/tool_commands.h"
#include "platform/cmd_ui.h"

void CCorvaneView::OnToolCommand(unsigned id)
{
    if (IsEditingText()) EndTextEdit();
    CObjTool::SetCurrentToolId(ToolIdOfCommand(id));
}

void CCorvaneView::OnUpdateToolCommand(CCmdUI* ui)
{
    ui->Enable(GetDocument()->HasImage());
    ui->SetCheck(CObjTool::GetCurrentToolId() == ToolIdOfCommand(ui->m_nID));
}
