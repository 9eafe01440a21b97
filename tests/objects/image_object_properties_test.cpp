/*
 * Tests how an image object gets its picture and settings from the file dialog, and what the
 * document keeps afterwards. OnEditProperties opens the dialog modally, so each test queues its
 * answers with the responder first and then makes the call that opens it. On a new object the
 * first confirmed choice makes the undo group, and cancelling or an unreadable file removes the
 * object again; once it has a picture, a failed or cancelled choice changes nothing. The last
 * tests follow the picture through saving, reloading and drawing, and through the image tool's own
 * drag.
 */
#include "app/dialog_folders.h"
#include "app/document_undo_records.h"
#include "dialogs/color_sample.h"
#include "dialogs/image_obj_file_dialog.h"
#include "objects/draw_img.h"
#include "objects/obj_tool.h"
#include "platform/archive.h"
#include "platform/cdc.h"
#include "platform/message_box.h"
#include "tests/objects/mouse_script.h"
#include "tests/support/canvas.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"

#include <QComboBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// In the BMP rows below this colour reads 1e c8 0a, because 24-bit pixels are stored blue, green,
// red: 30, 200, 10.
constexpr COLORREF kKey = RGB(10, 200, 30);

// A 2 × 2 BMP file at 24 bits: the key colour and red above, blue and black below.
const QByteArray kBmpFile = QByteArray::fromHex("424d" "46000000" "00000000" "36000000"
                                                "28000000" "02000000" "02000000" "0100" "1800" "00000000" "10000000"
                                                "c40e0000" "c40e0000" "00000000" "00000000"
                                                "ff0000" "000000" "0000"
                                                "1ec80a" "0000ff" "0000");

// The settings AnswerOk enters into the dialog. Tests fill it by position, so the order of the
// fields matters.
struct Answer {
    QString path;
    // Used directly as the index in the maskShape combo box, so the ImageMask values and the order
    // of the entries have to agree.
    int maskShape = ImageMask::Ellipse;
    int starPoints = 5;
    bool transparent = true;
    bool keepAspect = false;
    // Without a value the colour dialog is never opened and the colour stays as it was.
    std::optional<COLORREF> color = kKey;
    int filterIndex = 0;  // 0 leaves the filter as the dialog opened
};

class ImageObjectProperties : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The remembered folder and filter outlive a single test; without this reset a dialog
        // could open where an earlier test left off.
        RememberedDialogFolders().imageObject = {};
        ASSERT_TRUE(folder.isValid());
        bmpPath = Write(QStringLiteral("form.bmp"), kBmpFile);
        // Exists and can be opened, but holds no picture, so the failure comes from decoding it.
        brokenPath = Write(QStringLiteral("broken.bmp"), "not a picture");
        // Eight pixels wide against the BMP's two, so the width alone tells which picture an
        // object holds.
        QImage jpeg(8, 8, QImage::Format_RGB32);
        jpeg.fill(QColor(10, 200, 30));
        jpegPath = folder.filePath(QStringLiteral("photo.jpg"));
        ASSERT_TRUE(jpeg.save(jpegPath, "JPEG"));
    }
    // Returns the full path. The file is closed when the local QFile goes out of scope, so the
    // bytes are on disk before a dialog reads them.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // A new image object as the creation tool leaves it: in the document and selected.
    CBDrawImg* NewObject()
    {
        // The document owns the object and the pointer is only borrowed; it dangles once a
        // cancelled first choice removes the object. The corners are stored with the drag's end
        // first, so the object covers 20 to 60 across and 10 to 50 down.
        auto* image = static_cast<CBDrawImg*>(form.doc.AddObject(std::make_unique<CBDrawImg>(CRect(60, 50, 20, 10), &form.doc)));
        form.view().Select(image, false);
        return image;
    }
    // Chooses the file and the settings as a user would in the dialog, then OK.
    void AnswerOk(const Answer& answer)
    {
        // Only queues the answer; it runs later, inside the modal dialog. That is why the answer
        // is captured by value: the caller's temporary is gone by then.
        responder.AnswerDialog([this, answer](QDialog& dialog) {
            auto& files = dynamic_cast<CImageObjFileDialog&>(dialog);
            // Records what the dialog shows on opening, before the lines below change it.
            opened.push_back({files.directory().path(), files.selectedNameFilter(), files.windowTitle(),
                              files.findChild<QComboBox*>(QStringLiteral("maskShape"))->currentIndex()});
            files.selectFile(answer.path);
            // filterIndex counts from 1 and the list from 0, so 3 picks the third filter.
            if (answer.filterIndex > 0) files.selectNameFilter(files.nameFilters()[answer.filterIndex - 1]);
            files.findChild<QComboBox*>(QStringLiteral("maskShape"))->setCurrentIndex(answer.maskShape);
            files.findChild<QLineEdit*>(QStringLiteral("starPoints"))->setText(QString::number(answer.starPoints));
            files.findChild<QCheckBox*>(QStringLiteral("keepAspect"))->setChecked(answer.keepAspect);
            // The colour can only be chosen while transparency is on.
            auto* transparent = files.findChild<QCheckBox*>(QStringLiteral("transparent"));
            if (answer.color) {
                transparent->setChecked(true);
                // The answer for the colour dialog has to be queued before the click, because the
                // click opens that dialog modally and returns only when it is closed.
                responder.AnswerDialog([color = *answer.color](QDialog& colors) {
                    dynamic_cast<QColorDialog&>(colors).setCurrentColor(ToQColor(color));
                    return int(IDOK);
                });
                Q_EMIT files.findChild<CColorSample*>(QStringLiteral("transparentColor"))->clicked();
            }
            // Set last, since choosing the colour needed the box ticked. This way a colour can be
            // chosen and transparency still be left off.
            transparent->setChecked(answer.transparent);
            return int(IDOK);
        });
    }
    void AnswerCancel()
    {
        responder.AnswerDialog([](QDialog&) { return int(IDCANCEL); });
    }
    // Compares addresses only, so the object asked about may already be gone.
    bool InDocument(const CDrawObj* object) const
    {
        for (const auto& held : form.doc.GetObjects())
            if (held.get() == object) return true;
        return false;
    }

    struct Opened {
        QString folder;
        QString filter;
        QString title;
        int maskShape;
    };
    FormFixture form;
    ModalResponder responder;
    QTemporaryDir folder;
    QString bmpPath, brokenPath, jpegPath;
    // One entry for each dialog answered through AnswerOk, in order of opening; cancelled dialogs
    // and those with their own handler add none.
    std::vector<Opened> opened;
};

TEST_F(ImageObjectProperties, CancellingTheFirstChoiceRemovesTheNewObjectWithoutUndoGroup)
{
    NewObject();
    AnswerCancel();
    // The call goes through the document's list and keeps no pointer, as the object is destroyed
    // before the test goes on.
    form.doc.GetObjects().front()->OnEditProperties();
    EXPECT_TRUE(form.doc.GetObjects().empty());
    EXPECT_TRUE(form.view().m_selection.empty());
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());
}

TEST_F(ImageObjectProperties, TheDialogOpensWithAnEmptyFileName)
{
    NewObject();
    // Starts with text that cannot pass for an empty name, so the test also fails if the handler
    // never runs or the field is not found.
    QString shownName = QStringLiteral("unread");
    responder.AnswerDialog([&shownName](QDialog& dialog) {
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) shownName = name->text();
        return int(IDCANCEL);
    });
    form.doc.GetObjects().front()->OnEditProperties();
    EXPECT_EQ(shownName, QString());
}

TEST_F(ImageObjectProperties, ConfirmingTheFirstChoiceTakesThePictureAndMakesOneUndoGroup)
{
    CBDrawImg* image = NewObject();
    // Picks the third filter, JPEG, together with a BMP file: the filter is remembered as chosen
    // and does not follow the file's type.
    AnswerOk({bmpPath, ImageMask::Star, 8, true, false, kKey, 3});
    image->OnEditProperties();

    ASSERT_TRUE(InDocument(image));
    EXPECT_EQ(opened[0].title, QStringLiteral("画像"));
    // A new object has no mask yet; the dialog offers none.
    EXPECT_EQ(opened[0].maskShape, ImageMask::None);
    EXPECT_EQ(image->m_image.GetWidth(), 2);
    EXPECT_EQ(image->m_nMaskShape, ImageMask::Star);
    EXPECT_EQ(image->m_nStarPoints, 8);
    EXPECT_TRUE(image->m_bTransparent);
    EXPECT_FALSE(image->m_bKeepImageAspect);
    EXPECT_EQ(image->m_crTransparent, kKey);
    EXPECT_TRUE(form.doc.IsModified());
    ASSERT_EQ(form.doc.GetUndoGroups().size(), 1u);
    // The group names just this one document.
    EXPECT_EQ(form.doc.GetUndoGroups().front(), CUndoGroup{&form.doc});
    ASSERT_NE(form.doc.PeekUndoStep(), nullptr);
    EXPECT_EQ(form.doc.PeekUndoStep()->GetType(), DocUndoAction::ObjectsCreated);
    EXPECT_EQ(form.doc.PeekUndoStep()->GetUndoText(), QStringLiteral("元に戻す-オブジェクト作成\tCtrl+Z"));

    // The folder and the filter are remembered for the next choice.
    EXPECT_EQ(RememberedDialogFolders().imageObject.folder, folder.path() + u'/');
    EXPECT_EQ(RememberedDialogFolders().imageObject.filterIndex, 3);

    // A second choice for the object replaces the picture and records nothing; the dialog opens
    // where the last choice was made and shows the object's own settings.
    responder.AnswerDialog([&](QDialog& dialog) {
        auto& files = dynamic_cast<CImageObjFileDialog&>(dialog);
        EXPECT_EQ(files.nameFilters(), (QStringList{QStringLiteral("全ての画像ﾌｧｲﾙ (*.bmp *.jpg)"), QStringLiteral("BMP Files (*.bmp)"),
                                                 QStringLiteral("JPEG Files (*.jpg)")}));
        EXPECT_EQ(files.directory().path(), folder.path());
        EXPECT_EQ(files.selectedNameFilter(), files.nameFilters()[2]);
        EXPECT_EQ(files.findChild<QComboBox*>(QStringLiteral("maskShape"))->currentIndex(), ImageMask::Star);
        EXPECT_EQ(files.findChild<QLineEdit*>(QStringLiteral("starPoints"))->text(), QStringLiteral("8"));
        // Only the file is chosen here, so mask and star points have to survive from what the
        // dialog showed on opening.
        files.selectFile(jpegPath);
        return int(IDOK);
    });
    image->OnEditProperties();
    EXPECT_EQ(image->m_image.GetWidth(), 8);
    EXPECT_EQ(image->m_nMaskShape, ImageMask::Star);
    // Still the single group from the first choice; replacing a picture adds none.
    EXPECT_EQ(form.doc.GetUndoGroups().size(), 1u);
}

TEST_F(ImageObjectProperties, AFileThatCannotBeReadIsReportedAndLeavesNoNewObject)
{
    NewObject();
    AnswerOk({brokenPath});
    // The error message is modal too and appears within the same call, so its answer is queued
    // after the file dialog's and before the call.
    responder.AnswerMessageBox(IDOK);
    form.doc.GetObjects().front()->OnEditProperties();

    ASSERT_EQ(responder.MessageBoxes().size(), 1u);
    // The message names the file without its folder.
    EXPECT_EQ(responder.MessageBoxes()[0].text, QStringLiteral("broken.bmp\nを読み込むことが出来ません。"));
    EXPECT_TRUE(form.doc.GetObjects().empty());
    EXPECT_TRUE(form.view().m_selection.empty());
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());
    EXPECT_EQ(form.doc.PeekUndoStep(), nullptr);
}

TEST_F(ImageObjectProperties, AnObjectWithAPictureKeepsItWhenTheChoiceFailsOrIsCancelled)
{
    CBDrawImg* image = NewObject();
    AnswerOk({bmpPath, ImageMask::Heart});
    image->OnEditProperties();
    const GlobalBlock picture = *image->m_image.GetDibHandle();

    // Asks for another mask along with the unreadable file. If settings were applied before the
    // picture had loaded, the object would end up with Diamond instead of Heart.
    AnswerOk({brokenPath, ImageMask::Diamond});
    responder.AnswerMessageBox(IDOK);
    image->OnEditProperties();
    AnswerCancel();
    image->OnEditProperties();

    ASSERT_TRUE(InDocument(image));
    EXPECT_EQ(*image->m_image.GetDibHandle(), picture);
    EXPECT_EQ(image->m_nMaskShape, ImageMask::Heart);
    EXPECT_EQ(form.doc.GetUndoGroups().size(), 1u);
}

TEST_F(ImageObjectProperties, APictureKeepsTheFormatOfItsFile)
{
    CBDrawImg* image = NewObject();
    AnswerOk({jpegPath});
    image->OnEditProperties();
    EXPECT_EQ(image->m_image.GetFormat(), CImage::kFormatJpeg);

    // The same object goes from JPEG to BMP, so a format left over from the first picture would
    // show.
    AnswerOk({bmpPath});
    image->OnEditProperties();
    EXPECT_EQ(image->m_image.GetFormat(), CImage::kFormatBmp);
}

TEST_F(ImageObjectProperties, ABmpPictureKeepsItsExactTransparentColourThroughSaveAndReload)
{
    CBDrawImg* image = NewObject();
    // The key only works on an exact match, and lossy compression could shift it by a step. The
    // picture therefore has to be stored without loss for the colour to stay transparent.
    AnswerOk({bmpPath, ImageMask::None, 5, true, false, kKey});
    image->OnEditProperties();

    CArchive store = CArchive::ForStoring();
    store.m_pDocument = &form.doc;
    image->Serialize(store);
    // The picture record inside is the BMP file itself.
    EXPECT_TRUE(store.Buffer().endsWith(QByteArray::fromHex("00000000" "46000000") + kBmpFile));

    CArchive load = CArchive::ForLoading(store.Buffer());
    load.m_pDocument = &form.doc;
    // Starts without picture or settings, so what is drawn below can only come from the archive.
    CBDrawImg reloaded;
    reloaded.Serialize(load);
    EXPECT_EQ(reloaded.m_image.GetFormat(), CImage::kFormatBmp);

    // Drawn with its transparent colour, the key quarter leaves the form behind it.
    QImage canvas = WhiteCanvas(70, 60);
    // A colour found nowhere in the picture, and different from black, so a see-through quarter
    // cannot be mistaken for a painted one.
    canvas.fill(QColor(1, 2, 3));
    {
        CDC dc(canvas);
        reloaded.Draw(dc, false);
    }
    // The object's middle is at (40, 30), so the four points fall one in each quarter: key, red,
    // blue and black.
    EXPECT_EQ(PixelAt(canvas, 25, 15), RGB(1, 2, 3));
    EXPECT_EQ(PixelAt(canvas, 55, 15), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(canvas, 25, 45), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(canvas, 55, 45), RGB(0, 0, 0));
}

TEST_F(ImageObjectProperties, TheImageToolAsksForThePictureOfTheObjectItDrew)
{
    // Cancelled: the object drawn goes again.
    CObjTool::SetCurrentToolId(ToolId::Image);
    // The handler runs inside the drag's release, while the new object is already in the document.
    responder.AnswerDialog([this](QDialog&) {
        // Until then it shows the placeholder.
        EXPECT_EQ(form.doc.GetObjects().size(), 1u);
        EXPECT_EQ(dynamic_cast<CBDrawImg&>(*form.doc.GetObjects().front()).m_nMaskShape, ImageMask::NoPicture);
        return int(IDCANCEL);
    });
    Drag(form.view(), {20, 20}, {80, 70});
    EXPECT_TRUE(form.doc.GetObjects().empty());
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());

    // Confirmed: the picture fills the rectangle the right way round.
    CObjTool::SetCurrentToolId(ToolId::Image);
    // The key colour is still chosen but transparency is off, so the upper left quarter is painted
    // in it and can be checked.
    AnswerOk({bmpPath, ImageMask::None, 5, false});
    Drag(form.view(), {20, 20}, {80, 70});
    // The current tool is static and would carry over into later tests. It is put back before the
    // ASSERT, which would leave the test on failure.
    CObjTool::SetCurrentToolId(ToolId::Selection);
    ASSERT_EQ(form.doc.GetObjects().size(), 1u);
    EXPECT_EQ(form.doc.GetUndoGroups().size(), 1u);
    QImage canvas = WhiteCanvas(100, 100);
    {
        CDC dc(canvas);
        form.doc.GetObjects().front()->Draw(dc, false);
    }
    // The drag's middle is (50, 45). Key in the upper left and black in the lower right show the
    // picture upright; mirrored, the two would be exchanged.
    EXPECT_EQ(PixelAt(canvas, 25, 25), kKey);
    EXPECT_EQ(PixelAt(canvas, 75, 65), RGB(0, 0, 0));
}

} // namespace
