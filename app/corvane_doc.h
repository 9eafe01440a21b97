#pragma once

#include "platform/document.h"
#include "platform/geometry.h"

#include <QString>

#include <memory>

class CCorvaneView;
class CTable;

// The document: objects, background image, table data and guides over one form.
class CCorvaneDoc : public CDocument {
public:
    CCorvaneDoc();
    ~CCorvaneDoc() override;

    // The form view stores itself here when it is made.
    CCorvaneView* GetFormView() const { return m_pFormView; }
    void SetFormView(CCorvaneView* view) { m_pFormView = view; }

    // The background image: whether there is one, and its size in pixels.
    bool HasImage() const { return m_bHasImage; }
    CSize GetImageSize() const { return m_sizeImage; }
    void SetImageSize(CSize size);

    CTable* GetTable() const { return m_pTable.get(); }
    void SetTable(std::unique_ptr<CTable> table);
    bool IsEmpty() const { return !HasImage() && !GetTable(); }

    // The version of the document being read; 3.0 at all other times.
    double GetFileVersion() const { return m_dFileVersion; }
    void SetFileVersion(double version) { m_dFileVersion = version; }

    // Half the side of a selection handle, in client pixels.
    int GetHandleSize() const { return m_nHandleSize; }

    // A form without background image and table data is never modified.
    void SetModifiedFlag(bool modified = true) { m_bModified = modified && !IsEmpty(); }
    bool IsModified() const { return m_bModified; }

    // Linked text objects show the letters of their column.
    bool m_bShowFieldInfo = false;
    // The spreadsheet letters of table column `column` (1-based): "A" .. "IV"; empty for any
    // other column.
    static QString GetColumnName(int column);

    // Recalculates the calculated texts; with `noRedraw` clear the form view is redrawn.
    void RecalcFormulas(bool noRedraw);

private:
    CCorvaneView* m_pFormView = nullptr;
    bool m_bHasImage = false;
    CSize m_sizeImage;
    std::unique_ptr<CTable> m_pTable;
    double m_dFileVersion = 3.0;
    int m_nHandleSize = 3;
    bool m_bModified = false;
};
