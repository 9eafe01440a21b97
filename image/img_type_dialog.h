#pragma once

// The document's save-as dialog: the file dialog with a choice of how the background image is
// stored in the document.

#include "platform/file_dialog.h"

class QComboBox;

class CImgTypeDialog : public CFileDialog {
    Q_OBJECT

public:
    // `format`: 0 "BITMAP 形式", 1 "JPEG 形式".
    CImgTypeDialog(bool open, const QString& defaultExtension, const QString& fileName, DWORD flags, const QString& filter,
                   QWidget* parent, int format);

    // The format the user left chosen.
    int m_nFormat = 0;

    QComboBox& FormatCombo() const { return *m_pFormatCombo; }

private:
    QComboBox* m_pFormatCombo = nullptr;
};
