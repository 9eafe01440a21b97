/*
 * Builds the tabbed dialog for a table's print settings and carries values between its controls
 * and the table. Each page creates its widgets in OnInitDialog and, when it has a table, fills
 * them from the table; OnOK copies the controls back, so the table stays unchanged until then. The
 * page with paper and margins has a step in between: OnKillActive checks the margins against the
 * chosen paper and keeps them in m_values, which OnOK then stores, so OnKillActive has to succeed
 * first. With a null table the pages still build their controls but load and store nothing.
 */
#include "table/cv_setup_sheet.h"

#include "dialogs/filter_edits.h"
#include "foundation/paper_codes.h"
#include "foundation/printer_utilities.h"
#include "platform/message_box.h"
#include "platform/numeric_input.h"
#include "res/command_ids.h"
#include "res/string_table.h"
#include "table/table.h"
#include "view/number_field.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QString Text(const char8_t* text)
{
    // A u8 literal has the type char8_t in C++20, so its bytes are passed on as plain char for the
    // UTF-8 decoder.
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

QRadioButton* AddRadio(QButtonGroup& group, QLayout& layout, const QString& text, int id)
{
    // Created without a parent: the layout hands the button to the widget it belongs to, while the
    // button group only tracks it under its id and does not own it.
    auto* button = new QRadioButton(text);
    group.addButton(button, id);
    layout.addWidget(button);
    return button;
}

// A group of radio buttons beside the picture of the choice.
QGroupBox* PictureGroup(const QString& title, QLabel*& picture, QVBoxLayout*& buttons)
{
    // The picture label and the button layout go back through the reference parameters, so the
    // caller can fill in the radio buttons and later replace the pixmap. The box owns both through
    // its layout.
    auto* box = new QGroupBox(title);
    auto* layout = new QHBoxLayout(box);
    picture = new QLabel;
    layout->addWidget(picture);
    buttons = new QVBoxLayout;
    layout->addLayout(buttons);
    return box;
}

// A sheet of paper upright or on its side.
QPixmap OrientationPicture(int orientation)
{
    QPixmap picture(48, 48);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Orientation here is the button id, 0 for upright and 1 for sideways, not the value in the
    // print layout, which is one higher.
    const QRect sheet = orientation == 0 ? QRect(12, 4, 24, 34) : QRect(4, 12, 34, 24);
    painter.fillRect(sheet, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(sheet);
    painter.drawText(sheet, Qt::AlignCenter, QStringLiteral("A"));
    return picture;
}

// Four pages numbered in the order they print: down first, across first, or (automatic) down.
QPixmap PageOrderPicture(int order)
{
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    for (int i = 0; i < 4; ++i) {
        // Order 2 fills a row before going down; 0 and 1 fill a column first. For the second page
        // (i = 1), order 2 gives across 1, down 0, so it lands to the right of page 1; the others
        // give across 0, down 1, so it lands below.
        const int across = order == 2 ? i % 2 : i / 2;
        const int down = order == 2 ? i / 2 : i % 2;
        const QRect page(4 + across * 30, 4 + down * 30, 26, 26);
        painter.fillRect(page, Qt::white);
        painter.drawRect(page);
        painter.drawText(page, Qt::AlignCenter, QString::number(i + 1));
    }
    return picture;
}

} // namespace

CCVPageSetupPage::CCVPageSetupPage(CTable* table) : CPropertyPage(Text(u8"ﾍﾟｰｼﾞ設定")), m_pTable(table) {}

bool CCVPageSetupPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Text(u8"ﾍﾟｰｼﾞ様式を指定ししてください ")));
    auto* printerRow = new QFormLayout;
    m_pPrinter = new QLabel;
    m_pPaper = new QComboBox;
    printerRow->addRow(Text(u8"ﾌﾟﾘﾝﾀ :"), m_pPrinter);
    printerRow->addRow(Text(u8"用紙 :"), m_pPaper);
    layout->addLayout(printerRow);

    auto* middle = new QHBoxLayout;
    QVBoxLayout* orientationButtons = nullptr;
    QGroupBox* orientationBox = PictureGroup(Text(u8" 用紙方向 "), m_pOrientationPicture, orientationButtons);
    // The button ids are the stored orientation minus one: 0 upright, 1 sideways. Loading and OnOK
    // both convert, so a new button must keep to this offset.
    m_pOrientation = new QButtonGroup(this);
    AddRadio(*m_pOrientation, *orientationButtons, Text(u8"縦"), 0);
    AddRadio(*m_pOrientation, *orientationButtons, Text(u8"横"), 1);
    middle->addWidget(orientationBox);

    auto* marginBox = new QGroupBox(Text(u8" 余白 (単位：mm）"));
    auto* marginLayout = new QFormLayout(marginBox);
    // The order top, bottom, left, right is shared by m_margins, m_values, the limits in
    // OnKillActive and the assignments in OnOK; changing it here means changing it in all of them.
    const char8_t* marginNames[4] = {u8"上 : ", u8"下 : ", u8"左 : ", u8"右 : "};
    for (int i = 0; i < 4; ++i) {
        m_margins[i] = NewNumberField();
        marginLayout->addRow(Text(marginNames[i]), m_margins[i]);
    }
    middle->addWidget(marginBox);
    layout->addLayout(middle);

    QVBoxLayout* orderButtons = nullptr;
    QGroupBox* orderBox = PictureGroup(Text(u8" ﾍﾟｰｼﾞ方向 "), m_pPageOrderPicture, orderButtons);
    m_pPageOrder = new QButtonGroup(this);
    // The automatic choice cannot be clicked, but its button has to exist: a table whose page
    // order is 0 checks it on loading, and OnOK then writes 0 back unless the user picks another
    // order.
    QRadioButton* automatic = AddRadio(*m_pPageOrder, *orderButtons, Text(u8"自動"), 0);
    automatic->hide();
    automatic->setEnabled(false);
    AddRadio(*m_pPageOrder, *orderButtons, Text(u8"下方向"), 1);
    AddRadio(*m_pPageOrder, *orderButtons, Text(u8"横方向"), 2);
    layout->addWidget(orderBox);
    layout->addStretch();

    // idClicked reports clicks by the user, not setChecked, so the loading code below calls
    // ShowPictures itself once the buttons are set.
    connect(m_pOrientation, &QButtonGroup::idClicked, this, [this] { ShowPictures(); });
    connect(m_pPageOrder, &QButtonGroup::idClicked, this, [this] { ShowPictures(); });
    if (!m_pTable) return true;

    QString printer;
    GetDefaultPrinterName(printer);
    m_pPrinter->setText(printer);
    QStringList names;
    QStringList ports;
    GetPrinterNamesAndPorts(names, ports);
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(printer, Qt::CaseInsensitive) == 0) m_port = ports[i];
    QStringList papers;
    // The names shown and m_paperCodes run in parallel: the index of an entry in the combo box is
    // also the index of its code, which OnKillActive and OnOK rely on. The combo box must
    // therefore stay unsorted.
    GetPaperList(printer, papers, m_paperCodes);
    m_pPaper->addItems(papers);
    const TablePrintLayout& settings = m_pTable->GetPrintLayout();
    // The list holds codes as short while the layout keeps a WORD, so a code above 32767 matches
    // only after the cast to the signed form.
    const auto found = std::find(m_paperCodes.begin(), m_paperCodes.end(), static_cast<short>(settings.paperSize));
    // A paper the printer does not list selects its first; an empty list selects nothing.
    m_pPaper->setCurrentIndex(m_paperCodes.isEmpty() ? -1 : found == m_paperCodes.end() ? 0 : int(found - m_paperCodes.begin()));

    const double margins[4] = {settings.topMargin, settings.bottomMargin, settings.leftMargin, settings.rightMargin};
    for (int i = 0; i < 4; ++i) ShowNumber(*m_margins[i], margins[i]);
    // button() returns null for a stored value that has no button. The group then stays without a
    // choice, checkedId() is -1 and OnOK leaves that setting as it was.
    if (QAbstractButton* order = m_pPageOrder->button(settings.pageOrder)) order->setChecked(true);
    if (QAbstractButton* orientation = m_pOrientation->button(settings.orientation - 1)) orientation->setChecked(true);
    ShowPictures();
    return true;
}

void CCVPageSetupPage::ShowPictures()
{
    // checkedId() is -1 while nothing is checked; the picture then falls back to id 0, upright
    // paper and the downward order.
    m_pOrientationPicture->setPixmap(OrientationPicture(std::max(0, m_pOrientation->checkedId())));
    m_pPageOrderPicture->setPixmap(PageOrderPicture(std::max(0, m_pPageOrder->checkedId())));
}

bool CCVPageSetupPage::OnKillActive()
{
    if (!m_pTable) return true;
    // The margins are measured against the paper chosen here, in the orientation chosen here.
    QSizeF paper(210.0, 297.0);
    // Without a usable selection, or when the code gives no valid page size, the margins are
    // checked against 210 x 297 mm, which is A4.
    const int index = m_pPaper->currentIndex();
    if (index >= 0 && index < m_paperCodes.size()) {
        const QPageSize size = PageSizeFromPaperCode(m_paperCodes[index]);
        if (size.isValid()) paper = size.size(QPageSize::Millimeter);
    }
    // Sideways paper swaps the two sides before the limits are taken: A4 becomes 297 wide and 210
    // high, so the top margin may then be at most 210 instead of 297.
    if (m_pOrientation->checkedId() == 1) paper.transpose();
    const double limits[4] = {paper.height(), paper.height(), paper.width(), paper.width()};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> value = ReadNumberField(*m_margins[i], 0.0, limits[i]);
        // ReadNumberField gives no value for a field it does not accept; returning false reports
        // the page as not ready to be left. Fields before it have already been copied to m_values.
        if (!value) return false;
        m_values[i] = *value;
    }
    // Each margin may fit alone while a pair does not: on paper 210 mm wide, 120 left and 100
    // right pass the single limits but add up to 220. A sum equal to the paper size is accepted.
    if (m_values[2] + m_values[3] > paper.width() || m_values[0] + m_values[1] > paper.height()) {
        AfxMessageBox(IDS_MARGINS_TOO_LARGE);
        return false;
    }
    return true;
}

void CCVPageSetupPage::OnOK()
{
    CPropertyPage::OnOK();
    if (!m_pTable) return;
    TablePrintLayout& settings = m_pTable->GetPrintLayout();
    const int index = m_pPaper->currentIndex();
    // With no paper selected the table keeps its stored paper size.
    if (index >= 0 && index < m_paperCodes.size()) settings.paperSize = static_cast<WORD>(m_paperCodes[index]);
    settings.topMargin = m_values[0];
    settings.bottomMargin = m_values[1];
    settings.leftMargin = m_values[2];
    settings.rightMargin = m_values[3];
    if (m_pPageOrder->checkedId() >= 0) settings.pageOrder = m_pPageOrder->checkedId();
    // Back from the button id to the stored value: id 1, sideways, is stored as 2.
    if (m_pOrientation->checkedId() >= 0) settings.orientation = m_pOrientation->checkedId() + 1;
}

CCVBreakPage::CCVBreakPage(CTable* table) : CPropertyPage(Text(u8"改ﾍﾟｰｼﾞの設定")), m_pTable(table) {}

bool CCVBreakPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Text(u8"改ﾍﾟｰｼﾞ位置を入力してください")));
    auto* groups = new QHBoxLayout;
    // Builds one group for columns and one for rows. The edit and list parameters are references
    // to the page's member pointers, so the call also sets those members; the buttons are
    // connected to the member functions passed in.
    const auto makeGroup = [&](const char8_t* title, CUIntEdit*& edit, QListWidget*& list, void (CCVBreakPage::*add)(),
                               void (CCVBreakPage::*remove)()) {
        auto* box = new QGroupBox(Text(title));
        auto* grid = new QGridLayout(box);
        edit = new CUIntEdit;
        list = new QListWidget;
        list->setSortingEnabled(true);
        auto* addButton = new QPushButton(Text(u8"追加"));
        auto* deleteButton = new QPushButton(Text(u8"削除"));
        grid->addWidget(edit, 0, 0);
        grid->addWidget(addButton, 0, 1);
        grid->addWidget(list, 1, 0);
        grid->addWidget(deleteButton, 1, 1, Qt::AlignTop);
        connect(addButton, &QPushButton::clicked, this, add);
        connect(deleteButton, &QPushButton::clicked, this, remove);
        groups->addWidget(box);
    };
    makeGroup(u8" 列 ", m_pColumnEdit, m_pColumns, &CCVBreakPage::OnAddColumnBreak, &CCVBreakPage::OnDeleteColumnBreak);
    makeGroup(u8" 行 ", m_pRowEdit, m_pRows, &CCVBreakPage::OnAddRowBreak, &CCVBreakPage::OnDeleteRowBreak);
    layout->addLayout(groups);
    if (!m_pTable) return true;
    for (int column : m_pTable->GetColBreaks()) m_pColumns->addItem(QString::number(column));
    for (int row : m_pTable->GetRowBreaks()) m_pRows->addItem(QString::number(row));
    return true;
}

void CCVBreakPage::AddBreak(CUIntEdit& edit, QListWidget& list, int count, unsigned rangeMessage, unsigned duplicateMessage)
{
    bool number = false;
    // An empty field or a number too large for int clears the flag and is reported like a value
    // outside 1 to count.
    const int value = edit.text().toInt(&number);
    if (!number || value <= 0 || value > count) {
        AfxMessageBox(res::LoadString(rangeMessage).arg(1).arg(count));
        SelectField(edit);
        return;
    }
    // The number is written out again before it is compared, so an entry such as "007" becomes "7"
    // and is recognised as a duplicate of an existing 7.
    const QString text = QString::number(value);
    if (!list.findItems(text, Qt::MatchExactly).isEmpty()) {
        AfxMessageBox(res::LoadString(duplicateMessage).arg(value));
        SelectField(edit);
        return;
    }
    list.addItem(text);
}

void CCVBreakPage::OnAddColumnBreak()
{
    if (m_pTable) AddBreak(*m_pColumnEdit, *m_pColumns, m_pTable->GetColCount(), IDS_COLUMN_BREAK_RANGE, IDS_COLUMN_BREAK_TWICE);
}

void CCVBreakPage::OnAddRowBreak()
{
    if (m_pTable) AddBreak(*m_pRowEdit, *m_pRows, m_pTable->GetRowCount(), IDS_ROW_BREAK_RANGE, IDS_ROW_BREAK_TWICE);
}

void CCVBreakPage::OnDeleteColumnBreak()
{
    // Deleting a QListWidgetItem also takes it out of its list. With no current item this deletes
    // a null pointer, which does nothing.
    delete m_pColumns->currentItem();
}

void CCVBreakPage::OnDeleteRowBreak()
{
    delete m_pRows->currentItem();
}

void CCVBreakPage::OnOK()
{
    CPropertyPage::OnOK();
    if (!m_pTable) return;
    // The lists are the full set of breaks, so the table's vector is emptied and refilled in place
    // through the reference. Every text came from QString::number, so toInt reads it back
    // unchanged.
    const auto fill = [](std::vector<int>& breaks, const QListWidget& list) {
        breaks.clear();
        for (int i = 0; i < list.count(); ++i) breaks.push_back(list.item(i)->text().toInt());
    };
    fill(m_pTable->GetColBreaks(), *m_pColumns);
    fill(m_pTable->GetRowBreaks(), *m_pRows);
}

CCVSheetPage::CCVSheetPage(CTable* table) : CPropertyPage(Text(u8"ｼｰﾄの設定")), m_pTable(table) {}

bool CCVSheetPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Text(u8"印刷時のｼｰﾄの書式を指定してください ")));
    // The position of a name is the index of its check box; the flags array below and the
    // assignments in OnOK follow the same order.
    const char8_t* names[4] = {u8"ｾﾙに値がある範囲だけ出力", u8"ｸﾞﾘｯﾄﾞ線を出力", u8"ｼｰﾄ境界線を出力", u8"列/行ﾍｯﾀﾞに色を付ける"};
    for (int i = 0; i < 4; ++i) {
        m_flags[i] = new QCheckBox(Text(names[i]));
        layout->addWidget(m_flags[i]);
    }
    layout->addStretch();
    if (!m_pTable) return true;
    const TablePrintLayout& settings = m_pTable->GetPrintLayout();
    const bool flags[4] = {settings.usedRangeOnly, settings.grid, settings.sheetBorder, settings.colouredHeaders};
    for (int i = 0; i < 4; ++i) m_flags[i]->setChecked(flags[i]);
    return true;
}

void CCVSheetPage::OnOK()
{
    CPropertyPage::OnOK();
    if (!m_pTable) return;
    TablePrintLayout& settings = m_pTable->GetPrintLayout();
    settings.usedRangeOnly = m_flags[0]->isChecked();
    settings.grid = m_flags[1]->isChecked();
    settings.sheetBorder = m_flags[2]->isChecked();
    settings.colouredHeaders = m_flags[3]->isChecked();
}

CCVSetupSheet::CCVSetupSheet(CTable* table, unsigned captionId, QWidget* parent, int firstPage)
    : CCVSetupSheet(table, res::LoadString(captionId), parent, firstPage)
{
}

CCVSetupSheet::CCVSetupSheet(CTable* table, const QString& caption, QWidget* parent, int firstPage)
    : CPropertySheet(caption, parent, firstPage), m_pageSetup(table), m_breaks(table), m_sheet(table)
{
    // The pages write to the table in OnOK, so the sheet offers no Apply button.
    ApplyButton()->hide();
    // The pages are members of the sheet and are passed by address, so they live exactly as long
    // as the sheet does.
    AddPage(&m_pageSetup);
    AddPage(&m_breaks);
    AddPage(&m_sheet);
}

CCVSetupSheet::~CCVSetupSheet() = default;
