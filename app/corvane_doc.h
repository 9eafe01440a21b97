#pragma once

#include "objects/undo_handler.h"
#include "platform/document.h"
#include "platform/geometry.h"

#include <QString>

#include <deque>
#include <memory>
#include <vector>

class CCorvaneView;
class CDrawObj;
class CTable;
class CTableView;

// The document: objects, background image, table data and guides over one form.
class CCorvaneDoc : public CDocument, public CUndoHandler {
public:
    CCorvaneDoc();
    ~CCorvaneDoc() override;

    // The form view stores itself here when it is made.
    CCorvaneView* GetFormView() const { return m_pFormView; }
    void SetFormView(CCorvaneView* view) { m_pFormView = view; }

    // The background image: whether there is one, and its size in pixels.
    bool HasImage() const { return m_bHasImage; }
    CSize GetImageSize() const { return m_sizeImage; }
    void SetImageSize(CSize size);

    // The table view stores itself here when it is made; its formula sheet evaluates the
    // calculated texts.
    CTableView* GetTableView() const { return m_pTableView; }
    void SetTableView(CTableView* view) { m_pTableView = view; }

    CTable* GetTable() const { return m_pTable.get(); }
    void SetTable(std::unique_ptr<CTable> table);
    bool IsEmpty() const { return !HasImage() && !GetTable(); }

    // The version of the document being read; 3.0 at all other times.
    double GetFileVersion() const { return m_dFileVersion; }
    void SetFileVersion(double version) { m_dFileVersion = version; }

    // Half the side of a selection handle, in client pixels.
    int GetHandleSize() const { return m_nHandleSize; }

    // A form without background image and table data is never modified.
    void SetModifiedFlag(bool modified = true) { m_bModified = modified && !IsEmpty(); }
    bool IsModified() const { return m_bModified; }

    // Linked text objects show the letters of their column.
    bool m_bShowFieldInfo = false;
    // The spreadsheet letters of table column `column` (1-based): "A" .. "IV"; empty for any
    // other column.
    static QString GetColumnName(int column);

    // Recalculates the calculated texts; with `noRedraw` clear the form view is redrawn.
    void RecalcFormulas(bool noRedraw);

    // The placed objects, in drawing order (the first is drawn first); the document owns them.
    const std::vector<std::unique_ptr<CDrawObj>>& GetObjects() const { return m_objects; }
    // Puts the object on top of the drawing order as one of this document's; returns it.
    CDrawObj* AddObject(std::unique_ptr<CDrawObj> object);
    // Takes the object out of the list and hands it back, null when the list does not hold it;
    // the document is marked modified either way.
    std::unique_ptr<CDrawObj> RemoveObject(CDrawObj* object);

    // The participants that recorded a step for one user action, in the order they recorded.
    using UndoGroup = std::vector<CUndoHandler*>;
    // Records one user action: the redo groups are dropped, and beyond 30 groups the oldest goes
    // with the oldest step of each participant it names.
    void PushUndoGroup(UndoGroup group);
    const std::deque<UndoGroup>& GetUndoGroups() const { return m_undoGroups; }
    const std::deque<UndoGroup>& GetRedoGroups() const { return m_redoGroups; }
    void OnEditUndo();
    void OnEditRedo();

    // The document's own records: action kind 4 keeps the objects one action created, given as
    // a CreatedObjectsPayload.
    bool AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data = {}) override;
    void Undo() override;
    void Redo() override;

private:
    CCorvaneView* m_pFormView = nullptr;
    CTableView* m_pTableView = nullptr;
    bool m_bHasImage = false;
    CSize m_sizeImage;
    std::unique_ptr<CTable> m_pTable;
    double m_dFileVersion = 3.0;
    int m_nHandleSize = 3;
    bool m_bModified = false;
    std::vector<std::unique_ptr<CDrawObj>> m_objects;
    std::deque<UndoGroup> m_undoGroups;
    std::deque<UndoGroup> m_redoGroups;
};
