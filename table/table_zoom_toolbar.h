#pragma once

// The zoom box of the table-data toolbar: the presets, or a typed percentage from 25 to 300.

#include <QToolBar>

class CCorvaneDoc;
class QComboBox;

class CTableZoomToolBar : public QToolBar {
    Q_OBJECT

public:
    static constexpr int kZoomBoxId = 121;

    CTableZoomToolBar(CCorvaneDoc& document, QWidget* parent);

    // Puts the box in place of the bar's button at index 7, once its buttons are set; a bar
    // without that place takes the box after its buttons.
    void RepositionCombo();

    // The box shows the table pane's zoom, while there is table data.
    void SyncZoomText();
    // Enables the box with table data and, unless the user is typing in it, shows the zoom.
    void OnUpdateCmdUI();
    // The text the user left in the box becomes the zoom; a text outside 25..300 is refused with
    // a message and the box shows the zoom again. False when refused.
    bool ApplyZoomText();
    QComboBox& ZoomBox() const { return *m_pZoomBox; }

private:
    CCorvaneDoc& m_document;
    QComboBox* m_pZoomBox;
};
