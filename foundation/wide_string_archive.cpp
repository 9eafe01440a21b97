/*
 * Writes wide strings as a count and raw UTF-16 units, and reads them back shortened to a limit
 * while still consuming the whole record.
 */
#include "foundation/wide_string_archive.h"

#include "platform/archive.h"
#include "platform/cp932.h"

#include <algorithm>

QString CStringToWString(const QByteArray& ansi)
{
    const qsizetype terminator = ansi.indexOf('\0');
    return FromCp932(terminator < 0 ? ansi : ansi.left(terminator));
}

void WriteWString(CArchive& ar, const QString& text)
{
    ar << static_cast<LONG>(text.size());
    ar.Write(text.utf16(), text.size() * qsizetype{sizeof(char16_t)});
}

QString ReadWString(CArchive& ar)
{
    LONG count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException(CArchiveException::badFormat);
    // The count is checked before it is used, widened to 64 bits so that doubling it cannot
    // overflow.
    ar.RequireRemaining(std::uint64_t(count) * sizeof(char16_t));
    const int kept = std::min<int>(count, maxLoadedWStringLength);
    QString text(kept, Qt::Uninitialized);
    ar.Read(text.data(), kept * qsizetype{sizeof(char16_t)});
    // Skipping the surplus keeps the next read aligned: a count of 2500 keeps 2000 units and skips
    // 500, which is 1000 bytes.
    ar.Skip((count - kept) * qsizetype{sizeof(char16_t)});
    const qsizetype terminator = text.indexOf(QChar(u'\0'));
    if (terminator >= 0)
        text.truncate(terminator);
    return text;
}

void SerializeWString(CArchive& ar, QString& text)
{
    if (ar.IsStoring())
        WriteWString(ar, text);
    else
        text = ReadWString(ar);
}
