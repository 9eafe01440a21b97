#include "table/table.h"

bool CTable::LoadTableFile(const QString& /*path*/, int /*sheetIndex*/)
{
    // No table-data file format can be read yet.
    return false;
}
