// The form view's attributes command: the sheet of the selected objects' kind.

#include "view/corvane_view.h"

#include "app/corvane_doc.h"
#include "dialogs/object_properties.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"

void CCorvaneView::OnObjectProperties()
{
    EndTextEdit();
    CCorvaneDoc* doc = GetDocument();
    if (!doc || m_selection.empty()) return;
    // The sheet edits a copy of the list: "全般" and the sheets' own work may change the selection.
    const std::vector<CDrawObj*> selection = m_selection;
    if (EditObjectProperties(*doc, selection, this) == IDOK) {
        doc->SetModifiedFlag();
        Invalidate();
    }
}

void CCorvaneView::OnUpdateObjectProperties(CCmdUI* ui)
{
    ui->Enable(!m_selection.empty());
}
