/*
 * Runs the background picture commands through the document's OnCmdMsg and checks what they leave
 * in the image, the guides, the status bar and the remembered settings. The dialogs are modal, so
 * a test first hands the responder an answer and then executes the command; the answer works on
 * the open dialog and returns the button pressed. LoadBackground packs that order for the load
 * command. The test at the end takes the resolution dialog alone, without a document.
 */
#include "app/corvane_doc.h"
#include "app/dialog_folders.h"
#include "foundation/image.h"
#include "image/image_dpi_dialog.h"
#include "image/image_open_dialog.h"
#include "objects/guide_line.h"
#include "platform/archive.h"
#include "platform/cmd_ui.h"
#include "platform/dib_from_image.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/status_bar.h"
#include "res/command_ids.h"
#include "tests/image/pdf_fixture.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTemporaryDir>

namespace {

class BackgroundCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The profile and the remembered folders outlive a test. Without this reset, a resolution
        // or filter index left by an earlier test could pass for the result of this one.
        ClearEnvironSettings();
        RememberedDialogFolders().image = {};
    }

    void Execute(unsigned id) { doc.OnCmdMsg(id, CmdAction::Execute, nullptr); }
    // The state is asked for, not acted on: the Update pass writes its answer into the CCmdUI,
    // which wraps an action made just for this call.
    bool Enabled(unsigned id)
    {
        QAction action;
        CCmdUI ui(id, &action);
        doc.OnCmdMsg(id, CmdAction::Update, &ui);
        return ui.IsEnabled();
    }

    // The load command's dialog is answered with the file and, for a PDF, page, dpi and password.
    void LoadBackground(const QString& path, int page = 1, int dpi = 0, const QString& password = {})
    {
        // Captured by value, so the answer holds its own copies of the arguments. The cast is to a
        // reference and throws std::bad_cast if some other dialog comes up.
        modal.AnswerDialog([=](QDialog& dialog) {
            auto& open = dynamic_cast<CImageOpenDialog&>(dialog);
            open.selectFile(path);
            open.PageField().setText(QString::number(page));
            // With 0 the field keeps the resolution the dialog itself put there.
            if (dpi) open.DpiField().setText(QString::number(dpi));
            open.PasswordField().setText(password);
            // Called last, so that page, resolution and password are in their fields when the
            // dialog takes up the file.
            open.OnFileNameChange(path);
            return int(IDOK);
        });
        Execute(ID_LOAD_BACKGROUND);
    }

    // QImage::save takes the format from the suffix, whatever its case: form.JPG is written as
    // JPEG, form.bmp as a bitmap.
    QString WritePicture(const QString& name, const QImage& picture)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    QImage Picture(int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(qRgb(200, 100, 50));
        return picture;
    }

    QTemporaryDir folder;
    FormFixture form;
    // Refers into form and so has to be declared after it, since members are initialised in the
    // order of their declaration.
    CCorvaneDoc& doc = form.doc;
    ModalResponder modal;
};

// A file that does not open reads as an empty array, without failing the test by itself.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(BackgroundCommands, AJpegBackgroundKeepsTheBytesOfItsFileUntilItIsTurned)
{
    const QString jpeg = WritePicture(QStringLiteral("form.JPG"), Picture(40, 20));
    LoadBackground(jpeg);
    CImage& image = *doc.GetImage();
    EXPECT_EQ(image.GetWidth(), 40);
    EXPECT_EQ(image.GetFormat(), CImage::kFormatJpeg);
    // The image's flag tells whether the picture still matches the bytes it was read from, the
    // document's flag whether there is something to save. A fresh JPEG therefore leaves the first
    // clear and sets the second.
    EXPECT_FALSE(image.IsModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(RememberedDialogFolders().image.filterIndex, 2);
    EXPECT_EQ(RememberedDialogFolders().image.folder, folder.path() + u'/');
    CArchive stored = CArchive::ForStoring();
    // Format and length take eight bytes together, so mid(8) starts at the picture's own data.
    image.Serialize(stored);
    // Format 1, the length, then the file's own bytes.
    EXPECT_EQ(stored.Buffer().mid(8), FileBytes(jpeg));

    Execute(ID_ROTATE_BACKGROUND_LEFT);
    // The 40 x 20 picture is now 20 wide. The image is fetched again instead of through the
    // earlier reference, so the check holds even if the command puts a new object in place.
    EXPECT_EQ(doc.GetImage()->GetWidth(), 20);
    EXPECT_TRUE(doc.GetImage()->IsModified());
    CArchive turned = CArchive::ForStoring();
    doc.GetImage()->Serialize(turned);
    EXPECT_NE(turned.Buffer().mid(8), FileBytes(jpeg));
}

// The dialog shows the resolution the last PDF was taken at, and a PDF named by typing wakes the
// PDF group as a click in the list does.
TEST_F(BackgroundCommands, TheOpenDialogShowsTheKeptResolutionAndTakesATypedPdfName)
{
    ASSERT_TRUE(WriteFile(folder.filePath(QStringLiteral("form.pdf")), PdfWithPages(kA4AndA5Landscape)));
    // Written before the command runs, because the dialog's field is read as soon as it is up,
    // before a file is named.
    WriteProfileInt(QStringLiteral("Environ"), QStringLiteral("PdfResolution"), 300);
    QString shownDpi;
    bool groupAwake = false;
    QString pageCount;
    modal.AnswerDialog([&](QDialog& dialog) {
        auto& open = dynamic_cast<CImageOpenDialog&>(dialog);
        shownDpi = open.DpiField().text();
        // The folder comes first, so that the bare name typed next is found in it.
        open.setDirectory(folder.path());
        if (auto* name = open.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) QTest::keyClicks(name, QStringLiteral("form.pdf"));
        groupAwake = open.PdfGroup().isEnabled();
        pageCount = open.PageCountText().text();
        // Cancelling is enough here: what the test needs was copied into the locals captured by
        // reference, which outlive the dialog.
        return int(IDCANCEL);
    });
    Execute(ID_LOAD_BACKGROUND);
    EXPECT_EQ(shownDpi, QStringLiteral("300"));
    EXPECT_TRUE(groupAwake);
    EXPECT_EQ(pageCount, QStringLiteral("2"));
}

// The suffix decides, not the contents: both names hold JPEG data, but .jpeg does not keep the
// file's bytes as .JPG does. The picture counts as modified from the start.
TEST_F(BackgroundCommands, AJpegNamedJpegIsStoredAsBitmap)
{
    LoadBackground(WritePicture(QStringLiteral("form.jpeg"), Picture(4, 4)));
    EXPECT_EQ(doc.GetImage()->GetFormat(), CImage::kFormatBmp);
    EXPECT_TRUE(doc.GetImage()->IsModified());
}

TEST_F(BackgroundCommands, APdfPageBecomesTheBackgroundAtTheChosenResolution)
{
    const QString pdf = folder.filePath(QStringLiteral("form.PDF"));
    ASSERT_TRUE(WriteFile(pdf, PdfWithPages(kA4AndA5Landscape)));
    LoadBackground(pdf, 2, 300);
    ASSERT_TRUE(doc.HasImage());
    // Page 2 is 595.276 x 419.528 points; times 300 / 72 that is 2480.3 x 1748.0 pixels, rounded
    // to whole ones.
    EXPECT_EQ(doc.GetImageSize(), CSize(2480, 1748));
    int dpiX = 0;
    int dpiY = 0;
    doc.GetImage()->GetDPI(dpiX, dpiY);
    EXPECT_EQ(dpiX, 300);
    EXPECT_EQ(dpiY, 300);
    // The chosen resolution is kept in the profile, from where the next open dialog takes it.
    EXPECT_EQ(GetProfileInt(QStringLiteral("Environ"), QStringLiteral("PdfResolution"), 0), 300);
    EXPECT_EQ(RememberedDialogFolders().image.filterIndex, 3);
    // The page is rendered in memory: nothing is left beside the PDF.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("form.PDF")});

    // The save dialog offers a bitmap after a PDF.
    modal.AnswerDialog([](QDialog& dialog) {
        EXPECT_EQ(dynamic_cast<CFileDialog&>(dialog).selectedNameFilter(), QStringLiteral("BITMAP ﾌｧｲﾙ (*.bmp)"));
        return int(IDCANCEL);
    });
    Execute(ID_SAVE_BACKGROUND);
}

TEST_F(BackgroundCommands, AProtectedPdfNeedsItsPasswordAndAWrongOneKeepsTheOldBackground)
{
    const QString plain = folder.filePath(QStringLiteral("plain.pdf"));
    const QString locked = folder.filePath(QStringLiteral("locked.pdf"));
    ASSERT_TRUE(WriteFile(plain, PdfWithPages(kA4AndA5Landscape)));
    ASSERT_TRUE(EncryptPdf(plain, locked, QStringLiteral("u"), QStringLiteral("o")));
    const CImage* old = doc.GetImage();

    modal.AnswerMessageBox(IDOK);
    LoadBackground(locked, 1, 100, QStringLiteral("wrong"));
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("locked.pdf\nを読み込むことが出来ません。"));
    // The same pointer as before the attempt: the old image object stays in place and is not
    // rebuilt.
    EXPECT_EQ(doc.GetImage(), old);

    LoadBackground(locked, 2, 100, QStringLiteral("u"));
    // At 100 dpi the second page is 826.8 x 582.7 pixels, rounded up to 827 x 583.
    EXPECT_EQ(doc.GetImageSize(), CSize(827, 583));
}

TEST_F(BackgroundCommands, AnUnreadableFileIsReportedByNameAndChangesNothing)
{
    const QString broken = folder.filePath(QStringLiteral("broken.bmp"));
    ASSERT_TRUE(WriteFile(broken, "BM not a bitmap"));
    const CImage* old = doc.GetImage();
    // Cleared beforehand, so a flag set afterwards could come from nothing but the failed load.
    doc.SetModifiedFlag(false);
    modal.AnswerMessageBox(IDOK);
    LoadBackground(broken);
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("broken.bmp\nを読み込むことが出来ません。"));
    EXPECT_EQ(doc.GetImage(), old);
    EXPECT_FALSE(doc.IsModified());
}

// The turn makes 2000 x 1000 into 1000 x 2000, and guides keep their positions instead of turning
// along. A vertical guide must then lie below 1000 and a horizontal one below 2000: 999.5 and 1999
// stay, while 1000 and 2000, exactly on the new edge, go.
TEST_F(BackgroundCommands, AQuarterTurnDropsTheGuidesBeyondTheNewEdges)
{
    doc.SetImage(BlankImage({2000, 1000}));
    CGuideLine* keptVertical = doc.AddGuide(999.5, GuideOrientation::Vertical);
    doc.AddGuide(1000, GuideOrientation::Vertical);
    CGuideLine* keptHorizontal = doc.AddGuide(1999, GuideOrientation::Horizontal);
    doc.AddGuide(2000, GuideOrientation::Horizontal);
    // The selection holds plain pointers to guides the document owns. It is emptied by the turn
    // even though this guide survives.
    form.view().m_guideSelection.push_back(keptVertical);
    Execute(ID_ROTATE_BACKGROUND_RIGHT);
    EXPECT_EQ(doc.GetImageSize(), CSize(1000, 2000));
    ASSERT_EQ(doc.GetGuides().size(), 2u);
    EXPECT_EQ(doc.GetGuides()[0].get(), keptVertical);
    EXPECT_EQ(doc.GetGuides()[1].get(), keptHorizontal);
    EXPECT_EQ(keptVertical->GetPos(), 999.5);
    EXPECT_TRUE(form.view().m_guideSelection.empty());
}

TEST_F(BackgroundCommands, TheResolutionChangeKeepsThePrintedSizeOrTellsWhyNot)
{
    EXPECT_FALSE(Enabled(ID_RESET_SKEW));
    modal.AnswerDialog([](QDialog& dialog) {
        auto& dpi = dynamic_cast<CImageDpiDlg&>(dialog);
        EXPECT_EQ(dpi.m_nDpi, 200);
        dpi.m_nDpi = 400;
        return int(IDOK);
    });
    Execute(ID_IMAGE_RESOLUTION);
    // 1000 pixels at 400 dpi print as 2.5 inches, the same as 500 pixels at the former 200 dpi.
    EXPECT_EQ(doc.GetImageSize(), CSize(1000, 1000));
    EXPECT_TRUE(doc.GetImage()->IsModified());

    // 1000 pixels at 400 dpi become 7 500 000 at 3000 dpi: too large for a picture.
    doc.SetImage(BlankImage({1000, 1000}));
    // Set after SetImage, which would turn a resolution of 1 into 300.
    doc.GetImage()->SetDPI(1, 1);
    modal.AnswerDialog([](QDialog& dialog) {
        dynamic_cast<CImageDpiDlg&>(dialog).m_nDpi = 3000;
        return int(IDOK);
    });
    modal.AnswerMessageBox(IDOK);
    // A copy of the block, not the handle, so the comparison at the end is with the picture as it
    // was before the command.
    const GlobalBlock before = *doc.GetImage()->GetDibHandle();
    Execute(ID_IMAGE_RESOLUTION);
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("背景画像の解像度変更が失敗しました。"));
    EXPECT_EQ(*doc.GetImage()->GetDibHandle(), before);
}

TEST_F(BackgroundCommands, APictureWithoutResolutionBecomes300DpiAsItBecomesTheBackground)
{
    std::unique_ptr<CImage> image = BlankImage({10, 10});
    image->SetDPI(1, 1);
    // Ownership passes to the document here, so the resolution is read back through
    // doc.GetImage().
    doc.SetImage(std::move(image));
    int dpiX = 0;
    int dpiY = 0;
    doc.GetImage()->GetDPI(dpiX, dpiY);
    EXPECT_EQ(dpiX, 300);
    EXPECT_EQ(dpiY, 300);
    doc.UpdateStatusPanes();
    CStatusBar& bar = dynamic_cast<CMainFrame&>(form.view().GetParentFrame()).GetStatusBar();
    EXPECT_EQ(bar.GetPaneText(1), QStringLiteral("背景画像ｻｲｽﾞ = 10 x 10"));
    EXPECT_EQ(bar.GetPaneText(2), QStringLiteral("解像度(dpi) = 300 "));
    EXPECT_EQ(bar.GetPaneText(3), QStringLiteral("ﾃﾞｰﾀ ｻｲｽﾞ = 0 x 0"));
}

TEST(ImageDpiDialog, AcceptsWholeNumbersFrom1To3000)
{
    ModalResponder modal;
    struct Case {
        const char* text;
        bool accepted;
        const char* message;
    };
    // 2.5 fails as a number before its range matters and gets a message of its own; 0 and 3001 are
    // the nearest whole numbers outside the range.
    for (const Case c : {Case{"1", true, ""}, Case{"3000", true, ""}, Case{"0", false, "1 から 3000 までの整数を入力してください。"},
                         Case{"3001", false, "1 から 3000 までの整数を入力してください。"}, Case{"2.5", false, "整数を入力してください。"}}) {
        CImageDpiDlg dialog(nullptr);
        dialog.findChild<QLineEdit*>(QStringLiteral("dpi"))->setText(QString::fromLatin1(c.text));
        if (!c.accepted) modal.AnswerMessageBox(IDOK);
        // The responder gathers messages over all the cases, so an accepted text is checked by the
        // count staying the same.
        const std::size_t asked = modal.MessageBoxes().size();
        // The dialog is never shown. QDialog starts with the result Rejected, so a refused
        // accept() leaves it there.
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted) << c.text;
        if (!c.accepted) EXPECT_EQ(modal.MessageBoxes().back().text, QString::fromUtf8(c.message));
        else EXPECT_EQ(modal.MessageBoxes().size(), asked);
    }
}

} // namespace
