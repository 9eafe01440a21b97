/*
 * Edits the attributes that new text objects start with, along with a list of fixed texts.
 * ReadAttrDefaults() fills an AttrDefaults from the settings, the dialog edits it by reference,
 * and WriteAttrDefaults() stores the changes. The constructor builds the controls, loads them and
 * only then sets m_bInitialised, which keeps handlers quiet until the controls are consistent.
 * While the dialog is open, edits live in the controls, m_color and m_listTexts; accept() checks
 * the numbers and copies everything out.
 */
#include "dialogs/attr_default_dlg.h"

#include "dialogs/color_menu.h"
#include "dialogs/del_key_list_box.h"
#include "dialogs/filter_edits.h"
#include "dialogs/fix_word_dialog.h"
#include "dialogs/text_attribute_lists.h"
#include "foundation/c_locale_number.h"
#include "foundation/era_date.h"
#include "platform/dialog_buttons.h"
#include "platform/gdi_constants.h"
#include "platform/profile.h"
#include "platform/spin_button.h"
#include "table/integer_field.h"
#include "view/font_face_item_delegate.h"
#include "view/font_face_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kEnviron = QStringLiteral("Environ");
// Limits both the spin buttons and the range checks in accept(), so spinning cannot reach a number
// that OK then refuses.
constexpr int kLargestNumber = 9999;
constexpr int kFaceTextLimit = 32;

// Ties a settings key to the member it fills, so that reading and writing share one table. The
// colour and the two strings have other types and are handled by hand in both functions.
struct IntKey {
    const char* name;
    int AttrDefaults::*member;
};

// The names are the stored keys: renaming one leaves the saved value unread. A new integer
// attribute needs a row here as well as its lines in LoadValues() and accept().
const IntKey kIntKeys[] = {
    {"Horiz", &AttrDefaults::horiz},       {"Hor", &AttrDefaults::hor},
    {"Ver", &AttrDefaults::ver},           {"Line", &AttrDefaults::line},
    {"Same", &AttrDefaults::same},         {"Trans", &AttrDefaults::trans},
    {"CharDis", &AttrDefaults::charDis},   {"LineDis", &AttrDefaults::lineDis},
    {"Fix", &AttrDefaults::fix},           {"FontSize", &AttrDefaults::fontSize},
    {"Bold", &AttrDefaults::bold},         {"Italic", &AttrDefaults::italic},
    {"Underline", &AttrDefaults::underline}, {"AutoSize", &AttrDefaults::autoSize},
    {"Replace", &AttrDefaults::replace},   {"AutoDateView", &AttrDefaults::autoDate},
};

int Checked(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

} // namespace

// Each member's initial value is passed as the fallback for its own key, so a missing "FontSize"
// gives 20, the value in the struct.
AttrDefaults ReadAttrDefaults()
{
    AttrDefaults values;
    for (const IntKey& key : kIntKeys)
        values.*key.member = GetProfileInt(kEnviron, QLatin1String(key.name), values.*key.member);
    values.color = static_cast<COLORREF>(GetProfileInt(kEnviron, QStringLiteral("Color"), 0));
    values.fontName = GetProfileString(kEnviron, QStringLiteral("FontName"), values.fontName);
    values.dateFormat = GetProfileString(kEnviron, QStringLiteral("DateFormat"), values.dateFormat);
    return values;
}

// `shown` has to be a copy taken before the dialog ran, because accept() overwrites the set the
// dialog was given. Passing the same object twice would write nothing.
void WriteAttrDefaults(const AttrDefaults& values, const AttrDefaults& shown)
{
    for (const IntKey& key : kIntKeys)
        if (values.*key.member != shown.*key.member) WriteProfileInt(kEnviron, QLatin1String(key.name), values.*key.member);
    if (values.color != shown.color) WriteProfileInt(kEnviron, QStringLiteral("Color"), static_cast<int>(values.color));
    if (values.fontName != shown.fontName) WriteProfileString(kEnviron, QStringLiteral("FontName"), values.fontName);
    if (values.dateFormat != shown.dateFormat) WriteProfileString(kEnviron, QStringLiteral("DateFormat"), values.dateFormat);
}

// Holds references to `values` and `fixedTexts`, so both must outlive the dialog. The texts and
// the colour are edited as copies, which lets Cancel drop them.
CAttrDefaultDlg::CAttrDefaultDlg(AttrDefaults& values, QStringList& fixedTexts, const QStringList& dateFormats,
                                 QWidget* parent)
    : QDialog(parent), m_values(values), m_fixedTexts(fixedTexts), m_dateFormats(dateFormats),
      m_listTexts(fixedTexts), m_color(values.color)
{
    setWindowTitle(QStringLiteral("属性初期値設定"));
    BuildControls();
    LoadValues();
    // Has to follow LoadValues(): setting the line count there emits textChanged, and
    // OnLineCountChanged() would otherwise act on half-loaded controls. The states are then worked
    // out once, from the complete set.
    m_bInitialised = true;
    UpdateControlStates();
}

void CAttrDefaultDlg::BuildControls()
{
    // Returns the widget in its own type, so that it can be created, named and assigned in one
    // expression.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    auto* fontGroup = new QGroupBox(QStringLiteral("ﾌｫﾝﾄの設定"), this);
    auto* font = new QGridLayout(fontGroup);
    m_comboFace = named(new QComboBox, "face");
    m_comboSize = named(new QComboBox, "size");
    // Being editable also gives both boxes the line edit that LoadValues() and accept() use;
    // lineEdit() is null on a box that is not editable.
    m_comboFace->setEditable(true);
    m_comboSize->setEditable(true);
    m_buttonColor = named(new CColorButton, "color");
    m_boxBold = named(new QCheckBox(QStringLiteral("太字")), "bold");
    m_boxItalic = named(new QCheckBox(QStringLiteral("斜体")), "italic");
    m_boxUnderline = named(new QCheckBox(QStringLiteral("下線")), "underline");
    m_boxAutoSize = named(new QCheckBox(QStringLiteral("サイズ自動設定")), "autoSize");
    font->addWidget(m_comboFace, 0, 0, 1, 2);
    font->addWidget(m_comboSize, 0, 2);
    font->addWidget(m_buttonColor, 0, 3);
    font->addWidget(m_boxBold, 1, 0);
    font->addWidget(m_boxItalic, 1, 1);
    font->addWidget(m_boxUnderline, 1, 2);
    font->addWidget(m_boxAutoSize, 1, 3);

    auto* writeGroup = new QGroupBox(QStringLiteral("書き込み方法"), this);
    auto* write = new QGridLayout(writeGroup);
    m_radioHorizontal = named(new QRadioButton(QStringLiteral("横書き")), "horizontal");
    m_radioVertical = named(new QRadioButton(QStringLiteral("縦書き")), "vertical");
    m_comboHorz = named(new QComboBox, "horzAlign");
    // Positions are the stored values here and in the vertical box: LoadValues() selects by index
    // and accept() saves the index, so 1 is the middle entry. Reordering the items would change
    // what saved settings mean.
    m_comboHorz->addItems({QStringLiteral("左端"), QStringLiteral("中央"), QStringLiteral("右端")});
    m_comboVert = named(new QComboBox, "vertAlign");
    m_comboVert->addItems({QStringLiteral("上端"), QStringLiteral("中央"), QStringLiteral("下端")});
    m_editLine = named(new CUIntEdit, "lineCount");
    m_editCharDis = named(new CUIntEdit, "charSpacing");
    m_editLineDis = named(new CUIntEdit, "lineSpacing");
    m_spinLine = new CSpinButton(*m_editLine);
    m_spinCharDis = new CSpinButton(*m_editCharDis);
    m_spinLineDis = new CSpinButton(*m_editLineDis);
    for (CSpinButton* spin : {m_spinLine, m_spinCharDis, m_spinLineDis}) spin->SetRange(0, kLargestNumber);
    m_boxSame = named(new QCheckBox(QStringLiteral("均等")), "evenSpacing");
    m_boxTrans = named(new QCheckBox(QStringLiteral("透過")), "transparent");
    m_boxReplace = named(new QCheckBox(QStringLiteral("背景消す")), "erase");
    m_boxFix = named(new QCheckBox(QStringLiteral("固定")), "fix");
    write->addWidget(m_radioHorizontal, 0, 0);
    write->addWidget(m_radioVertical, 0, 1);
    write->addWidget(new QLabel(QStringLiteral("左右")), 1, 0);
    write->addWidget(m_comboHorz, 1, 1);
    write->addWidget(new QLabel(QStringLiteral("上下")), 1, 2);
    write->addWidget(m_comboVert, 1, 3);
    const std::pair<const char16_t*, std::pair<QLineEdit*, CSpinButton*>> numbers[] = {
        {u"行数", {m_editLine, m_spinLine}},
        {u"文字間隔", {m_editCharDis, m_spinCharDis}},
        {u"行間隔", {m_editLineDis, m_spinLineDis}}};
    // Rows 0 and 1 are already taken. The three number fields fill rows 2 to 4 and leave `row` at
    // 5 for the check boxes.
    int row = 2;
    for (const auto& [label, controls] : numbers) {
        write->addWidget(new QLabel(QString::fromUtf16(label)), row, 0);
        write->addWidget(controls.first, row, 1);
        write->addWidget(controls.second, row, 2);
        ++row;
    }
    write->addWidget(m_boxSame, row, 0);
    write->addWidget(m_boxTrans, row, 1);
    write->addWidget(m_boxReplace, row, 2);
    write->addWidget(m_boxFix, row, 3);

    auto* fixedGroup = new QGroupBox(QStringLiteral("固定文字"), this);
    auto* fixed = new QGridLayout(fixedGroup);
    m_editFixedText = named(new QLineEdit, "fixedEntry");
    auto* add = named(new QPushButton(QStringLiteral("追加")), "add");
    // Push buttons in a QDialog are auto-default and can become the one that Enter presses; this
    // keeps the add button out of that.
    add->setAutoDefault(false);
    m_listFixedTexts = named(new CDelKeyListBox, "fixedTexts");
    fixed->addWidget(m_editFixedText, 0, 0);
    fixed->addWidget(add, 0, 1);
    fixed->addWidget(m_listFixedTexts, 1, 0, 1, 2);

    auto* dateGroup = new QGroupBox(QStringLiteral("自動日付入力"), this);
    auto* date = new QGridLayout(dateGroup);
    m_boxAutoDate = named(new QCheckBox(QStringLiteral("自動日付入力")), "autoDate");
    m_comboDateFormat = named(new QComboBox, "dateFormat");
    // Offered as in the original layout, with nothing to choose.
    m_comboDbItem = new QComboBox;
    date->addWidget(m_boxAutoDate, 0, 0);
    date->addWidget(m_comboDateFormat, 0, 1);
    date->addWidget(new QLabel(QStringLiteral("DB項目")), 1, 0);
    date->addWidget(m_comboDbItem, 1, 1);

    QDialogButtonBox* buttons = MakeOkCancelButtons(*this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("設定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(fontGroup, 0, 0);
    layout->addWidget(writeGroup, 1, 0);
    layout->addWidget(fixedGroup, 0, 1);
    layout->addWidget(dateGroup, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);

    // clicked is emitted for the user's clicks but not for setChecked(), so handlers can change
    // boxes without setting each other off. Code that calls setChecked() must therefore call
    // UpdateControlStates() itself.
    connect(m_boxAutoSize, &QCheckBox::clicked, this, &CAttrDefaultDlg::OnAutoSize);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{m_radioHorizontal, m_radioVertical, m_boxSame})
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (m_bInitialised) UpdateControlStates();
        });
    connect(m_editFixedText, &QLineEdit::textChanged, this, [this] {
        if (m_bInitialised) UpdateControlStates();
    });
    // textChanged, unlike clicked, also fires when code sets a different text, so the count that
    // OnAutoDate() writes passes through this handler too.
    connect(m_editLine, &QLineEdit::textChanged, this, &CAttrDefaultDlg::OnLineCountChanged);
    connect(m_boxAutoDate, &QCheckBox::clicked, this, &CAttrDefaultDlg::OnAutoDate);
    connect(add, &QPushButton::clicked, this, &CAttrDefaultDlg::OnAddFixedText);
    connect(m_listFixedTexts, &CDelKeyListBox::deleteRequested, this, &CAttrDefaultDlg::OnDeleteFixedText);
    connect(m_buttonColor, &QPushButton::clicked, this, &CAttrDefaultDlg::OnColorButton);
}

void CAttrDefaultDlg::LoadValues()
{
    // A stored value other than 0 or 1 checks neither button, and accept() then saves it as 0.
    m_radioHorizontal->setChecked(m_values.horiz == 0);
    m_radioVertical->setChecked(m_values.horiz == 1);
    m_comboHorz->setCurrentIndex(m_values.hor);
    m_comboVert->setCurrentIndex(m_values.ver);
    m_buttonColor->SetColor(m_color);
    m_editLine->setText(QString::number(m_values.line));
    m_spinLine->SetPos(m_values.line);
    // Set by hand because OnLineCountChanged() returns early during loading; it is the count that
    // handler falls back to.
    m_nPrevLine = m_values.line;
    m_editCharDis->setText(QString::number(m_values.charDis));
    m_spinCharDis->SetPos(m_values.charDis);
    m_editLineDis->setText(QString::number(m_values.lineDis));
    m_spinLineDis->SetPos(m_values.lineDis);
    const std::pair<QCheckBox*, int> boxes[] = {
        {m_boxSame, m_values.same},         {m_boxTrans, m_values.trans},   {m_boxFix, m_values.fix},
        {m_boxBold, m_values.bold},         {m_boxItalic, m_values.italic}, {m_boxUnderline, m_values.underline},
        {m_boxAutoSize, m_values.autoSize}, {m_boxReplace, m_values.replace}, {m_boxAutoDate, m_values.autoDate}};
    // Any value but 0 shows as ticked and is saved as 1 on OK.
    for (const auto& [box, value] : boxes) box->setChecked(value != 0);

    FillFontFaceBox(*m_comboFace);
    // The limit also cuts text set by code, so it applies to a stored face name as well as to a
    // typed one.
    m_comboFace->lineEdit()->setMaxLength(kFaceTextLimit);
    // New texts take the face in its Japanese character set, so that is the entry shown.
    if (const std::optional<FontFaceEntry> entry = LookUpFontFace(m_values.fontName, SHIFTJIS_CHARSET))
        SetFontFace(*entry);
    else
        m_comboFace->setEditText(m_values.fontName);
    FillFontSizes(*m_comboSize);
    m_comboSize->setCurrentText(QString::number(m_values.fontSize));

    // Labels and formats are matched by position: accept() takes m_dateFormats at the chosen
    // index, so label n must describe format n. The first label is replaced by one showing today's
    // date in that format.
    QStringList labels = DateFormatLabels(m_dateFormats);
    if (!labels.isEmpty())
        labels.front() = QStringLiteral("年のみ(") + GetDateFormatEra(QDate::currentDate(), m_dateFormats.front()) + u')';
    m_comboDateFormat->addItems(labels);
    // indexOf() gives -1 for a stored format that is not in the list, which becomes 0 here. The
    // index is kept so that accept() can tell an untouched box from a new choice.
    m_nShownDateIndex = std::max<int>(0, static_cast<int>(m_dateFormats.indexOf(m_values.dateFormat)));
    m_comboDateFormat->setCurrentIndex(m_nShownDateIndex);

    m_listFixedTexts->addItems(m_listTexts);
}

// Works from the controls alone, not from m_values, and changes only what is enabled. For example,
// one line with even spacing, horizontal writing and no automatic size locks the character
// spacing, the line spacing and the left-right alignment, while the up-down alignment stays open.
void CAttrDefaultDlg::UpdateControlStates()
{
    const int line = CLocaleAtoi(m_editLine->text());
    const bool autoSize = m_boxAutoSize->isChecked();
    const bool same = m_boxSame->isChecked();
    const bool autoDate = m_boxAutoDate->isChecked();
    const bool vertical = m_radioVertical->isChecked();
    m_editLine->setEnabled(!autoDate);
    m_editCharDis->setEnabled(!(same && line == 1));
    m_spinCharDis->setEnabled(!(same && line == 1));
    // Automatic size and a line count of 0 exclude each other: a 0 locks the box here, and
    // OnLineCountChanged() turns a typed 0 back while the box is ticked.
    m_boxAutoSize->setEnabled(line > 0);
    m_boxSame->setEnabled(line == 1 && !autoSize);
    m_comboSize->setEnabled(!autoSize);
    m_editLineDis->setEnabled(!autoSize && line != 1);
    m_spinLineDis->setEnabled(!autoSize && line != 1);
    // Even spacing replaces alignment along the writing direction, so it locks the left-right box
    // for horizontal text and the up-down box for vertical text.
    m_comboHorz->setEnabled(!(same && !vertical));
    m_comboVert->setEnabled(!(same && vertical));
    m_comboDateFormat->setEnabled(autoDate);
    m_listFixedTexts->setEnabled(!autoDate);
    m_editFixedText->setEnabled(!autoDate);
}

// Clears even spacing whether the box was ticked or unticked, and does so first because
// UpdateControlStates() reads that box.
void CAttrDefaultDlg::OnAutoSize()
{
    if (!m_bInitialised) return;
    m_boxSame->setChecked(false);
    UpdateControlStates();
}

void CAttrDefaultDlg::OnAutoDate()
{
    if (m_boxAutoDate->isChecked()) m_editLine->setText(QStringLiteral("1"));
    // Needed even after the text was set: a field that already held "1" emits no textChanged, and
    // unticking sets no text at all.
    UpdateControlStates();
}

void CAttrDefaultDlg::OnLineCountChanged()
{
    if (!m_bInitialised) return;
    const int line = CLocaleAtoi(m_editLine->text());
    // With 3 lines and automatic size ticked, changing the field to 0 puts 3 back. An empty field
    // is let through so that the user can clear it before typing another number.
    if (line == 0 && m_boxAutoSize->isChecked() && !m_editLine->text().isEmpty()) {
        // Putting the old count back runs this handler once more, with that count.
        m_editLine->setText(QString::number(m_nPrevLine));
        return;
    }
    m_nPrevLine = line;
    m_spinLine->SetPos(line);
    // Even spacing is kept for a single line only. It must be cleared before the states are worked
    // out, since they depend on it.
    if (line != 1) m_boxSame->setChecked(false);
    UpdateControlStates();
}

// Refills the whole box from m_listTexts when the list changed, so that rows and list positions
// stay equal, as OnDeleteFixedText() needs. The entry is cleared either way, ready for the next
// text.
void CAttrDefaultDlg::OnAddFixedText()
{
    if (AddFixedText(m_listTexts, m_editFixedText->text())) {
        m_listFixedTexts->clear();
        m_listFixedTexts->addItems(m_listTexts);
    }
    m_editFixedText->clear();
    m_editFixedText->setFocus();
}

void CAttrDefaultDlg::OnDeleteFixedText()
{
    const int row = m_listFixedTexts->currentRow();
    // currentRow() is -1 when no row is current.
    if (row < 0 || row >= m_listTexts.size()) return;
    m_listTexts.removeAt(row);
    // takeItem() hands the item over to the caller, so it has to be deleted here.
    delete m_listFixedTexts->takeItem(row);
}

void CAttrDefaultDlg::OnColorButton()
{
    // An empty result leaves the colour as it was.
    if (const std::optional<COLORREF> color = PickColorBelow(*m_buttonColor, m_color)) SetCustomColor(*color);
}

void CAttrDefaultDlg::OnColorMenuSelect(unsigned id)
{
    SetCustomColor(CColorMenu::GetColor(id));
}

// m_color is what accept() saves and the button only displays it, so the two are always set
// together.
void CAttrDefaultDlg::SetCustomColor(COLORREF color)
{
    m_color = color;
    m_buttonColor->SetColor(color);
}

// Looks for the entry's full text, ignoring case, so that the selected item is the one whose data
// ChosenFace() returns.
void CAttrDefaultDlg::SetFontFace(const FontFaceEntry& entry)
{
    m_comboFace->setCurrentIndex(m_comboFace->findText(entry.text, Qt::MatchFixedString));
}

void CAttrDefaultDlg::SetFontSize(int size)
{
    // Sets the text rather than an index, so a size missing from the list can be shown too;
    // accept() checks its range.
    m_comboSize->setEditText(QString::number(size));
}

QString CAttrDefaultDlg::ChosenFace() const
{
    // A listed entry's text may name its script too; the face is what new texts are given.
    const int index = m_comboFace->currentIndex();
    const QString shown = m_comboFace->currentText();
    // While the user types, the index can stay on the item chosen earlier. Only when the text
    // still equals that item's is its data used; otherwise the typed text is the face.
    if (index >= 0 && m_comboFace->itemText(index) == shown) return m_comboFace->itemData(index).toString();
    return shown;
}

void CAttrDefaultDlg::accept()
{
    m_fixedTexts = m_listTexts;
    // All four numbers are read before anything goes into m_values, so a refused one leaves the
    // dialog open and the caller's attributes whole. Fields that are disabled at the time are
    // checked as well.
    const auto line = ReadIntegerField(*m_editLine, 0, kLargestNumber);
    if (!line) return;
    const auto lineDis = ReadIntegerField(*m_editLineDis, 0, kLargestNumber);
    if (!lineDis) return;
    const auto charDis = ReadIntegerField(*m_editCharDis, 0, kLargestNumber);
    if (!charDis) return;
    // A size of 0 or none would give new texts no height at all.
    const auto size = ReadIntegerField(*m_comboSize->lineEdit(), 1, kLargestNumber);
    if (!size) return;

    AttrDefaults& v = m_values;
    v.horiz = m_radioVertical->isChecked() ? 1 : 0;
    v.hor = m_comboHorz->currentIndex();
    v.ver = m_comboVert->currentIndex();
    v.color = m_color;
    v.line = *line;
    v.lineDis = *lineDis;
    v.charDis = *charDis;
    v.fontSize = *size;
    v.fontName = ChosenFace();
    v.same = Checked(m_boxSame);
    v.trans = Checked(m_boxTrans);
    v.fix = Checked(m_boxFix);
    v.bold = Checked(m_boxBold);
    v.italic = Checked(m_boxItalic);
    v.underline = Checked(m_boxUnderline);
    v.autoSize = Checked(m_boxAutoSize);
    v.replace = Checked(m_boxReplace);
    v.autoDate = Checked(m_boxAutoDate);
    // A stored format this program does not offer stays as it is until another one is chosen.
    const int dateIndex = m_comboDateFormat->currentIndex();
    // v.dateFormat still holds the stored format at this point. If it is unknown, the box was
    // loaded at index 0: OK with 0 keeps it, while choosing index 2 stores m_dateFormats[2]. The
    // bounds cover an empty list, where the index is -1.
    const bool knownFormat = m_dateFormats.contains(v.dateFormat);
    if ((knownFormat || dateIndex != m_nShownDateIndex) && dateIndex >= 0 && dateIndex < m_dateFormats.size())
        v.dateFormat = m_dateFormats[dateIndex];
    QDialog::accept();
}
