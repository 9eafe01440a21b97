#include "table/table.h"

#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "table/biff8_writer.h"
#include "table/sheet_select_dialog.h"

#include <QFile>
#include <QSaveFile>

#include <freexl.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace {

struct FreexlCloser {
    void operator()(const void* handle) const { freexl_close(handle); }
};
using FreexlHandle = std::unique_ptr<const void, FreexlCloser>;

// A workbook gives values: integers become digits, other numbers the shortest text that reads
// back as the same number, texts and dates as they are.
QString CellValueText(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT: return QString::number(value.value.int_value);
    case FREEXL_CELL_DOUBLE: {
        const double number = value.value.double_value;
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15)
            return QString::number(static_cast<long long>(number));
        char text[32];
        const auto [end, error] = std::to_chars(text, text + sizeof text, number);
        return error == std::errc() ? QString::fromLatin1(text, end - text) : QString();
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
    default: return {};
    }
}

} // namespace

bool CTable::ExportXls(const QString& path)
{
    if (!AskBeforeSavingWithoutSettings()) return true;
    // A wider or longer sheet than the format holds is refused, never cut.
    if (GetColCount() > kBiff8MaxColumns || GetRowCount() > kBiff8MaxRows) {
        AfxMessageBox(QStringLiteral("xls形式のﾌｧｲﾙには%1列までしか保存できません。").arg(kBiff8MaxColumns));
        return false;
    }
    const QByteArray workbook = WriteBiff8Workbook(QStringLiteral("Sheet1"), GetRowCount(), GetColCount(),
                                                   [this](int row, int column) { return GetCellText(row, column); });
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(workbook) != workbook.size()) return false;
    return file.commit();
}

bool CTable::ImportXls(const QString& path, int sheetIndex)
{
    m_bLoadCancelled = false;
    const void* raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &raw);
    FreexlHandle workbook(raw);
    if (opened != FREEXL_OK) {
        AfxMessageBox(QStringLiteral("MicroSoft Excel 97ー2002 ワークブックファイル形式ではありません。"));
        return false;
    }
    ShowProgress(10);
    unsigned int sheets = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
        AfxMessageBox(QStringLiteral("表ﾃﾞｰﾀﾌｧｲﾙを読み込むことができませんでした。"));
        return false;
    }
    if (sheetIndex < 0 || sheetIndex >= static_cast<int>(sheets)) {
        sheetIndex = 0;
        if (sheets > 1) {
            QStringList names;
            for (unsigned int sheet = 0; sheet < sheets; ++sheet) {
                const char* name = nullptr;
                freexl_get_worksheet_name(raw, static_cast<unsigned short>(sheet), &name);
                names << (name ? QString::fromUtf8(name) : QString());
            }
            CSheetSelectDlg dialog(names);
            if (RunModalDialog(dialog) != IDOK || dialog.GetChosenIndex() < 0) {
                m_bLoadCancelled = true;
                return false;
            }
            sheetIndex = dialog.GetChosenIndex();
        }
    }
    if (freexl_select_active_worksheet(raw, static_cast<unsigned short>(sheetIndex)) != FREEXL_OK) return false;
    unsigned int usedRows = 0;
    unsigned short usedColumns = 0;
    if (freexl_worksheet_dimensions(raw, &usedRows, &usedColumns) != FREEXL_OK) return false;

    const int rows = static_cast<int>(std::min<unsigned int>(usedRows, maxRows));
    const int columns = std::min<int>(usedColumns, maxColumns);
    CSheetModel sheet;
    sheet.SetMaxRows(rows);
    sheet.SetMaxCols(columns + 1);
    for (int row = 0; row < rows; ++row) {
        QString text = QStringLiteral("1");
        std::vector<quint32> ends{0, 1};
        for (int column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(raw, static_cast<unsigned int>(row), static_cast<unsigned short>(column), &value) != FREEXL_OK)
                return false;
            text += CellValueText(value);
            ends.push_back(static_cast<quint32>(text.size()));
        }
        sheet.SetRowTexts(row + 1, std::move(text), std::move(ends));
    }
    if (usedColumns > maxColumns) AfxMessageBox(61692);
    if (usedRows > static_cast<unsigned int>(maxRows)) AfxMessageBox(61691);
    ShowProgress(50);
    TakeSheet(std::move(sheet));
    FormatWholeSheet();
    m_bHeaderRowMode = false;
    m_nCurrentRow = 0;
    ShowProgress(90);
    return true;
}
