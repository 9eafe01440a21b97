#pragma once

// The property sheet of shape objects. Its shape page with its controls is still to come; until
// then OK confirms the values the page starts from: a shape just drawn takes the shape defaults
// of the settings, any other keeps its attributes (the tests answer the modal run).

#include <QDialog>

#include <vector>

class CBDrawRect;

class CDrawShapePropSheet : public QDialog {
    Q_OBJECT

public:
    CDrawShapePropSheet(unsigned captionId, std::vector<CBDrawRect*> shapes, QWidget* parent);

    // IDOK or IDCANCEL; OK writes the page's values into the shapes.
    int DoModal();

private:
    void ApplyToSelection();

    std::vector<CBDrawRect*> m_shapes;
};
