#pragma once

#include "platform/document.h"
#include "platform/geometry.h"

#include <QString>

#include <memory>

class CCorvaneView;
class CImage;
class CTable;
class CTableView;

// The document: objects, background image, table data and guides over one form.
class CCorvaneDoc : public CDocument {
public:
    CCorvaneDoc();
    ~CCorvaneDoc() override;

    // The form view stores itself here when it is made.
    CCorvaneView* GetFormView() const { return m_pFormView; }
    void SetFormView(CCorvaneView* view) { m_pFormView = view; }

    // The background image, owned by the document; null when there is none.
    CImage* GetImage() const { return m_pImage.get(); }
    void SetImage(std::unique_ptr<CImage> image);
    bool HasImage() const;
    // The background image's size in pixels; (0, 0) without one.
    CSize GetImageSize() const;

    // The table view stores itself here when it is made; its formula sheet evaluates the
    // calculated texts.
    CTableView* GetTableView() const { return m_pTableView; }
    void SetTableView(CTableView* view) { m_pTableView = view; }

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
    CTableView* m_pTableView = nullptr;
    std::unique_ptr<CImage> m_pImage;
    std::unique_ptr<CTable> m_pTable;
    double m_dFileVersion = 3.0;
    int m_nHandleSize = 3;
    bool m_bModified = false;
};
