#pragma once

#include "image/twain_manager.h"
#include "platform/geometry.h"
#include "platform/view.h"
#include "view/table_link_print.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <vector>

class CCmdUI;
class CCorvaneDoc;
class CDC;
class CDrawBookPropSheet;
class CDrawTextPropSheet;
class SheetUndoRecord;
class CDrawObj;
class CGuideLine;
class CImage;
class CMainFrame;
class CObject;
class QScrollBar;
class CTextEditWnd;
class CUndoHandler;
class QMenu;

// The form view, the left pane of the main window: the background image with its objects.
class CCorvaneView : public QWidget, public CView, public CTwainManager {
    Q_OBJECT

public:
    CCorvaneView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent);
    ~CCorvaneView() override;

    CCorvaneDoc* GetDocument() const;

    // Zoom = numerator / denominator.
    int m_nZoomNum = 1;
    int m_nZoomDenom = 1;
    double GetZoom() const { return static_cast<double>(m_nZoomNum) / m_nZoomDenom; }
    // Set while the zoom fits the whole page into the view; a fixed zoom clears it.
    bool m_bFitPage = false;

    // Scrolling, in device pixels.
    CPoint GetScrollPosition() const { return m_ptScroll; }
    void ScrollToPosition(CPoint position);
    CSize GetTotalSize() const { return m_sizeTotal; }
    void SetScrollSizes(CSize total);
    CRect GetClientRect() const { return CRect::FromQRect(rect()); }
    // Beside the form, in its parent.
    QScrollBar& GetHorzScrollBar() const { return *m_pHorzScrollBar; }
    QScrollBar& GetVertScrollBar() const { return *m_pVertScrollBar; }

    // The zoom that shows the whole picture; marks the document modified.
    void ZoomFitPage();
    // Fits again after the window or the picture changed shape; the document stays as it was.
    void ZoomToFit();
    void OnZoom100();
    void OnUpdateZoom100(CCmdUI* ui);
    void OnUpdateZoomFit(CCmdUI* ui);
    // Takes the zoom fraction into use: scroll sizes, scroll position, repaint; marks the document
    // modified, as the zoom is part of it.
    void ApplyZoom();
    // A document was made or opened: the selection tool, nothing selected, the scroll sizes and
    // rulers for its picture at its zoom.
    void OnInitialUpdate();
    // The scroll sizes from the picture's size at the zoom.
    void UpdateScrollSizes();
    void OnToggleRulers();
    void OnUpdateToggleRulers(CCmdUI* ui);
    // Both rulers shown or hidden, then rendered for the picture, the zoom and the unit.
    void ShowRulers(bool show);
    void UpdateRulers();
    // The part of the zoomed picture the view shows, for the rulers.
    void UpdateRulerRanges();
    // What the view does of the main window's pane layouts: 0 form only, 1 table only, 2 both,
    // 3 split by the keyboard.
    void ApplyWindowLayout(int mode);

    // A guide pulled out of a ruler (orientation as `CGuideLine`'s): created when the mouse,
    // which stays with the ruler, first comes over the view, then dragged by the guide tool.
    bool BeginGuideFromRuler(int orientation);
    void ContinueGuideFromRuler(CPoint clientPoint);
    void EndGuideFromRuler(CPoint clientPoint);
    bool m_bGuidePending = false;
    int m_nGuideOrientation = 0;

    // Between document units and client pixels, through the zoom and the scroll position.
    void DocToClient(CPoint& point) const;
    void DocToClientRect(CRect& rect) const;
    void ClientToDoc(CPoint& point) const;
    void ClientToDocRect(CRect& rect) const;
    // The cursor of a zoom tool (303 zooming out, 304 zooming in, 310 at the limit) at a zoom in
    // percent, with Ctrl held or not.
    static int ZoomToolCursorId(int toolId, bool ctrl, double zoomPercent);

    // Maps the context like the form on screen: document units to client pixels.
    void OnPrepareDC(CDC& dc) const;

    // The object selection, in selection order.
    std::vector<CDrawObj*> m_selection;
    // The guide selection, in selection order.
    std::vector<CGuideLine*> m_guideSelection;
    // With `guide` the guide selection is asked instead.
    bool IsSelected(const CObject* object, bool guide) const;
    // Without `add` the selection is emptied first; null selects nothing more.
    void Select(CDrawObj* object, bool add);
    void Deselect(CDrawObj* object);
    // Without redrawing.
    void RemoveFromSelection(CDrawObj* object);
    // Selects every object of the document that meets the client rectangle, in list order.
    void SelectWithinRect(const CRect& clientRect, bool add);
    void SelectGuide(CGuideLine* guide, bool add);
    void SelectGuidesWithinRect(const CRect& clientRect, bool add);
    // Deletes the one selected guide while the rulers are shown; true when it was deleted.
    bool RemoveSelectedGuide();
    // True when a selected object is being dragged: the form then keeps its picture of the drag
    // start and only the drag outlines follow the pointer.
    bool HasSelfInvalidatingSelection() const;
    // Scrolls the object's centre to the middle of the client area.
    void ScrollToObject(const CDrawObj* object);

    // The selection, text, bulk-text and guide tools; in-place editing ends first.
    void OnToolCommand(unsigned id);
    void OnUpdateToolCommand(CCmdUI* ui);

    // The in-place text editor, open over one text object at a time.
    bool IsEditingText() const;
    // True for the object the editor is open on.
    bool IsEditingObject(const CDrawObj* object) const;
    // Opens the editor over the text object with all of its text selected; nothing while open.
    void StartTextEdit(CDrawObj* object);
    // Commits a composition in progress, stores a changed text into the object the editor was
    // opened on (when it is still in the document) as one undo step, and closes the editor.
    void EndTextEdit();
    // The edited object moved or changed size.
    void RepositionTextEditor(CDrawObj* object);
    // The edited object's attributes changed: the editor takes them, keeping its text.
    void ReloadTextEditor();
    CTextEditWnd* GetTextEditor() const { return m_pEditor; }
    // The editor's client rectangle while it is open, else empty.
    CRect m_rectEditor;
    // 0: a double-click edits a text object directly; 1: it opens the object's properties.
    int GetTextDblClickMode() const { return m_nTextDblClickMode; }
    int m_nTextDblClickMode;
    // Kept only to go back to the registry unchanged.
    TableLinkPrintSettings m_tableLinkPrint;
    // The kind all selected objects share; -1 when they differ or nothing is selected.
    int GetSelectionKind() const;
    // States of the lock-all and transparent-all toggles.
    bool m_bAllLocked = false;
    bool m_bAllTransparent = false;

    // The document point of the last left press in the form; (0, 0) when there is none, and a
    // paste then keeps the copied positions.
    CPoint GetLastPoint() const { return m_ptLast; }
    void SetLastPoint(CPoint point) { m_ptLast = point; }

    // What the drag in progress does, by which the mouse tools choose the undo action.
    int m_nDragKind = 0;

    // The text and table-object property sheets while they are open, for the colour commands.
    CDrawTextPropSheet* m_pTextSheet = nullptr;
    CDrawBookPropSheet* m_pBookSheet = nullptr;
    // The sheet of the selected objects' kind (the general sheet for mixed kinds), and the general
    // sheet over any selection.
    void OnObjectProperties();
    void OnUpdateObjectProperties(CCmdUI* ui);
    void OnGeneralProperties();
    void OnUpdateGeneralProperties(CCmdUI* ui);
    // The next drag or arrow-key nudge opens new undo steps.
    bool IsNewMoveGroup() const { return m_bNewMoveGroup; }
    void SetNewMoveGroup(bool newGroup) { m_bNewMoveGroup = newGroup; }
    // Set while the guide tool has picked up or is moving guides; cleared at every release.
    void SetGuideDragged(bool dragged) { m_bGuideDragged = dragged; }
    bool IsGuideDragged() const { return m_bGuideDragged; }
    // Makes the guide tool current; true when exactly one guide is selected and being dragged.
    bool IsDraggingOneGuide();

    // Snapping of the mouse point to the grid and the guides while objects are created, moved and
    // resized; document units.
    CPoint SnapPoint(CPoint point) const;
    CPoint SnapRect(CPoint point, CSize offset) const;
    CPoint SnapResizeRect(CPoint point, CSize offset, int handle) const;

    // The mouse belongs to the view from a tool's press to its release.
    void SetCapture() { m_bCapture = true; }
    void ReleaseCapture() { m_bCapture = false; }
    bool HasCapture() const { return m_bCapture; }

    // Carries out a command as if it had been chosen while the view was active.
    void SendCommand(unsigned id);

    // Repaints the object's area, with room for its selection handles when it is selected; for a
    // dragged object the area of its drag outline.
    void InvalObj(CDrawObj* object);
    void InvalGuide(CGuideLine* guide);
    // Repaints the frame of a rubber band (client pixels) where it was or is to be.
    void InvalFocusRect(const CRect& clientRect);
    // Repaints the whole view.
    void Invalidate();
    // Hint 0 repaints everything, 1 the one object or guide, 2 the selection.
    void UpdateObjects(CView* sender, int hint, CObject* object, bool guide);
    void OnUpdateObjects(CView* sender, int hint, CObject* object, bool guide);

    // Keeps the form's present picture for the paints while its selected objects are dragged:
    // the objects stay where the drag began and only their outlines follow the pointer.
    void KeepDragStartPicture();

    // A table column dragged from the spreadsheet pane is taken over a text object.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void DrawObjects(CDC& dc, bool printing);
    void DrawGuides(CDC& dc, bool printing);
    // The grid's dots over the whole image, at least 4 screen pixels apart.
    void DrawGrid(CDC& dc);
    // The background picture under the area, from the scaled copy while the form is zoomed out.
    void DrawBackground(CDC& dc, const CRect& area);

    // Printing. Set while the test page of the print-position adjustment is printed.
    bool m_bAutoAdjustMode = false;
    // Set while a PDF file is written: no print dialog, and the background always goes with it.
    bool m_bPdfMode = false;
    // The texts of the text objects, in list order, while a print job runs.
    QStringList m_savedTexts;
    void SaveObjectTexts();
    // Linked texts show the page's record, the table row `recordRow` (-1: none, the texts go
    // empty); calculated texts and the table object follow.
    void SetMergeRowTexts(int page, int recordRow);
    // Every text object gets its saved text back, without touching the table.
    void RestoreAfterPrinting();
    // File > Print: the print dialog, the job, then the question whether the correction used is
    // the confirmed one.
    void DoFilePrint();
    void DoFilePrintPreview();
    // The job on the current printer without a dialog; true when it printed.
    bool PrintWithoutPrompt();
    // Writes the form to a PDF file the user picks, through the virtual PDF printer.
    void OnSaveAsPdf();
    // Saves what printing would put on the paper as a BMP or JPEG file.
    void OnSavePrintImage();
    bool RenderPrintPageToImage(const QString& path);

    // Scanning: a received picture becomes the background, or, in the adjustment mode, the test
    // sheet whose reference rectangle sets the print position.
    bool BeginScan();
    void OnTwainDeviceSettings();
    void OnAutoPrintPosAdjust();
    void OnScannedImage(GlobalBlock dib);
    void EvaluateAutoPrintPos(CImage& image);
    // Rectangles the recognition found in the last evaluated scan.
    unsigned short m_nRecogRectCount = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool CommitGridOnPress(const QMouseEvent& event, CPoint docPoint);
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Tab moves the selection through the objects, not the focus through the widgets.
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void OnDirectTextEdit();
    void OnUpdateDirectTextEdit(CCmdUI* ui);
    void OnDblClickEdits();
    void OnUpdateDblClickEdits(CCmdUI* ui);
    void OnDblClickOpensProperties();
    void OnUpdateDblClickOpensProperties(CCmdUI* ui);
    void OnDeleteTextOnly();
    void OnUpdateDeleteTextOnly(CCmdUI* ui);
    void OnToggleLock();
    void OnUpdateToggleLock(CCmdUI* ui);
    void OnLockAll();
    void OnUpdateLockAll(CCmdUI* ui);
    void OnToggleTransparency();
    void OnUpdateToggleTransparency(CCmdUI* ui);
    void OnTransparentAll();
    void OnUpdateTransparentAll(CCmdUI* ui);

    void OnRotateLeft();
    void OnRotateRight();
    void OnRotate180();
    void OnUpdateRotate(CCmdUI* ui);
    void OnAlign(unsigned id);
    void OnUpdateAlign(CCmdUI* ui);
    void OnCenter(unsigned id);
    void OnDistribute(unsigned id);
    void OnStacking(unsigned id);
    void OnUpdateStacking(CCmdUI* ui);

    DECLARE_COMMAND_MAP()

    void OnCloseDsRequest() override;
    void OnDibReceived(GlobalBlock dib) override { OnScannedImage(std::move(dib)); }
    void OnError(int code) override;

private:
    // The key-down rules; true when the key was consumed.
    bool OnKeyDown(QKeyEvent& event);
    // The character rule: typing opens direct editing of the one selected text object, which takes
    // the character as its first input.
    void OnChar(QKeyEvent& event);
    void OnRButtonDown(QMouseEvent& event);
    int RunGeneralSheet(unsigned titleId);
    // True when the sheet was confirmed; a cancelled one has put its objects back.
    bool RunTextSheet(SheetUndoRecord& record);
    // The table object's sheet, with table data only; true when confirmed and applied.
    bool RunBookSheet();
    // Marks the document, repaints and records what the sheet wrote.
    void FinishPropertySheet(SheetUndoRecord& record, bool success);
    void SelectNextObject(bool backwards);
    void NudgeSelection(CSize step);
    void StoreEditedText(CDrawObj& object, const QString& text);
    // After the text of a text object changed: the calculated or linked texts follow.
    void AfterTextChanged(const CDrawObj& object);
    // Aligns the selection to its most recently selected object: tops, bottoms, lefts, rights, or
    // the same size, width or height.
    void AlignSelection(int mode);
    void CenterSelection(bool vertical);
    void DistributeSelection(bool vertical);
    void RotateSelectedShapes(int degrees);
    // Repaints, marks the document modified and records the moves as one undo group.
    void CommitArrangement(std::vector<CUndoHandler*> group);
    // The object under the drop point links to the dragged table column (from 0).
    void LinkDroppedColumn(CPoint clientPoint, int tableColumn);

    // The form under the context's mapping: background, objects and guides.
    void DrawForm(CDC& dc);
    // The selection handles, in client pixels.
    void DrawTrackers(CDC& dc);
    // What the mouse tools are dragging: the outlines of dragged objects and the rubber band.
    void DrawDragOverlay(CDC& dc);
    void RenderDragStartPicture();
    // The print command's run: preparation (print dialog, PDF file or none), the pages, and the
    // end of the job. True when pages were printed.
    bool RunPrintJob(bool withDialog);
    // Ends text editing; true with a printer and a background to print. Without a printer the
    // message is shown.
    bool ReadyToPrint(unsigned noPrinterMessage);
    // Asks the virtual PDF printer's file name and sets the printer up for it.
    bool PreparePdfPrinting(class QPrinter& printer);
    void CreateScrollBars();
    // Fits the zoom to the widget; false when it is too small to fit into.
    bool FitZoom();
    // The zoomed picture's size.
    CSize ZoomedImageSize() const;
    // After a zoom: the first selected object's centre to the middle, or the top-left corner.
    void ScrollToSelection(CSize total);
    CPoint MaxScrollPosition() const;
    // The tool's last point in document units: the press of a creation, the place a drag has
    // reached so far.
    CPoint LastToolPoint(bool creating) const;
    // Scrolls no further than the picture reaches.
    void ScrollToClamped(CPoint position);
    // Shows the scroll bars the total size needs, with the present position.
    void UpdateScrollBars();
    // The zoom tools.
    static bool IsZoomTool(int toolId);
    void OnZoomToolClick(CPoint docPoint, bool ctrl);
    void SetZoomToolCursor(bool ctrl);

    CTextEditWnd* m_pEditor = nullptr;
    CDrawObj* m_pEditedObject = nullptr;
    CPoint m_ptScroll;
    CSize m_sizeTotal;
    CPoint m_ptLast;
    bool m_bNewMoveGroup = true;
    bool m_bGuideDragged = false;
    bool m_bCapture = false;
    bool m_bShiftDown = false;
    // A button is held: a Shift release then must not split the drag's undo step.
    bool m_bButtonDown = false;
    bool m_bGridEndedByRightPress = false;
    // The form as it was when a drag of objects began, and the scroll position it was drawn at.
    QImage m_dragScene;
    CPoint m_dragSceneScroll;
    // The background picture as the zoomed-out view shows it, scaled once for the paints that
    // follow; which picture and zoom it was made for tells when it must be made again.
    struct ScaledBackground {
        const void* bits = nullptr;
        std::size_t bytes = 0;
        int zoomNum = 0;
        int zoomDenom = 0;
        QImage picture;
    };
    ScaledBackground m_scaledBackground;
    QScrollBar* m_pHorzScrollBar;
    QScrollBar* m_pVertScrollBar;
};
