/*
 * Runs a shape's property sheet modally and calls WriteShapeDefaults only when
 * FinishNewObjectSheet returns true for the sheet's result.
 */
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
    // A shape never confirmed was never made.
    if (FinishNewObjectSheet(*this, sheet.DoModal())) WriteShapeDefaults();
}
