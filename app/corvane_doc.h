#pragma once

#include "app/document_settings.h"
#include "app/old_layout.h"
#include "objects/undo_handler.h"
#include "platform/document.h"
#include "platform/colorref.h"
#include "platform/geometry.h"
#include "platform/global_block.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct AttributeSnapshot;
struct FindOptions;
class CArchive;
class CCmdUI;
class CCorvaneView;
class CDrawObj;
class CDrawTempTexts;
class CGuideLine;
class CImage;
class QLockFile;
class QWidget;
class CTable;
class CTableView;
struct TableCellRange;

// The participants that recorded a step for one user action, in the order they recorded it.
using CUndoGroup = std::vector<CUndoHandler*>;

// The document: objects, background image, table data and guides over one form, with the
// settings saved in its file. It is also an undo participant of its own, for the objects it
// creates and deletes.
class CCorvaneDoc : public CDocument, public CUndoHandler {
    DECLARE_COMMAND_MAP()

public:
    // Starts with the settings' defaults, as InitDocSettings gives them.
    CCorvaneDoc();
    // Writes the fixed and recent texts and the print correction back to the registry.
    ~CCorvaneDoc() override;

    // The form view stores itself here when it is made.
    CCorvaneView* GetFormView() const { return m_pFormView; }
    void SetFormView(CCorvaneView* view) { m_pFormView = view; }

    // The background image, owned by the document; null when there is none.
    CImage* GetImage() const { return m_state.image.get(); }
    // A picture whose resolution reads 1 dpi (no resolution recorded) becomes 300 dpi.
    void SetImage(std::unique_ptr<CImage> image);
    bool HasImage() const;
    // The background image's size in pixels; (0, 0) without one.
    CSize GetImageSize() const;
    // The accumulated skew correction in degrees, and the picture as it was before the first
    // correction (null when there is none); the angle is 0 whenever there is no backup.
    double GetSkewAngle() const { return m_state.skewAngle; }
    const GlobalBlock* GetImageBackup() const { return m_state.imageBackup.empty() ? nullptr : &m_state.imageBackup; }
    // Drops the backup and the angle, gives the view the focus and fits the page into it.
    void DiscardImageBackup();
    // The status-bar panes of the picture's size, its resolution and the table's size.
    void UpdateStatusPanes();

    // The table view stores itself here when it is made; its formula sheet evaluates the
    // calculated texts.
    CTableView* GetTableView() const { return m_pTableView; }
    void SetTableView(CTableView* view) { m_pTableView = view; }

    CTable* GetTable() const { return m_state.table.get(); }
    void SetTable(std::unique_ptr<CTable> table);
    bool IsEmpty() const { return !HasImage() && !GetTable(); }

    // The version of the document being read; 3.0 at all other times.
    double GetFileVersion() const { return m_dFileVersion; }
    void SetFileVersion(double version) { m_dFileVersion = version; }
    // The version of the file the document came from; 3.0 for new and saved documents. Only a
    // document of the current version may be saved over its file.
    double GetLoadedVersion() const { return m_state.loadedVersion; }
    void SetLoadedVersion(double version) { m_state.loadedVersion = version; }
    bool IsLoadedVersionCurrent() const;

    // Every setting back to its default, the print correction and the fixed and recent texts
    // read again from the registry.
    void InitDocSettings();
    DocumentSettings& Settings() { return m_state.settings; }
    const DocumentSettings& Settings() const { return m_state.settings; }

    // Half the side of a selection handle, in client pixels.
    int GetHandleSize() const { return m_nHandleSize; }

    // A form without background image and table data is never modified.
    void SetModifiedFlag(bool modified = true) { m_bModified = modified && !IsEmpty(); }
    bool IsModified() const { return m_bModified; }

    // Collects the lines of a text typed into a text object as recent texts: each non-empty line
    // that is neither a fixed text nor already recent; the oldest of more than 15 go.
    void AddRecentTexts(const QString& text);

    // The search over text objects that the find and replace dialogs step through: the next
    // candidate holding the text becomes current, selected and scrolled into view.
    bool FindNext(const QString& search, const FindOptions& options);
    bool IsFindListEmpty() const { return m_find.candidates.empty(); }
    // Once no candidate is left, every searched object is one again; false otherwise.
    bool RestartFind();
    // Replaces in the current object as one undoable action; nothing without a current object.
    void ReplaceCurrent(const QString& search, const QString& replacement, const FindOptions& options);
    // Replaces in every candidate that holds the text, each once, as one undoable action.
    void ReplaceAll(const QString& search, const QString& replacement, const FindOptions& options);

    // Linked text objects show the letters of their column.
    bool IsFieldInfoShown() const { return Settings().showFieldInfo; }
    void SetFieldInfoShown(bool shown) { Settings().showFieldInfo = shown; }
    // The spreadsheet letters of table column `column` (1-based): "A" .. "IV"; empty for any
    // other column.
    static QString GetColumnName(int column);

    // Recalculates the calculated texts; with `noRedraw` clear the form view is redrawn.
    void RecalcFormulas(bool noRedraw);
    // Whether a text on the form is calculated, or still settling from a formula it had: only
    // then does recalculating change what the form shows.
    bool HasFormulaWork() const;
    // Every linked text object shows the table's current record (a link to a column the table
    // lacks is dropped), the calculated texts follow, and the table object takes the changed
    // block of cells; without `last` the document is modified.
    void RefreshLinkedTexts(bool all, bool fromRow, int firstRow, int firstColumn, int lastRow, int lastColumn,
                            bool last);

    // The most user objects (all but recognition ranges and the bulk-text grid) a form holds.
    static constexpr int kMostUserObjects = 2000;
    // The placed objects; list order is drawing order, head first.
    const std::vector<std::unique_ptr<CDrawObj>>& GetObjects() const { return m_state.objects; }
    // Appends the object and numbers it when it is a text object. Refused (message 62044, the
    // object destroyed, null returned) once the document holds the most objects it may.
    CDrawObj* AddObject(std::unique_ptr<CDrawObj> object);
    // Takes the object out of the list and hands it back; null when it is not in it.
    std::unique_ptr<CDrawObj> RemoveObject(CDrawObj* object);
    // Moves the object to place `index` of the list (the drawing order); nothing when it is not in
    // the list.
    void MoveObjectInList(CDrawObj* object, std::size_t index);
    // The first object from the head of the list under the document point, or null.
    CDrawObj* ObjectAt(CPoint point) const;
    int CountRecognitionObjects() const;
    // Every object but the recognition ranges and the bulk-text grid.
    int CountUserObjects() const;
    bool IsObjectNumberFree(int number) const;
    // The first free number from the next object number up, which becomes the next number.
    int NextFreeObjectNumber();
    // A text object made and discarded at once gives its number back.
    void GiveBackObjectNumber() { --m_state.nextObjectNumber; }

    // The guide lines, in creation order.
    const std::vector<std::unique_ptr<CGuideLine>>& GetGuides() const { return m_state.guides; }
    // A new guide at the position (document units), appended to the guide list.
    CGuideLine* AddGuide(double position, int orientation);
    // Takes the guide out of the list and hands it back; null when it is not in it.
    std::unique_ptr<CGuideLine> RemoveGuide(CGuideLine* guide);
    // The first guide whose strip meets the 2 x 2 rectangle around the document point, or null.
    CGuideLine* GuideAt(CPoint point) const;

    bool IsGuideShown() const { return Settings().guides.guidesShown; }
    void SetGuideShown(bool shown) { Settings().guides.guidesShown = shown; }
    bool AreGuidesLocked() const { return Settings().guides.guidesLocked; }
    void SetGuidesLocked(bool locked) { Settings().guides.guidesLocked = locked; }
    bool IsRulerShown() const { return Settings().guides.rulersShown; }
    void SetRulerShown(bool shown) { Settings().guides.rulersShown = shown; }
    bool IsSnapToGrid() const { return Settings().guides.snapToGrid; }
    void SetSnapToGrid(bool snap) { Settings().guides.snapToGrid = snap; }
    bool IsSnapToGuides() const { return Settings().guides.snapToGuides; }
    void SetSnapToGuides(bool snap) { Settings().guides.snapToGuides = snap; }
    int GetSnapDirection() const { return Settings().guides.snapDirection; }
    void SetSnapDirection(int direction) { Settings().guides.snapDirection = direction; }
    int GetUnit() const { return Settings().guides.unit; }
    // The grid pitch the view draws and snaps by: a step of 4.0 or less counts as 4.0.
    void GetGridSteps(double& x, double& y) const;
    // The guide to snap to while guide snapping is on, or null: of the guides of that orientation,
    // the nearest to either edge (or the coordinate) within the grid step of its axis, the
    // distance cut to whole units; the earlier guide on a tie.
    CGuideLine* NearestHorzGuideToRect(const CRect& rect) const;
    CGuideLine* NearestVertGuideToRect(const CRect& rect) const;
    CGuideLine* NearestVertGuideToX(CPoint point) const;
    CGuideLine* NearestHorzGuideToY(CPoint point) const;

    // The background image and table data that the oldest layouts name outside the file, loaded
    // before such a file is read. Reading a file takes them over or drops them.
    OldLayoutFiles& GetOldLayoutFiles() { return m_oldLayoutFiles; }

    // Storing writes the current layout. Loading reads every layout into a fresh state: only a
    // whole, valid file replaces the document's contents (as DeleteContents would empty them,
    // so an open need not empty the document first) and settings, and then sets the form view's
    // zoom and the current printer; on CArchiveException or CUserException (a background image
    // without picture, message 61668) the document stays as it was. Storing throws
    // CUserException after message 61667 when the background image could not be written.
    void Serialize(CArchive& ar);

    // Empties the document before a new or opened one: undo and redo records, background image,
    // table data, objects and guides. The settings stay.
    void DeleteContents();
    // The main window shows the table pane exactly while there is table data.
    void UpdateFrameMode();

    // The table object: the first object of the table kind, if any.
    bool HasBookObject() const;
    CDrawObj* GetBookObject() const;
    // Objects linked to a column the table data lacks (every object without table data) lose the link.
    void UnlinkColumnsBeyondTable();
    // Reads a table-data file into new table data, which replaces the old only when the read
    // succeeded; a failure is reported (61671) unless the user cancelled. The filter index is
    // the load dialog's, the kind remembered for the next save when the extension names none.
    bool LoadTableData(const QString& path, int filterIndex);
    // The kind of the last table-data file chosen: 1 mtd, 2 csv, 3 xls (or the load filter index).
    static int GetTableFileType();

    // Appends the object at the tail of the list as it is: no limit and no numbering apply.
    CDrawObj* AppendObject(std::unique_ptr<CDrawObj> object);
    // A bulk-text grid is on the form.
    bool HasTempTextsObject() const;
    // The first bulk-text grid of the list, or null.
    CDrawObj* GetTempTextsObject() const;
    // Asks whether the bulk-text grid becomes text objects: committed (6) as one undoable
    // creation with no trace of the grid left, kept (7), discarded (2), or kept with its
    // attributes opened (4). 2 without a grid.
    int CommitTempTexts();
    // Selected text objects over the grid of cells at (x, y) showing the cells' texts, made
    // without undo; a position or size that leaves the image is moved or shrunk (message 62038).
    // The number made, which the object limit may cut short; 0 without image or table data.
    int CreateTextGrid(const TableCellRange& cells, int x, int y, int cellWidth, int cellHeight, int horzGap,
                       int vertGap);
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
    // The form view's selection (a copy), and its text objects; empty without a form view.
    std::vector<CDrawObj*> SelectedObjects() const;
    std::vector<CDrawObj*> SelectedTextObjects() const;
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

    // A new document: emptied, no path and no lock, the title "無題", not modified.
    bool OnNewDocument();
    // Reads the file into the document under its lock. The document's own file opens nothing.
    // A file another instance holds, or one that cannot be read, leaves the document, its lock
    // and its modified flag as they were.
    bool OnOpenDocument(const QString& path);
    // Writes the document to the file; a failed save leaves the file that was there untouched.
    // Success makes the document current in version and not modified.
    bool OnSaveDocument(const QString& path);
    // Asks to save a modified document, or to end the program otherwise; false keeps the frame.
    bool CanCloseFrame(CFrameWnd& frame) override;
    // Saves in place when the document's file may be written over, else through Save As. The
    // results are those of DoSaveAs; a document that is not modified counts as saved.
    int DoFileSave();
    // 1 saved, 0 failed, 2 cancelled.
    int DoSaveAs();
    // The checks before a file is read: the messages for the older editions. 0 lets the open go on.
    int PrepareOpen(const QString& path);
    // Asks whether to save the changes: false when the user cancelled or the save did not
    // happen. "No" clears the modified flag.
    bool AskToSaveChanges();
    // Gives up the document's lock; nothing when it holds none.
    void ReleaseDocMutex();
    bool HoldsDocumentLock() const { return m_pDocLock != nullptr; }
    // Message 61667, once for each failed save however many callers report it.
    void ReportSaveFailure();

    // The selected objects leave the document as one undoable deletion.
    void DeleteSelectedObjects();
    // Every object whose normalised position does not meet the background image; none without one.
    std::vector<CDrawObj*> ObjectsOutsideImage() const;
    // Turns every shape of the list by the degrees (anticlockwise), as one undoable action; other
    // kinds are passed over. The caller redraws.
    void RotateShapes(const std::vector<CDrawObj*>& objects, int degrees);
    // Forgets the text of the last text-only copy.
    void ClearTextOnlyClip() { m_textOnlyClip.reset(); }

    // The record shown or printed: the number of the page being printed. It stays while the
    // table data has no rows.
    int GetCurrentRecord() const { return Settings().currentRecord; }
    void SetCurrentRecord(int record);
    // On: the table object prints as it is shown; off: it pages through the marked rows.
    bool IsTableObjectPrintedAsShown() const { return Settings().printTableAsShown; }
    void SetTableObjectPrintedAsShown(bool asShown) { Settings().printTableAsShown = asShown; }

    // The pages of a print or preview: one per marked record with linked texts, one per group of
    // records the table object shows when it pages through them, else 1.
    int GetPrintPageCount() const;
    // The print correction in inches.
    void GetPrintOffset(double& x, double& y) const;
    // The correction measured from a scanned test page; the magnification goes back to 1.
    void ResetPrintAdjust(double horMove, double verMove, int unitMode);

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
    // Delete: the selected objects, or the selected guides while the guide tool is current.
    void OnEditClear();
    void OnUpdateEditClear(CCmdUI* ui);
    void OnEditSelectAllObjects();
    void OnUpdateEditSelectAllObjects(CCmdUI* ui);
    void OnSelectObjectsOfKind(unsigned id);
    void OnUpdateSelectObjectsOfKind(CCmdUI* ui);
    void OnDeleteObjectsOutsideImage();
    void OnUpdateDeleteObjectsOutsideImage(CCmdUI* ui);
    // The guide and grid switches, each bound to its command.
    void OnToggleGuideGridSetting(unsigned id);
    void OnUpdateGuideGridSetting(CCmdUI* ui);
    void OnEraseAllGuides();
    void OnUpdateEraseAllGuides(CCmdUI* ui);
    void OnNewGuide();
    void OnSnapDirection(unsigned id);
    void OnUpdateSnapDirection(CCmdUI* ui);
    void OnGridSettings();
    void OnUnitSettings();
    void OnUpdateNeedsImage(CCmdUI* ui);
    // The zoom and ruler commands belong to the form view.
    void OnZoomInTool();
    void OnZoomOutTool();
    void OnUpdateZoomTool(CCmdUI* ui);
    void OnZoom100();
    void OnScan();
    void OnUpdateZoom100(CCmdUI* ui);
    void OnZoomFit();
    void OnUpdateZoomFit(CCmdUI* ui);
    void OnToggleRulers();
    void OnUpdateToggleRulers(CCmdUI* ui);
    // Enabled with a background image or table data.
    void OnUpdateNeedsForm(CCmdUI* ui);
    // The creation tools the document chooses; the view chooses the text tool.
    void OnToolCommand(unsigned id);
    // Enabled with a background image (the table-object tool also wants table data and no table
    // object yet), checked while the command's tool is current.
    void OnUpdateToolCommand(CCmdUI* ui);
    // Bold, italic and underline flip the document's state, which the update handlers keep in
    // line with the selected texts. Underline also reaches the fonts of other kinds.
    void OnFontStyle(unsigned id);
    void OnUpdateFontStyle(CCmdUI* ui);
    // A palette colour or, after the colour dialog, a custom one: to the open property sheet
    // when there is one, else to every selected object.
    void OnTextColor(unsigned id);
    // True when an open sheet took the colour.
    bool SendColorToOpenSheet(unsigned id, COLORREF color);
    void OnUpdateNeedsTextSelected(CCmdUI* ui);
    void OnUpdateColorButton(CCmdUI* ui);
    // The open sheet or dialog that a chosen colour goes to in place of the selection, in the
    // order the colour command tries them; null when none is open.
    QWidget* OpenColorReceiver() const;
    // One size step up or down for every selected text, within 1 .. 999.
    void OnFontSizeStep(unsigned id);
    void OnUpdateFontSize(CCmdUI* ui);
    void OnFontAutoSize();
    void OnUpdateFontAutoSize(CCmdUI* ui);
    // Places a text object in every box found in the background image, or in the recognition
    // ranges drawn beforehand, which are used up; nothing of it can be undone.
    void OnAutoRecognize();
    void OnUpdateAutoRecognize(CCmdUI* ui);
    // Find and Replace: the dialog over a search made afresh.
    void OnEditFindReplace(unsigned id);
    void OnUpdateEditFindReplace(CCmdUI* ui);
    // The fixed-text dialog; the list goes to the registry however it closes.
    void OnFixedTexts();
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSave(CCmdUI* ui);
    void OnUpdateFileSaveAs(CCmdUI* ui);
    // Print, preview, PDF and the print result image: the form view does the work.
    void OnFilePrint();
    void OnFilePrintPreview();
    // Enabled with a background image and objects to print on it.
    void OnUpdateFilePrint(CCmdUI* ui);
    void OnSaveAsPdf();
    void OnSavePrintImage();
    void OnPrintPosition();
    void OnUpdatePrintPosition(CCmdUI* ui);
    void OnTogglePrintBackground();
    void OnUpdatePrintBackground(CCmdUI* ui);
    void OnToggleFieldInfo();
    void OnUpdateFieldInfo(CCmdUI* ui);
    void OnLoadBackground();
    void OnSaveBackground();
    void OnRotateBackground(unsigned id);
    void OnSkewCorrect();
    void OnRetouchBackground();
    void OnResetSkew();
    void OnUpdateResetSkew(CCmdUI* ui);
    void OnImageResolution();
    // Keeps the status panes current whenever the commands are updated; enables nothing.
    void OnUpdateStatusPanes(CCmdUI* ui);
    void OnNewTableData();
    void OnLoadTableData();
    void OnSaveTableData();
    void OnInitTableData();
    void OnUpdateNeedsTable(CCmdUI* ui);
    void OnPrintBookAsDisplayed();
    void OnUpdatePrintBookAsDisplayed(CCmdUI* ui);
    // Table printing belongs to the table view.
    void OnTablePrintSettings();
    void OnTablePrintPreview();
    void OnTablePrint();

private:
    // Everything reading a file replaces.
    struct State {
        State();
        State(State&&) noexcept;
        State& operator=(State&&) noexcept;
        ~State();

        std::unique_ptr<CImage> image;
        GlobalBlock imageBackup;
        double skewAngle = 0;
        std::unique_ptr<CTable> table;
        std::vector<std::unique_ptr<CDrawObj>> objects;
        std::vector<std::unique_ptr<CGuideLine>> guides;
        int nextObjectNumber = 0;
        DocumentSettings settings;
        double loadedVersion = 3.0;
    };

    struct LoadedOutside;
    void Store(CArchive& ar);
    void Load(CArchive& ar);
    // Read into m_state.
    void ReadFile(CArchive& ar, LoadedOutside& outside, OldLayoutFiles& oldFiles);
    void ReadCurrentLayout(CArchive& ar, LoadedOutside& outside);
    void ReadOldLayout(CArchive& ar, const OldLayoutHeader& header, LoadedOutside& outside, OldLayoutFiles& oldFiles);
    // The undo and redo records and the form view's selections, which name objects and guides.
    void ForgetObjectReferences();
    void EndTextEditing();
    bool& FontStyleState(unsigned id);
    static bool HasTextObject(const std::vector<CDrawObj*>& objects);
    // A text object on every box that did not collapse, until the object limit (message 62044).
    void CreateTextObjectsFromRects(const std::vector<CRect>& boxes);
    // The candidates: the selected text objects when two or more objects are selected, else all.
    void BuildFindList();
    void PrepareFind();
    void ReplaceInObject(CDrawObj& object, const QString& search, const QString& replacement,
                         const FindOptions& options);
    void CommitGridCells(CDrawTempTexts& grid);
    // The background picture and table data the header of an old layout names, loaded into the
    // old-layout files, with the user asked for replacements of missing ones: 0 lets the open go
    // on, 1 refuses it (and nothing is kept).
    int LoadOldLayoutFiles(const OldLayoutHeader& header);
    // The table object leaves the document for good, with its undo history.
    void RemoveBookObject();
    // After new or loaded table data: links, views, zoom and the modified flag.
    void AfterTableReplaced();
    // Saves the changes: false when the save failed (reported) or was cancelled.
    bool SaveToGoOn();

    CCorvaneView* m_pFormView = nullptr;
    CTableView* m_pTableView = nullptr;
    State m_state;
    double m_dFileVersion = 3.0;
    int m_nHandleSize = 3;
    bool m_bModified = false;
    std::deque<CUndoGroup> m_undoGroups;
    OldLayoutFiles m_oldLayoutFiles;
    std::deque<CUndoGroup> m_redoGroups;
    // What the last text-only copy took from its text object.
    struct TextOnlyClip {
        QString text;
        QString expression;
    };
    std::optional<TextOnlyClip> m_textOnlyClip;
    std::unique_ptr<QLockFile> m_pDocLock;
    bool m_bSaveFailureReported = false;
    // Whether every selected text has the attribute, as the update handlers last found it.
    struct FormatState {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool autoSize = false;
    };
    FormatState m_formatState;
    struct FindState {
        std::deque<CDrawObj*> candidates;
        std::vector<CDrawObj*> visited;
        CDrawObj* current = nullptr;
    };
    FindState m_find;

    // Replays the newest group of `from` on each participant it names and moves it to the head
    // of `to`, which is then trimmed with `dropOldest`.
    void ReplayGroup(std::deque<CUndoGroup>& from, std::deque<CUndoGroup>& to, void (CUndoHandler::*replay)(),
                     void (CUndoHandler::*dropOldest)());
    // Replays the document's newest record of one side and moves it to the other.
    void ReplayRecord(bool undo);
    void PurgeFromRecords(const CDrawObj* object, bool undoSide);
};
