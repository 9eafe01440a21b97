/*
 * Extends the file dialog with a preview and a group of PDF fields. Selecting a file, or typing
 * the name of an existing one, leads to OnFileNameChange, which loads a picture directly or has
 * ConvertPdfPage count and render a PDF; both ways end in ShowImageInfo. m_nPage and m_nDpi hold
 * the last accepted values, and the fields are put back to them when an entry is refused.
 * m_bChanged notes edits made since the last preview: it decides whether Enter previews or
 * confirms, and whether OK checks the fields first.
 */
#include "image/image_open_dialog.h"

#include "dialogs/image_preview.h"
#include "foundation/image.h"
#include "image/image_messages.h"
#include "platform/message_box.h"
#include "platform/numeric_input.h"
#include "platform/pdf_pages.h"
#include "platform/spin_button.h"
#include "res/string_table.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <limits>

namespace {

constexpr unsigned IDS_PASSWORD_PROTECTED = 62069;
constexpr unsigned IDS_DPI_RANGE = 62075;
constexpr unsigned IDS_PAGE_RANGE = 62076;
// The resolutions a PDF page may be rendered at; a file change only puts back values outside
// the wider range, the preview and OK hold to the narrower one.
constexpr int kLowestDpi = 50;
constexpr int kHighestDpi = 600;
constexpr int kPreviewSide = 160;

} // namespace

CImageOpenDialog::CImageOpenDialog(bool open, const QString& defaultExtension, const QString& fileName, DWORD flags,
                                   const QString& filter, QWidget* parent)
    : CFileDialog(open, defaultExtension, fileName, flags | OFN_FILEMUSTEXIST, filter, parent)
{
    auto* panel = new QWidget(this);
    m_preview = new CImagePreview(panel);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setFixedSize(kPreviewSide, kPreviewSide);
    m_preview->m_bKeepAspect = true;
    m_info = new QLabel(panel);
    m_info->setObjectName(QStringLiteral("information"));

    m_pdfGroup = new QGroupBox(QStringLiteral("PDF文書のﾍﾟｰｼﾞ選択"), panel);
    m_pageCount = new QLabel(m_pdfGroup);
    m_page = new QLineEdit(m_pdfGroup);
    m_pageSpin = new CSpinButton(*m_page, m_pdfGroup);
    // textEdited reports typing but not text set by code, so the arrows have to mark the change
    // themselves.
    m_pageSpin->SetDeltaPosHandler([this](int, int) {
        m_bChanged = true;
        return true;
    });
    m_password = new QLineEdit(m_pdfGroup);
    // The password is shown masked; the field keeps exactly what is typed, wherever it is edited.
    m_password->setEchoMode(QLineEdit::Password);
    m_dpi = NewNumberField(m_pdfGroup);
    m_previewButton = new QPushButton(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"), m_pdfGroup);
    // A push button in a dialog is auto-default unless told otherwise and could then take the
    // Enter key.
    m_previewButton->setAutoDefault(false);
    m_status = new QLabel(panel);
    m_status->setObjectName(QStringLiteral("status"));
    // The pattern also admits an empty field and any number of digits, so every reader of these
    // fields still has to check that toInt succeeded and that the value is in range.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* field : {m_page, m_dpi}) field->setValidator(digits);
    // The password is left out of the digit check above but shares the Enter handling and the
    // change mark. SetPage and SetDpi use setText, which does not emit textEdited, so putting a
    // value back does not count as a change.
    for (QLineEdit* field : {m_page, m_dpi, m_password}) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this, [this] { m_bChanged = true; });
    }

    auto* group = new QGridLayout(m_pdfGroup);
    group->addWidget(new QLabel(QStringLiteral("全ﾍﾟｰｼﾞ数 :"), m_pdfGroup), 0, 0);
    group->addWidget(m_pageCount, 0, 1);
    group->addWidget(new QLabel(QStringLiteral("表示ﾍﾟｰｼﾞ :"), m_pdfGroup), 1, 0);
    group->addWidget(CSpinButton::Pair(*m_page, *m_pageSpin), 1, 1);
    group->addWidget(new QLabel(QStringLiteral("ﾕｰｻﾞﾊﾟｽﾜｰﾄﾞ :"), m_pdfGroup), 2, 0);
    group->addWidget(m_password, 2, 1);
    group->addWidget(new QLabel(QStringLiteral("解像度 :"), m_pdfGroup), 3, 0);
    group->addWidget(m_dpi, 3, 1);
    group->addWidget(m_previewButton, 4, 1);

    auto* layout = new QHBoxLayout(panel);
    auto* left = new QVBoxLayout;
    left->addWidget(m_preview);
    left->addWidget(m_info);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(m_pdfGroup);
    right->addWidget(m_status);
    layout->addLayout(right);
    AddPanel(panel);

    connect(m_previewButton, &QPushButton::clicked, this, &CImageOpenDialog::OnPreview);
    connect(this, &QFileDialog::currentChanged, this, &CImageOpenDialog::OnFileNameChange);
    connect(this, &QFileDialog::directoryEntered, this, &CImageOpenDialog::OnFolderChange);
    // Only typing: a click in the list fills the field too, and has been seen already.
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        connect(name, &QLineEdit::textEdited, this, &CImageOpenDialog::OnFileNameTyped);
    EnablePdfGroup(false);
}

int CImageOpenDialog::DoModal()
{
    // The caller sets the two members after construction, so the fields can be filled no earlier
    // than here.
    SetPage(m_nPage);
    SetDpi(m_nDpi);
    return CFileDialog::DoModal();
}

// Runs at each keystroke. The name is resolved against the folder shown, while a full path is
// taken as it stands. A half-typed name such as "plan.bm" names no file and leaves the preview
// alone until "plan.bmp" does.
void CImageOpenDialog::OnFileNameTyped(const QString& name)
{
    const QString path = directory().absoluteFilePath(name);
    if (!name.isEmpty() && QFileInfo(path).isFile()) OnFileNameChange(path);
}

const CImage& CImageOpenDialog::PreviewPicture() const
{
    return m_preview->m_image;
}

QString CImageOpenDialog::GetPassword() const
{
    return m_password->text();
}

// Judged by the last three characters of the name in either case, not by the content: "SCAN.PDF"
// counts.
bool CImageOpenDialog::IsPdf(const QString& path)
{
    return path.right(3).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

// A count of 0 stands for unknown: the label is blank and the spin button gets no real upper
// limit.
void CImageOpenDialog::SetPageCount(int count)
{
    m_nPageCount = count;
    m_pageCount->setText(count > 0 ? QString::number(count) : QString());
    // Without a count any page may be asked for.
    m_pageSpin->SetRange(1, count > 0 ? count : std::numeric_limits<int>::max());
}

void CImageOpenDialog::SetPage(int page)
{
    m_nPage = page;
    m_page->setText(QString::number(page));
}

void CImageOpenDialog::SetDpi(int dpi)
{
    m_nDpi = dpi;
    m_dpi->setText(QString::number(dpi));
}

void CImageOpenDialog::EnablePdfGroup(bool enable)
{
    m_pdfGroup->setEnabled(enable);
}

void CImageOpenDialog::OnFolderChange()
{
    EnablePdfGroup(false);
    m_status->clear();
    // The count of the last PDF would otherwise go on limiting the page field.
    SetPageCount(0);
}

// A picture is loaded as it is, with the PDF group off; for a PDF the page and resolution fields
// are settled first, because ConvertPdfPage works from m_nPage and ShowImageInfo from m_nDpi.
void CImageOpenDialog::OnFileNameChange(const QString& path)
{
    if (!IsPdf(path)) {
        EnablePdfGroup(false);
        m_status->clear();
        SetPageCount(0);
        // A file that cannot be read shows no picture rather than the one before it.
        if (!m_preview->m_image.LoadFile(path)) m_preview->m_image.SetDIB(nullptr);
        ShowImageInfo(false);
        // The preview now matches the selection, so the next Enter confirms instead of previewing
        // again.
        m_bChanged = false;
        return;
    }
    EnablePdfGroup(true);
    // Values typed out of range are put back without a word when another file is chosen.
    bool pageOk = false;
    const int page = m_page->text().toInt(&pageOk);
    // m_nPageCount still belongs to the file selected before. Going from a PDF of 10 pages to one
    // of 3 with page 7 in the field, 7 passes here and ConvertPdfPage sets it to 1 once it has
    // counted the new file.
    if (!pageOk || page < 1 || (m_nPageCount > 0 && page > m_nPageCount)) SetPage(m_nPage);
    else m_nPage = page;
    bool dpiOk = false;
    const int dpi = m_dpi->text().toInt(&dpiOk);
    if (!dpiOk || dpi < 1 || dpi > kHighestDpi) SetDpi(m_nDpi);
    else m_nDpi = dpi;
    ConvertPdfPage(path);
    m_bChanged = false;
}

void CImageOpenDialog::ConvertPdfPage(const QString& path)
{
    const PdfPageCount count = CountPdfPages(path, GetPassword());
    // A negative Count() is turned into 0, the value that SetPageCount takes as unknown.
    SetPageCount(count.Count() < 0 ? 0 : count.pages);
    m_page->setEnabled(count.result == PdfOpenResult::Opened);
    if (count.result == PdfOpenResult::Locked) m_password->setFocus();
    // Has to follow SetPageCount and come before the rendering, which would otherwise be asked for
    // a page the file does not have.
    if (m_nPageCount > 0 && m_nPage > m_nPageCount) SetPage(1);

    m_status->setText(QStringLiteral("変換中..."));
    // Rendered at the low preview resolution whatever m_nDpi says; the user's resolution is merely
    // written into the picture afterwards by ShowImageInfo.
    const PdfPageImage page = RenderPdfPage(path, GetPassword(), m_nPage, kPreviewDpi);
    m_status->clear();
    // An empty result also takes the previous page out of the preview.
    m_preview->m_image.SetDIB(page.dib.empty() ? nullptr : &page.dib);
    if (page.dib.empty()) {
        // Only a file the password does not open asks for the password again.
        if (page.result == PdfOpenResult::Locked) {
            m_status->setText(res::LoadString(IDS_PASSWORD_PROTECTED));
            m_password->clear();
        } else {
            m_status->setText(CannotReadFileMessage(path));
        }
    }
    ShowImageInfo(true);
}

void CImageOpenDialog::ShowImageInfo(bool pdf)
{
    CImage& picture = m_preview->m_image;
    int dpi = 0;
    if (picture.GetDibHandle()) {
        int dpiY = 0;
        picture.GetDPI(dpi, dpiY);
        // A page is rendered for the preview at a lower resolution than the one it will be taken
        // at; a picture that states 1 dpi states none.
        if (pdf) picture.SetDPI(m_nDpi, m_nDpi);
        else if (dpi == 1) picture.SetDPI(300, 300);
        // Read again because SetDPI may just have replaced the value; without a picture dpi stays
        // 0.
        picture.GetDPI(dpi, dpiY);
    }
    m_preview->update();
    // The size is left blank for a page, since the bitmap has the pixel count of the preview
    // resolution and not that of m_nDpi.
    if (pdf) {
        m_info->setText(QStringLiteral("ｻｲｽﾞ :        \n\n解像度(dpi) : %1").arg(dpi));
    } else {
        const bool shown = picture.GetDibHandle() != nullptr;
        m_info->setText(QStringLiteral("ｻｲｽﾞ : %1 x %2\n\n解像度(dpi) : %3")
                            .arg(shown ? picture.GetWidth() : 0)
                            .arg(shown ? picture.GetHeight() : 0)
                            .arg(dpi));
    }
}

// The resolution is checked first, and the first bad field ends the check, so the user gets one
// message at a time.
bool CImageOpenDialog::CheckPdfFields()
{
    bool dpiOk = false;
    const int dpi = m_dpi->text().toInt(&dpiOk);
    if (!dpiOk || dpi < kLowestDpi || dpi > kHighestDpi) {
        AfxMessageBox(IDS_DPI_RANGE, MB_OK);
        SetDpi(m_nDpi);
        return false;
    }
    bool pageOk = false;
    const int page = m_page->text().toInt(&pageOk);
    if (!pageOk || page < 1 || (m_nPageCount > 0 && page > m_nPageCount)) {
        AfxMessageBox(res::LoadString(IDS_PAGE_RANGE).replace(QStringLiteral("%d"), QString::number(m_nPageCount)), MB_OK);
        SetPage(m_nPage);
        return false;
    }
    // Stored after both checks have passed. With 300 dpi typed and page 9 of 5, the page is
    // refused and m_nDpi keeps its old value too.
    m_nDpi = dpi;
    m_nPage = page;
    return true;
}

void CImageOpenDialog::OnPreview()
{
    const QString path = GetPathName();
    if (!IsPdf(path) || !CheckPdfFields()) return;
    ConvertPdfPage(path);
    // Cleared even when the page could not be rendered, whereas refused fields return above and
    // leave the mark set.
    m_bChanged = false;
}

// After typing page 3, the first Enter renders page 3 and a second one confirms the dialog.
void CImageOpenDialog::OnEnter()
{
    if (m_bChanged) OnPreview();
    else accept();
}

void CImageOpenDialog::accept()
{
    // Confirming after a change checks the fields but leaves the rendering to the caller.
    if (m_bChanged && IsPdf(GetPathName()) && !CheckPdfFields()) return;
    CFileDialog::accept();
}

bool CImageOpenDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. The event is reported as handled
        // so that the dialog's default button does not act on the same key press.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnEnter();
            return true;
        }
    }
    return CFileDialog::eventFilter(watched, event);
}
