/*
 * Edits the picture, transparent colour, mask shape, star points and aspect flag of the selected
 * picture objects, with a live preview. LoadFromSelection gathers the common values, using -1 or
 * kUndeterminedColor where objects differ, and ShowValues puts them into the controls. User
 * changes go into the page's values with a changed flag, and Refresh redraws the preview once
 * enough is determined. A newly chosen picture is loaded into the preview's image and waits there.
 * ApplyToSelection then writes the flagged values to the objects and clears the flags.
 */
#include "dialogs/prop_image_page.h"

#include "app/corvane_doc.h"
#include "app/dialog_folders.h"
#include "dialogs/color_menu.h"
#include "dialogs/color_sample.h"
#include "dialogs/filter_edits.h"
#include "dialogs/image_preview.h"
#include "foundation/c_locale_number.h"
#include "foundation/number_text.h"
#include "image/trans_color_dialog.h"
#include "objects/draw_img.h"
#include "platform/color_choice.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/spin_button.h"
#include "platform/three_state_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// Descriptions and their patterns alternate between bars, and a double bar ends the list.
const QString kPictureFilter =
    QStringLiteral("全ての画像ﾌｧｲﾙ(*.bmp;*.jpg)|*.bmp;*.jpg|BITMAP ﾌｧｲﾙ (*.bmp)|*.bmp|JPEG ﾌｧｲﾙ(*.jpg)|*.jpg||");

// The cast is unchecked, so the page may be given only selections made up entirely of CBDrawImg
// objects.
CBDrawImg& AsImage(CDrawObj& object)
{
    return static_cast<CBDrawImg&>(object);
}

// A new object's "no picture yet" is no shape the page offers.
int ShapeOf(const CBDrawImg& image)
{
    // The test relies on None and Star being the lowest and highest shape numbers; a value outside
    // them is treated as None.
    return image.m_nMaskShape >= ImageMask::None && image.m_nMaskShape <= ImageMask::Star ? image.m_nMaskShape : ImageMask::None;
}

} // namespace

CPropImagePage::CPropImagePage(CCorvaneDoc* document) : CAttributePage(QStringLiteral("画像")), m_pDocument(document) {}

bool CPropImagePage::OnInitDialog()
{
    auto* grid = new QGridLayout(this);
    m_buttonChange = new QPushButton(QStringLiteral("画像変更..."));
    m_preview = new CImagePreview;
    m_preview->setFixedSize(160, 160);
    grid->addWidget(m_buttonChange, 0, 0);
    grid->addWidget(m_preview, 1, 0, 3, 1, Qt::AlignTop);

    auto* colorGroup = new QGroupBox(QStringLiteral("透過色設定"));
    auto* colorGrid = new QGridLayout(colorGroup);
    m_boxTransparent = new CThreeStateBox(QStringLiteral("透過"));
    m_sample = new CColorSample;
    m_sample->setFixedSize(40, 20);
    m_buttonPick = new QPushButton(QStringLiteral("画像から選択..."));
    colorGrid->addWidget(m_boxTransparent, 0, 0, 1, 2);
    colorGrid->addWidget(new QLabel(QStringLiteral("透過色 : ")), 1, 0);
    colorGrid->addWidget(m_sample, 1, 1);
    colorGrid->addWidget(m_buttonPick, 2, 0, 1, 2);
    grid->addWidget(colorGroup, 1, 1);

    auto* shapeGroup = new QGroupBox(QStringLiteral("形状"));
    auto* shapeGrid = new QGridLayout(shapeGroup);
    m_comboShape = new QComboBox;
    // The entry's index is stored directly as the mask shape, so the entries must stay in the
    // order of the ImageMask numbers.
    m_comboShape->addItems({QStringLiteral("なし"), QStringLiteral("ひし形"), QStringLiteral("ハート形"), QStringLiteral("楕円形"),
                            QStringLiteral("星形")});
    m_editPoints = new CUIntEdit;
    m_spinPoints = CSpinButton::ForEdit(*m_editPoints, kFewestStarPoints, kMostStarPoints, [this] { OnChangePoints(); });
    shapeGrid->addWidget(m_comboShape, 0, 0, 1, 2);
    shapeGrid->addWidget(new QLabel(QStringLiteral("角数 :")), 1, 0);
    shapeGrid->addWidget(CSpinButton::Pair(*m_editPoints, *m_spinPoints), 1, 1);
    grid->addWidget(shapeGroup, 2, 1);
    m_boxKeepAspect = new CThreeStateBox(QStringLiteral("縦横比保護"));
    grid->addWidget(m_boxKeepAspect, 3, 1);

    connect(m_buttonChange, &QPushButton::clicked, this, &CPropImagePage::OnChangeImage);
    connect(m_boxTransparent, &QCheckBox::clicked, this, [this] { Toggle(*m_boxTransparent, m_transparent); });
    connect(m_boxKeepAspect, &QCheckBox::clicked, this, [this] { Toggle(*m_boxKeepAspect, m_keepAspect); });
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // page does not mark the shape as changed.
    connect(m_comboShape, &QComboBox::activated, this, [this](int index) {
        m_shape = {index, true};
        Refresh();
    });
    // OnChangePoints uses m_spinPoints, so the edit is connected after the spin button has been
    // made.
    connect(m_editPoints, &QLineEdit::textChanged, this, &CPropImagePage::OnChangePoints);
    connect(m_sample, &CColorSample::clicked, this, &CPropImagePage::OnColorSample);
    connect(m_buttonPick, &QPushButton::clicked, this, &CPropImagePage::OnPickColor);
    return CAttributePage::OnInitDialog();
}

void CPropImagePage::LoadFromSelection(const DrawObjList& list)
{
    if (list.empty()) return;
    for (CThreeStateBox* box : {m_boxTransparent, m_boxKeepAspect}) box->SetStyle(CThreeStateBox::Style::Manual);
    // The preview stays hidden until UpdatePreview shows it, which needs CanPreview to hold for
    // the new selection.
    m_preview->hide();
    CBDrawImg& first = AsImage(*list.front());
    if (list.size() == 1) {
        m_shape.value = ShapeOf(first);
        // The count is limited to the range the spin button accepts. The object keeps its own
        // number unless the user edits the count.
        m_points.value = std::clamp(first.m_nStarPoints, kFewestStarPoints, kMostStarPoints);
        m_crColor = first.m_crTransparent;
        m_keepAspect.value = first.m_bKeepImageAspect ? 1 : 0;
        m_transparent.value = first.m_bTransparent ? 1 : 0;
        m_preview->m_image.SetDIB(first.m_image.GetDibHandle());
        m_preview->m_image.SetFormat(first.m_image.GetFormat());
    } else {
        // Pictures are not compared: the preview stays empty and each object keeps its own.
        m_shape.value = Common(list, [](CDrawObj& o) { return ShapeOf(AsImage(o)); }).value_or(-1);
        m_transparent.value = Flag(Common(list, [](CDrawObj& o) { return o.m_bTransparent; }));
        m_keepAspect.value = Flag(Common(list, [](CDrawObj& o) { return AsImage(o).m_bKeepImageAspect; }));
        // The marker colour stands for differing colours; CanPreview compares against it, and a
        // choice in either colour dialog replaces it.
        m_crColor = Common(list, [](CDrawObj& o) { return AsImage(o).m_crTransparent; }).value_or(kUndeterminedColor);
        const auto points = Common(list, [](CDrawObj& o) { return AsImage(o).m_nStarPoints; });
        // A common count is shown only when the objects are all stars. Two stars with 5 and 7
        // points give -1 and an empty edit, and each keeps its own count until a number is
        // entered.
        m_points.value = points && m_shape.value == ImageMask::Star ? std::clamp(*points, kFewestStarPoints, kMostStarPoints) : -1;
    }
    ShowValues();
    // The flags are cleared after ShowValues because filling the points edit runs OnChangePoints,
    // which would otherwise leave the count marked as changed.
    for (Value* value : {&m_shape, &m_transparent, &m_keepAspect, &m_points}) value->changed = false;
    m_bColorChanged = false;
    m_bPictureChanged = false;
    if (CanPreview()) UpdatePreview();
}

void CPropImagePage::ShowValues()
{
    // An index of -1 leaves the combo box with no entry selected, which is how differing shapes
    // appear.
    m_comboShape->setCurrentIndex(m_shape.value);
    m_boxTransparent->SetCheck(m_transparent.value);
    m_boxKeepAspect->SetCheck(m_keepAspect.value);
    if (m_points.value >= 0) m_spinPoints->SetPos(m_points.value);
    m_editPoints->setText(m_points.value < 0 ? QString() : QString::number(m_points.value));
    m_sample->SetColor(m_crColor);
    EnableControls();
}

// Mixed transparency counts as off here, so the colour controls open only once the user has
// switched transparency on. The points edit likewise needs the shape to be a star for the whole
// selection.
void CPropImagePage::EnableControls()
{
    const bool transparent = m_transparent.value == 1;
    m_sample->setEnabled(transparent);
    m_buttonPick->setEnabled(transparent);
    m_editPoints->setEnabled(m_shape.value == ImageMask::Star);
}

// When CanPreview fails, the preview keeps its last drawing. This happens, for example, when a
// star is chosen for several objects whose point count is still -1.
void CPropImagePage::Refresh()
{
    EnableControls();
    if (CanPreview()) UpdatePreview();
}

bool CPropImagePage::CanPreview() const
{
    // Each value that the drawing depends on must be determined, but the colour matters only with
    // transparency on and the count only for a star. A mixed aspect flag does not block the
    // preview, which then draws as if the flag were off.
    return m_preview->m_image.GetDibHandle() && m_shape.value >= 0 && !(m_shape.value == ImageMask::Star && m_points.value < 0) &&
           m_transparent.value >= 0 && !(m_transparent.value == 1 && m_crColor == kUndeterminedColor);
}

void CPropImagePage::UpdatePreview()
{
    CImagePreview& preview = *m_preview;
    preview.m_bTransparent = m_transparent.value == 1;
    preview.m_bKeepAspect = m_keepAspect.value == 1;
    preview.m_nMaskShape = m_shape.value;
    // For other shapes the count may be -1, so the preview's own number is left alone.
    if (m_shape.value == ImageMask::Star) preview.m_nStarNum = m_points.value;
    preview.m_crTransparent = m_crColor;
    preview.show();
    preview.update();
}

void CPropImagePage::Toggle(CThreeStateBox& box, Value& value)
{
    // Mixed and off both become on, and on becomes off, so a click settles a mixed value for the
    // whole selection.
    value = {value.value == 1 ? 0 : 1, true};
    box.SetCheck(value.value);
    Refresh();
}

void CPropImagePage::OnChangePoints()
{
    if (!m_editPoints || !IsNumeric(m_editPoints->text())) return;
    // Text longer than three characters takes the maximum without being parsed, which keeps the
    // conversion to short numbers that fit an int. Shorter numbers are then clamped to the
    // permitted range.
    const int typed = m_editPoints->text().size() > 3 ? kMostStarPoints : CLocaleAtoi(m_editPoints->text());
    m_points = {std::clamp(typed, kFewestStarPoints, kMostStarPoints), true};
    m_spinPoints->SetPos(m_points.value);
    Refresh();
}

// Both ways of choosing a colour end here, so the value, its flag, the sample and the preview
// change together.
void CPropImagePage::SetColor(COLORREF color)
{
    m_crColor = color;
    m_bColorChanged = true;
    m_sample->SetColor(color);
    Refresh();
}

void CPropImagePage::OnColorSample()
{
    // The dialog works on a copy, so cancelling it leaves the page's colour and flag unchanged.
    COLORREF color = m_crColor;
    if (ChooseColorModal(color, this)) SetColor(color);
}

void CPropImagePage::OnPickColor()
{
    // The colour is picked from the preview's image, so a newly chosen picture can be used before
    // it has been applied.
    CTransColorDlg dialog(m_preview->m_image, this);
    dialog.m_color = m_crColor;
    if (dialog.DoModal() == IDOK) SetColor(dialog.m_color);
}

bool CPropImagePage::TakePictureFile(const QString& path)
{
    // The picture keeps its file's format, so a BMP stays exact, its transparent colour with it.
    if (!m_preview->m_image.LoadFile(path)) return false;
    // The flag is raised only after a successful load, so a file that cannot be read does not
    // cause ApplyToSelection to replace the objects' pictures.
    m_bPictureChanged = true;
    Refresh();
    return true;
}

void CPropImagePage::OnChangeImage()
{
    CFileDialog dialog(true, QStringLiteral("bmp"), QString(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       kPictureFilter, this);
    FileDialogChoice& remembered = RememberedDialogFolders().imageObject;
    dialog.m_ofn.initialDir = remembered.folder;
    dialog.m_ofn.filterIndex = remembered.filterIndex;
    dialog.m_ofn.title = QStringLiteral("画像の選択");
    if (dialog.DoModal() != IDOK) return;
    const QString path = dialog.GetPathName();
    // The folder keeps its final slash: "/pics/cat.jpg" gives "/pics/". Folder and filter are
    // remembered once the dialog is accepted, even if the file then fails to load; cancelling
    // leaves them as they were.
    remembered.folder = path.left(path.lastIndexOf(u'/') + 1);
    remembered.filterIndex = dialog.m_ofn.filterIndex;
    TakePictureFile(path);
}

void CPropImagePage::ApplyToSelection(const DrawObjList& list)
{
    if (list.empty()) return;
    const CImage& picture = m_preview->m_image;
    for (CDrawObj* object : list) {
        CBDrawImg& image = AsImage(*object);
        image.Invalidate();
        if (m_bPictureChanged) {
            image.m_image.SetDIB(picture.GetDibHandle());
            image.m_image.SetFormat(picture.GetFormat());
        }
        if (m_shape.changed) image.m_nMaskShape = m_shape.value;
        // A typed count is written only if the shape is now a star. If the user enters a count and
        // then picks another shape, the objects keep their old numbers.
        if (m_points.changed && m_shape.value == ImageMask::Star) image.m_nStarPoints = m_points.value;
        if (m_transparent.changed) image.m_bTransparent = m_transparent.value == 1;
        // This tests the object's own flag just after it may have been updated, so transparency
        // and colour set together both take effect. In a mixed selection left mixed, the colour
        // reaches only the transparent objects.
        if (m_bColorChanged && image.m_bTransparent) image.m_crTransparent = m_crColor;
        if (m_keepAspect.changed) image.m_bKeepImageAspect = m_keepAspect.value == 1;
        image.Invalidate();
    }
    for (Value* value : {&m_shape, &m_transparent, &m_keepAspect, &m_points}) value->changed = false;
    m_bColorChanged = false;
    m_bPictureChanged = false;
    if (CanPreview()) UpdatePreview();
    if (m_pDocument) m_pDocument->SetModifiedFlag();
}
