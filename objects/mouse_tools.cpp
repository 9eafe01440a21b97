// The tool objects, one of each, constructed at start in the order of the tool list: the
// selection tool, the guide tool, then the creation tools of ids 1 to 7.

#include "objects/create_tool.h"
#include "objects/guide_tool.h"
#include "objects/selection_tool.h"

namespace {

CSelectionTool selectionTool;
CGuideTool guideTool;
CCreateTool creationTools[] = {
    CCreateTool(ToolId::Text),    CCreateTool(ToolId::Image),   CCreateTool(ToolId::Shape),
    CCreateTool(ToolId::RecognitionRange), CCreateTool(ToolId::Barcode), CCreateTool(ToolId::Book),
    CCreateTool(ToolId::TempTexts),
};

} // namespace

CSelectionTool& CSelectionTool::Instance()
{
    return selectionTool;
}
