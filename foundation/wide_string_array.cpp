/*
 * Keeps strings in one heap block with separate size and capacity, and sends each change of length
 * through SetSize. Add grows the array by one and fills the new last slot, while loading sets the
 * size from the stored count and then fills the slots in place.
 */
#include "foundation/wide_string_array.h"

#include "foundation/wide_string_archive.h"
#include "platform/archive.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

IMPLEMENT_SERIAL(CWStringArray, CObject, 1)

void CWStringArray::SetSize(int newSize, int growBy)
{
    if (newSize < 0)
        throw std::invalid_argument("CWStringArray::SetSize: negative size");
    if (growBy != -1)
        m_nGrowBy = growBy;
    if (newSize == 0) {
        m_pData.reset();
        m_nSize = m_nMaxSize = 0;
        return;
    }
    // The first allocation is exact; spare capacity appears only when a later call outgrows it.
    if (!m_pData) {
        m_pData = std::make_unique<QString[]>(newSize);
        m_nSize = m_nMaxSize = newSize;
        return;
    }
    if (newSize <= m_nMaxSize) {
        // Elements beyond the size are kept empty, so growing within the capacity adds empty ones.
        for (int i = newSize; i < m_nSize; ++i)
            m_pData[i] = QString();
        m_nSize = newSize;
        return;
    }
    // With no grow-by, adding to a full array of 100 gives a step of 100 / 8 = 12 and a capacity
    // of 112.
    const int step = m_nGrowBy != 0 ? m_nGrowBy : std::clamp(m_nSize / 8, 4, 1024);
    const int newMaxSize = std::max(newSize, m_nMaxSize + step);
    auto data = std::make_unique<QString[]>(newMaxSize);
    // Only elements within the size are moved; the rest of the new block is already made of empty
    // strings.
    std::move(m_pData.get(), m_pData.get() + m_nSize, data.get());
    m_pData = std::move(data);
    m_nSize = newSize;
    m_nMaxSize = newMaxSize;
}

void CWStringArray::CheckIndex(int index) const
{
    if (index < 0 || index >= m_nSize)
        throw std::out_of_range("CWStringArray: index out of range");
}

QString CWStringArray::GetAt(int index) const
{
    CheckIndex(index);
    return m_pData[index];
}

void CWStringArray::SetAt(int index, const QString& text)
{
    CheckIndex(index);
    m_pData[index] = text;
}

int CWStringArray::Add(const QString& text)
{
    const int index = m_nSize;
    SetSize(index + 1);
    m_pData[index] = text;
    return index;
}

void CWStringArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_nSize));
        for (int i = 0; i < m_nSize; ++i)
            WriteWString(ar, m_pData[i]);
        return;
    }
    const DWORD count = ar.ReadCount();
    // Each stored string takes at least its count field, so an impossible element count is caught
    // before SetSize allocates for it.
    ar.RequireRemaining(std::uint64_t{count} * leastArchivedWStringSize);
    SetSize(static_cast<int>(count));
    for (int i = 0; i < m_nSize; ++i)
        m_pData[i] = ReadWString(ar);
}
