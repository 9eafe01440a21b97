#pragma once

// Opens the attribute sheet that suits the objects and keeps what it wrote undoable: Apply and OK
// together become one undo group; a text sheet that is cancelled puts its objects, and the table
// cells its live edits wrote through their links, back as they were.

#include "dialogs/attribute_page.h"

class CCorvaneDoc;
class QWidget;

// The sheet for the list: text objects alone get the text sheet, barcodes the barcode sheet, shapes the
// shape sheet;
// recognised cells, the bulk-text
// grid and any mix of kinds the general sheet. IDOK or IDCANCEL; 0 for a list of one kind whose
// sheet lives with its object (image, table).
int EditObjectProperties(CCorvaneDoc& document, const DrawObjList& list, QWidget* parent);

// The general sheet over the list (the general-attributes command and mixed kinds).
int EditGeneralProperties(CCorvaneDoc& document, const DrawObjList& list, QWidget* parent);

// The title of the general sheet for the list.
unsigned GeneralSheetTitle(const DrawObjList& list);
