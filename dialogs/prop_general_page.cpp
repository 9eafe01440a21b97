/*
 * Lets the user edit the position, size, fix flag and keep-aspect flag of the selected drawing
 * objects. LoadFromSelection reduces the selection to one value per attribute, held in pixels with
 * a changed flag, and shows it in the document's unit. The edit handlers turn typed text back into
 * pixels and raise the flags; ApplyToSelection then writes the flagged values and takes the others
 * from each object itself. Unit and resolution have to be set before a number is formatted or
 * read, since both conversions use them.
 */
#include "dialogs/prop_general_page.h"

#include "app/corvane_doc.h"
#include "dialogs/filter_edits.h"
#include "foundation/c_locale_number.h"
#include "foundation/image.h"
#include "foundation/number_text.h"
#include "foundation/round.h"
#include "foundation/units.h"
#include "objects/draw_book.h"
#include "objects/draw_obj.h"
#include "platform/message_box.h"
#include "platform/three_state_box.h"
#include "view/corvane_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Shown when the user asks to keep the aspect of an object with a side of zero pixels.
constexpr unsigned IDS_CANNOT_KEEP_ASPECT = 62042;
// Sizes and places the page writes stay where later int arithmetic on them cannot overflow,
// whatever a zero-sided object's kept ratio makes of the other side.
constexpr int kMaxPixels = 1'000'000;

// The index is the unit number the document reports and the conversions receive, so the order must
// match it; 4, pixels, is the page's starting unit.
const char16_t* const kUnitNames[] = {u"ﾐﾘﾒｰﾄﾙ", u"ｲﾝﾁ", u"ﾎﾟｲﾝﾄ", u"ｾﾝﾁﾒｰﾄﾙ", u"ﾋﾟｸｾﾙ"};

// The grid already belongs to its group box, so addWidget hands the new widgets to that box, which
// deletes them. The unit label also goes into unitLabels, through which SetUnitLabels rewrites it
// later.
CSignedFloatEdit* AddRow(QGridLayout& grid, int row, const QString& label, std::vector<QLabel*>& unitLabels)
{
    auto* edit = new CSignedFloatEdit;
    auto* unit = new QLabel;
    grid.addWidget(new QLabel(label), row, 0);
    grid.addWidget(edit, row, 1);
    grid.addWidget(unit, row, 2);
    unitLabels.push_back(unit);
    return edit;
}

} // namespace

// The document may be null: the page then keeps its own unit and resolution, and applying skips
// the modified flag and the view's repaint.
CPropGeneralPage::CPropGeneralPage(CCorvaneDoc* document) : CAttributePage(QStringLiteral("全般")), m_pDocument(document) {}

bool CPropGeneralPage::OnInitDialog()
{
    auto* position = new QGroupBox(QStringLiteral("オブジェクトの位置"));
    auto* positionGrid = new QGridLayout(position);
    m_editX = AddRow(*positionGrid, 0, QStringLiteral("X-座標 : "), m_unitLabels);
    m_editY = AddRow(*positionGrid, 1, QStringLiteral("Y-座標 : "), m_unitLabels);
    auto* size = new QGroupBox(QStringLiteral("オブジェクトの大きさ"));
    auto* sizeGrid = new QGridLayout(size);
    m_editWidth = AddRow(*sizeGrid, 0, QStringLiteral("幅 : "), m_unitLabels);
    m_editHeight = AddRow(*sizeGrid, 1, QStringLiteral("高さ : "), m_unitLabels);
    m_boxKeepAspect = new CThreeStateBox(QStringLiteral("縦横比を固定"));
    sizeGrid->addWidget(m_boxKeepAspect, 2, 0, 1, 3);
    m_boxFix = new CThreeStateBox(QStringLiteral("位置と大きさを固定"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(position);
    layout->addWidget(size);
    layout->addWidget(m_boxFix);
    layout->addStretch();

    connect(m_editX, &QLineEdit::textChanged, this, &CPropGeneralPage::OnChangeX);
    connect(m_editY, &QLineEdit::textChanged, this, &CPropGeneralPage::OnChangeY);
    connect(m_editWidth, &QLineEdit::textChanged, this, &CPropGeneralPage::OnChangeWidth);
    connect(m_editHeight, &QLineEdit::textChanged, this, &CPropGeneralPage::OnChangeHeight);
    connect(m_boxFix, &QCheckBox::clicked, this, &CPropGeneralPage::OnFixPosition);
    connect(m_boxKeepAspect, &QCheckBox::clicked, this, &CPropGeneralPage::OnKeepAspect);
    return CAttributePage::OnInitDialog();
}

void CPropGeneralPage::SetUnitLabels(int unit)
{
    m_nUnit = unit;
    const QString name = unit >= 0 && unit < 5 ? QString::fromUtf16(kUnitNames[unit]) : QString();
    for (QLabel* label : m_unitLabels) label->setText(name);
}

// Two decimals can drop part of the value, so ApplyToSelection takes an unedited field from the
// object and not from this text.
QString CPropGeneralPage::FormatPixels(double pixels, bool horizontal) const
{
    return QString::number(PixelsToUnit(m_nUnit, horizontal ? m_nDpiX : m_nDpiY, pixels), 'f', 2);
}

void CPropGeneralPage::LoadFromSelection(const DrawObjList& list)
{
    if (list.empty()) return;
    // In manual style the click handlers work out the next state and set it with SetCheck.
    m_boxFix->SetStyle(CThreeStateBox::Style::Manual);
    m_boxKeepAspect->SetStyle(CThreeStateBox::Style::Manual);
    // This comes before the edits are filled because FormatPixels uses the unit and both
    // resolutions. Without a background image the resolutions stay as they were, 96 at first.
    if (m_pDocument) {
        SetUnitLabels(m_pDocument->GetUnit());
        if (const CImage* image = m_pDocument->GetImage()) image->GetDPI(m_nDpiX, m_nDpiY);
    } else {
        SetUnitLabels(m_nUnit);
    }

    // Objects that differ in a value give -1, which is also a possible coordinate; the edits below
    // tell the two apart by the number of objects.
    auto pixels = [](std::optional<int> value) { return value.value_or(-1); };
    m_x.value = pixels(Common(list, [](CDrawObj& o) { return o.GetNormalizedPosition().left; }));
    m_y.value = pixels(Common(list, [](CDrawObj& o) { return o.GetNormalizedPosition().top; }));
    m_width.value = pixels(Common(list, [](CDrawObj& o) { return o.GetWidth(); }));
    m_height.value = pixels(Common(list, [](CDrawObj& o) { return o.GetHeight(); }));
    m_nFix = Flag(Common(list, [](CDrawObj& o) { return o.m_bFixed; }));
    m_nKeepAspect = Flag(Common(list, [](CDrawObj& o) { return o.m_bKeepAspect; }));
    // A zero height takes a huge ratio in place of a division by zero; OnChangeSize bounds
    // whatever side results from it.
    if (list.size() == 1)
        m_dAspect = m_height.value == 0 ? 1.7E+308 : double(m_width.value) / double(m_height.value);

    // For a single object a negative coordinate is real and is shown, so -5 pixels appears as a
    // number. For several objects a negative value leaves the edit blank.
    m_editX->setText(m_x.value < 0 && list.size() > 1 ? QString() : FormatPixels(m_x.value, true));
    m_editY->setText(m_y.value < 0 && list.size() > 1 ? QString() : FormatPixels(m_y.value, false));
    m_editWidth->setText(m_width.value < 0 ? QString() : FormatPixels(m_width.value, true));
    m_editHeight->setText(m_height.value < 0 ? QString() : FormatPixels(m_height.value, false));
    m_boxFix->SetCheck(m_nFix);
    m_boxKeepAspect->SetCheck(m_nKeepAspect);
    // Filling the edits ran their handlers.
    m_x.changed = m_y.changed = m_width.changed = m_height.changed = false;
    m_bFixChanged = m_bKeepAspectChanged = false;
    SetModified(false);
    UpdateControlStates();
}

// A mixed fix flag (-1) leaves the edits usable, and ApplyToSelection then passes over the fixed
// objects. A mixed keep-aspect flag locks the sizes, because one typed side could not follow a
// single rule.
void CPropGeneralPage::UpdateControlStates()
{
    const bool single = List().size() == 1;
    m_editX->setEnabled(m_nFix != 1);
    m_editY->setEnabled(m_nFix != 1);
    m_boxKeepAspect->setEnabled(single && m_nFix == 0);
    m_editWidth->setEnabled(m_nFix != 1 && m_nKeepAspect != -1);
    m_editHeight->setEnabled(m_nFix != 1 && m_nKeepAspect != -1);
}

std::optional<int> CPropGeneralPage::ReadPixels(const CSignedFloatEdit& edit, bool horizontal, bool isSize) const
{
    const QString text = edit.text();
    if (!IsNumeric(text)) return std::nullopt;
    const double pixels = UnitToPixels(m_nUnit, horizontal ? m_nDpiX : m_nDpiY, CLocaleAtof(text));
    // A size is at least one pixel, so a typed width of 0 is read as 1; a position may be
    // negative.
    const int low = isSize ? 1 : -kMaxPixels;
    if (!std::isfinite(pixels)) return std::nullopt;
    // The inner clamp works on the double before Round, so a huge number cannot leave the int
    // range; the outer one applies the lower limit.
    return std::clamp(Round(std::clamp(pixels, -double(kMaxPixels), double(kMaxPixels))), low, kMaxPixels);
}

void CPropGeneralPage::OnChangeX()
{
    // Text that is not a number leaves the last reading and its flag alone, so the number read
    // before it is what gets applied.
    if (auto value = ReadPixels(*m_editX, true, false)) m_x = {*value, true};
    SetModified();
}

void CPropGeneralPage::OnChangeY()
{
    if (auto value = ReadPixels(*m_editY, false, false)) m_y = {*value, true};
    SetModified();
}

void CPropGeneralPage::OnChangeWidth()
{
    OnChangeSize(true);
}

void CPropGeneralPage::OnChangeHeight()
{
    OnChangeSize(false);
}

void CPropGeneralPage::OnChangeSize(bool width)
{
    Field& field = width ? m_width : m_height;
    if (auto value = ReadPixels(width ? *m_editWidth : *m_editHeight, width, true)) {
        field = {*value, true};
        // The ratio comes from loading or from ticking the box, not from the edits, so half-typed
        // numbers do not distort it. With 200 by 100 pixels it is 2, and typing 300 as the width
        // sets the height to 150. A ratio of zero or less turns the coupling off.
        if (m_bLoaded && m_nKeepAspect == 1 && List().size() == 1 && !m_bWritingSize && m_dAspect > 0) {
            const double other = width ? field.value / m_dAspect : field.value * m_dAspect;
            const double bounded = std::clamp(other, 1.0, double(kMaxPixels));
            // setText runs the other edit's handler at once; the flag lets that handler store its
            // value but stops it from writing back into the edit being typed in.
            m_bWritingSize = true;
            (width ? m_editHeight : m_editWidth)->setText(FormatPixels(bounded, !width));
            // The other side is flagged by hand as well, because textChanged is not sent when the
            // new text equals the old.
            m_bWritingSize = false;
            (width ? m_height : m_width).changed = true;
        }
    }
    SetModified();
}

void CPropGeneralPage::OnFixPosition()
{
    // A mixed state goes to 1 first; after that, clicks alternate between 0 and 1.
    m_nFix = m_nFix == 1 ? 0 : 1;
    m_boxFix->SetCheck(m_nFix);
    m_bFixChanged = true;
    UpdateControlStates();
    SetModified();
}

void CPropGeneralPage::OnKeepAspect()
{
    m_nKeepAspect = m_nKeepAspect == 1 ? 0 : 1;
    if (m_nKeepAspect == 1 && List().size() == 1) {
        // Sizes typed but not yet applied count here. For an object of 200 by 100 pixels with 300
        // typed as the width, the ratio becomes 3, and a height of 50 then gives a width of 150.
        const CRect rect = List().front()->GetNormalizedPosition();
        const int w = m_width.changed ? m_width.value : rect.Width();
        const int h = m_height.changed ? m_height.value : rect.Height();
        // A zero side has no usable ratio, so the box is cleared and the method returns before it
        // marks the flag as changed.
        if (w == 0 || h == 0) {
            AfxMessageBox(IDS_CANNOT_KEEP_ASPECT);
            m_nKeepAspect = 0;
            m_boxKeepAspect->SetCheck(0);
            return;
        }
        m_dAspect = double(w) / double(h);
    }
    m_boxKeepAspect->SetCheck(m_nKeepAspect);
    m_bKeepAspectChanged = true;
    UpdateControlStates();
    SetModified();
}

void CPropGeneralPage::ApplyToSelection(const DrawObjList& list)
{
    for (CDrawObj* object : list) {
        object->Invalidate();
        // The fix flag is written before it is tested: an object released in this step takes the
        // new bounds, and one fixed in this step stays where it is.
        if (m_bFixChanged) object->m_bFixed = m_nFix == 1;
        if (!object->m_bFixed) {
            const CRect rect = object->GetNormalizedPosition();
            // Fields the user did not edit come from the object, so setting a common X leaves each
            // object its own Y and size.
            const int x = m_x.changed ? m_x.value : rect.left;
            const int y = m_y.changed ? m_y.value : rect.top;
            const int width = m_width.changed ? m_width.value : std::abs(object->GetWidth());
            const int height = m_height.changed ? m_height.value : std::abs(object->GetHeight());
            object->SetBounds(x, y, width, height, false);
            // The table's layout is recalculated after SetBounds, so that it works from the new
            // bounds.
            if (auto* book = dynamic_cast<CDrawBook*>(object); book && book->m_bFitRectToTable) book->RecalcLayout(true);
        }
        if (m_bKeepAspectChanged) object->m_bKeepAspect = m_nKeepAspect == 1;
        object->Invalidate();
    }
    m_x.changed = m_y.changed = m_width.changed = m_height.changed = m_bFixChanged = false;
    if (m_pDocument) {
        m_pDocument->SetModifiedFlag();
        if (CCorvaneView* view = m_pDocument->GetFormView()) view->Invalidate();
    }
}
