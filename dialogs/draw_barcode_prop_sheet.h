#pragma once

// The sheet of barcode objects: its one page, over the list it is given (not its own).

#include "dialogs/prop_bar_page.h"
#include "platform/property_sheet.h"

class CDrawBarcodePropSheet : public CPropertySheet {
    Q_OBJECT

public:
    CDrawBarcodePropSheet(CCorvaneDoc* document, QWidget* parent, int startPage = 0);

    void SetSelection(const DrawObjList& list) { m_list = list; }
    const DrawObjList& GetSelection() const { return m_list; }

    CPropBarPage m_page;

private:
    DrawObjList m_list;
};
