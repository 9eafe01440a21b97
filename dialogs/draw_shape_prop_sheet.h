#pragma once

// The property sheet of shape objects: the shape page over the shapes it is given.

#include "dialogs/prop_shape_page.h"
#include "platform/property_sheet.h"

#include <vector>

class CBDrawRect;

class CDrawShapePropSheet : public CPropertySheet {
    Q_OBJECT

public:
    CDrawShapePropSheet(unsigned captionId, std::vector<CBDrawRect*> shapes, QWidget* parent);

    // IDOK or IDCANCEL; OK writes what the page changed into the shapes.
    int DoModal() { return CPropertySheet::DoModal(); }
    const DrawObjList& GetSelection() const { return m_list; }

    CPropShapePage m_page;

private:
    DrawObjList m_list;
};
