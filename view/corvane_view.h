#pragma once

#include "platform/view.h"

#include <QWidget>

class CCorvaneDoc;
class CMainFrame;

// The form view, the left pane of the main window: the background image with its objects.
class CCorvaneView : public QWidget, public CView {
    Q_OBJECT

public:
    CCorvaneView(CCorvaneDoc& document, CMainFrame& frame, QWidget* parent);

    CCorvaneDoc* GetDocument() const;
};
