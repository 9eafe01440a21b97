/*
 * Checks the file dialog for picture objects: the transparent colour and its picker, the preview
 * of the file under the cursor, and the limits on a star's points. Answers are queued with the
 * responder before DoModal and run while the dialog is open, where they work its controls by
 * object name. The values are read from the dialog's members once DoModal has returned.
 */
#include "dialogs/color_sample.h"
#include "dialogs/image_obj_file_dialog.h"
#include "foundation/image.h"
#include "image/trans_color_dialog.h"
#include "platform/message_box.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Pairs of description and patterns parted by a bar, with a double bar as the end.
const QString kFilter = QStringLiteral("全ての画像ﾌｧｲﾙ (*.bmp;*.jpg)|*.bmp;*.jpg||");

TEST(ImageObjFileDialogPicking, ColourControlsFollowTransparencyAndThePickerSetsTheColour)
{
    ModalResponder modal;
    CImageObjFileDialog dialog(true, 0, QStringLiteral("bmp"), QString(), OFN_FILEMUSTEXIST, kFilter, nullptr);
    dialog.SetPreviewPicture(*BlankImage({10, 10}));
    modal.AnswerDialog([&](QDialog&) {
        auto& pick = *dialog.findChild<QPushButton*>(QStringLiteral("pickFromPicture"));
        auto& transparent = *dialog.findChild<QCheckBox*>(QStringLiteral("transparent"));
        EXPECT_FALSE(pick.isEnabled());
        EXPECT_FALSE(dialog.findChild<CColorSample*>(QStringLiteral("transparentColor"))->isEnabled());
        // Ticking the box wakes the picker at once, without the dialog being closed or a file
        // chosen.
        transparent.setChecked(true);
        EXPECT_TRUE(pick.isEnabled());
        // Queued from inside the outer answer, just before the click: click() opens the picker
        // modally and returns when it is closed, so its answer must be waiting by then.
        modal.AnswerDialog([](QDialog& picker) {
            dynamic_cast<CTransColorDlg&>(picker).m_color = RGB(1, 2, 3);
            return int(IDOK);
        });
        pick.click();
        return int(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_crTransparent, RGB(1, 2, 3));
    EXPECT_TRUE(dialog.m_bTransparent);
}

TEST(ImageObjFileDialogPicking, AFileThatCannotBeReadShowsNoPicture)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.bmp"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM broken");
    file.close();
    CImageObjFileDialog dialog(true, 0, QStringLiteral("bmp"), QString(), OFN_FILEMUSTEXIST, kFilter, nullptr);
    // A picture is put in first and its handle asserted, so that an empty preview afterwards
    // proves it was cleared and not merely never filled.
    dialog.SetPreviewPicture(*BlankImage({10, 10}));
    ASSERT_TRUE(dialog.PreviewPicture().GetDibHandle());
    // Emitted by hand in place of the user moving to the file in the list.
    Q_EMIT dialog.currentChanged(broken);
    EXPECT_FALSE(dialog.PreviewPicture().GetDibHandle());
}

TEST(ImageObjFileDialogStarPoints, OkRefusesPointsOutside5To10AndStaysOpen)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("form.bmp"));
    // The dialog is opened with OFN_FILEMUSTEXIST, so the picture to be confirmed is really on
    // disk.
    ASSERT_TRUE(BlankImage({10, 10})->SaveFile(picture));
    ModalResponder modal;
    struct Case {
        const char* points;
        bool taken;
    };
    for (const Case c : {Case{"4", false}, Case{"11", false}, Case{"5", true}, Case{"10", true}}) {
        CImageObjFileDialog dialog(true, 0, QStringLiteral("bmp"), QString(), OFN_FILEMUSTEXIST, kFilter, nullptr);
        dialog.m_nMaskShape = ImageMask::Star;
        if (!c.taken) modal.AnswerMessageBox(IDOK);
        const std::size_t asked = modal.MessageBoxes().size();
        // Captured by reference below: a refused case changes it to 7, the number its second try
        // confirms.
        int expected = QString::fromLatin1(c.points).toInt();
        modal.AnswerDialog([&](QDialog&) {
            dialog.selectFile(picture);
            auto& points = *dialog.findChild<QLineEdit*>(QStringLiteral("starPoints"));
            points.setText(QString::fromLatin1(c.points));
            dialog.accept();
            if (c.taken) return dialog.result();
            // Still open: the user corrects the number and confirms again.
            EXPECT_EQ(dialog.result(), QDialog::Rejected) << c.points;
            points.setText(QStringLiteral("7"));
            expected = 7;
            dialog.accept();
            return dialog.result();
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.points;
        EXPECT_EQ(dialog.m_nStarPoints, expected);
        // One message for a refused case means that 4 or 11 was reported once and the corrected 7
        // passed silently. The count is relative because the responder is shared by all cases.
        ASSERT_EQ(modal.MessageBoxes().size(), asked + (c.taken ? 0 : 1)) << c.points;
        if (!c.taken) {
            EXPECT_EQ(modal.MessageBoxes().back().text, QStringLiteral("5 から 10 までの整数を入力してください。"));
        }
    }
}

} // namespace
