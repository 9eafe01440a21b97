/*
 * Sets up the sheets that edit a selection of objects. The sheets with pages hand them the address
 * of their own list, so SetSelection can follow construction. The text and image sheets share a
 * base that turns Apply into a button opening the general sheet over the view's selection, which
 * may hold more objects than the sheet's own list.
 */
#include "dialogs/draw_obj_prop_sheets.h"

#include "app/corvane_doc.h"
#include "platform/message_box.h"
#include "res/string_table.h"
#include "view/corvane_view.h"

#include <QPushButton>

namespace {
constexpr unsigned IDS_GENERAL_SHEET = 62024;
constexpr unsigned IDS_TEXT_SHEET = 62025;
constexpr unsigned IDS_IMAGE_SHEET = 62026;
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

CGeneralButtonSheet::CGeneralButtonSheet(unsigned titleId, CCorvaneDoc* document, QWidget* parent, int startPage)
    : CPropertySheet(res::LoadString(titleId), parent, startPage), m_pDocument(document)
{
    ApplyButton()->setText(QStringLiteral("全般"));
    // The button opens another sheet rather than writing changes, so it is available before
    // anything has been edited.
    ApplyButton()->setEnabled(true);
}

void RunGeneralSheetOverSelection(CCorvaneDoc* document, QWidget* parent)
{
    CCorvaneView* view = document ? document->GetFormView() : nullptr;
    // Without a document or a form view there is no selection to edit, so nothing opens.
    if (!view) return;
    CDrawObjPropSheet general(IDS_GENERAL_SHEET, document, parent);
    general.SetSelection(view->m_selection);
    if (general.DoModal() == IDOK) {
        document->SetModifiedFlag();
        view->Invalidate();
    }
}

void CGeneralButtonSheet::OnApply()
{
    RunGeneralSheetOverSelection(m_pDocument, this);
    // Enabled again after the general sheet closes, so that it can be opened any number of times.
    ApplyButton()->setEnabled(true);
}

// Both pages share m_nLastEdited through its address. It is declared before them and so already
// holds -1 when they are constructed; keep that order.
CDrawTextPropSheet::CDrawTextPropSheet(CCorvaneDoc* document, QWidget* parent, int startPage)
    : CGeneralButtonSheet(IDS_TEXT_SHEET, document, parent, startPage), m_textPage(document, &m_nLastEdited),
      m_calcPage(document, &m_nLastEdited)
{
    m_textPage.SetList(&m_list);
    m_calcPage.SetList(&m_list);
    AddPage(&m_textPage);
    AddPage(&m_calcPage);
}

CDrawImagePropSheet::CDrawImagePropSheet(CCorvaneDoc* document, QWidget* parent, int startPage)
    : CGeneralButtonSheet(IDS_IMAGE_SHEET, document, parent, startPage), m_page(document)
{
    m_page.SetList(&m_list);
    AddPage(&m_page);
}

void CDrawTextPropSheet::OnColorMenuSelect(unsigned id)
{
    // Index 0 is the text page because it is added first; the command is dropped while the
    // calculation page shows.
    if (GetActiveIndex() == 0) m_textPage.OnColorMenuSelect(id);
}

void CDrawTextPropSheet::SetCustomColor(COLORREF color)
{
    if (GetActiveIndex() == 0) m_textPage.SetCustomColor(color);
}
