/*
 * Shows the sheet's working values in the controls and writes accepted edits straight back to
 * them. OnInitDialog builds and connects the controls, then LoadFromTable fills them; until it
 * ends, m_bLoaded is false and the handlers for rows and gaps stay quiet. The grid line width is
 * the exception, as it reaches the sheet only in OnKillActive. The ticks in the column list hold
 * no state of their own: the column handlers change m_sheet.m_columns, and ShowChecks then sets
 * the ticks from it.
 */
#include "dialogs/prop_book1.h"

#include "app/corvane_doc.h"
#include "dialogs/color_menu.h"
#include "dialogs/column_letters.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/filter_edits.h"
#include "dialogs/hundredths_edit.h"
#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"
#include "foundation/round.h"
#include "objects/draw_book.h"
#include "platform/color_choice.h"
#include "platform/spin_button.h"
#include "platform/sheet_model.h"
#include "platform/spread_sheet7.h"
#include "table/integer_field.h"
#include "table/table.h"
#include "table/table_view.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// The spin's range and the check in OnKillActive share this limit, so a width within the spin's
// range is also accepted when the page is left.
constexpr int kMostGridWidth = 100;

} // namespace

CPropBook1::CPropBook1(CDrawBookPropSheet& sheet) : CPropertyPage(QStringLiteral("表1")), m_sheet(sheet) {}

// Reaches the table through the edited object's document. A missing object, document or table
// gives 0, which leaves the column list empty and makes OnSelectAllColumns add nothing.
int CPropBook1::TableColumnCount() const
{
    const CCorvaneDoc* document = m_sheet.m_pBook ? m_sheet.m_pBook->m_pDocument : nullptr;
    const CTable* table = document ? document->GetTable() : nullptr;
    return table ? table->GetColCount() : 0;
}

bool CPropBook1::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    m_editRows = new CUIntEdit;
    // The range of 1 to 1 is only a start; LoadFromTable widens it to the table's row count.
    m_spinRows = CSpinButton::ForEdit(*m_editRows, 1, 1, [this] { OnRowsChanged(); });
    grid->addWidget(new QLabel(QStringLiteral("1ページに印刷される行数：")), 0, 0);
    grid->addWidget(CSpinButton::Pair(*m_editRows, *m_spinRows), 0, 1);
    m_boxEraseBack = new QCheckBox(QStringLiteral("背景消す"));
    m_boxTransparent = new QCheckBox(QStringLiteral("透明"));
    grid->addWidget(m_boxEraseBack, 1, 0);
    grid->addWidget(m_boxTransparent, 1, 1);
    m_boxGrid = new QCheckBox(QStringLiteral("罫線表示"));
    m_editGridWidth = new CUIntEdit;
    m_spinGridWidth = new CSpinButton(*m_editGridWidth);
    m_spinGridWidth->SetRange(1, kMostGridWidth);
    m_buttonGridColor = new CColorButton;
    grid->addWidget(m_boxGrid, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("太さ")), 3, 0);
    grid->addWidget(CSpinButton::Pair(*m_editGridWidth, *m_spinGridWidth), 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("色")), 4, 0);
    grid->addWidget(m_buttonGridColor, 4, 1);
    m_editColumnGap = new CFloatEdit;
    m_spinColumnGap = new CSpinButton(*m_editColumnGap);
    m_editRowGap = new CFloatEdit;
    m_spinRowGap = new CSpinButton(*m_editRowGap);
    grid->addWidget(new QLabel(QStringLiteral("列間隔")), 5, 0);
    grid->addWidget(CSpinButton::Pair(*m_editColumnGap, *m_spinColumnGap), 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("行間隔")), 6, 0);
    grid->addWidget(CSpinButton::Pair(*m_editRowGap, *m_spinRowGap), 6, 1);
    m_listColumns = new QListWidget;
    m_buttonAll = new QPushButton(QStringLiteral("すべての列を選択"));
    m_buttonNone = new QPushButton(QStringLiteral("すべての列を解除"));
    grid->addWidget(new QLabel(QStringLiteral("表示列")), 0, 2);
    grid->addWidget(m_listColumns, 1, 2, 6, 2);
    grid->addWidget(m_buttonAll, 7, 2);
    grid->addWidget(m_buttonNone, 7, 3);

    // textChanged also fires for setText, so OnRowsChanged runs while LoadFromTable fills the edit
    // and has to be held off by m_bLoaded. The check boxes' clicked and the grid width's
    // textEdited do not fire for setChecked and setText, so their handlers need no such guard.
    connect(m_editRows, &QLineEdit::textChanged, this, &CPropBook1::OnRowsChanged);
    connect(m_boxEraseBack, &QCheckBox::clicked, this, [this](bool on) {
        m_sheet.m_bEraseBack = on;
        SetModified();
    });
    connect(m_boxTransparent, &QCheckBox::clicked, this, [this](bool on) {
        m_sheet.m_bTransparent = on;
        SetModified();
    });
    connect(m_boxGrid, &QCheckBox::clicked, this, [this](bool on) {
        m_sheet.m_bGrid = on;
        EnableGridControls();
        SetModified();
    });
    connect(m_editGridWidth, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(m_buttonGridColor, &QPushButton::clicked, this, [this] {
        COLORREF color = m_sheet.m_crGrid;
        // A false result leaves the sheet's colour, the button and the modified state as they
        // were.
        if (!ChooseColorModal(color, this)) return;
        m_sheet.m_crGrid = color;
        m_buttonGridColor->SetColor(color);
        EnableGridControls();
        SetModified();
    });
    const auto listening = [this] { return m_bLoaded; };
    BindHundredthsEdit(*m_editColumnGap, *m_spinColumnGap, listening, [this](const QString& gap) {
        m_sheet.m_strColumnSpacing = gap;
        SetModified();
    });
    BindHundredthsEdit(*m_editRowGap, *m_spinRowGap, listening, [this](const QString& gap) {
        m_sheet.m_strRowSpacing = gap;
        SetModified();
    });
    connect(m_listColumns, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OnToggleColumn(m_listColumns->row(item)); });
    m_listColumns->installEventFilter(this);
    connect(m_buttonAll, &QPushButton::clicked, this, &CPropBook1::OnSelectAllColumns);
    connect(m_buttonNone, &QPushButton::clicked, this, &CPropBook1::OnDeselectAllColumns);

    if (!m_bLoaded) LoadFromTable();
    // Filling the controls is no edit of the user's, so the page starts out unmodified.
    SetModified(false);
    return true;
}

bool CPropBook1::eventFilter(QObject* watched, QEvent* event)
{
    // The space bar ticks or unticks the current item, as a click on it does.
    if (watched == m_listColumns && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && m_listColumns->currentRow() >= 0) {
        OnToggleColumn(m_listColumns->currentRow());
        // The key is used up here, so the list itself does not react to it as well.
        return true;
    }
    return CPropertyPage::eventFilter(watched, event);
}

void CPropBook1::LoadFromTable()
{
    const CCorvaneDoc* document = m_sheet.m_pBook ? m_sheet.m_pBook->m_pDocument : nullptr;
    const CTable* table = document ? document->GetTable() : nullptr;
    // The upper end is at least 1, so the range stays valid for an empty or missing table.
    m_spinRows->SetRange(1, std::max(1, table ? table->GetRowCount() : 1));
    m_spinRows->SetPos(m_sheet.m_nRows);
    m_editRows->setText(QString::number(m_sheet.m_nRows));
    m_boxEraseBack->setChecked(m_sheet.m_bEraseBack);
    m_boxTransparent->setChecked(m_sheet.m_bTransparent);
    m_boxGrid->setChecked(m_sheet.m_bGrid);
    m_spinGridWidth->SetPos(m_sheet.m_nGridWidth);
    m_editGridWidth->setText(QString::number(m_sheet.m_nGridWidth));
    m_buttonGridColor->SetColor(m_sheet.m_crGrid);
    // The edits show the gaps as they are; their spins count hundredths.
    const QString columnGap = m_sheet.m_strColumnSpacing, rowGap = m_sheet.m_strRowSpacing;
    m_editColumnGap->setText(columnGap);
    m_editRowGap->setText(rowGap);
    // A gap of "1.25" puts the spin at 125.
    m_spinColumnGap->SetPos(Round(CLocaleAtof(columnGap) * 100));
    m_spinRowGap->SetPos(Round(CLocaleAtof(rowGap) * 100));
    m_listColumns->clear();
    for (int column = 1; column <= TableColumnCount(); ++column) {
        auto* item = new QListWidgetItem(QStringLiteral("  %1 列").arg(ColumnLetters(column)), m_listColumns);
        // The page ticks an item only with the column it adds: a tick of the list's own would
        // show a column the object never gets.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
    ShowChecks();
    EnableGridControls();
    m_bLoaded = true;
}

void CPropBook1::ShowChecks()
{
    // List rows count from 0 and table columns from 1, so row 0 shows column 1.
    for (int item = 0; item < m_listColumns->count(); ++item)
        m_listColumns->item(item)->setCheckState(m_sheet.FindColumn(item + 1) ? Qt::Checked : Qt::Unchecked);
    // Clearing the selection keeps the current row, which eventFilter needs for the next press of
    // the space bar.
    m_listColumns->clearSelection();
}

void CPropBook1::EnableGridControls()
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_editGridWidth, m_buttonGridColor}) control->setEnabled(m_sheet.m_bGrid);
}

bool CPropBook1::OnKillActive()
{
    // Without a whole number from 1 to 100 the method reports failure and the sheet keeps its
    // former width.
    const std::optional<int> width = ReadIntegerField(*m_editGridWidth, 1, kMostGridWidth);
    if (!width) return false;
    m_sheet.m_nGridWidth = *width;
    return true;
}

void CPropBook1::OnRowsChanged()
{
    if (!m_bLoaded) return;
    const QString text = m_editRows->text();
    // The limit of nine digits keeps the conversion within an int. Rejected text becomes -1, which
    // lies below the spin's lowest position of 1 and so fails the range test.
    const int rows = IsNumeric(text) && text.size() <= 9 ? CLocaleAtoi(text) : -1;
    if (rows >= m_spinRows->GetLow() && rows <= m_spinRows->GetHigh()) {
        m_sheet.m_nRows = rows;
        m_spinRows->SetPos(rows);
        SetModified();
        return;
    }
    // Only an empty edit may wait for more digits; anything else gets the rows back.
    if (!text.isEmpty()) m_editRows->setText(QString::number(m_sheet.m_nRows));
}

void CPropBook1::OnToggleColumn(int item)
{
    const int column = item + 1;
    std::vector<BookColumn>& columns = m_sheet.m_columns;
    if (m_sheet.FindColumn(column)) {
        m_sheet.RemoveColumn(column);
    } else {
        // The records stay in ascending column order, so the new one goes before the first higher
        // number. With columns 2 (width 60) and 5 (width 40), ticking 3 finds column 5 and leaves
        // widths of 60, 20 and 20.
        const auto next = std::find_if(columns.begin(), columns.end(), [column](const BookColumn& c) { return c.column > column; });
        // A new column takes half of the column it joins, so the table keeps its width.
        if (next != columns.end()) {
            const double half = next->width / 2;
            // The neighbour is halved before the insert, because inserting into the vector
            // invalidates the iterator.
            next->width = half;
            columns.insert(next, BookColumn(column, half));
        } else if (columns.empty()) {
            // The first column has no neighbour to share with and takes the whole width of the
            // object, or 0 without one.
            columns.emplace_back(column, m_sheet.m_pBook ? double(m_sheet.m_pBook->GetNormalizedPosition().Width()) : 0.0);
        } else {
            // No higher column is shown, so the last one gives up half: ticking 7 after columns 2
            // (60) and 5 (40) leaves 60, 20 and 20.
            const double half = columns.back().width / 2;
            columns.back().width = half;
            columns.emplace_back(column, half);
        }
    }
    ShowChecks();
    SetModified();
}

void CPropBook1::OnSelectAllColumns()
{
    const int count = TableColumnCount();
    const CCorvaneDoc* document = m_sheet.m_pBook ? m_sheet.m_pBook->m_pDocument : nullptr;
    CTableView* tableView = document ? document->GetTableView() : nullptr;
    const CSheetModel* sheet = tableView ? tableView->GetDataSheet().GetModel() : nullptr;
    // Spreadsheet widths serve only as proportions. An object 300 wide over columns of 50 and 100
    // gives them 100 and 200; without a spreadsheet the sum stays 0 and both get 150. With no
    // table columns the second loop does not run, so the division by count is never reached with
    // 0.
    std::vector<double> widths;
    double sum = 0;
    for (int column = 1; column <= count; ++column) {
        // The spreadsheet's first column holds the row marks.
        widths.push_back(sheet ? std::max(0.0, sheet->GetColWidth(column + 1)) : 0.0);
        sum += widths.back();
    }
    const double bookWidth = m_sheet.m_pBook ? m_sheet.m_pBook->GetNormalizedPosition().Width() : 0;
    // Each record is built anew from its number and width, so formatting given to the earlier
    // records is not carried over.
    m_sheet.ClearColumns();
    // Without spreadsheet widths to go by, every column gets an equal share.
    for (int column = 1; column <= count; ++column)
        m_sheet.m_columns.emplace_back(column, sum > 0 ? bookWidth * widths[column - 1] / sum : bookWidth / count);
    ShowChecks();
    SetModified();
}

void CPropBook1::OnDeselectAllColumns()
{
    m_sheet.ClearColumns();
    ShowChecks();
    SetModified();
}
