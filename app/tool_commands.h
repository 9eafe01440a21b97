#pragma once

// Which creation tool each tool command chooses.

#include "objects/obj_tool.h"
#include "res/command_ids.h"

#include <array>

struct ToolCommand {
    unsigned command;
    int toolId;
};

inline constexpr std::array<ToolCommand, 9> kToolCommands{{
    {ID_TOOL_SELECT, ToolId::Selection},
    {ID_TOOL_TEXT, ToolId::Text},
    {ID_TOOL_IMAGE, ToolId::Image},
    {ID_TOOL_SHAPE, ToolId::Shape},
    {ID_TOOL_RECOGNITION_RANGE, ToolId::RecognitionRange},
    {ID_TOOL_BARCODE, ToolId::Barcode},
    {ID_TOOL_TABLE_OBJECT, ToolId::Book},
    {ID_TOOL_BULK_TEXT, ToolId::TempTexts},
    {ID_TOOL_GUIDE, ToolId::Guide},
}};

// The tool the command chooses; -1 for any other command.
constexpr int ToolIdOfCommand(unsigned command)
{
    for (const ToolCommand& entry : kToolCommands)
        if (entry.command == command) return entry.toolId;
    return -1;
}
