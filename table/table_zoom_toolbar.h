#pragma once

// The zoom box of the table-data toolbar: the presets, or a typed percentage from 25 to 300.

#include <QToolBar>

class CCorvaneDoc;
class CLocalComboBox;
class CMainFrame;

class CTableZoomToolBar : public QToolBar {
    Q_OBJECT

public:
    static constexpr int kZoomBoxId = 121;

    CTableZoomToolBar(CCorvaneDoc& document, CMainFrame& frame);
    ~CTableZoomToolBar() override;

    // Puts the box in place of the bar's button at index 7, once its buttons are set; a bar
    // without that place takes the box after its buttons.
    void RepositionCombo();

    // The box shows the table pane's zoom, while there is table data.
    void SyncZoomText();
    // Enables the box with table data and, unless the user is typing in it, shows the zoom.
    void OnUpdateCmdUI();
    // The text the user left in the box becomes the zoom; a text outside 25..300 is refused with
    // a message, the box shows the zoom again and the form ignores its next click. False when
    // refused.
    bool ApplyZoomText();
    CLocalComboBox& ZoomBox() const { return *m_pZoomBox; }

private:
    CCorvaneDoc& m_document;
    CMainFrame& m_frame;
    CLocalComboBox* m_pZoomBox;
};
