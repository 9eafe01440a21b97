#include "dialogs/image_obj_file_dialog.h"
#include "foundation/image.h"
#include "image/trans_color_dialog.h"
#include "platform/message_box.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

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
        EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("transparentColor"))->isEnabled());
        transparent.setChecked(true);
        EXPECT_TRUE(pick.isEnabled());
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
    dialog.SetPreviewPicture(*BlankImage({10, 10}));
    ASSERT_TRUE(dialog.PreviewPicture().GetDibHandle());
    Q_EMIT dialog.currentChanged(broken);
    EXPECT_FALSE(dialog.PreviewPicture().GetDibHandle());
}

} // namespace
