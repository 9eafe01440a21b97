#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "app/tool_commands.h"
#include "platform/cmd_ui.h"

const CommandMap& CCorvaneView::ClassCommandMap()
{
    static const CommandMap map(&CView::ClassCommandMap(), {
        cmd::CommandRange(ID_TOOL_SELECT, ID_TOOL_SELECT, &CCorvaneView::OnToolCommand),
        cmd::UpdateRange(ID_TOOL_SELECT, ID_TOOL_SELECT, &CCorvaneView::OnUpdateToolCommand),
        cmd::CommandRange(ID_TOOL_TEXT, ID_TOOL_TEXT, &CCorvaneView::OnToolCommand),
        cmd::CommandRange(ID_TOOL_BULK_TEXT, ID_TOOL_BULK_TEXT, &CCorvaneView::OnToolCommand),
        cmd::CommandRange(ID_TOOL_GUIDE, ID_TOOL_GUIDE, &CCorvaneView::OnToolCommand),
        cmd::UpdateRange(ID_TOOL_GUIDE, ID_TOOL_GUIDE, &CCorvaneView::OnUpdateToolCommand),
    });
    return map;
}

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
