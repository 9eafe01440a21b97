#pragma once

// A serializable array of wide strings with the framework's growth rule. Its record is the
// element count (archive count encoding) followed by each element as an archived wide string.

#include "platform/object.h"

#include <QString>

#include <memory>

class CWStringArray : public CObject {
    DECLARE_SERIAL(CWStringArray)

public:
    CWStringArray() = default;

    int GetSize() const { return m_nSize; }
    // The number of elements allocated.
    int GetCapacity() const { return m_nMaxSize; }
    // Growing beyond the capacity adds the grow-by step, or with grow-by 0 one eighth of the
    // size within 4 .. 1024; a grow-by other than -1 becomes the array's step.
    void SetSize(int newSize, int growBy = -1);
    void RemoveAll() { SetSize(0); }

    // An index outside 0 .. size-1 throws std::out_of_range.
    QString GetAt(int index) const;
    void SetAt(int index, const QString& text);
    int Add(const QString& text);

    // Loading replaces the whole content.
    void Serialize(CArchive& ar) override;

private:
    void CheckIndex(int index) const;

    std::unique_ptr<QString[]> m_pData;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};
