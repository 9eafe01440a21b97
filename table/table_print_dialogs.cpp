#include "table/table_print_dialogs.h"

#include "platform/sheet_model.h"
#include "platform/wait_cursor.h"
#include "table/table.h"
#include "table/table_print.h"

#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

CTablePrintDialog::CTablePrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    setWindowTitle(QString::fromUtf8(u8"表ﾃﾞｰﾀ印刷"));
}

CTablePrintPreviewDlg::CTablePrintPreviewDlg(CTable* table, int zoomPercent, QWidget* parent)
    : QDialog(parent),
      m_pZoomOut(new QPushButton(QString::fromUtf8(u8"縮小"), this)),
      m_pZoomIn(new QPushButton(QString::fromUtf8(u8"拡大"), this)),
      m_pPrevious(new QPushButton(QString::fromUtf8(u8"前ﾍﾟｰｼﾞ"), this)),
      m_pNext(new QPushButton(QString::fromUtf8(u8"次ﾍﾟｰｼﾞ"), this)),
      m_pPreview(new CSpreadPreview7(this)),
      m_sheet(std::make_unique<CSheetModel>()),
      m_pTable(table),
      m_nZoomPercent(zoomPercent)
{
    setWindowTitle(QString::fromUtf8(u8"印刷ﾌﾟﾚﾋﾞｭｰ"));
    setSizeGripEnabled(true);
    auto* print = new QPushButton(QString::fromUtf8(u8"印刷"), this);
    auto* close = new QPushButton(QString::fromUtf8(u8"閉じる"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {print, m_pZoomOut, m_pZoomIn, m_pPrevious, m_pNext, close}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_pPreview, 1);

    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pZoomIn, &QPushButton::clicked, this, &CTablePrintPreviewDlg::OnZoomIn);
    connect(m_pZoomOut, &QPushButton::clicked, this, &CTablePrintPreviewDlg::OnZoomOut);
    connect(m_pNext, &QPushButton::clicked, this, &CTablePrintPreviewDlg::OnNextPage);
    connect(m_pPrevious, &QPushButton::clicked, this, &CTablePrintPreviewDlg::OnPreviousPage);
    m_pPreview->SetZoomListener([this] { OnZoomChanged(); });

    setWindowState(windowState() | Qt::WindowMaximized);
    LoadSheet();
}

CTablePrintPreviewDlg::~CTablePrintPreviewDlg() = default;

void CTablePrintPreviewDlg::LoadSheet()
{
    if (!m_pTable) return;
    CWaitCursor wait;
    CopyTableForPrint(*m_pTable, m_nZoomPercent, true, *m_sheet);
    // The preview's paper is the table's on the current printer; the printer itself stays.
    QPrinter printer(QPrinter::HighResolution);
    SetUpTableJob(printer, m_pTable->GetPrintLayout());
    SheetPrintSettings settings = PrintSettingsOf(m_pTable->GetPrintLayout());
    settings.colour = m_pTable->GetPrintLayout().reservedFlag;
    const QPageLayout page = printer.pageLayout();
    m_pPreview->SetSheet(*m_sheet, settings, page.fullRect(QPageLayout::Point).size() * 20.0,
                         page.paintRect(QPageLayout::Point).topLeft() * 20.0, PrintableTwips(printer));
    OnZoomOut();
    m_pPreview->SetPage(1);
    UpdateButtons();
}

void CTablePrintPreviewDlg::UpdateButtons()
{
    m_pNext->setEnabled(m_pPreview->GetPage() < m_pPreview->PageCount());
    m_pPrevious->setEnabled(m_pPreview->GetPage() > 1);
}

void CTablePrintPreviewDlg::OnZoomIn()
{
    m_pPreview->SetZoomState(CSpreadPreview7::kZoomedIn);
    OnZoomChanged();
}

void CTablePrintPreviewDlg::OnZoomOut()
{
    m_pPreview->SetZoomState(CSpreadPreview7::kWholePage);
    OnZoomChanged();
}

void CTablePrintPreviewDlg::OnZoomChanged()
{
    const bool zoomedIn = m_pPreview->GetZoomState() == CSpreadPreview7::kZoomedIn;
    m_pZoomIn->setEnabled(!zoomedIn);
    m_pZoomOut->setEnabled(zoomedIn);
}

void CTablePrintPreviewDlg::OnNextPage()
{
    if (m_pPreview->GetPage() < m_pPreview->PageCount()) m_pPreview->SetPage(m_pPreview->GetPage() + 1);
    UpdateButtons();
}

void CTablePrintPreviewDlg::OnPreviousPage()
{
    if (m_pPreview->GetPage() > 1) m_pPreview->SetPage(m_pPreview->GetPage() - 1);
    UpdateButtons();
}
