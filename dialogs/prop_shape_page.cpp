/*
 * Edits the attributes of one or several shapes through a form with a live preview. Each attribute
 * is a value with a changed flag; a negative value, or kUndeterminedColor for a colour, means the
 * shapes differ. OnInitDialog has to build the controls before LoadFromSelection fills the values,
 * from the shapes or from the defaults for a newly drawn one, and shows them. The handlers for
 * numbers, boxes, type and hatch then mark a new value and go through EnableControls to
 * UpdatePreview, while arrow choices go straight to the preview. ApplyToSelection writes the
 * marked values to the shapes; hatch and arrow heads follow conditions of their own.
 */
#include "dialogs/prop_shape_page.h"

#include "dialogs/color_menu.h"
#include "dialogs/filter_edits.h"
#include "dialogs/shape_preview.h"
#include "foundation/arrow_line.h"
#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"
#include "foundation/round.h"
#include "objects/shape_defaults.h"
#include "objects/shape_object.h"
#include "platform/cdc.h"
#include "platform/color_choice.h"
#include "platform/gdi_constants.h"
#include "platform/spin_button.h"
#include "platform/three_state_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Indexed by arrow style, so it needs one entry for each style ArrowCombo lists. It serves the
// icons alone: preview and shapes take the sizes entered on the page.
constexpr float kArrowScales[] = {0.0f, 2.3f, 1.0f, 2.4f, 2.2f, 2.0f};

// The cast is unchecked, so the lists given to this page must hold nothing but CBDrawRect objects.
CBDrawRect& AsShape(CDrawObj& object)
{
    return static_cast<CBDrawRect&>(object);
}

// The hatch list: 0 solid, k the hatch k - 1.
int HatchIndex(const LOGBRUSH& brush)
{
    // Hatch 2 gives index 3. A BS_NULL brush gives 0 just as a solid one does, so the index alone
    // does not tell whether a brush is shown.
    return brush.lbStyle == BS_HATCHED ? int(brush.lbHatch) + 1 : 0;
}

QIcon ArrowIcon(int style, bool atStart)
{
    QImage image(80, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc(image);
    // The opposite end gets style 0 and scale 0, so the icon shows a head only at the end its
    // combo is for.
    DrawArrowLine(dc, atStart ? style : 0, atStart ? 0 : style, 10, 8, 70, 8, 3, 0, 0, RGB(0, 0, 0),
                  atStart ? kArrowScales[style] : 0, atStart ? 0 : kArrowScales[style]);
    return QIcon(QPixmap::fromImage(image));
}

QComboBox* ArrowCombo(bool atStart)
{
    auto* combo = new QComboBox;
    combo->setIconSize(QSize(80, 16));
    // The items are added in style order, which lets the handlers store the chosen index as the
    // style itself.
    for (int style = 0; style < 6; ++style) combo->addItem(ArrowIcon(style, atStart), QString());
    return combo;
}

} // namespace

CPropShapePage::CPropShapePage() : CAttributePage(QStringLiteral("図形")) {}

// Rounds first and wraps afterwards: -90 becomes 270, and 359.7 rounds to 360, which the remainder
// turns into 0. A single addition of 360 is enough for angles down to -360.
int CPropShapePage::AngleInDegrees(const CBDrawRect& shape, int shapeType)
{
    int degrees = Round(shape.GetAngle(shapeType) * 180.0 / std::numbers::pi);
    if (degrees < 0) degrees += 360;
    return degrees % 360;
}

bool CPropShapePage::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    m_comboType = new QComboBox;
    // The list index is used directly as the shape type, in OnTypeChanged as well as in
    // LoadFromSelection, so the items must stay in the order of the ShapeType values.
    m_comboType->addItems({QStringLiteral("直線"), QStringLiteral("四角形"), QStringLiteral("楕円"), QStringLiteral("丸い四角形"),
                           QStringLiteral("星形"), QStringLiteral("ひし形"), QStringLiteral("ﾊｰﾄ形"), QStringLiteral("チェックマーク")});
    m_editStar = new CUIntEdit;
    m_editRotation = new CSignedFloatEdit;
    grid->addWidget(new QLabel(QStringLiteral("図形形状")), 0, 0);
    grid->addWidget(m_comboType, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("角数")), 0, 2);
    // The limits given here are also the ones OnNumber clamps typed text to, through GetLow and
    // GetHigh. The clamps on the defaults in LoadFromSelection repeat them and have to be kept in
    // step.
    m_spinStar = CSpinButton::ForEdit(*m_editStar, 5, 10, [this] { OnNumber(*m_editStar, *m_spinStar, m_star); });
    grid->addWidget(CSpinButton::Pair(*m_editStar, *m_spinStar), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("回転角度")), 1, 0);
    // The range clamps and does not wrap: a typed 400 becomes 359, not 40.
    m_spinRotation =
        CSpinButton::ForEdit(*m_editRotation, 0, 359, [this] { OnNumber(*m_editRotation, *m_spinRotation, m_rotation); });
    grid->addWidget(CSpinButton::Pair(*m_editRotation, *m_spinRotation), 1, 1);
    m_boxOutline = new CThreeStateBox(QStringLiteral("外線"));
    m_buttonPenColor = new CColorButton;
    m_editPenWidth = new CUIntEdit;
    m_boxDash = new CThreeStateBox(QStringLiteral("破線"));
    m_editDashLength = new CUIntEdit;
    m_editDashGap = new CUIntEdit;
    grid->addWidget(m_boxOutline, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("色")), 2, 1);
    grid->addWidget(m_buttonPenColor, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("太さ")), 3, 1);
    m_spinPenWidth =
        CSpinButton::ForEdit(*m_editPenWidth, 1, 20, [this] { OnNumber(*m_editPenWidth, *m_spinPenWidth, m_penWidth); });
    grid->addWidget(CSpinButton::Pair(*m_editPenWidth, *m_spinPenWidth), 3, 2);
    grid->addWidget(m_boxDash, 4, 0);
    grid->addWidget(new QLabel(QStringLiteral("長さ")), 4, 1);
    m_spinDashLength = CSpinButton::ForEdit(*m_editDashLength, 1, 50,
                                            [this] { OnNumber(*m_editDashLength, *m_spinDashLength, m_dashLength); });
    grid->addWidget(CSpinButton::Pair(*m_editDashLength, *m_spinDashLength), 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("間隔")), 4, 3);
    m_spinDashGap =
        CSpinButton::ForEdit(*m_editDashGap, 1, 50, [this] { OnNumber(*m_editDashGap, *m_spinDashGap, m_dashGap); });
    grid->addWidget(CSpinButton::Pair(*m_editDashGap, *m_spinDashGap), 4, 4);
    m_boxBrush = new CThreeStateBox(QStringLiteral("表示"));
    m_buttonBrushColor = new CColorButton;
    m_comboHatch = new QComboBox;
    // After the solid entry the items follow the GDI hatch constants, HS_HORIZONTAL = 0 to
    // HS_DIAGCROSS = 5, so that index minus one is the lbHatch to store.
    m_comboHatch->addItems({QStringLiteral("純色"), QStringLiteral("水平のﾊｯﾁ "), QStringLiteral("垂直のﾊｯﾁ"),
                            QStringLiteral("左上から右下への45度のﾊｯﾁ"), QStringLiteral("左下から右上への45度のﾊｯﾁ "),
                            QStringLiteral("水平、垂直の格子状のﾊｯﾁ "), QStringLiteral("45 度の格子状のﾊｯﾁ")});
    grid->addWidget(m_boxBrush, 5, 0);
    grid->addWidget(new QLabel(QStringLiteral("色")), 5, 1);
    grid->addWidget(m_buttonBrushColor, 5, 2);
    grid->addWidget(new QLabel(QStringLiteral("ﾊｯﾁｽﾀｲﾙ")), 6, 1);
    grid->addWidget(m_comboHatch, 6, 2, 1, 3);
    m_comboStartArrow = ArrowCombo(true);
    m_comboEndArrow = ArrowCombo(false);
    m_editStartSize = new CUIntEdit;
    m_editEndSize = new CUIntEdit;
    m_editStartSize->setMaxLength(3);
    m_editEndSize->setMaxLength(3);
    grid->addWidget(new QLabel(QStringLiteral("始点のスタイル")), 7, 0);
    grid->addWidget(m_comboStartArrow, 7, 1);
    grid->addWidget(new QLabel(QStringLiteral("始点のサイズ")), 7, 2);
    // Arrow sizes are kept as text, not as a Value, because OnArrowSize needs the last accepted
    // text to put back when an entry is refused.
    m_spinStartSize = CSpinButton::ForEdit(*m_editStartSize, 1, 50, [this] { OnArrowSize(*m_editStartSize, m_strStartSize); });
    grid->addWidget(CSpinButton::Pair(*m_editStartSize, *m_spinStartSize), 7, 3);
    grid->addWidget(new QLabel(QStringLiteral("終点のスタイル")), 8, 0);
    grid->addWidget(m_comboEndArrow, 8, 1);
    grid->addWidget(new QLabel(QStringLiteral("終点のサイズ")), 8, 2);
    m_spinEndSize = CSpinButton::ForEdit(*m_editEndSize, 1, 50, [this] { OnArrowSize(*m_editEndSize, m_strEndSize); });
    grid->addWidget(CSpinButton::Pair(*m_editEndSize, *m_spinEndSize), 8, 3);

    m_preview = new CShapePreview;
    m_preview->setFixedSize(160, 160);
    // It stays hidden until UpdatePreview finds every attribute it needs determined.
    m_preview->hide();
    grid->addWidget(m_preview, 0, 5, 9, 1, Qt::AlignTop);

    // QComboBox emits activated only for a choice by the user, so LoadFromSelection can set the
    // current index without this handler marking the type as changed.
    connect(m_comboType, &QComboBox::activated, this, &CPropShapePage::OnTypeChanged);
    // Unlike activated, textChanged is also emitted for setText. The number and arrow size
    // handlers therefore run while the page loads and have to look at m_bLoading.
    connect(m_editStar, &QLineEdit::textChanged, this, [this] { OnNumber(*m_editStar, *m_spinStar, m_star); });
    connect(m_editRotation, &QLineEdit::textChanged, this, [this] { OnNumber(*m_editRotation, *m_spinRotation, m_rotation); });
    connect(m_editPenWidth, &QLineEdit::textChanged, this, [this] { OnNumber(*m_editPenWidth, *m_spinPenWidth, m_penWidth); });
    connect(m_editDashLength, &QLineEdit::textChanged, this,
            [this] { OnNumber(*m_editDashLength, *m_spinDashLength, m_dashLength); });
    connect(m_editDashGap, &QLineEdit::textChanged, this, [this] { OnNumber(*m_editDashGap, *m_spinDashGap, m_dashGap); });
    connect(m_boxOutline, &QCheckBox::clicked, this, [this] { Toggle(*m_boxOutline, m_outline); });
    connect(m_boxDash, &QCheckBox::clicked, this, [this] { Toggle(*m_boxDash, m_dash); });
    connect(m_boxBrush, &QCheckBox::clicked, this, [this] { Toggle(*m_boxBrush, m_brush); });
    connect(m_comboHatch, &QComboBox::activated, this, [this](int index) {
        m_hatch = {index, true};
        EnableControls();
    });
    connect(m_buttonPenColor, &QPushButton::clicked, this, [this] { ChooseColor(*m_buttonPenColor, m_penColor); });
    connect(m_buttonBrushColor, &QPushButton::clicked, this, [this] {
        if (m_brush.value == 1) ChooseColor(*m_buttonBrushColor, m_brushColor);
    });
    // One flag covers both ends: choosing a head at either end makes ApplyToSelection write both
    // styles and both sizes.
    connect(m_comboStartArrow, &QComboBox::activated, this, [this](int index) {
        m_nStartArrow = index;
        m_bArrowsChanged = true;
        UpdatePreview();
    });
    connect(m_comboEndArrow, &QComboBox::activated, this, [this](int index) {
        m_nEndArrow = index;
        m_bArrowsChanged = true;
        UpdatePreview();
    });
    connect(m_editStartSize, &QLineEdit::textChanged, this, [this] { OnArrowSize(*m_editStartSize, m_strStartSize); });
    connect(m_editEndSize, &QLineEdit::textChanged, this, [this] { OnArrowSize(*m_editEndSize, m_strEndSize); });
    // The base comes last, when the controls and their connections exist for whatever it sets off.
    return CAttributePage::OnInitDialog();
}

// An undetermined number is shown as an empty field, so the user sees that the shapes differ.
void CPropShapePage::ShowNumber(QLineEdit& edit, const Value& value)
{
    edit.setText(value.value < 0 ? QString() : QString::number(value.value));
}

// Takes the values from one of two sources and then shows them the same way for both. An empty
// list leaves the page as it was.
void CPropShapePage::LoadFromSelection(const DrawObjList& list)
{
    if (list.empty()) return;
    m_bLoading = true;
    for (CThreeStateBox* box : {m_boxOutline, m_boxDash, m_boxBrush}) box->SetStyle(CThreeStateBox::Style::Manual);
    CBDrawRect& first = AsShape(*list.front());
    // A shape whose type is still Unchosen has no attributes worth showing, so the stored defaults
    // stand in for them. This holds only for a single shape.
    const bool justDrawn = list.size() == 1 && first.GetShapeType() == ShapeType::Unchosen;
    if (justDrawn) {
        const ShapeDefaults defaults = ReadShapeDefaults();
        // Stored defaults may lie outside what the controls offer, so they are brought into the
        // range of the list or spin that shows them.
        m_type.value = std::clamp(defaults.shapeType, 0, 7);
        m_star.value = std::clamp(defaults.starPoints, 5, 10);
        if (m_type.value == ShapeType::Line) {
            // A line's rotation comes from the way it was drawn, not from the default angle, which
            // would turn it away from its end points. An angle of -45 degrees becomes 315.
            int degrees = Round(first.GetLineAngle() * 180.0 / std::numbers::pi) % 360;
            m_rotation.value = degrees < 0 ? degrees + 360 : degrees;
        } else {
            // The double remainder also handles negative and large defaults: -30 gives 330 and 725
            // gives 5.
            m_rotation.value = ((defaults.angle % 360) + 360) % 360;
        }
        m_outline.value = defaults.showOutline == 1;
        m_penColor.value = defaults.penColor;
        m_penWidth.value = std::clamp(defaults.penWidth, 1, 20);
        m_dash.value = defaults.dash == 1;
        m_dashLength.value = std::clamp(defaults.dashLength, 1, 50);
        m_dashGap.value = std::clamp(defaults.dashGap, 1, 50);
        m_brush.value = defaults.brushStyle != int(BS_NULL);
        m_brushColor.value = defaults.brushColor;
        // A stored -1 counts as hatch 0, so a hatched default lands at least on list index 1 and
        // does not turn into the solid entry.
        const int hatch = std::max(defaults.hatchStyle, 0);
        m_hatch.value = defaults.brushStyle == int(BS_HATCHED) ? hatch + 1 : defaults.brushStyle == int(BS_SOLID) ? 0 : std::min(hatch, 6);
    } else {
        auto shape = [](CDrawObj& o) -> CBDrawRect& { return AsShape(o); };
        // Common yields no value when the shapes differ, and that becomes -1: star counts of 5 and
        // 7 leave the field empty, two shapes with 5 show 5.
        auto number = [&](auto get) { return Common(list, [&](CDrawObj& o) { return get(shape(o)); }).value_or(-1); };
        m_type.value = number([](CBDrawRect& s) { return s.GetShapeType(); });
        m_star.value = number([](CBDrawRect& s) { return s.m_nStarNum; });
        m_rotation.value = number([](CBDrawRect& s) { return AngleInDegrees(s); });
        m_outline.value = Flag(Common(list, [&](CDrawObj& o) { return shape(o).m_bShowOutline; }));
        m_penColor.value = number([](CBDrawRect& s) { return int(s.m_logPen.lopnColor); });
        m_penWidth.value = number([](CBDrawRect& s) { return int(s.m_logPen.lopnWidth.x); });
        m_dash.value = Flag(Common(list, [&](CDrawObj& o) { return shape(o).m_bDash; }));
        m_dashLength.value = number([](CBDrawRect& s) { return s.m_nDashLength; });
        m_dashGap.value = number([](CBDrawRect& s) { return s.m_nDashGap; });
        m_brush.value = Flag(Common(list, [&](CDrawObj& o) { return shape(o).m_logBrush.lbStyle != BS_NULL; }));
        m_brushColor.value = number([](CBDrawRect& s) { return int(s.m_logBrush.lbColor); });
        m_hatch.value = number([](CBDrawRect& s) { return HatchIndex(s.m_logBrush); });
        // Arrow heads are read from a single shape only. For several shapes m_bArrowsLoaded stays
        // unset by this load, which is how ApplyToSelection knows that the arrow controls do not
        // show the shapes' own heads.
        if (list.size() == 1) {
            m_nStartArrow = std::clamp(first.m_nStartCap, 0, 5);
            m_nEndArrow = std::clamp(first.m_nEndCap, 0, 5);
            m_strStartSize = QString::number(first.m_nStartCapScale);
            m_strEndSize = QString::number(first.m_nEndCapScale);
            m_bArrowsLoaded = true;
        }
    }
    // The colour buttons and IsComplete know an undetermined colour by kUndeterminedColor, so the
    // general -1 is translated. Real colours are not caught by the test, since a COLORREF made of
    // three colour bytes is positive or zero as an int.
    if (m_penColor.value < 0) m_penColor.value = int(kUndeterminedColor);
    if (m_brushColor.value < 0) m_brushColor.value = int(kUndeterminedColor);

    // The values are complete before the first control is set, because setting a number runs
    // OnNumber, which enables controls and draws the preview from all of them. An index of -1
    // leaves a combo without a selection.
    m_comboType->setCurrentIndex(m_type.value);
    ShowNumber(*m_editStar, m_star);
    ShowNumber(*m_editRotation, m_rotation);
    ShowNumber(*m_editPenWidth, m_penWidth);
    ShowNumber(*m_editDashLength, m_dashLength);
    ShowNumber(*m_editDashGap, m_dashGap);
    m_boxOutline->SetCheck(m_outline.value);
    m_boxDash->SetCheck(m_dash.value);
    m_boxBrush->SetCheck(m_brush.value);
    m_buttonPenColor->SetColor(COLORREF(m_penColor.value));
    m_buttonBrushColor->SetColor(COLORREF(m_brushColor.value));
    m_comboHatch->setCurrentIndex(m_hatch.value);
    m_comboStartArrow->setCurrentIndex(m_nStartArrow);
    m_comboEndArrow->setCurrentIndex(m_nEndArrow);
    m_editStartSize->setText(m_strStartSize);
    m_editEndSize->setText(m_strEndSize);
    // For existing shapes the flags start cleared, so that ApplyToSelection leaves alone the
    // attributes the user does not touch.
    for (Value* value : {&m_type, &m_star, &m_rotation, &m_outline, &m_penColor, &m_penWidth, &m_dash, &m_dashLength, &m_dashGap,
                         &m_brush, &m_brushColor, &m_hatch})
        value->changed = justDrawn;
    m_bArrowsChanged = false;
    m_bLoading = false;
    EnableControls();
}

// Derives every enabled state from the values. Only the value 1 counts as on, so a mixed outline
// or brush keeps its dependent controls disabled until the user decides it.
void CPropShapePage::EnableControls()
{
    const int type = m_type.value;
    const bool check = type == ShapeType::CheckMark;
    const bool line = type == ShapeType::Line;
    m_boxBrush->setEnabled(!line && !check);
    m_buttonBrushColor->setEnabled(!line && m_brush.value == 1 && !check);
    m_comboHatch->setEnabled(!line && m_brush.value == 1 && !check);
    m_editStar->setEnabled(type == ShapeType::Star);
    m_buttonPenColor->setEnabled(m_outline.value == 1);
    m_editPenWidth->setEnabled(m_outline.value == 1);
    m_boxDash->setEnabled(m_outline.value == 1 && !check);
    m_boxOutline->setEnabled(!check);
    // Dash settings need both an outline and dashes; with the outline off they stay disabled even
    // if the dash box is checked.
    m_editDashLength->setEnabled(m_outline.value == 1 && m_dash.value == 1);
    m_editDashGap->setEnabled(m_outline.value == 1 && m_dash.value == 1);
    for (QWidget* arrow : std::initializer_list<QWidget*>{m_comboStartArrow, m_comboEndArrow, m_editStartSize, m_editEndSize})
        arrow->setEnabled(line);
    UpdatePreview();
}

// A dependent value is asked for only where its parent is on: with the brush off, an undetermined
// hatch does not matter, and star points count for a star alone. Rotation is not tested because
// the preview is not given one.
bool CPropShapePage::IsComplete() const
{
    const auto color = [](const Value& value) { return value.value != int(kUndeterminedColor); };
    if (m_type.value < 0 || (m_type.value == ShapeType::Star && m_star.value < 0)) return false;
    if (m_outline.value < 0 || (m_outline.value == 1 && (m_penWidth.value < 0 || !color(m_penColor)))) return false;
    if (m_dash.value < 0 || (m_dash.value == 1 && (m_dashLength.value < 0 || m_dashGap.value < 0))) return false;
    return m_brush.value >= 0 && (m_brush.value != 1 || (color(m_brushColor) && m_hatch.value >= 0));
}

// The spins receive callbacks that end here before OnInitDialog creates the preview, hence the
// null test.
void CPropShapePage::UpdatePreview()
{
    if (!m_preview) return;
    if (!IsComplete()) {
        m_preview->hide();
        return;
    }
    CShapePreview& preview = *m_preview;
    preview.m_nShapeType = m_type.value;
    preview.m_nStarNum = m_star.value;
    preview.m_bShowOutline = m_outline.value == 1;
    preview.m_logPen.lopnStyle = m_outline.value == 1 ? PS_SOLID : PS_NULL;
    preview.m_logPen.lopnColor = COLORREF(m_penColor.value);
    preview.m_logPen.lopnWidth = {m_penWidth.value, m_penWidth.value};
    preview.m_bDash = m_dash.value == 1;
    preview.m_nDashLength = m_dashLength.value;
    preview.m_nDashGap = m_dashGap.value;
    const bool shown = m_brush.value == 1;
    preview.m_logBrush.lbStyle = !shown ? BS_NULL : m_hatch.value > 0 ? BS_HATCHED : BS_SOLID;
    // List index 3 gives hatch 2. For solid (0) and undetermined (-1) the result would be negative
    // and is raised to 0; the brush style is then not BS_HATCHED, so the hatch has no effect.
    preview.m_logBrush.lbHatch = std::max(m_hatch.value - 1, 0);
    preview.m_logBrush.lbColor = COLORREF(m_brushColor.value);
    preview.m_nStartArrow = m_nStartArrow;
    preview.m_nEndArrow = m_nEndArrow;
    preview.m_nStartArrowSize = CLocaleAtoi(m_strStartSize);
    preview.m_nEndArrowSize = CLocaleAtoi(m_strEndSize);
    preview.show();
    preview.update();
}

// Serves both the typed text and the spin. Text that is no number leaves the previous value
// standing.
void CPropShapePage::OnNumber(QLineEdit& edit, CSpinButton& spin, Value& value)
{
    const QString text = edit.text();
    if (!IsNumeric(text)) return;
    // The clamp is done on the double, before the conversion to int, since a long row of digits
    // could exceed the int range. For the pen width, 12.7 gives 12 and 99999999999 gives 20.
    const double number = std::trunc(CLocaleAtof(text));
    const int clamped = int(std::clamp(number, double(spin.GetLow()), double(spin.GetHigh())));
    spin.SetPos(clamped);
    // While loading, the stored value is kept as it is: a shape with a pen width of 30 keeps 30 in
    // m_penWidth although the spin is set to 20.
    if (!m_bLoading) value = {clamped, true};
    EnableControls();
}

// Both off and undetermined go to on, so the first click on a mixed box turns the attribute on for
// all shapes, and clicking does not lead back to the mixed state.
void CPropShapePage::Toggle(CThreeStateBox& box, Value& value)
{
    value = {value.value == 1 ? 0 : 1, true};
    box.SetCheck(value.value);
    EnableControls();
}

void CPropShapePage::OnTypeChanged(int index)
{
    // Compared before m_type is overwritten. Choosing the same type again marks it as changed but
    // keeps the rotation the user may have entered.
    const bool really = index != m_type.value;
    m_type = {index, true};
    if (really && !List().empty()) {
        // The angle depends on the type it is read for, so it is read again for the new one.
        // Setting the text reaches OnNumber, which stores the rotation and marks it. If the
        // shapes' angles differ, the rotation is left alone.
        const auto angle = Common(List(), [index](CDrawObj& o) { return AngleInDegrees(AsShape(o), index); });
        if (angle) m_editRotation->setText(QString::number(*angle));
    }
    EnableControls();
}

// `previous` is the last accepted text. After a valid 5, typing 51 puts the 5 back at once.
void CPropShapePage::OnArrowSize(QLineEdit& edit, QString& previous)
{
    const int number = CLocaleAtoi(edit.text());
    if (!IsNumeric(edit.text()) || number < 1 || number > 50) {
        // setText calls this handler again with the restored text. The comparison ends that
        // recursion when `previous` is itself out of range, as a loaded size of 0 would be.
        if (edit.text() != previous) edit.setText(previous);
        return;
    }
    previous = edit.text();
    if (!m_bLoading) m_bArrowsChanged = true;
    UpdatePreview();
}

void CPropShapePage::ChooseColor(CColorButton& button, Value& value)
{
    COLORREF color = COLORREF(value.value);
    // Cancelling leaves value and flag untouched, so an undetermined colour is not written to the
    // shapes.
    if (!ChooseColorModal(color, this)) return;
    value = {int(color), true};
    button.SetColor(color);
}

void CPropShapePage::ApplyToSelection(const DrawObjList& list)
{
    if (list.empty()) return;
    for (CDrawObj* object : list) {
        CBDrawRect& shape = AsShape(*object);
        // Invalidated here for the area the shape covers now and again after the changes for its
        // new one; otherwise parts of the old figure could stay on the screen.
        object->Invalidate();
        // The type goes first, so that the angle is set on the shape in its new type.
        if (m_type.changed && m_type.value >= 0) shape.SetShapeType(m_type.value);
        if (m_star.changed && m_star.value >= 0) shape.m_nStarNum = m_star.value;
        if (m_rotation.changed && m_rotation.value >= 0) shape.SetAngle(m_rotation.value * std::numbers::pi / 180.0);
        if (m_outline.changed && m_outline.value >= 0) shape.m_bShowOutline = m_outline.value == 1;
        if (m_penColor.changed) shape.m_logPen.lopnColor = COLORREF(m_penColor.value);
        if (m_penWidth.changed && m_penWidth.value >= 0) shape.m_logPen.lopnWidth.x = m_penWidth.value;
        if (m_dash.changed && m_dash.value >= 0) shape.m_bDash = m_dash.value == 1;
        if (m_dashLength.changed && m_dashLength.value >= 0) shape.m_nDashLength = m_dashLength.value;
        if (m_dashGap.changed && m_dashGap.value >= 0) shape.m_nDashGap = m_dashGap.value;

        LOGBRUSH& brush = shape.m_logBrush;
        // Without a decision by the user each shape keeps its own state, so a mixed selection
        // stays mixed.
        const bool shown = m_brush.changed && m_brush.value >= 0 ? m_brush.value == 1 : brush.lbStyle != BS_NULL;
        // With an undetermined hatch each shape decides for itself. A hidden brush has lost its
        // style, so its lbHatch tells what it was: -1 stands for solid, anything else for a hatch
        // to bring back.
        const bool hatched = m_hatch.value > 0 || (m_hatch.value == -1 && (brush.lbStyle == BS_NULL ? brush.lbHatch != -1 : brush.lbStyle == BS_HATCHED));
        if (!shown) {
            // Only the style changes. The hatch stays in the brush for the test above when it is
            // shown again.
            brush.lbStyle = BS_NULL;
        } else if (hatched) {
            brush.lbStyle = BS_HATCHED;
            // An undetermined hatch keeps the number the shape already has.
            if (m_hatch.value > 0) brush.lbHatch = m_hatch.value - 1;
        } else {
            brush.lbStyle = BS_SOLID;
            brush.lbHatch = -1;
        }
        if (m_brushColor.changed) brush.lbColor = COLORREF(m_brushColor.value);
        // Arrow heads the page never showed for these shapes keep each shape's own.
        if (m_bArrowsLoaded || m_bArrowsChanged) {
            shape.m_nStartCap = m_nStartArrow;
            shape.m_nEndCap = m_nEndArrow;
            // Clamped because a loaded size is taken over unchecked: a stored 0 is shown as 0 but
            // written as 1.
            shape.m_nStartCapScale = std::clamp(CLocaleAtoi(m_strStartSize), 1, 50);
            shape.m_nEndCapScale = std::clamp(CLocaleAtoi(m_strEndSize), 1, 50);
        }
        // The bounds have to be current before the second Invalidate, which repaints the changed
        // shape.
        shape.RecalcBoundingRect();
        object->Invalidate();
    }
    // With the flags cleared, a further apply leaves the attributes they guard alone until the
    // user edits them again.
    for (Value* value : {&m_type, &m_star, &m_rotation, &m_outline, &m_penColor, &m_penWidth, &m_dash, &m_dashLength, &m_dashGap,
                         &m_brush, &m_brushColor, &m_hatch})
        value->changed = false;
}
