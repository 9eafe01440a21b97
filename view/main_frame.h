#pragma once

#include "platform/frame_wnd.h"

#include <QByteArray>

#include <vector>

class CCmdUI;
class CCorvaneDoc;
class CCorvaneView;
class CFontToolBar;
class CRulerBarBase;
class CStatusBar;
class CTableView;
class CTableZoomToolBar;
class CZoomToolBar;
class QSplitter;
class QToolBar;

// The main window: the menu bar, eight toolbars, the status bar and a splitter with the form view
// on the left and the table view on the right.
class QDialog;

class CMainFrame : public CFrameWnd {
    Q_OBJECT

public:
    explicit CMainFrame(CCorvaneDoc& document);
    // Keeps the status-bar, icon-size and tutorial flags for the next start.
    ~CMainFrame() override;

    CCorvaneView* GetFormView() const { return m_pFormView; }
    CTableView* GetTableView() const { return m_pTableView; }
    QSplitter& GetSplitter() const { return *m_pSplitter; }
    CStatusBar& GetStatusBar() const { return *m_pStatusBar; }
    // The toolbar with the control id; null for an unknown id.
    QToolBar* GetToolBar(unsigned barId) const;
    CZoomToolBar& GetImageBar() const { return *m_pImageBar; }
    CTableZoomToolBar& GetDataBar() const { return *m_pDataBar; }
    CFontToolBar& GetFontBar() const { return *m_pFontBar; }
    CRulerBarBase& GetHorzRuler() const { return *m_pHorzRuler; }
    CRulerBarBase& GetVertRuler() const { return *m_pVertRuler; }

    // Width the table pane keeps when the window is resized; 0 while the form view has it all.
    int m_nRightPaneWidth = 0;
    bool m_bComboRejected = false;
    bool m_bComboEntered = false;
    bool m_bLargeIcons;
    bool m_bTutorialAtStart;

    // Runs a dialog that the font toolbar's boxes, its colour button and the colour menu choose
    // for, while every other command and the rest of the window wait for it.
    int RunBesideFontBar(QDialog& dialog);

    // Opens the tutorial beside the program; nothing happens when it is missing.
    void OnOpenTutorial();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Keeps the toolbar layout for the next start.
    void closeEvent(QCloseEvent* event) override;
    // Opening a menu of the menu bar ends the editing of a text in place.
    void OnInitMenu(QMenu& menu) override;

    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* ui);
    void OnBackgroundPaneOnly();
    void OnTablePaneOnly();
    void OnUpdateTablePaneOnly(CCmdUI* ui);
    void OnBothPanes();
    void OnUpdateBothPanes(CCmdUI* ui);
    void OnUpdateBackgroundPaneOnly(CCmdUI* ui);
    void OnSplitWindow();
    void OnUpdateSplitWindow(CCmdUI* ui);
    void OnToggleBar(unsigned toggleId);
    void OnUpdateToggleBar(CCmdUI* ui);
    void OnToggleLargeIcons();
    void OnUpdateToggleLargeIcons(CCmdUI* ui);
    void OnResetToolbars();
    // The font toolbar's colour button: the colour menu under it.
    void OnFontColorDropDown();
    void OnRestoreBarLayout();
    void OnToggleTutorialAtStart();
    void OnUpdateToggleTutorialAtStart(CCmdUI* ui);

    DECLARE_COMMAND_MAP()

private:
    void CreateStatusBar();
    void CreateClient(CCorvaneDoc& document);
    void CreateToolBars(CCorvaneDoc& document);
    // Puts the buttons on the bar and docks it at the top, on a new row unless `sameRow`.
    void AddToolBar(QToolBar& bar, unsigned barId, unsigned toggleId, bool sameRow);
    void ApplyIconSize();
    void LoadBarState();
    // Gives the form view column the width; the table view takes the rest.
    void SetFormColumnWidth(int width);
    int FormColumnWidth() const;

    bool m_bStatusBarShown;
    QSplitter* m_pSplitter = nullptr;
    CCorvaneView* m_pFormView = nullptr;
    CTableView* m_pTableView = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
    CZoomToolBar* m_pImageBar = nullptr;
    CTableZoomToolBar* m_pDataBar = nullptr;
    CFontToolBar* m_pFontBar = nullptr;
    CRulerBarBase* m_pHorzRuler = nullptr;
    CRulerBarBase* m_pVertRuler = nullptr;

    struct BarSlot {
        unsigned barId;
        unsigned toggleId;
        QToolBar* bar;
        bool shown;
    };
    std::vector<BarSlot> m_bars;
    // The layout the toolbars had when the window was made, all of them shown.
    QByteArray m_initialDockState;
};
