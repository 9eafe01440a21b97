/*
 * Holds what the mouse tools share: the list of tools, the current tool id and one drag state. A
 * tool joins the list when constructed and leaves it when destroyed, and FindTool searches it by
 * id. The base press stores the starting point, moves update the latest one, and the release
 * measures the travel from the press to tell a click from a drag.
 */
#include "objects/obj_tool.h"

#include "objects/draw_obj.h"
#include "view/corvane_view.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

ToolDragState CObjTool::s_drag;
int CObjTool::s_currentToolId = ToolId::Selection;

namespace {

// Built by the first tool that joins it, so it outlives every tool.
std::vector<CObjTool*>& ToolList()
{
    static std::vector<CObjTool*> tools;
    return tools;
}

// A travel of 8 pixels on both axes is still a click; 9 on either axis makes it a drag.
constexpr int kClickTravel = 9;

bool OpensPropertiesWhenCreated(int toolId)
{
    switch (toolId) {
    case ToolId::Image:
    case ToolId::Shape:
    case ToolId::Barcode:
    case ToolId::Book:
    case ToolId::TempTexts:
        return true;
    default:
        return false;
    }
}

} // namespace

CObjTool::CObjTool(int toolId) : m_nToolId(toolId)
{
    ToolList().push_back(this);
}

CObjTool::~CObjTool()
{
    std::erase(ToolList(), this);
}

CObjTool* CObjTool::FindTool(int toolId)
{
    const std::vector<CObjTool*>& tools = ToolList();
    const auto found = std::find_if(tools.begin(), tools.end(), [toolId](const CObjTool* tool) { return tool->m_nToolId == toolId; });
    return found == tools.end() ? nullptr : *found;
}

bool CObjTool::IsClick(CPoint point)
{
    return !IsDragAlong(point, true) && !IsDragAlong(point, false);
}

bool CObjTool::IsDragAlong(CPoint point, bool horizontal)
{
    return (horizontal ? std::abs(point.x - s_drag.pressPoint.x) : std::abs(point.y - s_drag.pressPoint.y)) >= kClickTravel;
}

CPoint CObjTool::ToDoc(const CCorvaneView* view, CPoint point)
{
    // The conversion changes its argument in place; point is a copy, so the caller's own point is
    // untouched.
    view->ClientToDoc(point);
    return point;
}

CPoint CObjTool::ToClient(const CCorvaneView* view, CPoint point)
{
    view->DocToClient(point);
    return point;
}

void CObjTool::OnShiftMove(CCorvaneView* /*view*/) {}
void CObjTool::OnShiftUp(CCorvaneView* /*view*/) {}
void CObjTool::OnShiftDown(CCorvaneView* /*view*/) {}
void CObjTool::OnLButtonDblClk(CCorvaneView* /*view*/, unsigned /*flags*/, CPoint /*point*/) {}
void CObjTool::OnEditProperties(CCorvaneView* /*view*/) {}

void CObjTool::OnLButtonDown(CCorvaneView* view, unsigned /*flags*/, CPoint point, bool capture)
{
    if (capture) view->SetCapture();
    s_drag.pressPoint = point;
    s_drag.lastPoint = point;
}

void CObjTool::OnLButtonUp(CCorvaneView* view, unsigned /*flags*/, CPoint point)
{
    // The capture must be read before it is released, since the property check below depends on
    // it.
    const bool hadCapture = view->HasCapture();
    view->ReleaseCapture();
    // This has to come before the property check: a click switches to the selection tool, which
    // opens no properties, so only a real drag can open them.
    if (IsClick(point)) s_currentToolId = ToolId::Selection;
    if (hadCapture && OpensPropertiesWhenCreated(s_currentToolId) && !view->m_selection.empty()) {
        // The first selected object is taken to be the one just created.
        CDrawObj* created = view->m_selection.front();
        created->m_bFixed = false;
        created->OnEditProperties();
    }
    s_drag.mode = DragMode::None;
}

void CObjTool::OnMouseMove(CCorvaneView* view, unsigned /*flags*/, CPoint point)
{
    s_drag.lastPoint = point;
    view->setCursor(Qt::ArrowCursor);
}

void CObjTool::OnCancel()
{
    s_currentToolId = ToolId::Selection;
}
