/*
 * Runs a picture file dialog with an extra settings panel beside a preview. DoModal first pushes
 * the public members into the controls. From then on a change in a setting reaches ReadControls,
 * which copies the widget states back into the members, passes them to the preview and repaints
 * it. The transparent colour works the other way round: the member is the store and the sample
 * only displays it. A file highlighted in the list is loaded straight into the preview's own
 * picture, which is also what the colour picker works on.
 */
#include "dialogs/image_obj_file_dialog.h"

#include "dialogs/color_sample.h"
#include "dialogs/filter_edits.h"
#include "dialogs/image_preview.h"
#include "image/trans_color_dialog.h"
#include "platform/color_choice.h"
#include "platform/message_box.h"
#include "platform/spin_button.h"
#include "table/integer_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPreviewSize = 160;

} // namespace

CImageObjFileDialog::CImageObjFileDialog(bool open, int /*unused*/, const QString& defaultExtension, const QString& fileName,
                                         DWORD flags, const QString& filter, QWidget* parent)
    : CFileDialog(open, defaultExtension, fileName, flags, filter, parent)
{
    auto* panel = new QWidget(this);

    auto* shapeGroup = new QGroupBox(QStringLiteral("形状"), panel);
    auto* shapeGrid = new QGridLayout(shapeGroup);
    m_maskShape = new QComboBox(shapeGroup);
    m_maskShape->setObjectName(QStringLiteral("maskShape"));
    m_maskShape->addItems({QStringLiteral("なし"), QStringLiteral("ひし形"), QStringLiteral("ハート形"), QStringLiteral("楕円形"),
                           QStringLiteral("星形")});
    m_pointsLabel = new QLabel(QStringLiteral("角数"), shapeGroup);
    m_starPoints = new CUIntEdit(shapeGroup);
    m_starPoints->setObjectName(QStringLiteral("starPoints"));
    // The spin reports through the same method that the edit's textChanged is connected to below,
    // so stepping and typing take one path.
    m_pointsSpin = CSpinButton::ForEdit(*m_starPoints, kFewestStarPoints, kMostStarPoints, [this] { OnChangePoints(); });
    shapeGrid->addWidget(m_maskShape, 0, 0, 1, 2);
    shapeGrid->addWidget(m_pointsLabel, 1, 0);
    shapeGrid->addWidget(CSpinButton::Pair(*m_starPoints, *m_pointsSpin), 1, 1);

    auto* transparencyGroup = new QGroupBox(QStringLiteral("透過"), panel);
    auto* transparencyGrid = new QGridLayout(transparencyGroup);
    m_transparent = new QCheckBox(QStringLiteral("透過"), transparencyGroup);
    m_transparent->setObjectName(QStringLiteral("transparent"));
    m_colorLabel = new QLabel(QStringLiteral("色"), transparencyGroup);
    m_color = new CColorSample(transparencyGroup);
    m_color->setObjectName(QStringLiteral("transparentColor"));
    m_color->setFixedSize(40, 20);
    m_pickFromPicture = new QPushButton(QStringLiteral("画像から選択..."), transparencyGroup);
    m_pickFromPicture->setObjectName(QStringLiteral("pickFromPicture"));
    // Qt makes push buttons in a dialog auto-default, so without this Enter could open the colour
    // picker instead of confirming the file.
    m_pickFromPicture->setAutoDefault(false);
    transparencyGrid->addWidget(m_transparent, 0, 0, 1, 2);
    transparencyGrid->addWidget(m_colorLabel, 1, 0);
    transparencyGrid->addWidget(m_color, 1, 1);
    transparencyGrid->addWidget(m_pickFromPicture, 2, 0, 1, 2);

    m_keepAspect = new QCheckBox(QStringLiteral("縦横比保護"), panel);
    m_keepAspect->setObjectName(QStringLiteral("keepAspect"));
    m_preview = new CImagePreview(panel);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(kPreviewSize, kPreviewSize);

    auto* settings = new QVBoxLayout;
    settings->addWidget(shapeGroup);
    settings->addWidget(transparencyGroup);
    settings->addWidget(m_keepAspect);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(settings);
    row->addStretch();
    row->addWidget(m_preview);
    AddPanel(panel);

    // The connections come last because adding the first combo items already emits
    // currentIndexChanged, and ReadControls needs the spin, the colour sample and the preview to
    // exist.
    connect(m_maskShape, &QComboBox::currentIndexChanged, this, &CImageObjFileDialog::ReadControls);
    connect(m_starPoints, &QLineEdit::textChanged, this, &CImageObjFileDialog::OnChangePoints);
    connect(m_transparent, &QCheckBox::toggled, this, &CImageObjFileDialog::ReadControls);
    connect(m_keepAspect, &QCheckBox::toggled, this, &CImageObjFileDialog::ReadControls);
    connect(m_color, &CColorSample::clicked, this, &CImageObjFileDialog::ChooseColor);
    connect(m_pickFromPicture, &QPushButton::clicked, this, &CImageObjFileDialog::PickColorFromPicture);
    connect(this, &QFileDialog::currentChanged, this, &CImageObjFileDialog::PreviewFile);
}

CImageObjFileDialog::~CImageObjFileDialog() = default;

void CImageObjFileDialog::SetPreviewPicture(const CImage& picture)
{
    m_preview->m_image.SetDIB(picture.GetDibHandle());
}

const CImage& CImageObjFileDialog::PreviewPicture() const
{
    return m_preview->m_image;
}

int CImageObjFileDialog::DoModal()
{
    // Values the caller set after construction reach the controls only here.
    LoadControls();
    const int result = CFileDialog::DoModal();
    // ReadControls also runs on changes while the dialog is open, so after Cancel the members are
    // not put back to what the caller set. They count as the user's choice only after IDOK.
    if (result == IDOK) ReadControls();
    return result;
}

void CImageObjFileDialog::accept()
{
    // An empty result returns before the base accept is reached, which is what keeps the dialog
    // open.
    const std::optional<int> points = ReadIntegerField(*m_starPoints, kFewestStarPoints, kMostStarPoints);
    if (!points) return;
    m_nStarPoints = *points;
    CFileDialog::accept();
}

// Moves the members into the controls. A mask shape outside the range from None up to but not
// including NoPicture is shown as None, since the combo has no entry for it.
void CImageObjFileDialog::LoadControls()
{
    // Each control that changes reads them all back, so the values are taken before any is set.
    const int mask = m_nMaskShape >= ImageMask::None && m_nMaskShape < ImageMask::NoPicture ? m_nMaskShape : ImageMask::None;
    // With limits of 5 and 10, a stored 0 becomes 5 and a stored 12 becomes 10.
    const int points = std::clamp(m_nStarPoints, kFewestStarPoints, kMostStarPoints);
    const bool transparent = m_bTransparent;
    const bool keepAspect = m_bKeepAspect;
    m_maskShape->setCurrentIndex(mask);
    m_starPoints->setText(QString::number(points));
    m_transparent->setChecked(transparent);
    m_keepAspect->setChecked(keepAspect);
    // The setters signal only when a value really changes. This call covers the case where none
    // does, and it brings m_crTransparent into the sample and the preview.
    ReadControls();
}

// Makes the members, the enabled states and the preview agree with the controls. It reads all the
// controls on each call, so one slot serves every setting.
void CImageObjFileDialog::ReadControls()
{
    m_nMaskShape = m_maskShape->currentIndex();
    // The count comes from the spin and not from the edit, whose text may be half typed or out of
    // range.
    m_nStarPoints = m_pointsSpin->GetPos();
    m_bTransparent = m_transparent->isChecked();
    m_bKeepAspect = m_keepAspect->isChecked();
    const bool star = m_nMaskShape == ImageMask::Star;
    m_starPoints->setEnabled(star);
    m_pointsLabel->setEnabled(star);
    // The list type is spelled out because the three pointers have different classes and a plain
    // braced list would not deduce a common one.
    for (QWidget* control : std::initializer_list<QWidget*>{m_color, m_colorLabel, m_pickFromPicture}) control->setEnabled(m_bTransparent);
    m_color->SetColor(m_crTransparent);
    m_preview->m_nMaskShape = m_nMaskShape;
    m_preview->m_nStarNum = m_nStarPoints;
    m_preview->m_bTransparent = m_bTransparent;
    m_preview->m_bKeepAspect = m_bKeepAspect;
    m_preview->m_crTransparent = m_crTransparent;
    m_preview->update();
}

// Accepts a typed count only once it is a number in range. On the way to "10" the single "1" is
// ignored and the spin stays put; the "0" then completes a valid 10. The spin has to be moved
// before ReadControls, which takes the count from it.
void CImageObjFileDialog::OnChangePoints()
{
    // A number out of range waits for OK to be refused; the preview keeps the last good one.
    bool number = false;
    const int typed = m_starPoints->text().toInt(&number);
    if (!number || typed < kFewestStarPoints || typed > kMostStarPoints) return;
    m_pointsSpin->SetPos(typed);
    ReadControls();
}

void CImageObjFileDialog::ChooseColor()
{
    // The chooser is handed the member itself, so after a confirmed choice ReadControls only has
    // to show the new colour.
    if (!ChooseColorModal(m_crTransparent, this)) return;
    ReadControls();
}

void CImageObjFileDialog::PreviewFile(const QString& path)
{
    // currentChanged also reports folders. Those leave the current picture in place.
    if (!QFileInfo(path).isFile()) return;
    // A file that cannot be read shows no picture rather than the one before it.
    if (!m_preview->m_image.LoadFile(path)) m_preview->m_image.SetDIB(nullptr);
    m_preview->update();
}

void CImageObjFileDialog::PickColorFromPicture()
{
    // Without a loaded picture there is nothing to pick a colour from, so the picker is not
    // opened.
    if (!m_preview->m_image.GetDibHandle()) return;
    CTransColorDlg picker(m_preview->m_image, this);
    // The picker starts from the present colour and works on its own copy, so cancelling it leaves
    // m_crTransparent as it was.
    picker.m_color = m_crTransparent;
    if (picker.DoModal() != IDOK) return;
    m_crTransparent = picker.m_color;
    ReadControls();
}
