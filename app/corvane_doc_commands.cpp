#include "app/corvane_doc.h"

#include "platform/standard_ids.h"
#include "res/command_ids.h"

const CommandMap& CCorvaneDoc::ClassCommandMap()
{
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
        cmd::Command(ID_FILE_NEW, &CCorvaneDoc::OnFileNew),
        cmd::Command(ID_FILE_OPEN, &CCorvaneDoc::OnFileOpen),
        cmd::Command(ID_FILE_SAVE, &CCorvaneDoc::OnFileSave),
        cmd::Update(ID_FILE_SAVE, &CCorvaneDoc::OnUpdateFileSave),
        cmd::Command(ID_FILE_SAVE_AS, &CCorvaneDoc::OnFileSaveAs),
        cmd::Update(ID_FILE_SAVE_AS, &CCorvaneDoc::OnUpdateFileSaveAs),
    });
    return map;
}
