#pragma once

// The attribute sheets of the general page, of text objects and of image objects. A sheet edits
// the list it is given (neither the list nor the objects are its own).

#include "dialogs/prop_general_page.h"
#include "dialogs/prop_image_page.h"
#include "dialogs/prop_text_calc_page.h"
#include "dialogs/prop_text_page.h"
#include "platform/property_sheet.h"

class CCorvaneDoc;

class CDrawObjPropSheet : public CPropertySheet {
    Q_OBJECT

public:
    CDrawObjPropSheet(unsigned titleId, CCorvaneDoc* document, QWidget* parent, int startPage = 0);

    void SetSelection(const DrawObjList& list);
    const DrawObjList& GetSelection() const { return m_list; }

    CPropGeneralPage m_page;

private:
    DrawObjList m_list;
};

// "全般" of the kind sheets: the general sheet over the form view's whole selection, with `parent`
// (the kind sheet) open below it. On OK the document is marked modified and the view redrawn.
void RunGeneralSheetOverSelection(CCorvaneDoc* document, QWidget* parent);

// A kind's sheet whose Apply button is "全般": the general sheet over the form view's whole
// selection, while this sheet stays open.
class CGeneralButtonSheet : public CPropertySheet {
    Q_OBJECT

public:
    CGeneralButtonSheet(unsigned titleId, CCorvaneDoc* document, QWidget* parent, int startPage);

    void SetSelection(const DrawObjList& list) { m_list = list; }
    const DrawObjList& GetSelection() const { return m_list; }

    void OnApply() override;
    // "全般" stays available whatever the pages have written.
    void PageModified() override {}

protected:
    CCorvaneDoc* m_pDocument;
    DrawObjList m_list;
};

class CDrawTextPropSheet : public CGeneralButtonSheet {
    Q_OBJECT

public:
    CDrawTextPropSheet(CCorvaneDoc* document, QWidget* parent, int startPage = 0);

    // Colour-menu commands reach the text page while it is the active page.
    void OnColorMenuSelect(unsigned id);
    void SetCustomColor(COLORREF color);

    // What was edited last: -1 nothing yet, 1 the text, 2 the calculation expression.
    int m_nLastEdited = -1;
    CPropTextPage m_textPage;
    CPropTextCalcPage m_calcPage;
};

class CDrawImagePropSheet : public CGeneralButtonSheet {
    Q_OBJECT

public:
    CDrawImagePropSheet(CCorvaneDoc* document, QWidget* parent, int startPage = 0);

    CPropImagePage m_page;
};
