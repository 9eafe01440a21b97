/*
 * Shows the attributes that the selected text objects have in common and writes the user's changes
 * back into them. Loading reduces the selection to one value per attribute, with a special value
 * such as -1 or 2 where the objects differ. A control's handler stores the new value with a
 * changed mark and calls Apply; ApplyToSelection then writes just the marked attributes, lays the
 * objects out again and clears the marks. The last-edited number is shared with the calculation
 * page: 1 lets the text here win, 2 lets the expression win over text and column link.
 */
#include "dialogs/prop_text_page.h"

#include "app/corvane_doc.h"
#include "dialogs/color_menu.h"
#include "dialogs/column_letters.h"
#include "dialogs/filter_edits.h"
#include "dialogs/text_attribute_lists.h"
#include "foundation/c_locale_number.h"
#include "foundation/era_date.h"
#include "foundation/number_text.h"
#include "objects/draw_rect.h"
#include "objects/face_name.h"
#include "platform/message_box.h"
#include "platform/spin_button.h"
#include "platform/three_state_box.h"
#include "res/command_ids.h"
#include "table/table.h"
#include "view/corvane_view.h"
#include "view/font_face_item_delegate.h"
#include "view/font_face_list.h"
#include "view/font_toolbar.h"
#include "view/main_frame.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Bounds both spin buttons and the typed numbers. OnSpacingChanged also limits the entry to three
// characters, so a larger bound needs that test changed too.
constexpr int kMaxSpacing = 999;
// Gives null for an object that is not a CDrawRect; ApplyToSelection passes such objects over.
CDrawRect* AsText(CDrawObj* object)
{
    return dynamic_cast<CDrawRect*>(object);
}

QString UprightFace(const LOGFONT& font)
{
    return UprightFaceName(FaceName(font));
}

// An era format is the era's name followed by the year alone, for whichever era it names.
bool IsEraYearFormat(const QString& format)
{
    // A two-character era name followed by "%d" has four characters, one percent sign and no
    // leading digit, so it passes. "%d" alone is too short, and a format with a second "%" field
    // is more than a year.
    return format.size() > 2 && format.endsWith(u"%d") && format.count(u'%') == 1 && !format.front().isDigit() &&
           !format.startsWith(u'y');
}

} // namespace

// Both pointers are kept, not owned, and may be null: the code tests them before use, so the page
// also works without a document or a partner page.
CPropTextPage::CPropTextPage(CCorvaneDoc* document, int* lastEdited)
    : CAttributePage(QStringLiteral("文字")), m_pDocument(document), m_pLastEdited(lastEdited)
{
}

bool CPropTextPage::OnInitDialog()
{
    // The controls must exist before the base class's initialisation runs.
    BuildControls();
    return CAttributePage::OnInitDialog();
}

// Creates and lays out the controls first and connects them at the end. The choice of signal
// matters: activated and clicked come from the user alone, so ShowValues can set lists and boxes
// without running their handlers, while textChanged also fires when code sets the text.
void CPropTextPage::BuildControls()
{
    auto* grid = new QGridLayout(this);
    m_editText = new QPlainTextEdit;
    QFont editFont(QStringLiteral("ＭＳ Ｐゴシック"));
    editFont.setPixelSize(12);
    m_editText->setFont(editFont);
    grid->addWidget(m_editText, 0, 0, 1, 4);
    m_comboHAlign = MakeList({u"左詰め", u"中央揃え", u"右詰め"});
    m_comboVAlign = MakeList({u"上詰め", u"中央揃え", u"下詰め"});
    m_comboColumn = new QComboBox;
    grid->addWidget(new QLabel(QStringLiteral("横位置")), 1, 0);
    grid->addWidget(m_comboHAlign, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("縦位置")), 1, 2);
    grid->addWidget(m_comboVAlign, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("DB項目")), 2, 0);
    grid->addWidget(m_comboColumn, 2, 1);
    m_editLineSpacing = new CUIntEdit;
    m_editCharSpacing = new CUIntEdit;
    grid->addWidget(new QLabel(QStringLiteral("行間隔")), 3, 0);
    m_spinLineSpacing = CSpinButton::ForEdit(*m_editLineSpacing, 0, kMaxSpacing,
                                             [this] { OnSpacingChanged(*m_editLineSpacing, m_lineSpacing); });
    grid->addWidget(CSpinButton::Pair(*m_editLineSpacing, *m_spinLineSpacing), 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("文字間隔")), 3, 2);
    m_spinCharSpacing = CSpinButton::ForEdit(*m_editCharSpacing, 0, kMaxSpacing,
                                             [this] { OnSpacingChanged(*m_editCharSpacing, m_charSpacing); });
    grid->addWidget(CSpinButton::Pair(*m_editCharSpacing, *m_spinCharSpacing), 3, 3);
    m_comboFace = new QComboBox;
    // An editable box owns a line edit; the connections below and FillLists use lineEdit(), so
    // this has to come first.
    m_comboFace->setEditable(true);
    m_comboSize = new QComboBox;
    m_comboSize->setEditable(true);
    m_buttonColor = new CColorButton;
    grid->addWidget(m_comboFace, 4, 0, 1, 2);
    grid->addWidget(m_comboSize, 4, 2);
    grid->addWidget(m_buttonColor, 4, 3);
    m_boxAutoSize = new CThreeStateBox(QStringLiteral("ｻｲｽﾞ自動設定"));
    m_boxBold = new CThreeStateBox(QStringLiteral("太字"));
    m_boxItalic = new CThreeStateBox(QStringLiteral("斜体"));
    m_boxUnderline = new CThreeStateBox(QStringLiteral("下線"));
    grid->addWidget(m_boxAutoSize, 5, 0);
    grid->addWidget(m_boxBold, 5, 1);
    grid->addWidget(m_boxItalic, 5, 2);
    grid->addWidget(m_boxUnderline, 5, 3);
    m_radioHorizontal = new QRadioButton(QStringLiteral("横書き"));
    m_radioVertical = new QRadioButton(QStringLiteral("縦書き"));
    m_boxEvenSpacing = new CThreeStateBox(QStringLiteral("均等"));
    grid->addWidget(m_radioHorizontal, 6, 0);
    grid->addWidget(m_radioVertical, 6, 1);
    grid->addWidget(m_boxEvenSpacing, 6, 2);
    m_boxErase = new CThreeStateBox(QStringLiteral("印刷時に文字オブジェクト下の背景を消去"));
    m_boxNoLineBreak = new CThreeStateBox(QStringLiteral("テキストを自動で改行しない"));
    m_boxNotPrinted = new CThreeStateBox(QStringLiteral("この文字オブジェクトを印刷しない"));
    grid->addWidget(m_boxErase, 7, 0, 1, 4);
    grid->addWidget(m_boxNoLineBreak, 8, 0, 1, 4);
    grid->addWidget(m_boxNotPrinted, 9, 0, 1, 4);
    m_editTransparency = new CUIntEdit;
    m_editTransparency->setMaxLength(3);
    m_scrollTransparency = new QScrollBar(Qt::Horizontal);
    m_scrollTransparency->setRange(0, 100);
    m_scrollTransparency->setPageStep(10);
    grid->addWidget(new QLabel(QStringLiteral("表示の透明度")), 10, 0);
    m_spinTransparency = new CSpinButton(*m_editTransparency);
    m_spinTransparency->SetRange(0, 100);
    // The step itself is taken, so the scroll bar and the objects show what the edit will show.
    m_spinTransparency->SetDeltaPosHandler([this](int pos, int delta) {
        // Going one up from 100 asks for 101, which TakeTransparency brings back to 100.
        TakeTransparency(pos + delta);
        return true;
    });
    grid->addWidget(CSpinButton::Pair(*m_editTransparency, *m_spinTransparency), 10, 1);
    grid->addWidget(m_scrollTransparency, 10, 2, 1, 2);
    m_boxAutoDate = new CThreeStateBox(QStringLiteral("自動日付入力"));
    m_comboDateFormat = new QComboBox;
    grid->addWidget(m_boxAutoDate, 11, 0);
    grid->addWidget(m_comboDateFormat, 11, 1, 1, 3);
    m_comboFixedText = new QComboBox;
    grid->addWidget(m_comboFixedText, 12, 0, 1, 4);

    // Fires for setPlainText too. Choosing a fixed text or a column relies on this to get its text
    // into the objects.
    connect(m_editText, &QPlainTextEdit::textChanged, this, &CPropTextPage::OnTextChange);
    connect(m_comboHAlign, &QComboBox::activated, this, [this](int index) { Changed(m_hAlign, index); });
    connect(m_comboVAlign, &QComboBox::activated, this, [this](int index) { Changed(m_vAlign, index); });
    connect(m_comboColumn, &QComboBox::activated, this, &CPropTextPage::OnSelectColumn);
    connect(m_editLineSpacing, &QLineEdit::textChanged, this, [this] { OnSpacingChanged(*m_editLineSpacing, m_lineSpacing); });
    connect(m_editCharSpacing, &QLineEdit::textChanged, this, [this] { OnSpacingChanged(*m_editCharSpacing, m_charSpacing); });
    connect(m_buttonColor, &QPushButton::clicked, this, &CPropTextPage::OnColorButton);
    connect(m_comboFace, &QComboBox::activated, this, &CPropTextPage::OnSelectFace);
    connect(m_comboSize, &QComboBox::textActivated, this, &CPropTextPage::OnSizeText);
    // textEdited reports typing but not setEditText, so loading the page does not count as typing.
    // The flags tell OnOK that an entry is still waiting to be taken.
    connect(m_comboFace->lineEdit(), &QLineEdit::textEdited, this, [this] { m_bFaceTyped = true; });
    connect(m_comboSize->lineEdit(), &QLineEdit::textEdited, this, [this] { m_bSizeTyped = true; });
    // A typed face or size is taken when the box loses the focus, which these filters watch for.
    m_comboFace->installEventFilter(this);
    m_comboSize->installEventFilter(this);
    connect(m_boxAutoSize, &QCheckBox::clicked, this, &CPropTextPage::OnAutoSize);
    connect(m_boxBold, &QCheckBox::clicked, this, [this] { ToggleBox(m_bold, *m_boxBold); });
    connect(m_boxItalic, &QCheckBox::clicked, this, [this] { ToggleBox(m_italic, *m_boxItalic); });
    connect(m_boxUnderline, &QCheckBox::clicked, this, [this] { ToggleBox(m_underline, *m_boxUnderline); });
    connect(m_boxErase, &QCheckBox::clicked, this, [this] { ToggleBox(m_erase, *m_boxErase); });
    connect(m_boxEvenSpacing, &QCheckBox::clicked, this, [this] { ToggleBox(m_evenSpacing, *m_boxEvenSpacing); });
    connect(m_radioHorizontal, &QRadioButton::clicked, this, [this] { Changed(m_direction, 0); });
    connect(m_radioVertical, &QRadioButton::clicked, this, [this] { Changed(m_direction, 1); });
    connect(m_boxNoLineBreak, &QCheckBox::clicked, this, [this] {
        // Even spacing is switched off and marked before Changed runs, so both attributes reach
        // the objects in the same write.
        m_evenSpacing = {0, true};
        m_boxEvenSpacing->SetCheck(0);
        Changed(m_noLineBreak, m_boxNoLineBreak->GetCheck());
    });
    connect(m_boxNotPrinted, &QCheckBox::clicked, this, [this] { Changed(m_notPrinted, m_boxNotPrinted->GetCheck()); });
    connect(m_editTransparency, &QLineEdit::editingFinished, this,
            [this] { TakeTransparency(CLocaleAtoi(m_editTransparency->text())); });
    // When actionTriggered arrives the slider position is already new but value() is still the old
    // one, so the position has to be read. The signal does not come from setValue, so
    // TakeTransparency can move the bar without calling itself.
    connect(m_scrollTransparency, &QScrollBar::actionTriggered, this, [this] {
        TakeTransparency(m_scrollTransparency->sliderPosition());
    });
    connect(m_boxAutoDate, &QCheckBox::clicked, this, &CPropTextPage::OnAutoDate);
    connect(m_comboDateFormat, &QComboBox::activated, this, [this](int index) { Changed(m_dateIndex, index); });
    connect(m_comboFixedText, &QComboBox::activated, this, &CPropTextPage::OnSelectFixedText);
}

// Marks the face as changed and leaves the lookup to ApplyToSelection. A name that is not in the
// list writes no face to the objects.
void CPropTextPage::OnSelectFace()
{
    m_bFaceTyped = false;
    m_bFaceChanged = true;
    Apply();
}

void CPropTextPage::OnSizeText(const QString& text)
{
    m_bSizeTyped = false;
    // Text that yields no positive size is ignored, and the objects keep the size they have.
    if (const int size = ParseFontSize(text); size > 0) Changed(m_size, size);
}

// Takes the entry of the face or size box as the focus leaves it, then passes the event on so the
// box still does its own focus handling.
bool CPropTextPage::eventFilter(QObject* watched, QEvent* event)
{
    // The box's own list taking the focus is no leaving of the box.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (watched == m_comboFace) OnSelectFace();
        else if (watched == m_comboSize) OnSizeText(m_comboSize->currentText());
    }
    return CAttributePage::eventFilter(watched, event);
}

void CPropTextPage::showEvent(QShowEvent* event)
{
    CAttributePage::showEvent(event);
    m_editText->setFocus();
    m_editText->selectAll();
}

// Takes a face or size whose box still has the focus, for instance when Enter confirms the sheet,
// before the base class finishes. The handlers clear their typed flags, so an entry already taken
// is not written again.
void CPropTextPage::OnOK()
{
    if (m_bLoaded) {
        if (m_bFaceTyped) OnSelectFace();
        if (m_bSizeTyped) OnSizeText(m_comboSize->currentText());
        // Only what stands in the edit when the sheet is confirmed, not every step of typing it.
        if (m_bTextTyped && m_pDocument) m_pDocument->AddRecentTexts(m_editText->toPlainText());
        m_bTextTyped = false;
    }
    CAttributePage::OnOK();
}

// Adds the chosen text as a new line: "A" and choice "B" give "A\nB", text already ending in a
// line break gets no second one, and an empty edit becomes just "B". Setting the edit runs
// OnTextChange, which checks the length and writes the result, so no Apply is needed here.
void CPropTextPage::OnSelectFixedText(int index)
{
    QString text = m_editText->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    m_editText->setPlainText(text + m_comboFixedText->itemText(index));
}

void CPropTextPage::FillLists()
{
    // The newest fixed and recent texts, oldest first.
    m_comboFixedText->clear();
    if (m_pDocument) {
        const QStringList& fixed = m_pDocument->Settings().fixedTexts;
        const QStringList& recent = m_pDocument->Settings().recentTexts;
        // With eight fixed texts the list starts at index 3 and shows the last five. With three,
        // the start of -2 is raised to 0 and all three are shown.
        m_comboFixedText->addItems(fixed.mid(std::max<qsizetype>(0, fixed.size() - 5)));
        m_comboFixedText->addItems(recent.mid(std::max<qsizetype>(0, recent.size() - 15)));
    }

    m_comboColumn->clear();
    // This entry takes index 0, so an index in the list equals the one-based link column and 0
    // means no link. m_column relies on that in both directions.
    m_comboColumn->addItem(QStringLiteral("なし"));
    if (const CTable* table = m_pDocument ? m_pDocument->GetTable() : nullptr)
        for (int column = 1; column <= table->GetColCount(); ++column) m_comboColumn->addItem(ColumnLetters(column));

    FillFontFaceBox(*m_comboFace);
    m_comboFace->lineEdit()->setMaxLength(32);
    FillFontSizes(*m_comboSize);

    // The formats are kept in the order of their labels, because ApplyToSelection picks a format
    // by the index chosen in the list.
    m_dateFormats = OfferedDateFormats();
    m_comboDateFormat->clear();
    m_comboDateFormat->addItems(DateFormatLabels(m_dateFormats));
}

// Finds the list entry for a stored format, or -1 if there is none. It tries the single-field
// formats at their fixed places first, so "yy" gives 2 and "dd" gives 4, then the era year, then
// the label that reads like today's date in this format. The list must be filled before the call.
int CPropTextPage::DateIndexOf(const QString& format) const
{
    // The null keeps place 1 for the era year, whose text varies with the era and is recognised by
    // its form instead.
    static const char16_t* const kFixed[] = {u"yyyy", nullptr, u"yy", u"MM", u"dd", u"ddd"};
    for (int j = 0; j < 6; ++j)
        if (kFixed[j] && format == QString::fromUtf16(kFixed[j])) return j;
    if (IsEraYearFormat(format)) return 1;
    // The labels are compared as formatted dates, so the format is applied to today's date before
    // it can be matched.
    const QString today = GetDateFormatEra(QDate::currentDate(), format);
    for (int j = 0; j < m_comboDateFormat->count(); ++j)
        if (m_comboDateFormat->itemText(j) == today) return j;
    return -1;
}

// Fills the page from the selection and does nothing unless the first object is a text. The lists
// are filled first because the date and column values are indexes into them; the changed marks are
// cleared near the end because filling the edits sets some of them.
void CPropTextPage::LoadFromSelection(const DrawObjList& list)
{
    if (list.empty() || !AsText(list.front())) return;
    // These boxes do not change by themselves on a click: ToggleBox, OnAutoSize and OnAutoDate
    // work out the new state and set it. An automatic style would change the check a second time.
    for (CThreeStateBox* box : {m_boxAutoSize, m_boxBold, m_boxItalic, m_boxUnderline, m_boxErase, m_boxEvenSpacing, m_boxAutoDate})
        box->SetStyle(CThreeStateBox::Style::Manual);
    FillLists();

    auto text = [](CDrawObj& o) -> CDrawRect& { return *AsText(&o); };
    const bool single = list.size() == 1;
    // Objects that differ give no common value; -1 then leaves the list without a selected entry.
    m_hAlign.value = Common(list, [](CDrawObj& o) { return o.m_nHorzAlign; }).value_or(-1);
    m_vAlign.value = Common(list, [](CDrawObj& o) { return o.m_nVertAlign; }).value_or(-1);
    m_column.value = Common(list, [](CDrawObj& o) { return o.m_nLinkColumn; }).value_or(-1);
    const auto display = Common(list, [](CDrawObj& o) { return o.FormatNumberText(); });
    // A single object shows its formatted number text. Several objects that show the same display
    // the first one's own text, and objects that differ leave the edit empty.
    const QString shownText = !display ? QString() : single ? *display : text(*list.front()).GetText();
    m_lineSpacing.value = Common(list, [](CDrawObj& o) { return o.m_nLineSpacing; }).value_or(-1);
    m_charSpacing.value = Common(list, [](CDrawObj& o) { return o.m_nCharSpacing; }).value_or(-1);
    m_crColor = Common(list, [](CDrawObj& o) { return o.m_crText; }).value_or(kUndeterminedColor);
    // A Windows font height may be stored negative, so a height of -12 and one of 12 both show as
    // size 12.
    m_size.value = Common(list, [](CDrawObj& o) { return std::abs(o.m_logFont.lfHeight); }).value_or(-1);
    m_autoSize.value = Flag(Common(list, [](CDrawObj& o) { return o.m_bAutoSize; }));
    // Exactly 700 counts as bold, the weight ApplyToSelection writes; a weight of 600 shows as not
    // bold.
    m_bold.value = Flag(Common(list, [](CDrawObj& o) { return o.m_logFont.lfWeight == 700; }));
    m_italic.value = Flag(Common(list, [](CDrawObj& o) { return o.m_logFont.lfItalic != 0; }));
    m_underline.value = Flag(Common(list, [](CDrawObj& o) { return o.m_logFont.lfUnderline != 0; }));
    m_direction.value = Flag(Common(list, [](CDrawObj& o) { return o.m_bVertical; }));
    m_evenSpacing.value = Flag(Common(list, [](CDrawObj& o) { return o.m_bEvenSpacing; }));
    m_erase.value = Flag(Common(list, [](CDrawObj& o) { return o.m_bEraseBack; }));
    m_autoDate.value = Flag(Common(list, [&](CDrawObj& o) { return text(o).m_bAutoDate; }));
    const auto format = Common(list, [&](CDrawObj& o) { return text(o).m_strDateFormat; });
    m_dateIndex.value = format ? DateIndexOf(*format) : -1;
    // An automatic size keeps its lines unbroken, whatever the stored line count says.
    const auto lines = Common(list, [](CDrawObj& o) { return o.m_bAutoSize || o.m_nMaxLines != 0; });
    m_noLineBreak.value = lines ? int(*lines) : 2;
    const auto notPrinted = Common(list, [&](CDrawObj& o) { return !text(o).m_bPrint; });
    m_notPrinted.value = notPrinted ? int(*notPrinted) : 2;
    const auto transparency = Common(list, [&](CDrawObj& o) { return int(text(o).m_nDisplayTransparency); });
    // The face is compared in upright form and lower case, so differences in letter case do not
    // make it mixed. A different character set does.
    const auto face = Common(list, [](CDrawObj& o) { return std::pair(UprightFace(o.m_logFont).toLower(), o.m_logFont.lfCharSet); });

    // A shared state gives a box that switches between on and off. A mixed one keeps the third
    // state, in which ApplyToSelection leaves the attribute of each object as it is.
    m_boxNoLineBreak->SetStyle(lines ? CThreeStateBox::Style::AutomaticTwoState : CThreeStateBox::Style::Automatic);
    m_boxNotPrinted->SetStyle(notPrinted ? CThreeStateBox::Style::AutomaticTwoState : CThreeStateBox::Style::Automatic);
    // Stored line breaks are CR LF while the edit uses LF; ApplyToSelection converts them back.
    m_editText->setPlainText(QString(shownText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_strPreviousText = m_editText->toPlainText();
    m_comboFace->setEditText(face ? FontFaceText(UprightFace(list.front()->m_logFont), list.front()->m_logFont.lfCharSet) : QString());
    m_editTransparency->setText(transparency ? QString::number(*transparency) : QString());
    // A mixed transparency has no position of its own, so the bar rests in the middle while the
    // edit stays empty.
    m_scrollTransparency->setValue(transparency.value_or(50));
    ShowValues();

    // Setting the text and spacing edits above has run their change handlers. Without this reset,
    // the next change of one attribute would also write those loaded values into all the objects.
    for (Value* value : {&m_hAlign, &m_vAlign, &m_column, &m_lineSpacing, &m_charSpacing, &m_size, &m_autoSize, &m_bold,
                         &m_italic, &m_underline, &m_direction, &m_evenSpacing, &m_erase, &m_autoDate, &m_dateIndex,
                         &m_noLineBreak, &m_notPrinted})
        value->changed = false;
    m_bTextChanged = m_bFaceChanged = m_bColorChanged = m_bTransparencyChanged = false;
    UpdateControlStates();
}

void CPropTextPage::ShowValues()
{
    m_comboHAlign->setCurrentIndex(m_hAlign.value);
    m_comboVAlign->setCurrentIndex(m_vAlign.value);
    // A link beyond the table's columns shows as no selection: column 30 in a table of 26 has
    // index 30 in a list of 27 entries. The stored value stays, so the link is not lost by showing
    // it.
    m_comboColumn->setCurrentIndex(m_column.value < m_comboColumn->count() ? m_column.value : -1);
    m_comboDateFormat->setCurrentIndex(m_dateIndex.value < m_comboDateFormat->count() ? m_dateIndex.value : -1);
    m_editLineSpacing->setText(m_lineSpacing.value < 0 ? QString() : QString::number(m_lineSpacing.value));
    m_editCharSpacing->setText(m_charSpacing.value < 0 ? QString() : QString::number(m_charSpacing.value));
    m_comboSize->setEditText(m_size.value < 0 ? QString() : QString::number(m_size.value));
    m_buttonColor->SetColor(m_crColor);
    m_boxAutoSize->SetCheck(m_autoSize.value);
    m_boxBold->SetCheck(m_bold.value);
    m_boxItalic->SetCheck(m_italic.value);
    m_boxUnderline->SetCheck(m_underline.value);
    m_boxEvenSpacing->SetCheck(m_evenSpacing.value);
    m_boxErase->SetCheck(m_erase.value);
    m_boxAutoDate->SetCheck(m_autoDate.value);
    m_boxNoLineBreak->SetCheck(m_noLineBreak.value);
    m_boxNotPrinted->SetCheck(m_notPrinted.value);
    ShowWritingDirection(*m_radioHorizontal, *m_radioVertical, m_direction.value);
}

// Enables the controls that make sense together. It reads the box and the edit as well as the
// stored values, so these have to be up to date before the call.
void CPropTextPage::UpdateControlStates()
{
    const int noBreak = m_boxNoLineBreak->GetCheck();
    const int autoSize = m_autoSize.value;
    const int even = m_evenSpacing.value;
    const bool multiLine = m_editText->toPlainText().contains(u'\n');
    // The column, text and fixed-text controls need automatic date to be 0 and the format list
    // needs 1. A value that is neither, for a mixed selection, disables them all until the box is
    // clicked.
    m_comboColumn->setEnabled(m_autoDate.value == 0);
    m_boxAutoSize->setEnabled(noBreak != 0);
    m_boxNoLineBreak->setEnabled(autoSize != 1);
    m_boxEvenSpacing->setEnabled(noBreak != 0 && autoSize == 0);
    m_comboSize->setEnabled(autoSize == 0);
    // Unbroken text of fixed size has spacing between lines only if the user typed a line break,
    // so "ab" disables this edit and "ab\ncd" enables it.
    m_editLineSpacing->setEnabled(noBreak == 0 || (autoSize == 0 && multiLine));
    m_editCharSpacing->setEnabled(noBreak == 0 || even == 0);
    // Even spacing fills the line along the writing direction, so it locks the horizontal
    // alignment of horizontal text and the vertical alignment of vertical text.
    m_comboHAlign->setEnabled(!(m_direction.value == 0 && even == 1));
    m_comboVAlign->setEnabled(!(m_direction.value == 1 && even == 1));
    m_editText->setEnabled(m_autoDate.value == 0);
    m_comboFixedText->setEnabled(m_autoDate.value == 0);
    m_comboDateFormat->setEnabled(m_autoDate.value == 1);
}

// Value and mark are set together before Apply, because ApplyToSelection passes over unmarked
// values and clears the marks once it has written.
void CPropTextPage::Changed(Value& value, int newValue)
{
    value = {newValue, true};
    Apply();
}

void CPropTextPage::ToggleBox(Value& value, CThreeStateBox& box)
{
    // Anything other than 1 becomes 1, so the first click on a mixed attribute turns it on for all
    // objects and the next turns it off.
    value.value = value.value == 1 ? 0 : 1;
    box.SetCheck(value.value);
    value.changed = true;
    Apply();
}

void CPropTextPage::Apply()
{
    UpdateControlStates();
    ApplyToSelection(List());
}

void CPropTextPage::OnTextChange()
{
    // Putting back the old text fires this handler again; the flag stops that inner call.
    if (m_bRestoringText) return;
    // The edit reports a line break as one character, so "ab\ncd" is 5 units here but counts as 6
    // in the stored form.
    const QString text = m_editText->toPlainText();
    // The limit counts the stored form, whose line breaks are CR LF.
    if (text.size() + text.count(u'\n') > kMaxTextUnits) {
        AfxMessageBox(QStringLiteral("文字数は2000を超過することができません。"));
        m_bRestoringText = true;
        m_editText->setPlainText(m_strPreviousText);
        m_bRestoringText = false;
        return;
    }
    // Updated after the length test, so a rejected entry can be replaced by the last accepted
    // text.
    m_strPreviousText = text;
    m_bTextChanged = true;
    if (m_bLoaded) m_bTextTyped = true;
    // Has to come before Apply: while the number is still 2, ApplyToSelection would skip the typed
    // text and clear the column link. The loaded test keeps the filling of the page from claiming
    // the last edit.
    if (m_bLoaded && m_pLastEdited) *m_pLastEdited = 1;
    Apply();
}

// The column is stored and marked before the text is set, because setPlainText runs OnTextChange,
// whose Apply then writes link and text together. Index 3 is column 3, read from the record as
// cell 2. The last Apply covers the choice of no column, where no text is set.
void CPropTextPage::OnSelectColumn()
{
    m_column = {m_comboColumn->currentIndex(), true};
    const CTable* table = m_pDocument ? m_pDocument->GetTable() : nullptr;
    if (m_column.value > 0 && table) m_editText->setPlainText(table->GetCurrentRecordCell(m_column.value - 1));
    Apply();
}

// Turning automatic size on also clears even spacing, and the one Apply at the end writes both.
// Turning it off leaves even spacing alone.
void CPropTextPage::OnAutoSize()
{
    if (m_autoSize.value == 1) {
        m_autoSize.value = 0;
    } else {
        m_autoSize.value = 1;
        // Sizing to fit spreads nothing evenly.
        m_evenSpacing = {0, true};
        m_boxEvenSpacing->SetCheck(0);
    }
    m_boxAutoSize->SetCheck(m_autoSize.value);
    m_autoSize.changed = true;
    Apply();
}

void CPropTextPage::OnAutoDate()
{
    m_autoDate.value = m_autoDate.value == 1 ? 0 : 1;
    m_boxAutoDate->SetCheck(m_autoDate.value);
    m_autoDate.changed = true;
    if (m_autoDate.value == 1) {
        // Setting the index in code does not fire activated, so the cleared link has to be stored
        // and marked by hand.
        m_comboColumn->setCurrentIndex(0);
        m_column = {0, true};
    }
    Apply();
}

void CPropTextPage::OnSpacingChanged(CUIntEdit& edit, Value& value)
{
    const QString text = edit.text();
    if (!IsNumeric(text)) return;
    const int number = CLocaleAtoi(text);
    // The length test rejects "1000", and also "0012" although its value is 12.
    if (text.size() <= 3 && number >= 0 && number <= kMaxSpacing) {
        Changed(value, number);
        return;
    }
    // Out of range: the previous number comes back, which runs this handler once more.
    edit.setText(value.value < 0 ? QString() : QString::number(value.value));
}

void CPropTextPage::OnColorButton()
{
    // Without a picked colour nothing is marked or written.
    if (const std::optional<COLORREF> color = PickColorBelow(*m_buttonColor, m_crColor)) SetCustomColor(*color);
}

void CPropTextPage::OnColorMenuSelect(unsigned id)
{
    SetCustomColor(CColorMenu::GetColor(id));
}

void CPropTextPage::SetCustomColor(COLORREF color)
{
    m_crColor = color;
    m_buttonColor->SetColor(color);
    m_bColorChanged = true;
    Apply();
}

// Typed numbers, spin steps and scroll bar moves all end here, so the edit and the bar agree: 150
// shows as 100 in both. The edit must be set before Apply, since ApplyToSelection reads the
// percentage from it. Neither setter fires the signals connected to this method, so it does not
// run again.
void CPropTextPage::TakeTransparency(int percent)
{
    const int bounded = std::clamp(percent, 0, 100);
    m_scrollTransparency->setValue(bounded);
    m_editTransparency->setText(QString::number(bounded));
    m_bTransparencyChanged = true;
    Apply();
}

bool CPropTextPage::OnSetActive()
{
    // The expression edited on the calculation page replaces the text and the link.
    if (m_pLastEdited && *m_pLastEdited == 2) {
        if (m_column.value > 0) {
            m_column = {0, true};
            m_comboColumn->setCurrentIndex(0);
        }
        if (!m_editText->toPlainText().isEmpty()) {
            // Without the flag, clearing the edit would run OnTextChange, which would set the
            // last-edited number to 1 and so take precedence away from the expression. The page
            // writes nothing here; the marks wait for the next ApplyToSelection.
            m_bRestoringText = true;
            m_editText->clear();
            m_bRestoringText = false;
            m_strPreviousText.clear();
            m_bTextChanged = true;
        }
    }
    return true;
}

void CPropTextPage::ApplyToSelection(const DrawObjList& list)
{
    // Stops the handlers that run while the page is being filled from writing into the objects.
    if (!m_bLoaded || list.empty()) return;
    const bool expressionLast = m_pLastEdited && *m_pLastEdited == 2;
    const QString faceText = m_comboFace->currentText();
    // The index found here is used in the font catalogue, so the box and the catalogue must have
    // the same order. It is -1 if the face was not changed or the name is not listed.
    const int faceIndex = m_bFaceChanged ? m_comboFace->findText(faceText, Qt::MatchExactly) : -1;
    // Taken before the marks are cleared below, because the tool bar is updated after that.
    const WrittenToToolBar written{m_bold.changed, m_italic.changed, m_underline.changed, m_autoSize.changed, m_size.changed,
                                   faceIndex >= 0};
    bool linkedTextWritten = false;
    for (CDrawObj* object : list) {
        CDrawRect* text = AsText(object);
        if (!text) continue;
        // Invalidated here for the area the object covers now and again after LayoutText, which
        // may have changed its extent.
        object->Invalidate();
        if (m_hAlign.changed) object->m_nHorzAlign = m_hAlign.value;
        if (m_vAlign.changed) object->m_nVertAlign = m_vAlign.value;
        // The link is set before the text, so the test for a linked object below sees the new
        // column.
        if (expressionLast) object->SetLinkColumn(0);
        else if (m_column.changed) object->SetLinkColumn(m_column.value);
        if (!expressionLast && m_bTextChanged) {
            // Typed text takes the place of an expression, so the expression and its references
            // are dropped together.
            object->m_strExpression.clear();
            object->m_arrRefs.clear();
            object->SetText(m_editText->toPlainText().replace(u'\n', QStringLiteral("\r\n")), true);
            linkedTextWritten = linkedTextWritten || object->m_nLinkColumn > 0;
        }
        if (m_bColorChanged) object->m_crText = m_crColor;
        // The direction is written before the face, since both this name and the one set further
        // down depend on m_bVertical.
        if (m_direction.changed) {
            object->m_bVertical = m_direction.value == 1;
            SetFaceName(object->m_logFont, DirectedFaceName(FaceName(object->m_logFont), object->m_bVertical));
        }
        if (m_evenSpacing.changed) object->m_bEvenSpacing = m_evenSpacing.value == 1;
        if (m_lineSpacing.changed) object->m_nLineSpacing = m_lineSpacing.value;
        if (m_charSpacing.changed) object->m_nCharSpacing = m_charSpacing.value;
        if (m_autoSize.changed) object->m_bAutoSize = m_autoSize.value == 1;
        if (m_erase.changed) object->m_bEraseBack = m_erase.value == 1;
        if (m_autoDate.changed) text->m_bAutoDate = m_autoDate.value == 1;
        if (m_dateIndex.changed && m_dateIndex.value >= 0 && m_dateIndex.value < m_dateFormats.size())
            text->m_strDateFormat = m_dateFormats[m_dateIndex.value];
        // Unbroken lines are written only while the page shows one value for all objects, and
        // an automatic size keeps them unbroken.
        if (m_boxNoLineBreak->GetCheck() != 2 && (m_noLineBreak.changed || m_autoSize.changed))
            object->m_nMaxLines = m_boxNoLineBreak->GetCheck() != 0 || object->m_bAutoSize ? 999 : 0;
        if (m_size.changed) object->m_logFont.lfHeight = m_size.value;
        if (faceIndex >= 0) {
            const FontFaceEntry& entry = FontFaceCatalogue()[static_cast<std::size_t>(faceIndex)];
            const QString face = FaceNameWithinLimit(entry.face);
            // Windows uses a leading "@" for the form of a font meant for vertical text. The name
            // is shortened before the sign is added.
            SetFaceName(object->m_logFont, object->m_bVertical ? u'@' + face : face);
            object->m_logFont.lfCharSet = entry.charSet;
            object->m_logFont.lfPitchAndFamily = entry.pitchAndFamily;
        }
        if (m_bold.changed) object->m_logFont.lfWeight = m_bold.value == 1 ? 700 : 400;
        if (m_italic.changed) object->m_logFont.lfItalic = m_italic.value == 1;
        if (m_underline.changed) object->m_logFont.lfUnderline = m_underline.value == 1;
        // An empty edit stands for a mixed transparency and leaves each object's own value.
        if (m_bTransparencyChanged && !m_editTransparency->text().isEmpty())
            text->m_nDisplayTransparency = static_cast<std::int16_t>(std::clamp(CLocaleAtoi(m_editTransparency->text()), 0, 100));
        // The box says "do not print", so its state is stored reversed: checked gives m_bPrint
        // false.
        if (m_notPrinted.changed && m_boxNotPrinted->GetCheck() != 2) text->m_bPrint = m_boxNotPrinted->GetCheck() == 0;
        // Runs after all attributes are in place, so the layout uses the new text, font and
        // spacing together.
        object->LayoutText();
        object->Invalidate();
    }
    // Marks left standing would make the next change write these values again.
    for (Value* value : {&m_hAlign, &m_vAlign, &m_column, &m_lineSpacing, &m_charSpacing, &m_size, &m_autoSize, &m_bold,
                         &m_italic, &m_underline, &m_direction, &m_evenSpacing, &m_erase, &m_autoDate, &m_dateIndex,
                         &m_noLineBreak, &m_notPrinted})
        value->changed = false;
    m_bTextChanged = m_bFaceChanged = m_bColorChanged = m_bTransparencyChanged = false;
    SetModified();
    if (!m_pDocument) return;
    // The other texts linked to the column show what this one wrote into its cell.
    if (linkedTextWritten) m_pDocument->RefreshLinkedTexts(true, false, -1, -1, -1, -1, false);
    m_pDocument->SetModifiedFlag();
    SyncFontToolBar(written);
    if (CCorvaneView* view = m_pDocument->GetFormView()) view->Invalidate();
}

// Updates just the buttons and boxes whose attributes were written. It expects a document, which
// ApplyToSelection has checked, and does nothing if there is no view or its frame is not a
// CMainFrame.
void CPropTextPage::SyncFontToolBar(const WrittenToToolBar& written) const
{
    CCorvaneView* view = m_pDocument->GetFormView();
    auto* frame = view ? dynamic_cast<CMainFrame*>(&view->GetParentFrame()) : nullptr;
    if (!frame) return;
    CFontToolBar& bar = frame->GetFontBar();
    if (written.bold) bar.CheckButton(ID_FONT_BOLD, m_bold.value == 1);
    if (written.italic) bar.CheckButton(ID_FONT_ITALIC, m_italic.value == 1);
    if (written.underline) bar.CheckButton(ID_FONT_UNDERLINE, m_underline.value == 1);
    if (written.autoSize) bar.ShowAutoSize(m_autoSize.value == 1);
    if (written.size) bar.SyncSizeCombo();
    if (written.face) bar.SyncFaceCombo();
}
