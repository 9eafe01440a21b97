/*
 * Runs the modal property sheet on this barcode alone and hands the answer to
 * FinishNewObjectSheet; without a document the view is null too.
 */
#include "objects/draw_barcode.h"

#include "app/corvane_doc.h"
#include "dialogs/draw_barcode_prop_sheet.h"
#include "objects/new_object.h"
#include "view/corvane_view.h"

void CDrawBarcode::OnEditProperties()
{
    CDrawBarcodePropSheet sheet(m_pDocument, m_pDocument ? m_pDocument->GetFormView() : nullptr);
    sheet.SetSelection({this});
    // A barcode never confirmed was never made.
    FinishNewObjectSheet(*this, sheet.DoModal());
}
