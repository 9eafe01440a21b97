// The form view's tool commands: selection, text objects, the bulk-text grid and guide lines.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "objects/obj_tool.h"
#include "platform/cmd_ui.h"
#include "res/command_ids.h"

#include <algorithm>
#include <iterator>

namespace {

struct ToolCommand {
    unsigned commandId;
    int toolId;
};

constexpr ToolCommand kToolCommands[] = {
    {ID_SELECT_TOOL, ToolId::Selection},
    {ID_TEXT_TOOL, ToolId::Text},
    {ID_BULK_TEXT_TOOL, ToolId::TempTexts},
    {ID_GUIDE_TOOL, ToolId::Guide},
};

int ToolOfCommand(unsigned commandId)
{
    const auto found = std::find_if(std::begin(kToolCommands), std::end(kToolCommands),
                                    [commandId](const ToolCommand& c) { return c.commandId == commandId; });
    return found == std::end(kToolCommands) ? ToolId::Selection : found->toolId;
}

} // namespace

void CCorvaneView::OnToolCommand(unsigned id)
{
    EndTextEdit();
    CObjTool::SetCurrentToolId(ToolOfCommand(id));
}

void CCorvaneView::OnUpdateToolCommand(CCmdUI* ui)
{
    const bool hasImage = GetDocument()->HasImage();
    ui->Enable(hasImage);
    ui->SetCheck(hasImage && CObjTool::GetCurrentToolId() == ToolOfCommand(ui->m_nID));
}
