/*
 * Opens the property dialog for the objects selected in the form view and, after OK, flags the
 * document and repaints; without a selection the command is disabled.
 */
#include "app/corvane_doc.h"

#include "dialogs/object_properties.h"
#include "platform/cmd_ui.h"
#include "platform/message_box.h"
#include "view/corvane_view.h"

void CCorvaneDoc::OnObjectProperties()
{
    CCorvaneView* view = GetFormView();
    if (!view || view->m_selection.empty()) return;
    if (EditObjectProperties(*this, view->m_selection, view) == IDOK) {
        SetModifiedFlag();
        view->Invalidate();
    }
}

void CCorvaneDoc::OnUpdateObjectProperties(CCmdUI* ui)
{
    const CCorvaneView* view = GetFormView();
    ui->Enable(view && !view->m_selection.empty());
}
