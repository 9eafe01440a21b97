#pragma once

// The file dialog through which the background picture is chosen: a BMP, a JPEG or one page of a
// PDF file, with a preview of the choice, its size and resolution, and for a PDF the page, the
// password of a protected file and the resolution the page is to be rendered at.

#include "platform/file_dialog.h"

class CImage;
class CImagePreview;
class CSpinButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CImageOpenDialog : public CFileDialog {
    Q_OBJECT

public:
    CImageOpenDialog(bool open, const QString& defaultExtension, const QString& fileName, DWORD flags, const QString& filter,
                     QWidget* parent);

    // Set before DoModal; after IDOK the user's choice.
    int m_nPage = 1;
    int m_nDpi = 96;
    QString GetPassword() const;

    // The pages of the selected PDF as last counted; 0 while it did not open.
    int GetPageCount() const { return m_nPageCount; }

    // A PDF page is rendered for the preview at about this resolution.
    static constexpr int kPreviewDpi = 50;

    // Shows the page and the resolution the caller set.
    int DoModal() override;
    void accept() override;

    // The controls, for the tests that answer the dialog.
    QLineEdit& PageField() const { return *m_page; }
    QLineEdit& DpiField() const { return *m_dpi; }
    QLineEdit& PasswordField() const { return *m_password; }
    QGroupBox& PdfGroup() const { return *m_pdfGroup; }
    QLabel& StatusText() const { return *m_status; }
    QLabel& InfoText() const { return *m_info; }
    QLabel& PageCountText() const { return *m_pageCount; }
    // The picture the preview shows; without a bitmap when there is none.
    const CImage& PreviewPicture() const;
    // What the selection of a file does, also when a test selects it.
    void OnFileNameChange(const QString& path);
    void OnFolderChange();
    // A name typed into the file-name field selects the file it names, as a click in the list does.
    void OnFileNameTyped(const QString& name);
    void OnPreview();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool IsPdf(const QString& path);
    // Reads the page and resolution fields; false, with the user told and the fields put back,
    // for values out of range.
    bool CheckPdfFields();
    // Counts the pages and renders the chosen page for the preview.
    void ConvertPdfPage(const QString& path);
    // Shows the preview's picture, or none, with its size and resolution.
    void ShowImageInfo(bool pdf);
    void EnablePdfGroup(bool enable);
    void OnEnter();
    void SetPageCount(int count);
    void SetPage(int page);
    void SetDpi(int dpi);

    int m_nPageCount = 0;
    bool m_bChanged = false;
    CImagePreview* m_preview;
    QLabel* m_info;
    QGroupBox* m_pdfGroup;
    QLabel* m_pageCount;
    QLineEdit* m_page;
    CSpinButton* m_pageSpin;
    QLineEdit* m_password;
    QLineEdit* m_dpi;
    QPushButton* m_previewButton;
    QLabel* m_status;
};
