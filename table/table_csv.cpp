#include "table/table.h"

#include "dialogs/column_letters.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "platform/save_file.h"
#include "table/csv_reader.h"

#include <QFile>

namespace {

// A field in quotes when it holds a comma, a quote or a line break, quotes doubled; a CR LF in a
// cell is written as LF, which a reader takes back as CR LF. False when a character the code
// page lacks went out as "?".
bool AppendCsvField(QByteArray& line, const QString& text)
{
    QString field = text;
    field.remove(u'\r');
    const bool quote = field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || text.contains(u'\r');
    if (quote) field.replace(u'"', QStringLiteral("\"\""));
    const QByteArray bytes = ToCp932(field);
    if (quote) line += '"';
    line += bytes;
    if (quote) line += '"';
    return bytes.count('?') == field.count(u'?');
}

// A character code page 932 lacks is written as "?": the user hears of the first one, with its
// cell, and says whether to go on.
bool AskBeforeWritingCharacterCp932Lacks(int row, int column, const QString& text, qsizetype at)
{
    const QString character = text.mid(at, text.at(at).isHighSurrogate() ? 2 : 1);
    const QString message = QStringLiteral("ｾﾙ%1%2の文字「%3」はCSVﾌｧｲﾙに保存できません。\n"
                                           "保存できない文字を「?」にして保存しますか？")
                                .arg(ColumnLetters(column + 1))
                                .arg(row + 1)
                                .arg(character);
    return AfxMessageBox(message, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

bool CTable::AskBeforeSavingWithoutSettings()
{
    return AfxMessageBox(62035, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool CTable::WriteCsvFile(const QString& path)
{
    if (!AskBeforeSavingWithoutSettings()) return true;
    // One pass writes the bytes and meets the first lost character, which alone is asked about.
    QByteArray bytes;
    bool asked = false;
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < GetColCount(); ++column) {
            if (column > 0) bytes += ',';
            const QString text = GetCellText(row, column);
            if (AppendCsvField(bytes, text) || asked) continue;
            const qsizetype at = FirstCharacterCp932Lacks(text);
            if (at < 0) continue;
            if (!AskBeforeWritingCharacterCp932Lacks(row, column, text, at)) return true;
            asked = true;
        }
        bytes += "\r\n";
    }
    return SaveWholeFile(path, bytes) == SaveFileResult::saved;
}

bool CTable::ReadCsvFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    ShowProgress(5);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.isEmpty()) {
        AfxMessageBox(QStringLiteral("表データがありませんでした。"));
        return false;
    }
    file.close();
    ShowProgress(10);

    CSheetModel sheet;
    sheet.SetMaxRows(maxRows);
    sheet.SetMaxCols(maxColumns + 1);
    const CsvReadResult read = ReadCsvRecords(bytes, maxRows, maxColumns, u"1", &sheet);
    ShowProgress(50);
    if (read.unreadable) return false;
    if (read.rows == 0) {
        AfxMessageBox(QStringLiteral("ｶﾝﾏ区切り形式の表データがありませんでした。"));
        return false;
    }
    if (read.moreColumns) AfxMessageBox(61692);
    if (read.moreRows) AfxMessageBox(61691);
    sheet.SetMaxRows(read.rows);
    sheet.SetMaxCols(read.columns + 1);
    ShowProgress(60);

    TakeSheet(std::move(sheet));
    FormatWholeSheet();
    m_bHeaderRowMode = false;
    m_nCurrentRow = 0;
    return true;
}
