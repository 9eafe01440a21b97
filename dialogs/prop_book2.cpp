#include "dialogs/prop_book2.h"

#include "dialogs/color_menu.h"
#include "dialogs/column_letters.h"
#include "dialogs/draw_book_prop_sheet.h"
#include "dialogs/filter_edits.h"
#include "dialogs/hundredths_edit.h"
#include "dialogs/text_attribute_lists.h"
#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"
#include "objects/face_name.h"
#include "platform/gdi_structs.h"
#include "platform/spin_button.h"
#include "platform/three_state_box.h"
#include "view/font_face_item_delegate.h"
#include "view/font_face_list.h"
#include "view/font_toolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace {

constexpr int kMostLines = 9999;
constexpr int kMostSpacing = 999;
constexpr int kMostFontSize = 999;
constexpr int kFaceTextLimit = 32;
constexpr int kSizeTextLimit = 4;

// The attribute's value over the records, or nothing when two of them differ.
template <class Get>
auto Common(const std::vector<BookColumn*>& records, Get get) -> std::optional<decltype(get(*records.front()))>
{
    // The list must not be empty. Values are compared exactly with the first one, so line counts
    // of 2, 2 and 3 give nothing, while a single record always gives its own value.
    auto first = get(*records.front());
    for (std::size_t i = 1; i < records.size(); ++i)
        if (!(get(*records[i]) == first)) return std::nullopt;
    return first;
}

int Flag(std::optional<bool> value)
{
    // The result is 1 for on, 0 for off and -1 where the records differ, the same numbers the
    // three-state boxes are given in ShowValues.
    return value ? int(*value) : -1;
}

// A whole number typed into a digits edit, kept within 0 .. most; nothing for any other text.
std::optional<int> KeptWholeNumber(const QString& text, int most)
{
    if (!IsNumeric(text)) return std::nullopt;
    // More digits than an int holds are more than any limit.
    const int number = text.size() > 9 ? most : CLocaleAtoi(text);
    // With a limit of 999, "1500" becomes 999 and "12" stays 12.
    return std::clamp(number, 0, most);
}

} // namespace

CPropBook2::CPropBook2(CDrawBookPropSheet& sheet) : CPropertyPage(QStringLiteral("表2")), m_sheet(sheet) {}

bool CPropBook2::OnInitDialog()
{
    BuildControls();
    // The values are loaded once; later visits to the page are refreshed by OnSetActive.
    if (!m_bLoaded) {
        Initialise();
        m_bLoaded = true;
    }
    SetModified(false);
    return true;
}

void CPropBook2::BuildControls()
{
    auto* grid = new QGridLayout(this);
    m_comboColumn = new QComboBox;
    grid->addWidget(new QLabel(QStringLiteral("列：")), 0, 0);
    grid->addWidget(m_comboColumn, 0, 1);
    m_boxFitToRect = new QCheckBox(QStringLiteral("ｾﾙ大きさの自動設定"));
    grid->addWidget(m_boxFitToRect, 0, 2, 1, 2);
    m_editWidth = new CFloatEdit;
    m_spinWidth = new CSpinButton(*m_editWidth);
    m_editRowHeight = new CFloatEdit;
    m_spinRowHeight = new CSpinButton(*m_editRowHeight);
    grid->addWidget(new QLabel(QStringLiteral("幅：")), 1, 0);
    grid->addWidget(CSpinButton::Pair(*m_editWidth, *m_spinWidth), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("高さ：")), 1, 2);
    grid->addWidget(CSpinButton::Pair(*m_editRowHeight, *m_spinRowHeight), 1, 3);
    m_boxFitRectToTable = new QCheckBox(QStringLiteral("ｵﾌﾞｼﾞェｸﾄをｾﾙの大きさに合わせる"));
    grid->addWidget(m_boxFitRectToTable, 2, 0, 1, 4);
    // The position in these lists is the number stored in the record, so left, centre and right
    // are 0, 1 and 2. Reordering the entries would change the meaning of records already stored.
    m_comboHAlign = MakeList({u"左詰め", u"中央揃え", u"右詰め"});
    m_comboVAlign = MakeList({u"上詰め", u"中央揃え", u"下詰め"});
    grid->addWidget(new QLabel(QStringLiteral("横位置")), 3, 0);
    grid->addWidget(m_comboHAlign, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("縦位置")), 3, 2);
    grid->addWidget(m_comboVAlign, 3, 3);
    m_editLines = new CUIntEdit;
    m_spinLines = CSpinButton::ForEdit(*m_editLines, 0, kMostLines, [this] { OnLinesChanged(); });
    m_editLineSpacing = new CUIntEdit;
    m_spinLineSpacing = CSpinButton::ForEdit(*m_editLineSpacing, 0, kMostLines,
                                             [this] { OnSpacingChanged(*m_editLineSpacing, m_lineSpacing); });
    m_editCharSpacing = new CUIntEdit;
    m_spinCharSpacing = CSpinButton::ForEdit(*m_editCharSpacing, 0, kMostLines,
                                             [this] { OnSpacingChanged(*m_editCharSpacing, m_charSpacing); });
    grid->addWidget(new QLabel(QStringLiteral("行数")), 4, 0);
    grid->addWidget(CSpinButton::Pair(*m_editLines, *m_spinLines), 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("行間隔")), 5, 0);
    grid->addWidget(CSpinButton::Pair(*m_editLineSpacing, *m_spinLineSpacing), 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("文字間隔")), 5, 2);
    grid->addWidget(CSpinButton::Pair(*m_editCharSpacing, *m_spinCharSpacing), 5, 3);
    m_comboFace = new QComboBox;
    m_comboFace->setEditable(true);
    m_comboSize = new QComboBox;
    m_comboSize->setEditable(true);
    m_buttonColor = new CColorButton;
    grid->addWidget(m_comboFace, 6, 0, 1, 2);
    grid->addWidget(m_comboSize, 6, 2);
    grid->addWidget(m_buttonColor, 6, 3);
    m_boxAutoSize = new CThreeStateBox(QStringLiteral("ｻｲｽﾞ自動設定"));
    m_boxBold = new CThreeStateBox(QStringLiteral("太字"));
    m_boxItalic = new CThreeStateBox(QStringLiteral("斜体"));
    m_boxUnderline = new CThreeStateBox(QStringLiteral("下線"));
    grid->addWidget(m_boxAutoSize, 7, 0);
    grid->addWidget(m_boxBold, 7, 1);
    grid->addWidget(m_boxItalic, 7, 2);
    grid->addWidget(m_boxUnderline, 7, 3);
    m_radioHorizontal = new QRadioButton(QStringLiteral("横書き"));
    m_radioVertical = new QRadioButton(QStringLiteral("縦書き"));
    m_boxEvenSpacing = new CThreeStateBox(QStringLiteral("均等"));
    grid->addWidget(m_radioHorizontal, 8, 0);
    grid->addWidget(m_radioVertical, 8, 1);
    grid->addWidget(m_boxEvenSpacing, 8, 2);
    m_comboDecimals = MakeDecimalsList();
    m_comboRounding = MakeRoundingList();
    grid->addWidget(new QLabel(QStringLiteral("少数点以下ｹﾀ数")), 9, 0);
    grid->addWidget(m_comboDecimals, 9, 1);
    grid->addWidget(new QLabel(QStringLiteral("端数処理")), 9, 2);
    grid->addWidget(m_comboRounding, 9, 3);
    m_boxThousands = new CThreeStateBox(QStringLiteral("千単位分離記号"));
    m_boxCurrency = new CThreeStateBox(QStringLiteral("通貨記号"));
    m_comboCurrency = new QComboBox;
    grid->addWidget(m_boxThousands, 10, 0);
    grid->addWidget(m_boxCurrency, 10, 1);
    grid->addWidget(m_comboCurrency, 10, 2);

    connect(m_comboColumn, &QComboBox::activated, this, &CPropBook2::OnChooseColumn);
    connect(m_boxFitToRect, &QCheckBox::clicked, this, &CPropBook2::OnFitToRect);
    connect(m_boxFitRectToTable, &QCheckBox::clicked, this, [this](bool on) {
        m_sheet.m_bFitRectToTable = on;
        SetModified();
    });
    const auto listening = [this] { return Listening(); };
    BindHundredthsEdit(*m_editWidth, *m_spinWidth, listening, [this](const QString& width) {
        m_strWidth = width;
        m_bWidthChanged = true;
        EnableControls();
        SetModified();
    });
    BindHundredthsEdit(*m_editRowHeight, *m_spinRowHeight, listening, [this](const QString& height) {
        m_sheet.m_strRowHeight = height;
        SetModified();
    });
    // Each activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the lists in ShowValues marks nothing as changed.
    connect(m_comboHAlign, &QComboBox::activated, this, [this](int index) { Take(m_hAlign, index); });
    connect(m_comboVAlign, &QComboBox::activated, this, [this](int index) { Take(m_vAlign, index); });
    connect(m_comboDecimals, &QComboBox::activated, this, [this](int index) { Take(m_decimals, index); });
    connect(m_comboRounding, &QComboBox::activated, this, [this](int index) { Take(m_rounding, index); });
    connect(m_comboCurrency, &QComboBox::activated, this, [this](int index) { Take(m_currencyFormat, index); });
    // These edits report every change of text, including the page's own setText calls, which is
    // why their handlers ask Listening() first.
    connect(m_editLines, &QLineEdit::textChanged, this, &CPropBook2::OnLinesChanged);
    connect(m_editLineSpacing, &QLineEdit::textChanged, this, [this] { OnSpacingChanged(*m_editLineSpacing, m_lineSpacing); });
    connect(m_editCharSpacing, &QLineEdit::textChanged, this, [this] { OnSpacingChanged(*m_editCharSpacing, m_charSpacing); });
    // Only the flag is set here; the text itself is looked up in the face list when the columns
    // are written.
    connect(m_comboFace->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_bFaceChanged = true;
        SetModified();
    });
    connect(m_comboFace, &QComboBox::activated, this, [this] {
        m_bFaceChanged = true;
        SetModified();
    });
    connect(m_comboSize->lineEdit(), &QLineEdit::textEdited, this, &CPropBook2::OnSizeChanged);
    connect(m_comboSize, &QComboBox::activated, this, &CPropBook2::OnSizeChanged);
    connect(m_buttonColor, &QPushButton::clicked, this, &CPropBook2::OnColorButton);
    connect(m_boxAutoSize, &QCheckBox::clicked, this, &CPropBook2::OnAutoSize);
    connect(m_boxBold, &QCheckBox::clicked, this, [this] { ToggleBox(m_bold, *m_boxBold); });
    connect(m_boxItalic, &QCheckBox::clicked, this, [this] { ToggleBox(m_italic, *m_boxItalic); });
    connect(m_boxUnderline, &QCheckBox::clicked, this, [this] { ToggleBox(m_underline, *m_boxUnderline); });
    connect(m_boxEvenSpacing, &QCheckBox::clicked, this, [this] { ToggleBox(m_evenSpacing, *m_boxEvenSpacing); });
    connect(m_boxThousands, &QCheckBox::clicked, this, [this] { ToggleBox(m_thousands, *m_boxThousands); });
    connect(m_boxCurrency, &QCheckBox::clicked, this, [this] { ToggleBox(m_currency, *m_boxCurrency); });
    // The numbers are the two states of the record's Horiz field: ApplyToColumns sets it to true
    // for 1, the vertical button, and to false for 0.
    connect(m_radioHorizontal, &QRadioButton::clicked, this, [this] { Take(m_direction, 0); });
    connect(m_radioVertical, &QRadioButton::clicked, this, [this] { Take(m_direction, 1); });
}

void CPropBook2::Initialise()
{
    // Raised while the page sets its own controls, so that their change signals are not taken for
    // input.
    m_bFilling = true;
    FillColumnChoice();
    for (CThreeStateBox* box : {m_boxAutoSize, m_boxBold, m_boxItalic, m_boxUnderline, m_boxEvenSpacing, m_boxThousands, m_boxCurrency})
        box->SetStyle(CThreeStateBox::Style::Manual);
    FillFontFaceBox(*m_comboFace);
    m_comboFace->lineEdit()->setMaxLength(kFaceTextLimit);
    FillFontSizes(*m_comboSize);
    m_comboSize->lineEdit()->setMaxLength(kSizeTextLimit);
    m_comboCurrency->addItems(CurrencyExamples());
    m_boxFitToRect->setChecked(m_sheet.m_bFitToRect);
    m_editRowHeight->setText(m_sheet.m_strRowHeight);
    m_spinRowHeight->SetPos(qRound(CLocaleAtof(m_sheet.m_strRowHeight) * 100));
    m_boxFitRectToTable->setChecked(m_sheet.m_bFitRectToTable);
    m_bFilling = false;
    // The column choice has to be filled by now, since LoadColumns reads the current entry.
    // ApplyToColumns is not needed first, as no column has been chosen yet.
    LoadColumns();
    SetModified(false);
}

void CPropBook2::FillColumnChoice()
{
    m_comboColumn->clear();
    // Table columns count from 1, so 0 is free to stand for all columns in LoadColumns.
    m_comboColumn->addItem(QStringLiteral("全体"), 0);
    for (const BookColumn& record : m_sheet.m_columns) m_comboColumn->addItem(ColumnLetters(record.column), record.column);
    m_comboColumn->setCurrentIndex(0);
}

bool CPropBook2::OnSetActive()
{
    if (m_bLoaded) {
        // The other page may have added or removed columns, so the choice is rebuilt and returns
        // to all columns.
        m_bFilling = true;
        FillColumnChoice();
        m_bFilling = false;
        // setCurrentIndex does not fire activated, so the reload is started by hand. Edits still
        // pending go to the columns in m_chosen, not to the entry the box now shows.
        OnChooseColumn();
    }
    return true;
}

void CPropBook2::OnOK()
{
    // Edits still held by the page must reach the records before the base class carries on.
    ApplyToColumns();
    CPropertyPage::OnOK();
}

void CPropBook2::ForgetColumn(int column)
{
    // m_chosen holds numbers, not records. If a removed column kept its number here and were added
    // again, ChosenRecords would find the new record and pending edits would be written to it.
    std::erase(m_chosen, column);
}

std::vector<BookColumn*> CPropBook2::ChosenRecords()
{
    // The records are looked up afresh on each call, because inserting or erasing columns can move
    // the elements of m_columns and leave stored pointers dangling. A number without a record is
    // skipped. The result is valid only until the columns change.
    std::vector<BookColumn*> records;
    for (int column : m_chosen)
        if (BookColumn* record = m_sheet.FindColumn(column)) records.push_back(record);
    return records;
}

void CPropBook2::OnChooseColumn()
{
    // The box already shows the new column at this point, but m_chosen still names the old ones,
    // so the pending edits land where they were made. Loading first would replace them.
    ApplyToColumns();
    LoadColumns();
}

void CPropBook2::LoadColumns()
{
    // If no record is found below, m_chosen stays empty or names nothing and the controls keep
    // what they show; ApplyToColumns then has nothing to write to.
    m_chosen.clear();
    if (m_sheet.m_columns.empty()) return;
    const int chosen = m_comboColumn->currentData().toInt();
    for (const BookColumn& record : m_sheet.m_columns)
        if (chosen == 0 || record.column == chosen) m_chosen.push_back(record.column);
    const std::vector<BookColumn*> records = ChosenRecords();
    if (records.empty()) return;

    // A value of -1 leaves the list without a current entry, which shows that the columns differ.
    m_hAlign.value = Common(records, [](const BookColumn& r) { return r.Hor; }).value_or(-1);
    m_vAlign.value = Common(records, [](const BookColumn& r) { return r.Ver; }).value_or(-1);
    // Differing counts become 0 here, and EnableControls treats them like a real 0. The edit texts
    // further down keep the two cases apart.
    m_lines.value = Common(records, [](const BookColumn& r) { return r.Line; }).value_or(0);
    m_lineSpacing.value = Common(records, [](const BookColumn& r) { return r.LineDis; }).value_or(0);
    m_charSpacing.value = Common(records, [](const BookColumn& r) { return r.CharDis; }).value_or(0);
    m_crColor = Common(records, [](const BookColumn& r) { return r.Color; }).value_or(kUndeterminedColumnColor);
    // The sign of the height is dropped, so fonts of -12 and 12 count as the same size.
    m_size.value = Common(records, [](const BookColumn& r) { return std::abs(r.font.lfHeight); }).value_or(-1);
    m_autoSize.value = Flag(Common(records, [](const BookColumn& r) { return r.AutoSize; }));
    // Only a weight of exactly 700 counts as bold; 600 is shown as not bold and stays 600 unless
    // the box is clicked.
    m_bold.value = Flag(Common(records, [](const BookColumn& r) { return r.font.lfWeight == 700; }));
    m_italic.value = Flag(Common(records, [](const BookColumn& r) { return r.font.lfItalic != 0; }));
    m_underline.value = Flag(Common(records, [](const BookColumn& r) { return r.font.lfUnderline != 0; }));
    m_direction.value = Flag(Common(records, [](const BookColumn& r) { return r.Horiz; }));
    m_evenSpacing.value = Flag(Common(records, [](const BookColumn& r) { return r.Same; }));
    m_decimals.value = Common(records, [](const BookColumn& r) { return r.decimals; }).value_or(-1);
    m_rounding.value = Common(records, [](const BookColumn& r) { return r.rounding; }).value_or(-1);
    m_thousands.value = Flag(Common(records, [](const BookColumn& r) { return r.thousands; }));
    m_currency.value = Flag(Common(records, [](const BookColumn& r) { return r.currency; }));
    m_currencyFormat.value = Common(records, [](const BookColumn& r) { return r.currencySymbol; }).value_or(-1);
    const auto width = Common(records, [](const BookColumn& r) { return r.width; });
    // Two decimals are shown, so a width of 33.3333 appears as 33.33. The record keeps its full
    // value unless the width is edited, because ApplyToColumns looks at m_bWidthChanged.
    m_strWidth = width ? QString::asprintf("%.2f", *width) : QString();
    // Taken again without a fallback, since a 0 in the edit must mean 0. Columns with 1 and 3
    // lines leave the edit empty.
    const auto lines = Common(records, [](const BookColumn& r) { return r.Line; });
    const auto lineSpacing = Common(records, [](const BookColumn& r) { return r.LineDis; });
    const auto charSpacing = Common(records, [](const BookColumn& r) { return r.CharDis; });
    // Faces are compared in their upright form and without regard to case, so the writing
    // direction alone does not make two columns differ. The character set must match too.
    const auto face = Common(records, [](const BookColumn& r) {
        return std::pair(UprightFaceName(FaceName(r.font)).toLower(), r.font.lfCharSet);
    });

    m_bFilling = true;
    ShowValues();
    m_editLines->setText(lines ? QString::number(*lines) : QString());
    m_editLineSpacing->setText(lineSpacing ? QString::number(*lineSpacing) : QString());
    m_editCharSpacing->setText(charSpacing ? QString::number(*charSpacing) : QString());
    // The index goes first, because setting it on an editable box also replaces the edit text and
    // would wipe a face shown before.
    m_comboFace->setCurrentIndex(-1);
    m_comboFace->setEditText(QString());
    if (face) m_comboFace->setEditText(FontFaceText(UprightFaceName(FaceName(records.front()->font)), records.front()->font.lfCharSet));
    m_bFilling = false;

    // Only what the user does from here on counts as a change; the loaded values must not be
    // written back.
    ClearChangedFlags();
    EnableControls();
}

void CPropBook2::ShowValues()
{
    // Relies on the caller to have raised m_bFilling, since setting these texts sends change
    // signals. The texts for lines, spacings and face are left to LoadColumns, which knows whether
    // the columns agree on them.
    m_editWidth->setText(m_strWidth);
    m_spinWidth->SetPos(qRound(CLocaleAtof(m_strWidth) * 100));
    m_comboHAlign->setCurrentIndex(m_hAlign.value);
    m_comboVAlign->setCurrentIndex(m_vAlign.value);
    m_spinLines->SetPos(m_lines.value);
    m_spinLineSpacing->SetPos(m_lineSpacing.value);
    m_spinCharSpacing->SetPos(m_charSpacing.value);
    m_buttonColor->SetColor(m_crColor);
    m_comboSize->setCurrentIndex(-1);
    // A size of -1 stands for differing columns and leaves the box empty.
    m_comboSize->setEditText(m_size.value < 0 ? QString() : QString::number(m_size.value));
    m_boxAutoSize->SetCheck(m_autoSize.value);
    m_boxBold->SetCheck(m_bold.value);
    m_boxItalic->SetCheck(m_italic.value);
    m_boxUnderline->SetCheck(m_underline.value);
    m_boxEvenSpacing->SetCheck(m_evenSpacing.value);
    ShowWritingDirection(*m_radioHorizontal, *m_radioVertical, m_direction.value);
    m_comboDecimals->setCurrentIndex(m_decimals.value);
    m_comboRounding->setCurrentIndex(m_rounding.value);
    m_boxThousands->SetCheck(m_thousands.value);
    m_boxCurrency->SetCheck(m_currency.value);
    m_comboCurrency->setCurrentIndex(m_currencyFormat.value);
}

void CPropBook2::ClearChangedFlags()
{
    // Only the marks go; the values stay for the controls and EnableControls. A value left out of
    // this list would stay marked and be written to each column chosen afterwards.
    for (Value* value : {&m_hAlign, &m_vAlign, &m_lines, &m_lineSpacing, &m_charSpacing, &m_size, &m_autoSize, &m_bold, &m_italic,
                         &m_underline, &m_direction, &m_evenSpacing, &m_decimals, &m_rounding, &m_thousands, &m_currency,
                         &m_currencyFormat})
        value->changed = false;
    m_bWidthChanged = m_bFaceChanged = m_bColorChanged = false;
}

void CPropBook2::ApplyToColumns()
{
    // Before the first load the values come from no record, so nothing may be written.
    if (!m_bLoaded) return;
    const std::vector<BookColumn*> records = ChosenRecords();
    if (records.empty()) return;
    // A face is taken only as the face list names it.
    const std::vector<FontFaceEntry>& catalogue = FontFaceCatalogue();
    const QString faceText = m_comboFace->currentText();
    const auto faceEntry = std::find_if(catalogue.begin(), catalogue.end(), [&faceText](const FontFaceEntry& e) { return e.text == faceText; });
    // An untouched box does not count even if its text is in the list, so loading a column never
    // rewrites its face, character set or pitch.
    const bool faceFound = m_bFaceChanged && faceEntry != catalogue.end();

    for (BookColumn* record : records) {
        if (m_bWidthChanged) record->width = CLocaleAtof(m_strWidth);
        if (m_lines.changed) record->Line = m_lines.value;
        if (m_lineSpacing.changed) record->LineDis = m_lineSpacing.value;
        if (m_charSpacing.changed) record->CharDis = m_charSpacing.value;
        if (m_hAlign.changed) record->Hor = m_hAlign.value;
        if (m_vAlign.changed) record->Ver = m_vAlign.value;
        if (m_bColorChanged) record->Color = m_crColor;
        // The direction comes before the face, because the face block below reads record->Horiz to
        // pick the name. A change of direction alone still has to convert the name the record
        // already has.
        if (m_direction.changed) {
            record->Horiz = m_direction.value == 1;
            SetFaceName(record->font, FaceNameWithinLimit(DirectedFaceName(FaceName(record->font), record->Horiz)));
        }
        if (m_evenSpacing.changed) record->Same = m_evenSpacing.value == 1;
        if (m_autoSize.changed) record->AutoSize = m_autoSize.value == 1;
        // The height is written as a positive number, whatever sign the record had before.
        if (m_size.changed) record->font.lfHeight = m_size.value;
        if (faceFound) {
            SetFaceName(record->font, FaceNameWithinLimit(DirectedFaceName(faceEntry->face, record->Horiz)));
            // The character set and pitch belong to the list entry, so they change together with
            // the name.
            record->font.lfCharSet = faceEntry->charSet;
            record->font.lfPitchAndFamily = faceEntry->pitchAndFamily;
        }
        // The two weights match the test in LoadColumns, so a column made bold here is read back
        // as bold.
        if (m_bold.changed) record->font.lfWeight = m_bold.value == 1 ? 700 : 400;
        if (m_italic.changed) record->font.lfItalic = m_italic.value == 1;
        if (m_underline.changed) record->font.lfUnderline = m_underline.value == 1;
        if (m_decimals.changed) record->decimals = m_decimals.value;
        if (m_rounding.changed) record->rounding = m_rounding.value;
        if (m_currencyFormat.changed) record->currencySymbol = m_currencyFormat.value;
        if (m_thousands.changed) record->thousands = m_thousands.value == 1;
        if (m_currency.changed) record->currency = m_currency.value == 1;
    }
    // Every flag goes, bold, italic and underline too: a box still undetermined must not turn
    // the columns' own styles off at the next Apply.
    ClearChangedFlags();
    EnableControls();
}

void CPropBook2::EnableControls()
{
    const bool fixedCells = !m_sheet.m_bFitToRect;
    // Undetermined values take part in the rules below: -1 for the flags and 0 for the number of
    // lines.
    const int lines = m_lines.value, autoSize = m_autoSize.value, even = m_evenSpacing.value, direction = m_direction.value;
    m_editWidth->setEnabled(fixedCells);
    m_editRowHeight->setEnabled(fixedCells);
    m_boxFitRectToTable->setEnabled(fixedCells);
    // Sizing text to its cell needs a known number of lines, so 0 or differing counts rule it out.
    m_boxAutoSize->setEnabled(lines > 0);
    // Even spreading needs exactly one line and automatic sizing switched off in all chosen
    // columns; an undetermined -1 is not enough.
    m_boxEvenSpacing->setEnabled(lines == 1 && autoSize == 0);
    m_comboSize->setEnabled(autoSize == 0);
    // A single line has no neighbour to keep a distance from. Differing counts, held as 0, leave
    // the edit usable.
    m_editLineSpacing->setEnabled(autoSize == 0 && lines != 1);
    // Even spreading sets the distance between characters itself, so with one or more lines the
    // edit is open only when spreading is definitely off.
    m_editCharSpacing->setEnabled(lines == 0 || (lines >= 1 && even == 0));
    // Evenly spread text fills its writing direction, so alignment along that direction has no
    // use: horizontal text loses the horizontal list and vertical text the vertical one. If the
    // direction differs between columns, both lists stay enabled.
    m_comboHAlign->setEnabled(direction != 0 || even != 1);
    m_comboVAlign->setEnabled(!(direction == 1 && even == 1));
    m_comboCurrency->setEnabled(m_currency.value == 1);
}

void CPropBook2::Take(Value& value, int newValue)
{
    // The value and its mark are set together, and before EnableControls, which reads the new
    // value.
    value = {newValue, true};
    EnableControls();
    SetModified();
}

void CPropBook2::ToggleBox(Value& value, CThreeStateBox& box)
{
    // An undetermined box goes to on with the first click, then switches between on and off. It
    // does not return to undetermined until the columns are loaded again.
    value.value = value.value == 1 ? 0 : 1;
    box.SetCheck(value.value);
    Take(value, value.value);
}

void CPropBook2::OnFitToRect(bool on)
{
    m_sheet.m_bFitToRect = on;
    // Cells sized from the object cannot size the object as well.
    if (on) {
        // setChecked does not fire clicked, so the sheet's flag has to be cleared here along with
        // the box.
        m_sheet.m_bFitRectToTable = false;
        m_boxFitRectToTable->setChecked(false);
    }
    EnableControls();
    SetModified();
}

void CPropBook2::OnAutoSize()
{
    ToggleBox(m_autoSize, *m_boxAutoSize);
    // A size that fits the text to its cell spreads nothing evenly.
    if (m_autoSize.value == 1) {
        // Marked as changed even if it was off already, so the next write turns even spreading off
        // in every chosen column.
        m_evenSpacing = {0, true};
        m_boxEvenSpacing->SetCheck(0);
        // ToggleBox has already run this, but with the old value of even spreading, on which the
        // spacing edit and the alignment lists depend.
        EnableControls();
    }
}

void CPropBook2::OnLinesChanged()
{
    if (!Listening()) return;
    const std::optional<int> lines = KeptWholeNumber(m_editLines->text(), kMostLines);
    // Text that is no whole number leaves the last accepted count in place.
    if (!lines) return;
    // Text sized to its cell needs at least one line.
    if (*lines == 0 && m_autoSize.value == 1) {
        m_bFilling = true;
        // The last accepted count comes back, with 0 shown as an empty edit because it may stand
        // for differing columns. m_bFilling keeps this setText from calling the handler again.
        m_editLines->setText(m_lines.value == 0 ? QString() : QString::number(m_lines.value));
        m_bFilling = false;
        return;
    }
    m_lines = {*lines, true};
    if (*lines != 1) {
        // Only a single line is spread evenly.
        m_evenSpacing = {0, true};
        m_boxEvenSpacing->SetCheck(0);
    }
    // Typing "12000" leaves 9999 in the edit, and "007" leaves 7. Text already in this form is not
    // set again, as setText would move the cursor to the end while the user types.
    if (QString::number(*lines) != m_editLines->text()) {
        m_bFilling = true;
        m_editLines->setText(QString::number(*lines));
        m_bFilling = false;
    }
    m_spinLines->SetPos(*lines);
    EnableControls();
    SetModified();
}

void CPropBook2::OnSpacingChanged(CUIntEdit& edit, Value& value)
{
    if (!Listening()) return;
    // Serves both the line and the character spacing; "1200" is taken as 999.
    const std::optional<int> spacing = KeptWholeNumber(edit.text(), kMostSpacing);
    if (!spacing) return;
    // The edit shows what will be written.
    if (QString::number(*spacing) != edit.text()) {
        m_bFilling = true;
        edit.setText(QString::number(*spacing));
        m_bFilling = false;
    }
    Take(value, *spacing);
}

void CPropBook2::OnSizeChanged()
{
    if (!Listening()) return;
    const int size = ParseFontSize(m_comboSize->currentText());
    // A size outside 1 to 999 is passed over without touching the text, so typing can go on. The
    // size taken last remains the one to be written.
    if (size < 1 || size > kMostFontSize) return;
    Take(m_size, size);
}

void CPropBook2::OnColorButton()
{
    // Without a colour picked nothing is marked, so columns with differing colours keep their own.
    if (const std::optional<COLORREF> color = PickColorBelow(*m_buttonColor, m_crColor)) SetCustomColor(*color);
}

void CPropBook2::OnColorMenuSelect(unsigned id)
{
    SetCustomColor(CColorMenu::GetColor(id));
}

void CPropBook2::SetCustomColor(COLORREF color)
{
    m_crColor = color;
    m_buttonColor->SetColor(color);
    // The mark decides whether the colour is written. Without it, the placeholder that LoadColumns
    // puts in m_crColor for differing columns would overwrite their colours.
    m_bColorChanged = true;
    SetModified();
}
