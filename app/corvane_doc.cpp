#include "app/corvane_doc.h"

#include "foundation/image.h"
#include "objects/draw_obj.h"
#include "objects/guide_line.h"
#include "table/table.h"

CCorvaneDoc::CCorvaneDoc() = default;

CCorvaneDoc::~CCorvaneDoc()
{
    // The records go first, while the objects they hold can still reach this document.
    ClearAll();
}

void CCorvaneDoc::SetImage(std::unique_ptr<CImage> image)
{
    m_pImage = std::move(image);
}

bool CCorvaneDoc::HasImage() const
{
    return m_pImage && m_pImage->GetDibHandle();
}

CSize CCorvaneDoc::GetImageSize() const
{
    return HasImage() ? CSize(m_pImage->GetWidth(), m_pImage->GetHeight()) : CSize();
}

void CCorvaneDoc::SetTable(std::unique_ptr<CTable> table)
{
    m_pTable = std::move(table);
}

QString CCorvaneDoc::GetColumnName(int column)
{
    constexpr int columnNames = 256;
    if (column < 1 || column > columnNames) return {};
    const int index = column - 1;
    QString name;
    if (index >= 26) name += QChar(u'A' + index / 26 - 1);
    name += QChar(u'A' + index % 26);
    return name;
}

void CCorvaneDoc::RecalcFormulas(bool /*noRedraw*/)
{
    // No calculated texts are evaluated yet.
}

void CCorvaneDoc::SetCurrentRecord(int record)
{
    if (m_pTable && m_pTable->GetRowCount() == 0) return;
    m_nCurrentRecord = record;
}
