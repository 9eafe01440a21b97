#include "objects/shape_object.h"

#include "app/corvane_doc.h"
#include "dialogs/draw_shape_prop_sheet.h"
#include "objects/new_object.h"
#include "platform/message_box.h"
#include "view/corvane_view.h"

namespace {

constexpr unsigned IDS_SHAPE_SHEET = 62027;

} // namespace

void CBDrawRect::OnEditProperties()
{
    CDrawShapePropSheet sheet(IDS_SHAPE_SHEET, {this}, FormView());
    if (sheet.DoModal() != IDOK) {
        // A shape never confirmed was never made.
        DiscardNewObject(*this);
        return;
    }
    RecordNewObject(*this);
    Invalidate();
    if (m_pDocument) m_pDocument->SetModifiedFlag(true);
    WriteShapeDefaults();
}
