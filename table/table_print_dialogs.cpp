/*
 * Builds the pages of the table preview and titles the table's print dialog. The page source does
 * its work in the constructor: it copies the table, sets up a temporary printer and lays out the
 * pages, and drawing then uses that finished layout. As it holds its own copy of the cells, later
 * edits to the table do not appear in an open preview.
 */
#include "table/table_print_dialogs.h"

#include "platform/sheet_model.h"
#include "platform/sheet_print.h"
#include "platform/wait_cursor.h"
#include "table/table.h"
#include "table/table_print.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

// The sheet the preview shows, copied as printing copies it, and its pages.
class TablePreviewPages : public PreviewPageSource {
public:
    TablePreviewPages(const CTable& table, int zoomPercent)
    {
        CWaitCursor wait;
        CopyTableForPrint(table, zoomPercent, m_sheet);
        // The preview's paper is the table's on the current printer; the printer itself stays.
        QPrinter printer(QPrinter::HighResolution);
        SetUpTableJob(printer, table.GetPrintLayout());
        // Kept by value, since the printer ends with the constructor.
        m_page = printer.pageLayout();
        SheetPrintSettings settings = PrintSettingsOf(table.GetPrintLayout());
        // PrintSettingsOf does not set the colour, so the preview takes it from this flag.
        settings.colour = table.GetPrintLayout().reservedFlag;
        m_layout = std::make_unique<SheetPrintLayout>(m_sheet, settings, PrintableTwips(printer));
    }
    int PageCount() const override { return m_layout->PageCount(); }
    QPageLayout PageLayout() const override { return m_page; }
    void DrawPage(QPainter& painter, int page) override { m_layout->DrawPage(painter, page); }

private:
    CSheetModel m_sheet;
    QPageLayout m_page;
    // Declared after m_sheet, so it is destroyed before the sheet it was built from.
    std::unique_ptr<SheetPrintLayout> m_layout;
};

} // namespace

CTablePrintDialog::CTablePrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    setWindowTitle(QString::fromUtf8(u8"表ﾃﾞｰﾀ印刷"));
}

CTablePrintPreviewDlg::CTablePrintPreviewDlg(const CTable& table, int zoomPercent, QWidget* parent)
    : CPrintPreviewWindow(std::make_unique<TablePreviewPages>(table, zoomPercent), QString::fromUtf8(u8"印刷ﾌﾟﾚﾋﾞｭｰ"),
                          parent)
{
}
