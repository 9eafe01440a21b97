/*
 * Runs the automatic recognition command on drawn pictures and checks the text objects it makes
 * from the boxes found, along with the options dialog that asks for the margin. Recognize queues
 * the answer to that dialog and then sends the command to the view; Texts reads the resulting
 * rectangles back in document order. The last two tests open the dialog on its own to check the
 * limits of its number field.
 */
#include "app/corvane_doc.h"
#include "dialogs/auto_recog_dialog.h"
#include "foundation/image.h"
#include "objects/recog_obj.h"
#include "platform/dib_from_image.h"
#include "platform/message_box.h"
#include "platform/spin_button.h"
#include "res/command_ids.h"
#include "tests/support/form_fixture.h"
#include "tests/support/geometry_printer.h"
#include "tests/support/modal_responder.h"

#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A 1000 x 800 picture at 200 dpi with boxes drawn in 1-pixel lines.
std::unique_ptr<CImage> PictureWithBoxes(const std::vector<CRect>& boxes)
{
    QImage picture(1000, 800, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // The one-pixel outline runs through left, top, right and bottom themselves, so the recognised
    // rectangles can be compared with the given ones exactly.
    for (const CRect& box : boxes) painter.drawRect(box.left, box.top, box.Width(), box.Height());
    painter.end();
    // The resolution is given in pixels per metre: 7874 x 0.0254 is about 200 per inch.
    const GlobalBlock dib = PackedDibFromImage(picture, 7874, 7874);
    auto image = std::make_unique<CImage>();
    image->SetDIB(&dib);
    return image;
}

class AutoRecognition : public ::testing::Test {
protected:
    // Options stored by an earlier test would otherwise show in the dialog, which is expected to
    // start with a shrink of 0.
    AutoRecognition() { ClearEnvironSettings(); }

    void Recognize(int margin)
    {
        responder.AnswerDialog([margin](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("shrink"))->setText(QString::number(margin));
            dialog.accept();
            return dialog.result();
        });
        form.view().OnCmdMsg(ID_AUTO_RECOGNIZE, CmdAction::Execute, nullptr);
    }
    // Takes only text objects, so ranges left in the document do not count, and keeps their order,
    // which the tests rely on.
    std::vector<CRect> Texts() const
    {
        std::vector<CRect> texts;
        for (const auto& object : form.doc.GetObjects())
            if (object->m_nKind == DrawObjKind::Text) texts.push_back(object->GetNormalizedPosition());
        return texts;
    }

    FormFixture form{CSize(1000, 800)};
    ModalResponder responder;
};

TEST_F(AutoRecognition, BoxesShrinkByTheMarginAndRunRowByRowFromTheLeft)
{
    // A box must be higher and wider than twice the margin and 10: with 45, 101 x 120 (height x
    // width) becomes 11 x 30 and 100 high is dropped. Equal tops: left first.
    form.doc.SetImage(PictureWithBoxes({{600, 100, 800, 300}, {100, 100, 220, 201}, {300, 400, 500, 500}, {100, 550, 300, 750}}));
    Recognize(45);
    // Each side moves in by 45: 100, 100, 220, 201 becomes 145, 145, 175, 156. The box from 300,
    // 400 is exactly 2 x 45 + 10 = 100 high and so falls out.
    EXPECT_EQ(Texts(), (std::vector<CRect>{{145, 145, 175, 156}, {645, 145, 755, 255}, {145, 595, 255, 705}}));
    EXPECT_EQ(form.doc.GetObjects()[0]->m_nNumber + 1, form.doc.GetObjects()[1]->m_nNumber);
    // The new texts leave no undo group behind.
    EXPECT_TRUE(form.doc.GetUndoGroups().empty());
}

TEST_F(AutoRecognition, RangesAreSearchedInOrderAndUsedUp)
{
    form.doc.SetImage(PictureWithBoxes({{100, 100, 200, 200}, {600, 600, 700, 700}}));
    // The first range surrounds the lower box, the second lies outside the picture and finds
    // nothing, and the third has its corners swapped yet must still cover the upper box.
    form.doc.AppendObject(std::make_unique<CRecogObj>(CRect(550, 550, 750, 750), &form.doc))->m_nKind = DrawObjKind::RecognitionRange;
    form.doc.AppendObject(std::make_unique<CRecogObj>(CRect(2000, 2000, 2100, 2100), &form.doc))->m_nKind = DrawObjKind::RecognitionRange;
    form.doc.AppendObject(std::make_unique<CRecogObj>(CRect(250, 250, 50, 50), &form.doc))->m_nKind = DrawObjKind::RecognitionRange;
    // Selects a range that the command is about to remove, to show that the selection does not
    // keep it.
    form.view().Select(form.doc.GetObjects()[1].get(), false);
    Recognize(0);
    // The order of the ranges wins over the position on the page, so the lower box comes first.
    EXPECT_EQ(Texts(), (std::vector<CRect>{{600, 600, 700, 700}, {100, 100, 200, 200}}));
    EXPECT_EQ(form.doc.CountRecognitionObjects(), 0);
    EXPECT_TRUE(form.view().m_selection.empty());
}

TEST_F(AutoRecognition, TheOptionsDialogRefusesAShrinkAbove100)
{
    CAutoRecogDlg dialog(nullptr);
    responder.AnswerMessageBox(IDOK);
    responder.AnswerDialog([](QDialog& shown) {
        auto* shrink = shown.findChild<QLineEdit*>(QStringLiteral("shrink"));
        EXPECT_EQ(shrink->text(), QStringLiteral("0"));
        shrink->setText(QStringLiteral("101"));
        shown.accept();
        // A refused value leaves the dialog open with its result still at Rejected, and the single
        // queued message answer is used up here.
        EXPECT_EQ(shown.result(), QDialog::Rejected) << "still open";
        shrink->setText(QStringLiteral("100"));
        shown.accept();
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nShrink, 100);
    EXPECT_EQ(responder.MessageBoxes().size(), 1u);
}

// The spin beside the shrink steps the number within 0 .. 100, and the arrow keys in the edit
// step it too.
TEST_F(AutoRecognition, TheShrinkSpinStepsWithinItsRange)
{
    CAutoRecogDlg dialog(nullptr);
    responder.AnswerDialog([](QDialog& shown) {
        auto* shrink = shown.findChild<QLineEdit*>(QStringLiteral("shrink"));
        auto* spin = shown.findChild<CSpinButton*>(QStringLiteral("shrinkSpin"));
        EXPECT_TRUE(spin && spin->GetLow() == 0 && spin->GetHigh() == CAutoRecogDlg::kMostShrink);
        // A failed expectation does not stop the callback, so it leaves before using a null spin.
        if (!spin) return int(QDialog::Rejected);
        // Traces the number through both ends: down from 0 stays 0, two steps up give 2, a step up
        // from 100 stays 100, and one down gives the 99 that the dialog returns.
        QTest::keyClick(shrink, Qt::Key_Down);
        EXPECT_EQ(shrink->text(), QStringLiteral("0"));
        spin->Step(1);
        QTest::keyClick(shrink, Qt::Key_Up);
        EXPECT_EQ(shrink->text(), QStringLiteral("2"));
        shrink->setText(QStringLiteral("100"));
        spin->Step(1);
        EXPECT_EQ(shrink->text(), QStringLiteral("100"));
        spin->Step(-1);
        shown.accept();
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nShrink, 99);
}

} // namespace
