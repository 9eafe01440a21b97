/*
 * Works the open dialog for background pictures directly, without running it modally: a file is
 * selected, the fields are set or typed into, and the page count, status, info text and preview
 * are read back. SetUp writes a two-page PDF and an encrypted copy of it for each test. An answer
 * has to be queued with the responder before a call that is expected to bring up a message box.
 */
#include "dialogs/image_preview.h"
#include "foundation/image.h"
#include "image/image_open_dialog.h"
#include "platform/dib_from_image.h"
#include "platform/message_box.h"
#include "tests/image/pdf_fixture.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const QString kFilter = QStringLiteral("全ての画像ﾌｧｲﾙ(*.bmp;*.jpg;*.pdf)|*.bmp;*.jpg;*.pdf||");

// A key typed into the widget, as the user would.
void Type(QWidget& widget, int key, const QString& text = {})
{
    // A line edit inserts the event's text, not its key, so characters need both, while keys such
    // as Up or Delete do without text. sendEvent returns after the widget has handled the key, and
    // its effect can be checked on the next line.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &press);
}

class ImageOpenDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(WriteFile(plain, PdfWithPages(kA4AndA5Landscape)));
        ASSERT_TRUE(EncryptPdf(plain, locked, QStringLiteral("u"), QStringLiteral("o")));
    }

    void Select(const QString& path)
    {
        dialog.selectFile(path);
        // The handler is called directly, so the tests do not depend on when selectFile announces
        // the change.
        dialog.OnFileNameChange(path);
    }

    QTemporaryDir folder;
    // These name the files without creating them. They are built from folder, which therefore has
    // to be declared first.
    QString plain = folder.filePath(QStringLiteral("plain.pdf"));
    QString locked = folder.filePath(QStringLiteral("locked.pdf"));
    ModalResponder modal;
    CImageOpenDialog dialog{true, QStringLiteral("bmp"), QString(), 0, kFilter, nullptr};
};

TEST_F(ImageOpenDialogTest, APdfShowsItsPageCountAndAPreviewOfThePage)
{
    Select(plain);
    EXPECT_TRUE(dialog.PdfGroup().isEnabled());
    EXPECT_EQ(dialog.PageCountText().text(), QStringLiteral("2"));
    // The preview matches the A4 page at 50 dpi: 595.276 x 841.89 points times 50 / 72 is 413.4 x
    // 584.7, rounded to 413 x 585.
    EXPECT_EQ(dialog.PreviewPicture().GetWidth(), 413);
    EXPECT_EQ(dialog.PreviewPicture().GetHeight(), 585);
    EXPECT_EQ(dialog.InfoText().text(), QStringLiteral("ｻｲｽﾞ :        \n\n解像度(dpi) : 96"));
    EXPECT_TRUE(dialog.StatusText().text().isEmpty());
    // The page spin stays within the pages of the file.
    Type(dialog.PageField(), Qt::Key_Up);
    // The file has two pages, so a second step that went through would show 3.
    Type(dialog.PageField(), Qt::Key_Up);
    EXPECT_EQ(dialog.PageField().text(), QStringLiteral("2"));
}

TEST_F(ImageOpenDialogTest, AProtectedPdfAsksForThePasswordAndEnterRendersWithIt)
{
    Select(locked);
    EXPECT_FALSE(dialog.PageField().isEnabled());
    EXPECT_TRUE(dialog.PageCountText().text().isEmpty());
    EXPECT_EQ(dialog.StatusText().text(), QStringLiteral("パスワード保護されています。"));
    EXPECT_FALSE(dialog.PreviewPicture().GetDibHandle());

    Type(dialog.PasswordField(), Qt::Key_U, QStringLiteral("u"));
    Type(dialog.PasswordField(), Qt::Key_X, QStringLiteral("x"));
    // Editing inside the masked field changes exactly the character edited.
    dialog.PasswordField().setCursorPosition(1);
    // The field holds "ux" and the cursor stands after the first character, so Delete takes the x
    // and leaves the right password.
    Type(dialog.PasswordField(), Qt::Key_Delete);
    EXPECT_EQ(dialog.GetPassword(), QStringLiteral("u"));
    Type(dialog.PasswordField(), Qt::Key_Return);
    EXPECT_TRUE(dialog.PageField().isEnabled());
    EXPECT_EQ(dialog.PageCountText().text(), QStringLiteral("2"));
    EXPECT_TRUE(dialog.PreviewPicture().GetDibHandle());
    // Rendering with the password does not use it up; it can still be read for the load itself.
    EXPECT_EQ(dialog.GetPassword(), QStringLiteral("u"));
}

TEST_F(ImageOpenDialogTest, ADamagedPdfIsReportedAsUnreadableAndKeepsThePassword)
{
    const QString broken = folder.filePath(QStringLiteral("broken.pdf"));
    // A PDF header with no objects or trailer behind it, so the file is reported as unreadable and
    // not as protected.
    ASSERT_TRUE(WriteFile(broken, "%PDF-1.4\nnothing"));
    dialog.PasswordField().setText(QStringLiteral("kept"));
    Select(broken);
    EXPECT_EQ(dialog.StatusText().text(), QStringLiteral("broken.pdf\nを読み込むことが出来ません。"));
    EXPECT_EQ(dialog.GetPassword(), QStringLiteral("kept"));
    EXPECT_FALSE(dialog.PreviewPicture().GetDibHandle());
}

TEST_F(ImageOpenDialogTest, AResolutionOutOfTheRenderingRangeIsRefusedOnPreview)
{
    dialog.DpiField().setText(QStringLiteral("20"));
    Select(plain);
    // Selecting the file takes over the 20 without complaint; the range is checked in OnPreview.
    EXPECT_EQ(dialog.m_nDpi, 20);
    modal.AnswerMessageBox(IDOK);
    dialog.OnPreview();
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("解像度値は、50～600の間で設定してください。"));
    EXPECT_EQ(dialog.DpiField().text(), QStringLiteral("20"));

    // The resolution is put right first, so that the page number is what gets refused. Unlike the
    // resolution, which stays as typed, a page out of range goes back to 1.
    dialog.DpiField().setText(QStringLiteral("100"));
    dialog.PageField().setText(QStringLiteral("3"));
    modal.AnswerMessageBox(IDOK);
    dialog.OnPreview();
    EXPECT_EQ(modal.MessageBoxes().back().text, QStringLiteral("表示ﾍﾟｰｼﾞは、1～2の間で設定してください。"));
    EXPECT_EQ(dialog.PageField().text(), QStringLiteral("1"));
}

TEST_F(ImageOpenDialogTest, ThePreviewShowsTheChosenPictureOrNoneAndABitmapOf1DpiShows300)
{
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    const GlobalBlock dib = PackedDibFromImage(red, 3937, 3937);
    CImage image;
    image.SetDIB(&dib);
    // Replaces the 3937 pixels per metre given above, which are 100 dpi, so the saved file carries
    // the 1 that the dialog shows as 300.
    image.SetDPI(1, 1);
    const QString bmp = folder.filePath(QStringLiteral("form.bmp"));
    ASSERT_TRUE(image.SaveFile(bmp));
    auto& preview = *dialog.findChild<CImagePreview*>(QStringLiteral("preview"));
    const QPoint centre(preview.width() / 2, preview.height() / 2);

    Select(bmp);
    EXPECT_FALSE(dialog.PdfGroup().isEnabled());
    EXPECT_EQ(dialog.InfoText().text(), QStringLiteral("ｻｲｽﾞ : 30 x 20\n\n解像度(dpi) : 300"));
    EXPECT_EQ(preview.grab().toImage().pixel(centre), qRgb(255, 0, 0));

    const QString broken = folder.filePath(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(WriteFile(broken, "no picture"));
    Select(broken);
    EXPECT_FALSE(dialog.PreviewPicture().GetDibHandle());
    // The grey of an empty preview: the red picture chosen before must not remain on screen.
    EXPECT_EQ(preview.grab().toImage().pixel(centre), qRgb(200, 200, 200));
    EXPECT_EQ(dialog.InfoText().text(), QStringLiteral("ｻｲｽﾞ : 0 x 0\n\n解像度(dpi) : 0"));
}

} // namespace
