#pragma once

// The background-image toolbar: its zoom box shows the form view's zoom and takes a typed one, and
// it steps the zoom from preset to preset for the zoom tools.

#include <QToolBar>

class CLocalComboBox;
class CMainFrame;

class CZoomToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit CZoomToolBar(CMainFrame& frame);
    // The box may still give up the focus while it goes; the bar no longer listens then.
    ~CZoomToolBar() override;

    // Puts the zoom box in place of the button at index 5.
    void LayoutCombo();
    // Shows the view's zoom in the box, with a background image only.
    void UpdateZoomText();
    // Applies the box's text as the view's zoom, refusing what lies outside 5-200 %.
    void ApplyZoomText();
    void ZoomIn();
    void ZoomOut();
    // Enables the box by the document's image and shows the zoom while the user is not typing.
    void OnUpdateCmdUI();

    CLocalComboBox& GetComboBox() const { return *m_pCombo; }

private:
    int ViewZoomPercent() const;
    void SetViewZoom(int percent);
    bool HasImage() const;
    void RefuseZoomText();

    CMainFrame& m_frame;
    CLocalComboBox* m_pCombo;
};
