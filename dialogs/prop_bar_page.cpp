/*
 * Edits the barcode settings of one or several objects at once. LoadFromSelection reduces the
 * selection to the values its objects share, using -1, an empty text or no font where they differ.
 * The control handlers update those values and mark them as changed, and ApplyToSelection writes
 * only the marked ones, so a differing setting survives an edit of another. FillWithPage does the
 * copying into a barcode for applying, validating and previewing alike. OnInitDialog has to run
 * before a selection is loaded, because loading fills the widgets it creates.
 */
#include "dialogs/prop_bar_page.h"

#include "app/corvane_doc.h"
#include "dialogs/bitmap_static.h"
#include "dialogs/filter_edits.h"
#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"
#include "objects/draw_barcode.h"
#include "platform/cdc.h"
#include "platform/gdi_objects.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/spin_button.h"
#include "view/corvane_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr unsigned IDS_BAD_BARCODE_DATA = 62060;
// Low and high limit per Number, in the same order as kNumberLabels and Numbers(). The three are
// matched by index only, so a reordering has to touch all of them.
constexpr std::array<std::pair<int, int>, CPropBarPage::NumberCount> kRanges = {{{0, 10}, {0, 200}, {1, 20}, {0, 100}, {0, 100}, {0, 100}}};
const char16_t* const kNumberLabels[] = {u"ﾌﾚｰﾑ", u"高さ", u"線幅", u"上", u"下", u"左右"};
constexpr QSize kPreviewSize(200, 100);

CDrawBarcode& AsBarcode(CDrawObj& object)
{
    // The cast is unchecked, so the page may only be given barcode objects.
    return static_cast<CDrawBarcode&>(object);
}

// The number fields of the object, in the page's order.
std::array<int*, CPropBarPage::NumberCount> Numbers(CDrawBarcode& b)
{
    // The pointers lead into b itself, so writing through them changes the object, and they are
    // valid only as long as it lives.
    return {&b.m_nFrameWidth, &b.m_nBarShare, &b.m_nModuleWidth, &b.m_nTopShare, &b.m_nBottomShare, &b.m_nQuietZone};
}

} // namespace

CPropBarPage::CPropBarPage(CCorvaneDoc* document) : CAttributePage(QStringLiteral("ﾊﾞｰｺｰﾄﾞ")), m_pDocument(document) {}

bool CPropBarPage::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    m_editData = new QLineEdit;
    m_comboType = new QComboBox;
    m_comboType->addItems({QStringLiteral("CODE39"), QStringLiteral("JAN13"), QStringLiteral("JAN8"), QStringLiteral("NW-7"),
                           QStringLiteral("ITF")});
    m_comboStart = new QComboBox;
    m_comboStop = new QComboBox;
    grid->addWidget(new QLabel(QStringLiteral("ﾊﾞｰｺｰﾄﾞ文字列")), 0, 0);
    grid->addWidget(m_editData, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("ﾊﾞｰｺｰﾄﾞの種類")), 1, 0);
    grid->addWidget(m_comboType, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("ｽﾀｰﾄ文字")), 2, 0);
    grid->addWidget(m_comboStart, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("ｽﾄｯﾌﾟ文字")), 2, 2);
    grid->addWidget(m_comboStop, 2, 3);
    m_boxShowText = new QCheckBox(QStringLiteral("文字列表示"));
    m_boxTop = new QCheckBox(QStringLiteral("上部のｺﾒﾝﾄ"));
    m_editTop = new QLineEdit;
    m_boxBottom = new QCheckBox(QStringLiteral("下部のｺﾒﾝﾄ"));
    m_editBottom = new QLineEdit;
    grid->addWidget(m_boxShowText, 3, 0);
    grid->addWidget(m_boxTop, 4, 0);
    grid->addWidget(m_editTop, 4, 1, 1, 3);
    grid->addWidget(m_boxBottom, 5, 0);
    grid->addWidget(m_editBottom, 5, 1, 1, 3);
    m_buttonFont = new QPushButton(QStringLiteral("ﾌｫﾝﾄ..."));
    m_labelFont = new QLabel;
    grid->addWidget(m_buttonFont, 6, 0);
    grid->addWidget(m_labelFont, 6, 1, 1, 3);
    // Two fields share a grid row: i = 3 gives row 7 + 1 = 8, with the label in column 2 and the
    // edit in column 3. The six fields fill rows 7 to 9, which leaves row 10 for the width.
    for (int i = 0; i < NumberCount; ++i) {
        m_numberEdits[i] = new CUIntEdit;
        grid->addWidget(new QLabel(QString::fromUtf16(kNumberLabels[i])), 7 + i / 2, (i % 2) * 2);
        m_numberSpins[i] = CSpinButton::ForEdit(*m_numberEdits[i], kRanges[i].first, kRanges[i].second,
                                                [this, i] { OnNumberChanged(Number(i)); });
        grid->addWidget(CSpinButton::Pair(*m_numberEdits[i], *m_numberSpins[i]), 7 + i / 2, (i % 2) * 2 + 1);
        connect(m_numberEdits[i], &QLineEdit::textChanged, this, [this, i] { OnNumberChanged(Number(i)); });
    }
    m_labelWidth = new QLabel(QStringLiteral("0"));
    grid->addWidget(new QLabel(QStringLiteral("幅")), 10, 0);
    grid->addWidget(m_labelWidth, 10, 1);
    m_labelPreview = new CBitmapStatic;
    m_labelPreview->setFixedSize(kPreviewSize);
    grid->addWidget(m_labelPreview, 11, 0, 1, 4);

    // Setting the text from code fires these handlers too and marks the text as changed, which is
    // why LoadFromSelection clears the marks after filling the edits.
    connect(m_editData, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_strData = text;
        m_bDataChanged = true;
        UpdatePreview();
    });
    connect(m_editTop, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_strTop = text;
        m_bTopChanged = true;
        UpdatePreview();
    });
    connect(m_editBottom, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_strBottom = text;
        m_bBottomChanged = true;
        UpdatePreview();
    });
    // activated comes only from a choice by the user, so setCurrentIndex during loading does not
    // mark anything.
    connect(m_comboType, &QComboBox::activated, this, &CPropBarPage::OnTypeChanged);
    connect(m_comboStart, &QComboBox::activated, this, [this](int index) { Changed(m_start, index); });
    connect(m_comboStop, &QComboBox::activated, this, [this](int index) { Changed(m_stop, index); });
    // The new state comes from the stored value and not from the box: 1 turns into 0, while 0 and
    // the mixed -1 both turn into 1. setChecked then brings the box in line, and it does not emit
    // clicked again.
    auto toggle = [this](QCheckBox* box, Value& value, QLineEdit* edit) {
        connect(box, &QCheckBox::clicked, this, [this, box, &value, edit] {
            Changed(value, value.value == 1 ? 0 : 1);
            box->setChecked(value.value == 1);
            if (edit) edit->setEnabled(value.value == 1);
        });
    };
    toggle(m_boxShowText, m_showText, nullptr);
    toggle(m_boxTop, m_topOn, m_editTop);
    toggle(m_boxBottom, m_bottomOn, m_editBottom);
    connect(m_buttonFont, &QPushButton::clicked, this, &CPropBarPage::OnFontButton);
    return CAttributePage::OnInitDialog();
}

// Rebuilds both combos for the type and resets the two values. Code 39 offers only "*", NW-7
// offers A to D and is the only type with a real choice; other types leave the combos empty. The
// changed marks are left to the caller.
void CPropBarPage::FillStartStopCombos(int type)
{
    for (QComboBox* combo : {m_comboStart, m_comboStop}) {
        combo->clear();
        if (type == BarcodeSymbology::Code39) {
            combo->addItem(QStringLiteral("*"));
            combo->setCurrentIndex(0);
        } else if (type == BarcodeSymbology::Nw7) {
            for (char16_t k = 0; k < 4; ++k) combo->addItem(QChar(u'A' + k));
            combo->setCurrentIndex(0);
        }
        combo->setEnabled(type == BarcodeSymbology::Nw7);
    }
    const int index = UsesStartStop(type) ? 0 : -1;
    m_start.value = m_stop.value = index;
}

// Fills the page from the objects' common values. The order matters: first the values, then the
// controls, whose signals run the handlers, and only then the clearing of the marks those handlers
// set.
void CPropBarPage::LoadFromSelection(const DrawObjList& list)
{
    if (list.empty()) return;
    // While this is set, OnNumberChanged stores numbers without marking them as changed.
    m_bLoading = true;
    auto bar = [](CDrawObj& o) -> CDrawBarcode& { return AsBarcode(o); };
    // Data that differs only in case counts as common, so "a12b" and "A12B" are shown in the
    // spelling of the first object.
    const auto data = Common(list, [&](CDrawObj& o) { return bar(o).m_strData.toLower(); });
    m_strData = data ? bar(*list.front()).m_strData : QString();
    m_type.value = Common(list, [&](CDrawObj& o) { return bar(o).m_nSymbology; }).value_or(-1);
    m_showText.value = Flag(Common(list, [&](CDrawObj& o) { return bar(o).m_bShowText; }));
    m_topOn.value = Flag(Common(list, [&](CDrawObj& o) { return bar(o).m_bTopCommentShown; }));
    m_bottomOn.value = Flag(Common(list, [&](CDrawObj& o) { return bar(o).m_bBottomCommentShown; }));
    m_strTop = Common(list, [&](CDrawObj& o) { return bar(o).m_strTopComment; }).value_or(QString());
    m_strBottom = Common(list, [&](CDrawObj& o) { return bar(o).m_strBottomComment; }).value_or(QString());
    m_font = Common(list, [](CDrawObj& o) { return o.m_logFont; });
    for (int i = 0; i < NumberCount; ++i)
        m_numbers[i].value = Common(list, [&](CDrawObj& o) { return *Numbers(bar(o))[i]; }).value_or(-1);

    // This resets the start and stop values, so it has to run before they are read from the
    // objects.
    FillStartStopCombos(m_type.value);
    m_start.value = Common(list, [&](CDrawObj& o) { return bar(o).m_nStartChar; }).value_or(-1);
    m_stop.value = Common(list, [&](CDrawObj& o) { return bar(o).m_nStopChar; }).value_or(-1);
    // Code 39 has a single combo entry, so index 0 holds whatever the objects store.
    if (m_type.value == BarcodeSymbology::Code39) m_start.value = m_stop.value = 0;
    else if (!UsesStartStop(m_type.value)) m_start.value = m_stop.value = -1;

    m_editData->setText(m_strData);
    m_comboType->setCurrentIndex(m_type.value);
    m_comboStart->setCurrentIndex(m_start.value);
    m_comboStop->setCurrentIndex(m_stop.value);
    m_boxShowText->setChecked(m_showText.value == 1);
    m_boxTop->setChecked(m_topOn.value == 1);
    m_boxBottom->setChecked(m_bottomOn.value == 1);
    m_editTop->setText(m_strTop);
    m_editBottom->setText(m_strBottom);
    m_editTop->setEnabled(m_topOn.value == 1);
    m_editBottom->setEnabled(m_bottomOn.value == 1);
    m_labelFont->setText(m_font ? FaceName(*m_font) : QString());
    for (int i = 0; i < NumberCount; ++i)
        m_numberEdits[i]->setText(m_numbers[i].value < 0 ? QString() : QString::number(m_numbers[i].value));

    // Filling the edits has just set some of these marks. Left in place, they would make Apply
    // write values the user never touched.
    for (Value* value : {&m_type, &m_start, &m_stop, &m_showText, &m_topOn, &m_bottomOn}) value->changed = false;
    for (Value& value : m_numbers) value.changed = false;
    m_bDataChanged = m_bTopChanged = m_bBottomChanged = m_bFontChanged = false;
    m_bLoading = false;
    SetModified();
    UpdatePreview();
}

void CPropBarPage::Changed(Value& value, int newValue)
{
    value = {newValue, true};
    SetModified();
    UpdatePreview();
}

void CPropBarPage::OnTypeChanged(int index)
{
    // activated also fires when the present entry is chosen again. Going on would reset the start
    // and stop characters to the first entry.
    if (index == m_type.value) return;
    m_type = {index, true};
    FillStartStopCombos(index);
    // The old indexes belong to the previous type, so both are marked to be written along with it.
    m_start.changed = m_stop.changed = true;
    SetModified();
    UpdatePreview();
}

// Runs for typing, for spin steps and for text set from code. Text that is not numeric leaves the
// stored value as it was.
void CPropBarPage::OnNumberChanged(Number number)
{
    const QString text = m_numberEdits[number]->text();
    if (!IsNumeric(text)) return;
    const auto [low, high] = kRanges[number];
    // Digits only reach here; a long run of them is simply above the range.
    const int value = text.size() > 4 ? high : std::clamp(CLocaleAtoi(text), low, high);
    // A loaded m_nBarShare of 250 is held and shown as 200 but stays unmarked, so the object keeps
    // its 250 unless the field is edited.
    m_numbers[number] = {value, !m_bLoading};
    // The module width keeps what was typed in its edit and its spin where it was; the others
    // show the value they hold.
    if (number != Module) {
        // Typing 250 where the limit is 200 moves the spin to 200 and rewrites the edit. That
        // setText enters this method again, where the text already matches, so the recursion ends.
        // Leading zeros go the same way: "007" becomes "7".
        m_numberSpins[number]->SetPos(value);
        if (m_numberEdits[number]->text() != QString::number(value)) m_numberEdits[number]->setText(QString::number(value));
    }
    SetModified();
    if (IsComplete()) UpdatePreview();
}

void CPropBarPage::SetFont(const LOGFONT& font)
{
    m_font = font;
    m_bFontChanged = true;
    m_labelFont->setText(FaceName(font));
    SetModified();
    UpdatePreview();
}

// Converts between LOGFONT and QFont around the dialog, treating lfHeight as a point size both
// ways. When the objects differ in font, the dialog opens on its own default.
void CPropBarPage::OnFontButton()
{
    QFontDialog dialog(this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (m_font) {
        QFont current(FaceName(*m_font));
        current.setPointSize(std::max(1, std::abs(m_font->lfHeight)));
        // Weights collapse to two steps: 600 loads as not bold and is stored as 400 after OK.
        current.setBold(m_font->lfWeight >= 700);
        current.setItalic(m_font->lfItalic != 0);
        current.setUnderline(m_font->lfUnderline != 0);
        dialog.setCurrentFont(current);
    }
    if (RunModalDialog(dialog) != IDOK) return;
    const QFont chosen = dialog.selectedFont();
    // Starting from the present font keeps the LOGFONT fields that are not set below.
    LOGFONT font = m_font.value_or(LOGFONT{});
    // One place of the fixed-size face name is left for the terminating null.
    SetFaceName(font, chosen.family().left(LF_FACESIZE - 1));
    // QFont reports a point size of -1 when its size was set in pixels; the lower bound turns that
    // into 1.
    font.lfHeight = std::max(1, chosen.pointSize());
    font.lfWeight = chosen.bold() ? 700 : 400;
    font.lfItalic = chosen.italic();
    font.lfUnderline = chosen.underline();
    SetFont(font);
}

// True once no setting the preview needs is mixed or missing. The comment texts may be empty, and
// start and stop count only for types that use them.
bool CPropBarPage::IsComplete() const
{
    if (m_type.value < 0 || m_strData.isEmpty() || m_topOn.value < 0 || m_bottomOn.value < 0 || m_showText.value < 0 || !m_font)
        return false;
    if (std::any_of(m_numbers.begin(), m_numbers.end(), [](const Value& v) { return v.value < 0; })) return false;
    return !UsesStartStop(m_type.value) || (m_start.value >= 0 && m_stop.value >= 0);
}

// Copies the page into the barcode: all values for the preview, only the marked ones for
// validating and applying. A value of -1 stands for differing objects and is skipped, so the field
// keeps its own content.
void CPropBarPage::FillWithPage(CDrawBarcode& barcode, bool changedOnly) const
{
    auto take = [changedOnly](const Value& value, int& field) {
        if ((!changedOnly || value.changed) && value.value >= 0) field = value.value;
    };
    if (!changedOnly || m_bDataChanged) barcode.m_strData = m_strData;
    take(m_type, barcode.m_nSymbology);
    // Start and stop are copied without the test for -1, because that is their proper value for a
    // type without such characters.
    if (!changedOnly || m_start.changed) barcode.m_nStartChar = m_start.value;
    if (!changedOnly || m_stop.changed) barcode.m_nStopChar = m_stop.value;
    const auto numbers = Numbers(barcode);
    for (int i = 0; i < NumberCount; ++i) take(m_numbers[i], *numbers[i]);
    if (m_font && (!changedOnly || m_bFontChanged)) barcode.m_logFont = *m_font;
    auto flag = [changedOnly](const Value& value, bool& field) {
        if ((!changedOnly || value.changed) && value.value >= 0) field = value.value == 1;
    };
    flag(m_showText, barcode.m_bShowText);
    flag(m_topOn, barcode.m_bTopCommentShown);
    flag(m_bottomOn, barcode.m_bBottomCommentShown);
    if (!changedOnly || m_bTopChanged) barcode.m_strTopComment = m_strTop;
    if (!changedOnly || m_bBottomChanged) barcode.m_strBottomComment = m_strBottom;
}

// Draws a barcode of its own from the page values, so the selected objects are not touched. An
// incomplete page or a failed rendering gives a null image.
QImage CPropBarPage::ComposePreview(int width, int height) const
{
    if (!IsComplete()) return {};
    CDrawBarcode preview;
    FillWithPage(preview, false);
    // The frame is halved for the small picture but does not vanish: 5 becomes 2, 1 stays 1 and
    // only 0 means no frame.
    preview.m_nFrameWidth = m_numbers[Frame].value > 0 ? std::max(1, m_numbers[Frame].value / 2) : 0;
    preview.m_logFont.lfHeight = m_font->lfHeight / 2;
    preview.m_rcPosition = CRect(0, 0, width, height);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(image);
    CBitmap bars;
    if (!preview.RenderBitmap(dc, bars)) return {};
    // The width shown is that of the rendered bars in pixels, not of the preview area.
    m_labelWidth->setText(QString::number(bars.Image()->width()));
    preview.Draw(dc, false);
    return image;
}

void CPropBarPage::UpdatePreview()
{
    if (!m_labelPreview) return;
    // The width goes back to 0 first, because ComposePreview sets it only when the bars could be
    // rendered.
    m_labelWidth->setText(QStringLiteral("0"));
    // The image is kept in a member because the label is handed its address.
    m_preview = ComposePreview(kPreviewSize.width(), kPreviewSize.height());
    m_labelPreview->SetBitmap(&m_preview);
}

// Checks each object separately, since unmarked settings can differ between them. If only the type
// was changed to JAN13, the own data of each object has to suit it. The marked values are laid
// over a scratch copy, so nothing is written to the objects yet.
bool CPropBarPage::ValidateData() const
{
    for (CDrawObj* object : List()) {
        CDrawBarcode check;
        CDrawBarcode& barcode = AsBarcode(*object);
        check.m_strData = barcode.m_strData;
        check.m_nSymbology = barcode.m_nSymbology;
        check.m_nStartChar = barcode.m_nStartChar;
        check.m_nStopChar = barcode.m_nStopChar;
        check.m_nModuleWidth = barcode.m_nModuleWidth;
        FillWithPage(check, true);
        if (!check.IsDataValid(check.m_nSymbology, check.m_strData)) return false;
    }
    return true;
}

bool CPropBarPage::OnKillActive()
{
    // Bad data keeps the sheet open on the page, so nothing unchecked is written or confirmed.
    if (!List().empty() && !ValidateData()) {
        AfxMessageBox(IDS_BAD_BARCODE_DATA);
        return false;
    }
    return true;
}

// Writes the marked values to each object without checking them; the data check sits in
// OnKillActive.
void CPropBarPage::ApplyToSelection(const DrawObjList& list)
{
    for (CDrawObj* object : list) {
        CDrawBarcode& barcode = AsBarcode(*object);
        object->Invalidate();
        FillWithPage(barcode, true);
        // The bar bitmap belongs to the old settings, so it is dropped once the new ones are in.
        barcode.DeleteBarBitmap();
        object->Invalidate();
    }
    // With the marks cleared, a second Apply writes only what was edited after this one.
    for (Value* value : {&m_type, &m_start, &m_stop, &m_showText, &m_topOn, &m_bottomOn}) value->changed = false;
    for (Value& value : m_numbers) value.changed = false;
    m_bDataChanged = m_bTopChanged = m_bBottomChanged = m_bFontChanged = false;
    SetModified(false);
    if (m_pDocument)
        if (CCorvaneView* view = m_pDocument->GetFormView()) view->Invalidate();
}
