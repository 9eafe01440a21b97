#include "dialogs/draw_shape_prop_sheet.h"

#include "objects/shape_defaults.h"
#include "objects/shape_object.h"
#include "platform/gdi_constants.h"
#include "platform/modal_seam.h"
#include "platform/message_box.h"
#include "res/string_table.h"

#include <algorithm>

namespace {

// A shape just drawn gets every default; the numbers pass the ranges of their spin controls.
void ApplyDefaults(CBDrawRect& shape, const ShapeDefaults& defaults)
{
    shape.SetShapeType(defaults.shapeType);
    shape.m_nStarNum = std::clamp(defaults.starPoints, 5, 10);
    shape.m_bShowOutline = defaults.showOutline == 1;
    shape.m_logPen.lopnColor = static_cast<COLORREF>(defaults.penColor);
    shape.m_logPen.lopnWidth.x = std::clamp(defaults.penWidth, 1, 20);
    shape.m_bDash = defaults.dash == 1;
    shape.m_nDashLength = std::clamp(defaults.dashLength, 1, 50);
    shape.m_nDashGap = std::clamp(defaults.dashGap, 1, 50);

    // The hatch list: 0 solid, k hatch k − 1.
    const int hatch = std::max(defaults.hatchStyle, 0);
    const int hatchIndex = defaults.brushStyle == static_cast<int>(BS_HATCHED) ? hatch + 1
                           : defaults.brushStyle == static_cast<int>(BS_SOLID) ? 0
                                                                                : hatch;
    if (defaults.brushStyle == static_cast<int>(BS_NULL)) {
        shape.m_logBrush.lbStyle = BS_NULL;
    } else if (hatchIndex > 0) {
        shape.m_logBrush.lbStyle = BS_HATCHED;
        shape.m_logBrush.lbHatch = hatchIndex - 1;
    } else {
        shape.m_logBrush.lbStyle = BS_SOLID;
        shape.m_logBrush.lbHatch = -1;
    }
    shape.m_logBrush.lbColor = static_cast<COLORREF>(defaults.brushColor);
    shape.m_nStartCap = 0;
    shape.m_nEndCap = 0;
    shape.m_nStartCapScale = 1;
    shape.m_nEndCapScale = 1;
}

} // namespace

CDrawShapePropSheet::CDrawShapePropSheet(unsigned captionId, std::vector<CBDrawRect*> shapes, QWidget* parent)
    : QDialog(parent), m_shapes(std::move(shapes))
{
    setWindowTitle(res::LoadString(captionId));
}

int CDrawShapePropSheet::DoModal()
{
    const int result = RunModalDialog(*this);
    if (result == IDOK) ApplyToSelection();
    return result;
}

void CDrawShapePropSheet::ApplyToSelection()
{
    const ShapeDefaults defaults = ReadShapeDefaults();
    for (CBDrawRect* shape : m_shapes) {
        shape->Invalidate();
        if (shape->GetShapeType() == ShapeType::Unchosen) ApplyDefaults(*shape, defaults);
        shape->RecalcBoundingRect();
        shape->Invalidate();
    }
}
