#include "dialogs/image_obj_file_dialog.h"

#include "image/trans_color_dialog.h"
#include "platform/cdc.h"
#include "platform/color_choice.h"
#include "platform/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

constexpr int kPreviewSize = 160;

} // namespace

// Draws the picture as the object will, in an object the size of the preview.
class CImageObjFileDialog::Preview : public QWidget {
public:
    Preview(CBDrawImg& object, QWidget* parent) : QWidget(parent), m_object(object)
    {
        setFixedSize(kPreviewSize, kPreviewSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        CDC dc(painter);
        // Stored as the creation drag leaves it, so that the picture is not mirrored.
        m_object.m_rcPosition.SetRect(width(), height(), 0, 0);
        m_object.Draw(dc, false);
    }

private:
    CBDrawImg& m_object;
};

CImageObjFileDialog::CImageObjFileDialog(bool open, int /*unused*/, const QString& defaultExtension, const QString& fileName,
                                         DWORD flags, const QString& filter, QWidget* parent)
    : CFileDialog(open, defaultExtension, fileName, flags, filter, parent)
{
    auto* panel = new QWidget(this);
    auto* settings = new QFormLayout;
    m_maskShape = new QComboBox(panel);
    m_maskShape->setObjectName(QStringLiteral("maskShape"));
    m_maskShape->addItems({QStringLiteral("なし"), QStringLiteral("ひし形"), QStringLiteral("ハート形"), QStringLiteral("楕円形"),
                           QStringLiteral("星形")});
    settings->addRow(QStringLiteral("形状"), m_maskShape);
    m_starPoints = new QSpinBox(panel);
    m_starPoints->setObjectName(QStringLiteral("starPoints"));
    m_starPoints->setRange(kFewestStarPoints, kMostStarPoints);
    settings->addRow(QStringLiteral("星の頂点数"), m_starPoints);
    m_transparent = new QCheckBox(QStringLiteral("透過色を使う"), panel);
    m_transparent->setObjectName(QStringLiteral("transparent"));
    m_color = new QPushButton(panel);
    m_color->setObjectName(QStringLiteral("transparentColor"));
    m_color->setFixedWidth(48);
    m_pickFromPicture = new QPushButton(QStringLiteral("画像から選択..."), panel);
    m_pickFromPicture->setObjectName(QStringLiteral("pickFromPicture"));
    m_pickFromPicture->setAutoDefault(false);
    auto* transparency = new QHBoxLayout;
    transparency->addWidget(m_transparent);
    transparency->addWidget(m_color);
    transparency->addWidget(m_pickFromPicture);
    settings->addRow(transparency);
    m_keepAspect = new QCheckBox(QStringLiteral("縦横比を保持する"), panel);
    m_keepAspect->setObjectName(QStringLiteral("keepAspect"));
    settings->addRow(m_keepAspect);

    m_preview = new Preview(m_previewObject, panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(settings);
    row->addStretch();
    row->addWidget(m_preview);
    AddPanel(panel);

    const auto refresh = [this] {
        ReadControls();
        m_preview->update();
    };
    connect(m_maskShape, &QComboBox::currentIndexChanged, this, refresh);
    connect(m_starPoints, &QSpinBox::valueChanged, this, refresh);
    connect(m_transparent, &QCheckBox::toggled, this, refresh);
    connect(m_keepAspect, &QCheckBox::toggled, this, refresh);
    connect(m_color, &QPushButton::clicked, this, &CImageObjFileDialog::ChooseColor);
    connect(m_pickFromPicture, &QPushButton::clicked, this, &CImageObjFileDialog::PickColorFromPicture);
    connect(this, &QFileDialog::currentChanged, this, &CImageObjFileDialog::PreviewFile);
}

CImageObjFileDialog::~CImageObjFileDialog() = default;

void CImageObjFileDialog::SetPreviewPicture(const CImage& picture)
{
    m_previewObject.m_image.SetDIB(picture.GetDibHandle());
}

int CImageObjFileDialog::DoModal()
{
    LoadControls();
    const int result = CFileDialog::DoModal();
    if (result == IDOK) ReadControls();
    return result;
}

void CImageObjFileDialog::LoadControls()
{
    // Each control that changes reads them all back, so the values are taken before any is set.
    const int mask = m_nMaskShape >= ImageMask::None && m_nMaskShape < ImageMask::NoPicture ? m_nMaskShape : ImageMask::None;
    const int points = std::clamp(m_nStarPoints, m_starPoints->minimum(), m_starPoints->maximum());
    const bool transparent = m_bTransparent;
    const bool keepAspect = m_bKeepAspect;
    m_maskShape->setCurrentIndex(mask);
    m_starPoints->setValue(points);
    m_transparent->setChecked(transparent);
    m_keepAspect->setChecked(keepAspect);
    ReadControls();
}

void CImageObjFileDialog::ReadControls()
{
    m_nMaskShape = m_maskShape->currentIndex();
    m_nStarPoints = m_starPoints->value();
    m_bTransparent = m_transparent->isChecked();
    m_bKeepAspect = m_keepAspect->isChecked();
    m_starPoints->setEnabled(m_nMaskShape == ImageMask::Star);
    m_color->setEnabled(m_bTransparent);
    m_pickFromPicture->setEnabled(m_bTransparent);
    m_previewObject.m_nMaskShape = m_nMaskShape;
    m_previewObject.m_nStarPoints = m_nStarPoints;
    m_previewObject.m_bTransparent = m_bTransparent;
    m_previewObject.m_bKeepImageAspect = m_bKeepAspect;
    m_previewObject.m_crTransparent = m_crTransparent;
    ShowColor();
}

void CImageObjFileDialog::ShowColor()
{
    ShowColorSwatch(*m_color, m_crTransparent);
}

void CImageObjFileDialog::ChooseColor()
{
    if (!ChooseColorModal(m_crTransparent, this)) return;
    ReadControls();
    m_preview->update();
}

void CImageObjFileDialog::PreviewFile(const QString& path)
{
    if (!QFileInfo(path).isFile()) return;
    // A file that cannot be read shows no picture rather than the one before it.
    if (!m_previewObject.m_image.LoadFile(path)) m_previewObject.m_image.SetDIB(nullptr);
    m_preview->update();
}

void CImageObjFileDialog::PickColorFromPicture()
{
    if (!m_previewObject.m_image.GetDibHandle()) return;
    CTransColorDlg picker(m_previewObject.m_image, this);
    picker.m_color = m_crTransparent;
    if (picker.DoModal() != IDOK) return;
    m_crTransparent = picker.m_color;
    ReadControls();
    m_preview->update();
}
