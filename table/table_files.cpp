/*
 * Loads and saves a table by path, choosing the format from the end of the path, and reads and
 * writes the table-data format itself. LoadTableFile brackets the read with progress reports and
 * turns archive and file exceptions into a false result, while SaveTableFile just hands the path
 * to the matching writer. A table-data file is a double version number followed by what Serialize
 * stores, so WriteMtdFile and ReadMtdFile must keep the same order.
 */
#include "table/table.h"

#include "platform/archive.h"
#include "platform/archive_exception.h"
#include "platform/file_exception.h"
#include "platform/file_open_check.h"
#include "platform/message_box.h"

#include <QFile>

namespace {

constexpr double kMtdVersion = 1.0;

enum class TableFileKind { None, Mtd, Csv, Xls };

// Compares the last three characters in lower case: "A.CSV" is Csv, while "a.xlsx" ends in "lsx"
// and gives None.
TableFileKind KindOfPath(const QString& path)
{
    const QString extension = path.right(3).toLower();
    if (extension == u"mtd") return TableFileKind::Mtd;
    if (extension == u"csv") return TableFileKind::Csv;
    if (extension == u"xls") return TableFileKind::Xls;
    return TableFileKind::None;
}

// Tells the user why a table-data file will not open; true when it will.
bool OpensForReading(const QString& path)
{
    const FileOpenRefusal refusal = CheckFileOpensForReading(path);
    switch (refusal) {
    case FileOpenRefusal::None: return true;
    case FileOpenRefusal::NotFound: AfxMessageBox(QStringLiteral("ファイルが見つかりません。")); break;
    case FileOpenRefusal::AccessDenied: AfxMessageBox(QStringLiteral("ファイルアクセスが禁止になります。")); break;
    case FileOpenRefusal::InvalidFile: AfxMessageBox(QStringLiteral("不正なファイルハンドルを使用しています。")); break;
    case FileOpenRefusal::SharingViolation:
        AfxMessageBox(QStringLiteral("ほかのアプリケ-ションで利用されているためアクセスできません。"));
        break;
    // This refusal shows no message; the caller learns of it through the false result alone.
    case FileOpenRefusal::Other: break;
    }
    return false;
}

} // namespace

bool CTable::WriteMtdFile(const QString& path)
{
    try {
        CArchive ar = CArchive::ForStoringToFile(path);
        ar << kMtdVersion;
        Serialize(ar);
        ar.Close();
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

bool CTable::ReadMtdFile(const QString& path)
{
    if (!OpensForReading(path)) return false;
    CArchive ar = CArchive::ForLoadingFromFile(path);
    double version = 0.0;
    ar >> version;
    // A higher version is read as the same record. A lower one, such as 0.5, passes if nothing
    // follows it and then gives a table of 0 rows and 0 columns.
    if (version >= kMtdVersion) {
        Serialize(ar);
    } else if (ar.Remaining() != 0) {
        // Only a file that ends right after an old version is an empty table; anything else is
        // not a table-data file, and must not replace the table with an empty one.
        throw CArchiveException(CArchiveException::badFormat);
    } else {
        NewTable(0, 0);
    }
    FormatWholeSheet();
    return true;
}

bool CTable::LoadTableFile(const QString& path, int sheetIndex)
{
    ShowProgress(0);
    bool loaded = false;
    try {
        switch (KindOfPath(path)) {
        case TableFileKind::Mtd: loaded = ReadMtdFile(path); break;
        case TableFileKind::Csv: loaded = ReadCsvFile(path); break;
        case TableFileKind::Xls: loaded = ImportXls(path, sheetIndex); break;
        case TableFileKind::None: break;
        }
    } catch (const CArchiveException&) {
        loaded = false;
    } catch (const CFileException&) {
        loaded = false;
    }
    // Reached after a caught exception too, so a failed read also reports its end. Both values lie
    // outside 1 to 100, the range in which the view shows its progress dialog.
    ShowProgress(loaded ? 101 : -1);
    return loaded;
}

bool CTable::SaveTableFile(const QString& path)
{
    switch (KindOfPath(path)) {
    case TableFileKind::Mtd: return WriteMtdFile(path);
    case TableFileKind::Csv: return WriteCsvFile(path);
    case TableFileKind::Xls: return ExportXls(path);
    case TableFileKind::None: break;
    }
    return false;
}
