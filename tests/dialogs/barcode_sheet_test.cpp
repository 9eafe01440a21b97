/*
 * Opens the barcode property sheet on objects in a test document and checks its preview, its
 * validation and what it writes back. Each test first registers a handler with Answer, then opens
 * the sheet; the handler works on the live sheet, and its return value decides whether the sheet
 * is confirmed (true) or cancelled (false). The sheet edits the current selection, so what was
 * selected beforehand decides which objects OK changes.
 */
#include "dialogs/draw_barcode_prop_sheet.h"
#include "dialogs/filter_edits.h"
#include "objects/draw_barcode.h"
#include "objects/new_object.h"
#include "platform/standard_ids.h"
#include "tests/dialogs/sheet_fixture.h"
#include "tests/support/barcode_reader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

class BarcodeSheetTest : public SheetTest {
protected:
    // The document owns the new barcode; the returned pointer is only borrowed. The barcode is
    // added to the selection instead of replacing it, so calling this twice opens the sheet on
    // both.
    CDrawBarcode* AddBarcode(int symbology, const QString& data)
    {
        auto* barcode = static_cast<CDrawBarcode*>(doc.AddObject(std::make_unique<CDrawBarcode>(CRect(0, 0, 300, 150), &doc)));
        barcode->m_nSymbology = symbology;
        barcode->m_strData = data;
        barcode->m_logFont = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), 17);
        form.view().Select(barcode, true);
        return barcode;
    }
};

// The decoded text may differ from the data, since some types add characters: JAN-13 turns
// 490123456789 into 4901234567894 (weighted sum 126, so check digit 4), JAN-8 adds 7 to 4901234,
// and NW-7 is wrapped in A as start and stop.
TEST_F(BarcodeSheetTest, ThePreviewDecodesForEveryType)
{
    struct Case {
        int type;
        const char* data;
        const char* read;
    };
    const Case cases[] = {{BarcodeSymbology::Code39, "ABC-12", "ABC-12"},
                          {BarcodeSymbology::Jan13, "490123456789", "4901234567894"},
                          {BarcodeSymbology::Jan8, "4901234", "49012347"},
                          {BarcodeSymbology::Nw7, "40156", "A40156A"},
                          {BarcodeSymbology::Itf, "12345678", "12345678"}};
    CDrawBarcode* barcode = AddBarcode(BarcodeSymbology::Code39, QStringLiteral("1"));
    barcode->m_bShowText = false;
    for (const Case& c : cases) {
        barcode->m_nSymbology = c.type;
        barcode->m_strData = QString::fromLatin1(c.data);
        Answer<CDrawBarcodePropSheet>([&](CDrawBarcodePropSheet& sheet) {
            // The preview is small; the bars are read from a larger composition of the same page.
            const QImage preview = sheet.m_page.ComposePreview(600, 200);
            EXPECT_EQ(ReadBarcodes(preview).trimmed(), QString::fromLatin1(c.read)) << c.data;
            EXPECT_FALSE(sheet.m_page.PreviewImage().isNull());
            // Cancelling leaves the object alone; the next round sets type and data directly.
            return false;
        });
        form.view().OnObjectProperties();
    }
}

TEST_F(BarcodeSheetTest, ThePreviewHalvesTextAndFrame)
{
    CDrawBarcode* barcode = AddBarcode(BarcodeSymbology::Jan13, QStringLiteral("490123456789"));
    barcode->m_nTopShare = 20;
    barcode->m_nBarShare = 50;
    barcode->m_nBottomShare = 20;
    barcode->m_nFrameWidth = 3;
    barcode->m_bShowText = false;
    Answer<CDrawBarcodePropSheet>([&](CDrawBarcodePropSheet& sheet) {
        const QImage image = sheet.m_page.ComposePreview(200, 100);
        // Grey pixels from smoothed edges count as black only when darker than the middle.
        auto black = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        // Frame outline from (0, 22) to (199, 69); the bars within it from row 23 to 68.
        EXPECT_TRUE(black(0, 22) && black(199, 22) && black(0, 69) && black(199, 69));
        EXPECT_FALSE(black(0, 21) || black(0, 70));
        int column = 100;
        // Finds the leftmost bar on a row well inside the bars. Starting at 2 and stopping before
        // 198 keeps the frame's upright sides from being taken for one.
        for (int x = 2; x < 198; ++x)
            if (black(x, 45)) { column = x; break; }
        int first = -1, last = -1;
        for (int y = 0; y < 100; ++y)
            if (y != 22 && y != 69 && black(column, y)) {
                if (first < 0) first = y;
                last = y;
            }
        EXPECT_EQ(first, 23);
        EXPECT_EQ(last, 68);
        return false;
    });
    form.view().OnObjectProperties();
}

// Covers a refused OK and a successful one in the same sheet, with two barcodes of different type
// and data selected.
TEST_F(BarcodeSheetTest, BadDataKeepsTheSheetOpenAndWritesNothing)
{
    CDrawBarcode* a = AddBarcode(BarcodeSymbology::Jan13, QStringLiteral("490123456789"));
    CDrawBarcode* b = AddBarcode(BarcodeSymbology::Code39, QStringLiteral("abc"));
    const QByteArray before[] = {Record(*a), Record(*b)};
    Answer<CDrawBarcodePropSheet>([&](CDrawBarcodePropSheet& sheet) {
        CPropBarPage& page = sheet.m_page;
        // The selected barcodes differ in type, so no entry is chosen.
        EXPECT_EQ(page.m_comboType->currentIndex(), -1);
        Choose(*page.m_comboType, BarcodeSymbology::Jan13); // "abc" is no JAN
        // Called inside the handler, so the sheet is still open afterwards and the fields can be
        // corrected for the second attempt.
        sheet.accept();
        EXPECT_EQ(sheet.result(), QDialog::Rejected);
        EXPECT_EQ(Record(*b), before[1]);
        page.m_editData->setText(QStringLiteral("4901234567894"));
        // The two limits act at different times: Frame is cut from 25 to 10 as soon as it is set,
        // while Module still shows 25 and only becomes 20 when OK writes it.
        page.m_numberEdits[CPropBarPage::Module]->setText(QStringLiteral("25"));
        page.m_numberEdits[CPropBarPage::Frame]->setText(QStringLiteral("25"));
        EXPECT_EQ(page.m_numberEdits[CPropBarPage::Module]->text(), QStringLiteral("25"));
        EXPECT_EQ(page.m_numberEdits[CPropBarPage::Frame]->text(), QStringLiteral("10"));
        return true;
    });
    // Must be prepared before the sheet opens, because the message appears while
    // OnObjectProperties is still running. One box in total means that the second OK raised none.
    modal.AnswerMessageBox(IDOK);
    form.view().OnObjectProperties();
    EXPECT_EQ(modal.MessageBoxes().size(), 1u);
    for (CDrawBarcode* o : {a, b}) {
        EXPECT_EQ(o->m_nSymbology, BarcodeSymbology::Jan13);
        EXPECT_EQ(o->m_strData, QStringLiteral("4901234567894"));
        EXPECT_EQ(o->m_nModuleWidth, 20);
        EXPECT_EQ(o->m_nFrameWidth, 10);
        EXPECT_EQ(o->m_nStartChar, -1);
    }
    // A single undo brings back both objects, so the sheet's changes to the whole selection form
    // one group.
    doc.OnCmdMsg(ID_EDIT_UNDO, CmdAction::Execute, nullptr);
    EXPECT_EQ(Record(*a), before[0]);
    EXPECT_EQ(Record(*b), before[1]);
}

// Both rounds use one document, cancelling first: the object count must be 0 and then 1.
TEST_F(BarcodeSheetTest, ANewBarcodeIsKeptOnlyWhenItsSheetIsConfirmed)
{
    for (const bool confirm : {false, true}) {
        CDrawObj* created = doc.AddObject(NewObjectOfKind(DrawObjKind::Barcode, CRect(0, 0, 200, 100), &doc));
        ASSERT_NE(created, nullptr);
        form.view().Select(created, false);
        Answer<CDrawBarcodePropSheet>([&](CDrawBarcodePropSheet& sheet) {
            EXPECT_EQ(sheet.windowTitle(), QStringLiteral("ﾊﾞｰｺｰﾄﾞオブジェクト属性設定"));
            sheet.m_page.m_editData->setText(QStringLiteral("123"));
            return confirm;
        });
        // Cancelling takes the new object out of the document, so created is not used after this
        // call.
        created->OnEditProperties();
        EXPECT_EQ(doc.GetObjects().size(), confirm ? 1u : 0u);
    }
    // Only the confirmed barcode leaves an undo group; the cancelled one must not leave an entry
    // for an object that is gone.
    EXPECT_EQ(doc.GetUndoGroups().size(), 1u);
}

} // namespace
