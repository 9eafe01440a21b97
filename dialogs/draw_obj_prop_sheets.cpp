#include "dialogs/draw_obj_prop_sheets.h"

#include "app/corvane_doc.h"
#include "platform/message_box.h"
#include "res/string_table.h"
#include "view/corvane_view.h"

#include <QPushButton>

namespace {
constexpr unsigned IDS_GENERAL_SHEET = 62024;
constexpr unsigned IDS_TEXT_SHEET = 62025;
} // namespace

CDrawObjPropSheet::CDrawObjPropSheet(unsigned titleId, CCorvaneDoc* document, QWidget* parent, int startPage)
    : CPropertySheet(res::LoadString(titleId), parent, startPage), m_page(document)
{
    m_page.SetList(&m_list);
    AddPage(&m_page);
}

void CDrawObjPropSheet::SetSelection(const DrawObjList& list)
{
    m_list = list;
}

CDrawTextPropSheet::CDrawTextPropSheet(CCorvaneDoc* document, QWidget* parent, int startPage)
    : CPropertySheet(res::LoadString(IDS_TEXT_SHEET), parent, startPage), m_textPage(document, &m_nLastEdited),
      m_pDocument(document)
{
    m_textPage.SetList(&m_list);
    AddPage(&m_textPage);
    // The text page writes as the user edits, so the Apply button opens the general sheet.
    ApplyButton()->setText(QStringLiteral("全般"));
    ApplyButton()->setEnabled(true);
}

void CDrawTextPropSheet::SetSelection(const DrawObjList& list)
{
    m_list = list;
}

void CDrawTextPropSheet::OnApply()
{
    CCorvaneView* view = m_pDocument ? m_pDocument->GetFormView() : nullptr;
    if (!view) return;
    CDrawObjPropSheet general(IDS_GENERAL_SHEET, m_pDocument, this);
    general.SetSelection(view->m_selection);
    if (general.DoModal() == IDOK) {
        m_pDocument->SetModifiedFlag();
        view->Invalidate();
    }
    ApplyButton()->setEnabled(true);
}

void CDrawTextPropSheet::OnColorMenuSelect(unsigned id)
{
    if (GetActiveIndex() == 0) m_textPage.OnColorMenuSelect(id);
}

void CDrawTextPropSheet::SetCustomColor(COLORREF color)
{
    if (GetActiveIndex() == 0) m_textPage.SetCustomColor(color);
}
