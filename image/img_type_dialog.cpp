/*
 * Adds a row with a format combo box to the file dialog and mirrors its index into m_nFormat,
 * where the caller reads it.
 */
#include "image/img_type_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

CImgTypeDialog::CImgTypeDialog(bool open, const QString& defaultExtension, const QString& fileName, DWORD flags,
                               const QString& filter, QWidget* parent, int format)
    : CFileDialog(open, defaultExtension, fileName, flags, filter, parent), m_nFormat(format)
{
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QString::fromUtf8(u8"背景画像形式(&E):"), panel);
    m_pFormatCombo = new QComboBox(panel);
    // The index itself is the format number, so the order of these items must match the values
    // callers pass and read.
    m_pFormatCombo->addItems({QString::fromUtf8(u8"BITMAP 形式"), QString::fromUtf8(u8"JPEG 形式")});
    m_pFormatCombo->setCurrentIndex(format);
    label->setBuddy(m_pFormatCombo);
    row->addWidget(label);
    row->addWidget(m_pFormatCombo, 1);
    AddPanel(panel);
    // The member follows each change at once, so it holds the last choice even when the dialog is
    // cancelled.
    connect(m_pFormatCombo, &QComboBox::currentIndexChanged, this, [this](int index) { m_nFormat = index; });
}
