/*
 * Ties command ids to the CCorvaneDoc methods that carry them out and to those that set the state
 * of their menu items or buttons. The table covers undo, clipboard, selection, guide and grid,
 * unit and file commands, and is built on top of the map of CDocument. Several ids may share one
 * method, so a change to a shared handler affects each command listed with it.
 */
#include "app/corvane_doc.h"

#include "platform/standard_ids.h"
#include "res/command_ids.h"

// A new command needs its entry here as well as its method, and a separate Update entry if its
// state depends on the document. Cut has no update method of its own: it uses OnUpdateEditCopy, so
// both are enabled under the same conditions.
const CommandMap& CCorvaneDoc::ClassCommandMap()
{
    // Built once, on the first call, and kept for the rest of the program. A range covers the ids
    // from its first to its last, both included, so the ids between ID_SNAP_TOP_LEFT and
    // ID_SNAP_BOTTOM_RIGHT must stay consecutive and free of unrelated commands; the same holds
    // for the object kinds. The five guide and grid switches share OnToggleGuideGridSetting and
    // are entered as ranges of a single id, because their ids are listed one by one rather than as
    // one span.
    static const CommandMap map(&CDocument::ClassCommandMap(), {
        cmd::Command(ID_EDIT_UNDO, &CCorvaneDoc::OnEditUndo),
        cmd::Update(ID_EDIT_UNDO, &CCorvaneDoc::OnUpdateEditUndo),
        cmd::Command(ID_EDIT_REDO, &CCorvaneDoc::OnEditRedo),
        cmd::Update(ID_EDIT_REDO, &CCorvaneDoc::OnUpdateEditRedo),
        cmd::Command(ID_EDIT_COPY, &CCorvaneDoc::OnEditCopy),
        cmd::Update(ID_EDIT_COPY, &CCorvaneDoc::OnUpdateEditCopy),
        cmd::Command(ID_EDIT_CUT, &CCorvaneDoc::OnEditCut),
        cmd::Update(ID_EDIT_CUT, &CCorvaneDoc::OnUpdateEditCopy),
        cmd::Command(ID_EDIT_PASTE, &CCorvaneDoc::OnEditPaste),
        cmd::Update(ID_EDIT_PASTE, &CCorvaneDoc::OnUpdateEditPaste),
        cmd::Command(ID_EDIT_COPY_TEXT_ONLY, &CCorvaneDoc::OnEditCopyTextOnly),
        cmd::Update(ID_EDIT_COPY_TEXT_ONLY, &CCorvaneDoc::OnUpdateEditCopyTextOnly),
        cmd::Command(ID_EDIT_PASTE_TEXT_ONLY, &CCorvaneDoc::OnEditPasteTextOnly),
        cmd::Update(ID_EDIT_PASTE_TEXT_ONLY, &CCorvaneDoc::OnUpdateEditPasteTextOnly),
        cmd::Command(ID_EDIT_CLEAR, &CCorvaneDoc::OnEditClear),
        cmd::Update(ID_EDIT_CLEAR, &CCorvaneDoc::OnUpdateEditClear),
        cmd::Command(ID_EDIT_SELECT_ALL_OBJECTS, &CCorvaneDoc::OnEditSelectAllObjects),
        cmd::Update(ID_EDIT_SELECT_ALL_OBJECTS, &CCorvaneDoc::OnUpdateEditSelectAllObjects),
        cmd::CommandRange(ID_SELECT_TEXT_OBJECTS, ID_SELECT_BARCODE_OBJECTS, &CCorvaneDoc::OnSelectObjectsOfKind),
        cmd::UpdateRange(ID_SELECT_TEXT_OBJECTS, ID_SELECT_BARCODE_OBJECTS, &CCorvaneDoc::OnUpdateSelectObjectsOfKind),
        cmd::Command(ID_DELETE_OUTSIDE_IMAGE, &CCorvaneDoc::OnDeleteObjectsOutsideImage),
        cmd::Update(ID_DELETE_OUTSIDE_IMAGE, &CCorvaneDoc::OnUpdateDeleteObjectsOutsideImage),
        cmd::CommandRange(ID_VIEW_GUIDES, ID_VIEW_GUIDES, &CCorvaneDoc::OnToggleGuideGridSetting),
        cmd::Update(ID_VIEW_GUIDES, &CCorvaneDoc::OnUpdateGuideGridSetting),
        cmd::CommandRange(ID_LOCK_GUIDES, ID_LOCK_GUIDES, &CCorvaneDoc::OnToggleGuideGridSetting),
        cmd::Update(ID_LOCK_GUIDES, &CCorvaneDoc::OnUpdateGuideGridSetting),
        cmd::CommandRange(ID_SNAP_TO_GUIDES, ID_SNAP_TO_GUIDES, &CCorvaneDoc::OnToggleGuideGridSetting),
        cmd::Update(ID_SNAP_TO_GUIDES, &CCorvaneDoc::OnUpdateGuideGridSetting),
        cmd::CommandRange(ID_VIEW_GRID, ID_VIEW_GRID, &CCorvaneDoc::OnToggleGuideGridSetting),
        cmd::Update(ID_VIEW_GRID, &CCorvaneDoc::OnUpdateGuideGridSetting),
        cmd::CommandRange(ID_SNAP_TO_GRID, ID_SNAP_TO_GRID, &CCorvaneDoc::OnToggleGuideGridSetting),
        cmd::Update(ID_SNAP_TO_GRID, &CCorvaneDoc::OnUpdateGuideGridSetting),
        cmd::Command(ID_ERASE_ALL_GUIDES, &CCorvaneDoc::OnEraseAllGuides),
        cmd::Update(ID_ERASE_ALL_GUIDES, &CCorvaneDoc::OnUpdateEraseAllGuides),
        cmd::Command(ID_NEW_GUIDE, &CCorvaneDoc::OnNewGuide),
        cmd::Update(ID_NEW_GUIDE, &CCorvaneDoc::OnUpdateNeedsImage),
        cmd::CommandRange(ID_SNAP_TOP_LEFT, ID_SNAP_BOTTOM_RIGHT, &CCorvaneDoc::OnSnapDirection),
        cmd::UpdateRange(ID_SNAP_TOP_LEFT, ID_SNAP_BOTTOM_RIGHT, &CCorvaneDoc::OnUpdateSnapDirection),
        cmd::Command(ID_GRID_SETTINGS, &CCorvaneDoc::OnGridSettings),
        cmd::Update(ID_GRID_SETTINGS, &CCorvaneDoc::OnUpdateNeedsForm),
        cmd::Command(ID_UNIT_SETTINGS, &CCorvaneDoc::OnUnitSettings),
        cmd::Update(ID_UNIT_SETTINGS, &CCorvaneDoc::OnUpdateNeedsForm),
        cmd::Command(ID_FILE_NEW, &CCorvaneDoc::OnFileNew),
        cmd::Command(ID_FILE_OPEN, &CCorvaneDoc::OnFileOpen),
        cmd::Command(ID_FILE_SAVE, &CCorvaneDoc::OnFileSave),
        cmd::Update(ID_FILE_SAVE, &CCorvaneDoc::OnUpdateFileSave),
        cmd::Command(ID_FILE_SAVE_AS, &CCorvaneDoc::OnFileSaveAs),
        cmd::Update(ID_FILE_SAVE_AS, &CCorvaneDoc::OnUpdateFileSaveAs),
    });
    // The reference stays valid after the return because the map is static.
    return map;
}
