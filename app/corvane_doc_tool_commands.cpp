/*
 * Switches the current drawing tool and keeps the tool items enabled and checked to match.
 */
#include "app/corvane_doc.h"

#include "app/tool_commands.h"
#include "objects/draw_obj.h"
#include "platform/cmd_ui.h"
#include "view/corvane_view.h"

#include <algorithm>

void CCorvaneDoc::OnToolCommand(unsigned id)
{
    // The view handles the text tool itself, so text editing is not ended here.
    if (id == ID_TOOL_TEXT && m_pFormView) {
        m_pFormView->OnToolCommand(id);
        return;
    }
    EndTextEditing();
    CObjTool::SetCurrentToolId(ToolIdOfCommand(id));
}

void CCorvaneDoc::OnUpdateToolCommand(CCmdUI* ui)
{
    bool enabled = HasImage();
    if (ui->m_nID == ID_TOOL_TABLE_OBJECT) {
        const bool hasTableObject = std::any_of(m_state.objects.begin(), m_state.objects.end(),
                                                [](const auto& object) { return object->m_nKind == DrawObjKind::Book; });
        // The tool needs a table and no Book object yet, so it cannot be picked to add a second
        // one.
        enabled = enabled && GetTable() && !hasTableObject;
    }
    ui->Enable(enabled);
    ui->SetCheck(CObjTool::GetCurrentToolId() == ToolIdOfCommand(ui->m_nID));
}
