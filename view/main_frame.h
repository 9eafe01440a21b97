#pragma once

#include "platform/frame_wnd.h"

class CCmdUI;
class CCorvaneDoc;
class CCorvaneView;
class CStatusBar;
class CTableView;
class QSplitter;

// The main window: the menu bar, the status bar and a splitter with the form view on the left and
// the table view on the right.
class CMainFrame : public CFrameWnd {
    Q_OBJECT

public:
    explicit CMainFrame(CCorvaneDoc& document);
    // Keeps the status-bar flag for the next start.
    ~CMainFrame() override;

    CCorvaneView* GetFormView() const { return m_pFormView; }
    CTableView* GetTableView() const { return m_pTableView; }
    QSplitter& GetSplitter() const { return *m_pSplitter; }
    CStatusBar& GetStatusBar() const { return *m_pStatusBar; }

    // Width the table pane keeps when the window is resized; 0 while the form view has it all.
    int m_nRightPaneWidth = 0;
    bool m_bComboRejected = false;
    bool m_bComboEntered = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* ui);
    void OnBackgroundPaneOnly();
    void OnTablePaneOnly();
    void OnUpdateTablePaneOnly(CCmdUI* ui);
    void OnBothPanes();
    void OnUpdateBothPanes(CCmdUI* ui);

    DECLARE_COMMAND_MAP()

private:
    void CreateStatusBar();
    void CreateClient(CCorvaneDoc& document);
    // Gives the form view column the width; the table view takes the rest.
    void SetFormColumnWidth(int width);
    int FormColumnWidth() const;

    bool m_bStatusBarShown;
    QSplitter* m_pSplitter = nullptr;
    CCorvaneView* m_pFormView = nullptr;
    CTableView* m_pTableView = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
};
