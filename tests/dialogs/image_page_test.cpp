/*
 * Drives the picture property sheet over one or two selected image objects and checks what reaches
 * them. The fixture puts images with known fields into the document and selects them; a callback
 * given to Answer then edits the page while the view's command runs the sheet. Transparency and
 * colour start undetermined where the objects differ, and what the user leaves alone must keep its
 * own value in each object. Results are read from the objects or compared as serialized records.
 */
#include "app/dialog_folders.h"
#include "dialogs/color_menu.h"
#include "dialogs/color_sample.h"
#include "dialogs/draw_obj_prop_sheets.h"
#include "dialogs/filter_edits.h"
#include "dialogs/image_preview.h"
#include "foundation/image.h"
#include "objects/draw_img.h"
#include "platform/dib_from_image.h"
#include "platform/spin_button.h"
#include "platform/standard_ids.h"
#include "platform/three_state_box.h"
#include "tests/dialogs/sheet_fixture.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class ImagePageTest : public SheetTest {
protected:
    // The document takes ownership through the unique_ptr, and the pointer returned here merely
    // refers to the object. A further call extends the selection, so two calls give a sheet over
    // both images.
    CBDrawImg* AddImage(QColor color, COLORREF transparent, bool isTransparent)
    {
        auto* image = static_cast<CBDrawImg*>(doc.AddObject(std::make_unique<CBDrawImg>(CRect(20, 20, 120, 80), &doc)));
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(color);
        const GlobalBlock dib = PackedDibFromImage(picture, 3780, 3780);
        image->m_image.SetDIB(&dib);
        // A starting format other than BMP lets a later choice of a BMP file show up as a change.
        image->m_image.SetFormat(CImage::kFormatJpeg);
        image->m_nMaskShape = ImageMask::None;
        image->m_crTransparent = transparent;
        image->m_bTransparent = isTransparent;
        form.view().Select(image, true);
        return image;
    }
    // The record the object had, with the fields the edit changes.
    QByteArray ExpectedImage(const QByteArray& before, const std::function<void(CBDrawImg&)>& edit)
    {
        // Loads the earlier record into an object outside the document, applies the edit and
        // records it again. Fields the edit leaves alone must therefore match what the real object
        // holds.
        CBDrawImg copy;
        CArchive in = CArchive::ForLoading(before);
        in.m_pDocument = &doc;
        copy.Serialize(in);
        edit(copy);
        return Record(copy);
    }
};

TEST_F(ImagePageTest, OnlyTheChangedShapeReachesEveryObjectAndOneUndoTakesItBack)
{
    CBDrawImg* a = AddImage(Qt::red, RGB(1, 2, 3), false);
    CBDrawImg* b = AddImage(Qt::blue, RGB(4, 5, 6), true);
    const QByteArray before[] = {Record(*a), Record(*b)};
    Answer<CDrawImagePropSheet>([&](CDrawImagePropSheet& sheet) {
        CPropImagePage& page = sheet.m_page;
        EXPECT_TRUE(page.m_preview->isHidden()); // pictures differ: none is shown
        EXPECT_EQ(page.m_boxTransparent->GetCheck(), 2); // differs
        EXPECT_EQ(page.m_sample->GetColor(), kUndeterminedColor);
        EXPECT_FALSE(page.m_editPoints->isEnabled());
        Choose(*page.m_comboShape, ImageMask::Star);
        EXPECT_TRUE(page.m_editPoints->isEnabled());
        page.m_editPoints->setText(QStringLiteral("12"));
        // The typed 12 is cut to the upper limit of 10, and 10 is also what the objects store.
        EXPECT_EQ(page.m_spinPoints->GetPos(), 10);
        return true;
    });
    form.view().OnObjectProperties();
    const auto star = [](CBDrawImg& o) {
        o.m_nMaskShape = ImageMask::Star;
        o.m_nStarPoints = 10;
    };
    // Both get the star, but colour and transparency are expected from each object's own earlier
    // record.
    EXPECT_EQ(Record(*a), ExpectedImage(before[0], star));
    EXPECT_EQ(Record(*b), ExpectedImage(before[1], star));
    doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(Record(*a), before[0]);
    EXPECT_EQ(Record(*b), before[1]);
}

TEST_F(ImagePageTest, CancelWritesNothingAndTransparencyOnKeepsEachColour)
{
    CBDrawImg* a = AddImage(Qt::red, RGB(1, 2, 3), false);
    CBDrawImg* b = AddImage(Qt::red, RGB(4, 5, 6), true);
    const QByteArray before[] = {Record(*a), Record(*b)};
    Answer<CDrawImagePropSheet>([&](CDrawImagePropSheet& sheet) {
        Choose(*sheet.m_page.m_comboShape, ImageMask::Heart);
        sheet.m_page.m_boxKeepAspect->click();
        return false;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(Record(*a), before[0]);
    EXPECT_EQ(Record(*b), before[1]);

    Answer<CDrawImagePropSheet>([&](CDrawImagePropSheet& sheet) {
        CPropImagePage& page = sheet.m_page;
        // One object is transparent and the other is not, so the box is undetermined and picking a
        // colour stays off until the click.
        EXPECT_FALSE(page.m_buttonPick->isEnabled());
        page.m_boxTransparent->click(); // undetermined -> on
        EXPECT_TRUE(page.m_buttonPick->isEnabled());
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_TRUE(a->m_bTransparent && b->m_bTransparent);
    // No colour was set, so switching transparency on does not level the two colours.
    EXPECT_EQ(a->m_crTransparent, RGB(1, 2, 3));
    EXPECT_EQ(b->m_crTransparent, RGB(4, 5, 6));
}

TEST_F(ImagePageTest, AColourWithTransparencyUntouchedGoesOnlyIntoTransparentObjects)
{
    CBDrawImg* a = AddImage(Qt::red, RGB(1, 2, 3), false);
    CBDrawImg* b = AddImage(Qt::red, RGB(4, 5, 6), true);
    // With transparency left as each object has it, a colour from the picker or the colour dialog
    // goes where transparency is on.
    Answer<CDrawImagePropSheet>([&](CDrawImagePropSheet& sheet) {
        sheet.m_page.SetColor(RGB(9, 9, 9));
        return true;
    });
    form.view().OnObjectProperties();
    // The untouched box stands for each object's own setting: a is opaque and keeps its colour,
    // while b is transparent and takes 9, 9, 9.
    EXPECT_FALSE(a->m_bTransparent);
    EXPECT_EQ(a->m_crTransparent, RGB(1, 2, 3));
    EXPECT_EQ(b->m_crTransparent, RGB(9, 9, 9));
}

TEST_F(ImagePageTest, AChosenBmpKeepsItsFormatAndTheFolderIsRemembered)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("exact.bmp"));
    // Six pixels wide against the 4 of the starting picture, so the width tells which of the two
    // is held.
    QImage picture(6, 2, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    ASSERT_TRUE(picture.save(path, "BMP"));
    CBDrawImg* a = AddImage(Qt::red, RGB(10, 200, 30), true);
    Answer<CDrawImagePropSheet>([&](CDrawImagePropSheet& sheet) {
        CPropImagePage& page = sheet.m_page;
        EXPECT_FALSE(page.m_preview->isHidden());
        // Set up before the click, which opens the file dialog while the sheet is still running.
        // The reference cast throws if another kind of dialog appears.
        modal.AnswerDialog([&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.windowTitle(), QStringLiteral("画像の選択"));
            files.selectFile(path);
            return int(IDOK);
        });
        page.m_buttonChange->click();
        EXPECT_EQ(page.m_preview->m_image.GetWidth(), 6);
        return true;
    });
    form.view().OnObjectProperties();
    EXPECT_EQ(a->m_image.GetFormat(), CImage::kFormatBmp);
    EXPECT_EQ(a->m_image.GetWidth(), 6);
    // The remembered folder ends with a slash, which QTemporaryDir::path() leaves out.
    EXPECT_EQ(RememberedDialogFolders().imageObject.folder, folder.path() + u'/');
}

} // namespace
