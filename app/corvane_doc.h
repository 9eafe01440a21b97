#pragma once

#include "objects/undo_handler.h"
#include "platform/document.h"
#include "platform/geometry.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct AttributeSnapshot;
class CCmdUI;
class CCorvaneView;
class CDrawObj;
class CGuideLine;
class CImage;
class CTable;
class CTableView;

// The participants that recorded a step for one user action, in the order they recorded it.
using CUndoGroup = std::vector<CUndoHandler*>;

// The document: objects, background image, table data and guides over one form. It is also an
// undo participant of its own, for the objects it creates and deletes.
class CCorvaneDoc : public CDocument, public CUndoHandler {
    DECLARE_COMMAND_MAP()

public:
    CCorvaneDoc();
    ~CCorvaneDoc() override;

    // The form view stores itself here when it is made.
    CCorvaneView* GetFormView() const { return m_pFormView; }
    void SetFormView(CCorvaneView* view) { m_pFormView = view; }

    // The background image, owned by the document; null when there is none.
    CImage* GetImage() const { return m_pImage.get(); }
    void SetImage(std::unique_ptr<CImage> image);
    bool HasImage() const;
    // The background image's size in pixels; (0, 0) without one.
    CSize GetImageSize() const;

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

    // The most user objects (all but recognition ranges and the bulk-text grid) a form holds.
    static constexpr int kMostUserObjects = 2000;
    // The placed objects; list order is drawing order, head first.
    const std::vector<std::unique_ptr<CDrawObj>>& GetObjects() const { return m_objects; }
    // Appends the object and numbers it when it is a text object. Refused (message 62044, the
    // object destroyed, null returned) once the document holds the most objects it may.
    CDrawObj* AddObject(std::unique_ptr<CDrawObj> object);
    // Takes the object out of the list and hands it back; null when it is not in it.
    std::unique_ptr<CDrawObj> RemoveObject(CDrawObj* object);
    // The first object from the head of the list under the document point, or null.
    CDrawObj* ObjectAt(CPoint point) const;
    int CountUserObjects() const;
    bool IsObjectNumberFree(int number) const;
    // The first free number from the next object number up, which becomes the next number.
    int NextFreeObjectNumber();
    // A text object made and discarded at once gives its number back.
    void GiveBackObjectNumber() { --m_nNextObjectNumber; }

    // The guide lines, in creation order.
    const std::vector<std::unique_ptr<CGuideLine>>& GetGuides() const { return m_guides; }
    // A new guide at the position (document units), appended to the guide list.
    CGuideLine* AddGuide(double position, int orientation);
    // Takes the guide out of the list and hands it back; null when it is not in it.
    std::unique_ptr<CGuideLine> RemoveGuide(CGuideLine* guide);
    // The first guide whose strip meets the 2 x 2 rectangle around the document point, or null.
    CGuideLine* GuideAt(CPoint point) const;

    bool IsGuideShown() const { return m_bGuidesShown; }
    void SetGuideShown(bool shown) { m_bGuidesShown = shown; }
    bool AreGuidesLocked() const { return m_bGuidesLocked; }
    void SetGuidesLocked(bool locked) { m_bGuidesLocked = locked; }
    bool IsRulerShown() const { return m_bRulersShown; }
    void SetRulerShown(bool shown) { m_bRulersShown = shown; }
    bool IsSnapToGrid() const { return m_bSnapToGrid; }
    void SetSnapToGrid(bool snap) { m_bSnapToGrid = snap; }
    bool IsSnapToGuides() const { return m_bSnapToGuides; }
    void SetSnapToGuides(bool snap) { m_bSnapToGuides = snap; }

    // Appends the object at the tail of the list as it is: no limit and no numbering apply.
    CDrawObj* AppendObject(std::unique_ptr<CDrawObj> object);
    // A bulk-text grid is on the form.
    bool HasTempTextsObject() const;
    // Rewrites the references to object number `from` in every text object's expression.
    void RenumberReferences(int from, int to);

    // Undo and redo groups, newest first: one per user action, naming each participant once for
    // every step it recorded for that action. Undo and redo groups together are at most 30.
    //
    // Records one user action; the redo groups are forgotten, and the oldest of more than 30
    // groups is dropped together with the oldest undo step of every participant it names.
    void PushUndoGroup(CUndoGroup group);
    const std::deque<CUndoGroup>& GetUndoGroups() const { return m_undoGroups; }
    const std::deque<CUndoGroup>& GetRedoGroups() const { return m_redoGroups; }
    // Forget every group without touching any participant's steps.
    void ClearUndoGroups() { m_undoGroups.clear(); }
    void ClearRedoGroups() { m_redoGroups.clear(); }

    // The document's own records (kinds in app/document_undo_records.h). Objects created (4,
    // `data` an ObjectListUndoPayload naming them) and pasted (9, the selection); deleted (5, the
    // selection; 21, `data` an ObjectListUndoPayload naming them): recording a deletion takes the
    // objects out of the selection and the document, and the record holds them; attributes
    // changed (20, `data` the AttributeSnapshot taken before the change). Kinds 5, 9 and 20
    // record nothing while nothing is selected.
    bool AddUndoStep(int actionKind, std::unique_ptr<CUndoPayload> data = {}) override;
    void Undo() override;
    void Redo() override;
    // The records of the selected objects, for an attribute dialog to record as kind 20.
    std::unique_ptr<AttributeSnapshot> SnapshotSelection();
    // Takes the object out of a record of kind 4, 5, 9, 20 or 21 (destroying it when the record
    // holds it): -1 when the record does not name it, 1 when the record names nothing now, else 0.
    int RemoveObjectFromRecord(CUndoStep& record, const CDrawObj* object);
    // Takes an object that is about to be destroyed out of the whole history: its entries in the
    // groups with its steps, and its place in every document record (records left empty go with
    // their group entries).
    void PurgeObjectFromUndo(CDrawObj* object);
    // Takes the group entry that pairs with the document's record out of the groups of that side.
    void RemoveRecordFromGroups(const CUndoStep* record, bool undoSide);

    // The selected objects leave the document as one undoable deletion.
    void DeleteSelectedObjects();
    // Forgets the text of the last text-only copy.
    void ClearTextOnlyClip() { m_textOnlyClip.reset(); }

    // The record shown or printed: the number of the page being printed. It stays while the
    // table data has no rows.
    int GetCurrentRecord() const { return m_nCurrentRecord; }
    void SetCurrentRecord(int record);
    // On: the table object prints as it is shown; off: it pages through the marked rows.
    bool IsTableObjectPrintedAsShown() const { return m_bTableObjectPrintedAsShown; }
    void SetTableObjectPrintedAsShown(bool asShown) { m_bTableObjectPrintedAsShown = asShown; }

protected:
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* ui);
    void OnEditRedo();
    void OnUpdateEditRedo(CCmdUI* ui);
    void OnEditCopy();
    void OnEditCut();
    // Copy and Cut.
    void OnUpdateEditCopy(CCmdUI* ui);
    void OnEditPaste();
    void OnUpdateEditPaste(CCmdUI* ui);
    void OnEditCopyTextOnly();
    void OnUpdateEditCopyTextOnly(CCmdUI* ui);
    void OnEditPasteTextOnly();
    void OnUpdateEditPasteTextOnly(CCmdUI* ui);

private:
    CCorvaneView* m_pFormView = nullptr;
    CTableView* m_pTableView = nullptr;
    std::unique_ptr<CImage> m_pImage;
    std::unique_ptr<CTable> m_pTable;
    double m_dFileVersion = 3.0;
    int m_nHandleSize = 3;
    int m_nCurrentRecord = 0;
    bool m_bTableObjectPrintedAsShown = true;
    bool m_bModified = false;
    std::vector<std::unique_ptr<CDrawObj>> m_objects;
    int m_nNextObjectNumber = 0;
    std::vector<std::unique_ptr<CGuideLine>> m_guides;
    bool m_bGuidesShown = false;
    bool m_bGuidesLocked = false;
    bool m_bRulersShown = false;
    bool m_bSnapToGrid = false;
    bool m_bSnapToGuides = false;
    std::deque<CUndoGroup> m_undoGroups;
    std::deque<CUndoGroup> m_redoGroups;
    // What the last text-only copy took from its text object.
    struct TextOnlyClip {
        QString text;
        QString expression;
    };
    std::optional<TextOnlyClip> m_textOnlyClip;

    // Replays the newest group of `from` on each participant it names and moves it to the head
    // of `to`, which is then trimmed with `dropOldest`.
    void ReplayGroup(std::deque<CUndoGroup>& from, std::deque<CUndoGroup>& to, void (CUndoHandler::*replay)(),
                     void (CUndoHandler::*dropOldest)());
    // Replays the document's newest record of one side and moves it to the other.
    void ReplayRecord(bool undo);
    void PurgeFromRecords(const CDrawObj* object, bool undoSide);
};
