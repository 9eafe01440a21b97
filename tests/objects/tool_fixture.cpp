#include "tests/objects/tool_fixture.h"

#include "objects/obj_tool.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"

const CommandMap& RecordingDoc::ClassCommandMap()
{
    static const CommandMap map(&CCorvaneDoc::ClassCommandMap(), {
        cmd::CommandRange(ID_OBJECT_PROPERTIES, ID_OBJECT_PROPERTIES, &RecordingDoc::OnSeen),
    });
    return map;
}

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
