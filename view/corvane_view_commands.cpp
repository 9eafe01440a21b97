// The form view's command table: what reaches the view before it goes on to the document.

#include "view/corvane_view.h"

#include "res/command_ids.h"

// Connects command ids to the view's handlers. A Command or CommandRange entry names the method
// that carries a command out, and an Update or UpdateRange entry the one that sets the state of
// its user interface item through CCmdUI. Handlers of a range take the id as a parameter, which
// lets OnAlign, OnCenter, OnDistribute and OnStacking each serve several commands. CView's map is
// passed in as the first argument and so linked to this one. A new command needs its entry here as
// well as its method.
const CommandMap& CCorvaneView::ClassCommandMap()
{
    // The map is a local static, built on the first call and shared by all views. Ranges are given
    // by their first and last id, so they depend on the numeric order in command_ids.h:
    // renumbering an id can drop it from its range or bring a foreign one in. The single update
    // range for rotation, for example, covers ID_ROTATE_RIGHT only while that id lies between
    // ID_ROTATE_LEFT and ID_ROTATE_180. Centring and distributing share OnUpdateAlign, so they too
    // are enabled only with more than one object selected.
    static const CommandMap map(&CView::ClassCommandMap(), {
        cmd::CommandRange(ID_TOOL_SELECT, ID_TOOL_SELECT, &CCorvaneView::OnToolCommand),
        cmd::UpdateRange(ID_TOOL_SELECT, ID_TOOL_SELECT, &CCorvaneView::OnUpdateToolCommand),
        cmd::CommandRange(ID_TOOL_TEXT, ID_TOOL_TEXT, &CCorvaneView::OnToolCommand),
        cmd::CommandRange(ID_TOOL_BULK_TEXT, ID_TOOL_BULK_TEXT, &CCorvaneView::OnToolCommand),
        cmd::CommandRange(ID_TOOL_GUIDE, ID_TOOL_GUIDE, &CCorvaneView::OnToolCommand),
        cmd::UpdateRange(ID_TOOL_GUIDE, ID_TOOL_GUIDE, &CCorvaneView::OnUpdateToolCommand),
        cmd::Command(ID_EDIT_TEXT_DIRECT, &CCorvaneView::OnDirectTextEdit),
        cmd::Update(ID_EDIT_TEXT_DIRECT, &CCorvaneView::OnUpdateDirectTextEdit),
        cmd::Command(ID_DBLCLICK_EDITS_TEXT, &CCorvaneView::OnDblClickEdits),
        cmd::Update(ID_DBLCLICK_EDITS_TEXT, &CCorvaneView::OnUpdateDblClickEdits),
        cmd::Command(ID_DBLCLICK_OPENS_PROPERTIES, &CCorvaneView::OnDblClickOpensProperties),
        cmd::Update(ID_DBLCLICK_OPENS_PROPERTIES, &CCorvaneView::OnUpdateDblClickOpensProperties),
        cmd::Command(ID_OBJECT_PROPERTIES, &CCorvaneView::OnObjectProperties),
        cmd::Update(ID_OBJECT_PROPERTIES, &CCorvaneView::OnUpdateObjectProperties),
        cmd::Command(ID_GENERAL_PROPERTIES, &CCorvaneView::OnGeneralProperties),
        cmd::Update(ID_GENERAL_PROPERTIES, &CCorvaneView::OnUpdateGeneralProperties),
        cmd::Command(ID_DELETE_TEXT_ONLY, &CCorvaneView::OnDeleteTextOnly),
        cmd::Update(ID_DELETE_TEXT_ONLY, &CCorvaneView::OnUpdateDeleteTextOnly),
        cmd::Command(ID_TOGGLE_LOCK, &CCorvaneView::OnToggleLock),
        cmd::Update(ID_TOGGLE_LOCK, &CCorvaneView::OnUpdateToggleLock),
        cmd::Command(ID_LOCK_ALL, &CCorvaneView::OnLockAll),
        cmd::Update(ID_LOCK_ALL, &CCorvaneView::OnUpdateLockAll),
        cmd::Command(ID_TOGGLE_TRANSPARENCY, &CCorvaneView::OnToggleTransparency),
        cmd::Update(ID_TOGGLE_TRANSPARENCY, &CCorvaneView::OnUpdateToggleTransparency),
        cmd::Command(ID_TRANSPARENT_ALL, &CCorvaneView::OnTransparentAll),
        cmd::Update(ID_TRANSPARENT_ALL, &CCorvaneView::OnUpdateTransparentAll),
        cmd::Command(ID_ROTATE_LEFT, &CCorvaneView::OnRotateLeft),
        cmd::Command(ID_ROTATE_RIGHT, &CCorvaneView::OnRotateRight),
        cmd::Command(ID_ROTATE_180, &CCorvaneView::OnRotate180),
        cmd::UpdateRange(ID_ROTATE_LEFT, ID_ROTATE_180, &CCorvaneView::OnUpdateRotate),
        cmd::CommandRange(ID_ALIGN_TOP, ID_ALIGN_RIGHT, &CCorvaneView::OnAlign),
        cmd::UpdateRange(ID_ALIGN_TOP, ID_ALIGN_RIGHT, &CCorvaneView::OnUpdateAlign),
        cmd::CommandRange(ID_SAME_HEIGHT, ID_SAME_WIDTH, &CCorvaneView::OnAlign),
        cmd::UpdateRange(ID_SAME_HEIGHT, ID_SAME_WIDTH, &CCorvaneView::OnUpdateAlign),
        cmd::CommandRange(ID_SAME_SIZE, ID_SAME_SIZE, &CCorvaneView::OnAlign),
        cmd::UpdateRange(ID_SAME_SIZE, ID_SAME_SIZE, &CCorvaneView::OnUpdateAlign),
        cmd::CommandRange(ID_CENTER_VERTICAL, ID_CENTER_HORIZONTAL, &CCorvaneView::OnCenter),
        cmd::UpdateRange(ID_CENTER_VERTICAL, ID_CENTER_HORIZONTAL, &CCorvaneView::OnUpdateAlign),
        cmd::CommandRange(ID_DISTRIBUTE_VERTICAL, ID_DISTRIBUTE_HORIZONTAL, &CCorvaneView::OnDistribute),
        cmd::UpdateRange(ID_DISTRIBUTE_VERTICAL, ID_DISTRIBUTE_HORIZONTAL, &CCorvaneView::OnUpdateAlign),
        cmd::CommandRange(ID_BRING_TO_FRONT, ID_SEND_TO_BACK, &CCorvaneView::OnStacking),
        cmd::UpdateRange(ID_BRING_TO_FRONT, ID_SEND_TO_BACK, &CCorvaneView::OnUpdateStacking),
        cmd::CommandRange(ID_BRING_FORWARD, ID_SEND_BACKWARD, &CCorvaneView::OnStacking),
        cmd::UpdateRange(ID_BRING_FORWARD, ID_SEND_BACKWARD, &CCorvaneView::OnUpdateStacking),
    });
    // Returning a reference is sound because the static map outlives the call.
    return map;
}
