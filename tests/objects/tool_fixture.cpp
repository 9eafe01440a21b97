/*
 * Gives each tool test a document and view of known size, and resets the static current tool
 * before and after it.
 */
#include "tests/objects/tool_fixture.h"

#include "objects/obj_tool.h"
#include "tests/support/form_fixture.h"

ToolTest::ToolTest() : m_frame(std::make_unique<CMainFrame>(doc))
{
    doc.SetImage(BlankImage({500, 500}));
    view().setFixedSize(400, 300);
    CObjTool::SetCurrentToolId(ToolId::Selection);
}

ToolTest::~ToolTest()
{
    CObjTool::SetCurrentToolId(ToolId::Selection);
}
