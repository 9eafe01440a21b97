/*
 * Builds a one-page sheet whose page points at the sheet's own list, so a later SetSelection
 * reaches it without rebinding.
 */
#include "dialogs/draw_barcode_prop_sheet.h"

#include "res/string_table.h"

namespace {
constexpr unsigned IDS_BARCODE_SHEET = 62028;
}

CDrawBarcodePropSheet::CDrawBarcodePropSheet(CCorvaneDoc* document, QWidget* parent, int startPage)
    : CPropertySheet(res::LoadString(IDS_BARCODE_SHEET), parent, startPage), m_page(document)
{
    m_page.SetList(&m_list);
    AddPage(&m_page);
}
