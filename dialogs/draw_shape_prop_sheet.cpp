/*
 * Copies the given shape pointers into the sheet's own list and points its single page at that
 * list.
 */
#include "dialogs/draw_shape_prop_sheet.h"

#include "objects/shape_object.h"
#include "res/string_table.h"

CDrawShapePropSheet::CDrawShapePropSheet(unsigned captionId, std::vector<CBDrawRect*> shapes, QWidget* parent)
    : CPropertySheet(res::LoadString(captionId), parent), m_list(shapes.begin(), shapes.end())
{
    m_page.SetList(&m_list);
    AddPage(&m_page);
}
