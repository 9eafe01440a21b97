/*
 * Saves the table as a BIFF8 workbook and loads one sheet of a workbook into the table. The import
 * runs the workbook reader twice, first for the status and sheet names, then for the cells of the
 * chosen sheet, and parses both outputs with ParseWorkbookFrames. Rows gather in a local
 * CSheetModel that is handed to TakeSheet only after the whole output has parsed, so a failed or
 * cancelled import does not replace the table's sheet.
 */
#include "table/table.h"

#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "table/biff8_writer.h"
#include "platform/save_file.h"
#include "table/sheet_select_dialog.h"
#include "table/workbook_frames.h"
#include "table/workbook_reader_process.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

using workbook_frames::CellKind;
using workbook_frames::Status;

// A workbook gives values: integers become digits, other numbers the shortest text that reads
// back as the same number, texts and dates as they are.
QString CellValueText(const WorkbookCell& cell)
{
    switch (cell.kind) {
    case CellKind::integer: return QString::number(std::get<std::int32_t>(cell.value));
    case CellKind::number: {
        const double number = std::get<double>(cell.value);
        // Below 1e15 a whole double fits a long long exactly, so 3.0 gives 3, while 0.5 goes on to
        // to_chars. The finite check keeps NaN and infinity away from the cast.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
            return QString::number(static_cast<long long>(number));
        char text[32];
        // to_chars writes no terminating null, so the length comes from end. The shortest form of
        // a double takes at most 24 characters, which fits the 32.
        const auto [end, error] = std::to_chars(text, text + sizeof text, number);
        return error == std::errc() ? QString::fromLatin1(text, end - text) : QString();
    }
    case CellKind::text:
    case CellKind::sharedText:
    case CellKind::date:
    case CellKind::dateTime:
    case CellKind::time:
        return std::get<QString>(cell.value);
    case CellKind::empty: break;
    }
    return {};
}

void ReportUnreadableWorkbook()
{
    AfxMessageBox(QStringLiteral("表ﾃﾞｰﾀﾌｧｲﾙを読み込むことができませんでした。"));
}

} // namespace

bool CTable::ExportXls(const QString& path)
{
    // Stopping at this question returns true, so a true result does not prove that a file was
    // written.
    if (!AskBeforeSavingWithoutSettings()) return true;
    // A wider or longer sheet than the format holds is refused, never cut.
    if (GetColCount() > kBiff8MaxColumns || GetRowCount() > kBiff8MaxRows) {
        AfxMessageBox(QStringLiteral("xls形式のﾌｧｲﾙには%1列までしか保存できません。").arg(kBiff8MaxColumns));
        return false;
    }
    // Names the cell whose text is too long when no workbook comes back. Its row and column count
    // from 0, hence the + 1 in the message.
    Biff8CellAt tooLong;
    const std::optional<QByteArray> workbook = WriteBiff8Workbook(
        QStringLiteral("Sheet1"), GetRowCount(), GetColCount(),
        [this](int row, int column) { return GetCellText(row, column); }, &tooLong);
    if (!workbook) {
        AfxMessageBox(QStringLiteral("%1行目%2列目のｾﾙは%3文字を超えるため、xls形式のﾌｧｲﾙに保存できません。")
                          .arg(tooLong.row + 1)
                          .arg(tooLong.column + 1)
                          .arg(kBiff8MaxCellText));
        return false;
    }
    return SaveWholeFile(path, *workbook) == SaveFileResult::saved;
}

bool CTable::ImportXls(const QString& path, int sheetIndex)
{
    // Cleared at the start because cancelling the sheet dialog also returns false, and this flag
    // is what tells that from a failure.
    m_bLoadCancelled = false;
    const auto noRows = [](std::uint32_t, const std::vector<WorkbookCell>&) {};
    const std::optional<QByteArray> listing = RunWorkbookReader(path, std::nullopt);
    const std::optional<WorkbookReadout> book =
        listing ? ParseWorkbookFrames(*listing, false, 0, 0, noRows) : std::nullopt;
    // A reader that died or wrote nonsense tells nothing about the file but that it cannot be read.
    if (!book) {
        ReportUnreadableWorkbook();
        return false;
    }
    if (book->status == Status::notWorkbook) {
        AfxMessageBox(QStringLiteral("MicroSoft Excel 97ー2002 ワークブックファイル形式ではありません。"));
        return false;
    }
    ShowProgress(10);
    const int sheets = static_cast<int>(book->sheetNames.size());
    if (book->status == Status::noSheets || sheets == 0) {
        ReportUnreadableWorkbook();
        return false;
    }
    // An index outside the list, such as -1, leaves the choice open: a single sheet is taken
    // without asking, several bring up the dialog.
    if (sheetIndex < 0 || sheetIndex >= sheets) {
        sheetIndex = 0;
        if (sheets > 1) {
            CSheetSelectDlg dialog(book->sheetNames);
            if (RunModalDialog(dialog) != IDOK || dialog.GetChosenIndex() < 0) {
                m_bLoadCancelled = true;
                return false;
            }
            sheetIndex = dialog.GetChosenIndex();
        }
    }

    CSheetModel sheet;
    const auto takeRow = [&sheet](std::uint32_t row, const std::vector<WorkbookCell>& cells) {
        // The model has a leading column holding "1", and the workbook's cells follow it. The row
        // is one joined text with the running cell ends beside it: cells "ab" and "c" give "1abc"
        // with 0, 1, 3, 4. Workbook row 0 becomes model row 1.
        QString text = QStringLiteral("1");
        std::vector<quint32> ends{0, 1};
        for (const WorkbookCell& cell : cells) {
            text += CellValueText(cell);
            ends.push_back(static_cast<quint32>(text.size()));
        }
        sheet.SetRowTexts(static_cast<int>(row) + 1, std::move(text), std::move(ends));
    };
    // The sheet's size is known only after parsing, so the model starts at the table's limits and
    // is cut to the real size afterwards. The extra column is the leading one.
    sheet.SetMaxRows(maxRows);
    sheet.SetMaxCols(maxColumns + 1);
    const std::optional<QByteArray> cells = RunWorkbookReader(path, sheetIndex);
    const std::optional<WorkbookReadout> read =
        cells ? ParseWorkbookFrames(*cells, true, maxRows, maxColumns, takeRow) : std::nullopt;
    if (!read) {
        ReportUnreadableWorkbook();
        return false;
    }
    if (read->status != Status::ok) return false;
    // A sheet beyond the limits is still imported, cut to them, with one message for columns and
    // one for rows.
    const int rows = static_cast<int>(std::min<std::uint32_t>(read->rows, maxRows));
    const int columns = static_cast<int>(std::min<std::uint32_t>(read->columns, maxColumns));
    sheet.SetMaxRows(rows);
    sheet.SetMaxCols(columns + 1);
    if (read->columns > static_cast<std::uint32_t>(maxColumns)) AfxMessageBox(61692);
    if (read->rows > static_cast<std::uint32_t>(maxRows)) AfxMessageBox(61691);
    ShowProgress(50);
    TakeSheet(std::move(sheet));
    FormatWholeSheet();
    m_bHeaderRowMode = false;
    m_nCurrentRow = 0;
    ShowProgress(90);
    return true;
}
