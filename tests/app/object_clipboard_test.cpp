/*
 * Checks copying, cutting and pasting of drawing objects through a private clipboard format, and
 * the separate text-only copy that the document keeps for itself. The expected blocks are
 * assembled from hex records, so the tests pin the exact bytes as well as the behaviour. A block
 * is an object count followed by a class tag and a record for each object. The same bytes serve as
 * the expected output of a copy and as the input of a paste, either whole or deliberately damaged.
 * The clipboard is shared by the whole process, so each test starts by clearing it.
 */
#include "app/object_clip_block.h"
#include "platform/archive.h"
#include "platform/message_box.h"
#include "platform/standard_ids.h"
#include "res/command_ids.h"
#include "tests/app/edit_command_fixture.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/text_record.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace {

using namespace text_record;

// Text-object records as a copy writes them: not sized to fit, so that loading them lays the text
// out without changing the font.
const char* const kFixedSize = "00000000" "e7030000" "02000000";  // no auto size, 999 lines, char spacing 2
const char* const kPositionB = "c8000000" "64000000" "04010000" "8c000000";  // 200, 100, 260, 140
// The length comes first as a little-endian 32-bit number, then one 16-bit unit for each
// character.
const char* const kTextB = "02000000" "4100" "4200";                        // "AB"

// The number is passed as the hex of its four little-endian bytes, so "02000000" is 2.
QByteArray Calculation(const char* number)
{
    return HexItems({"04000000", number, "00" "00" "01000000" "02000000" "01000000"});  // no expression
}

// The fields have no names in the record, only their order, so the pieces must be joined in
// exactly this sequence.
QByteArray TextRecordAt(const char* position, const char* number, const char* wideText)
{
    return HexItems({position, kAlignLinkColor, kFlagPairs, kFixedSize}) + Calculation(number) +
           HexItems({kFont, wideText, kKeepAspect, kKind, kNumberText, kAutoDate, kDisplayAndPrint});
}

const QByteArray kRecordA = TextRecordAt(kPosition, "01000000", kWideText);   // number 1, "請求"
const QByteArray kRecordB = TextRecordAt(kPositionB, "02000000", kTextB);     // number 2, "AB"

// The class of the first object in full (new-class tag, schema 0, name), of the second by its tag.
const QByteArray kTextClass = QByteArray::fromHex("ffff" "0000" "0900") + "CDrawRect";
// The bytes read as 0x8001: the high bit marks a class already written and the rest is its index,
// 1. The first object then has index 2, which one of the damaged blocks uses to refer back to it.
const QByteArray kTextClassTag = QByteArray::fromHex("0180");

// B, then A: the order in which they were selected.
const QByteArray kTwoTextsBlock = QByteArray::fromHex("0200") + kTextClass + kRecordB + kTextClassTag + kRecordA;

void PutOnClipboard(const QByteArray& block)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("MTPRO2_DRAWOBJ_CLIP_FORMAT"), block);
    // The clipboard takes ownership of the data, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

QByteArray ClipboardBlock()
{
    // Gives an empty array when the clipboard holds no data in this format.
    return QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("MTPRO2_DRAWOBJ_CLIP_FORMAT"));
}

// The left button goes down at one point and up at another, as a drag does.
void PressAndRelease(QWidget& widget, QPoint press, QPoint release)
{
    QMouseEvent down(QEvent::MouseButtonPress, press, widget.mapToGlobal(press), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &down);
    // For a release, Qt reports the buttons still held afterwards, so the state is NoButton
    // although the left button caused the event.
    QMouseEvent up(QEvent::MouseButtonRelease, release, widget.mapToGlobal(release), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &up);
}


// A table object or bulk-text grid in the selection, which copying leaves out.
class ObjectOfKind : public CDrawObj {
public:
    explicit ObjectOfKind(int kind) { m_nKind = kind; }
};

class ObjectClipboard : public EditCommandTest {
protected:
    // Without this, a block left by an earlier test could enable Paste here.
    ObjectClipboard() { QGuiApplication::clipboard()->clear(); }

    // Builds the object by loading it, so it starts with exactly the bytes a later copy is
    // compared with. The document is set on the archive before Serialize runs. The document takes
    // ownership, and the returned pointer stays its property.
    CDrawObj* AppendRecord(const QByteArray& record)
    {
        auto text = std::make_unique<CDrawRect>();
        CArchive ar = CArchive::ForLoading(record);
        ar.m_pDocument = &doc;
        text->Serialize(ar);
        return doc.AppendObject(std::move(text));
    }
    CDrawObj* AppendKind(int kind) { return doc.AppendObject(std::make_unique<ObjectOfKind>(kind)); }
    // Selecting null without extending empties the selection. The objects are then added one by
    // one, so the list order becomes the selection order.
    void SelectOnly(std::initializer_list<CDrawObj*> objects)
    {
        view().Select(nullptr, false);
        for (CDrawObj* object : objects) view().Select(object, true);
    }
};

TEST_F(ObjectClipboard, CopyWritesTheSelectedObjectsInSelectionOrderWithoutTableObjects)
{
    CDrawObj* a = AppendRecord(kRecordA);
    CDrawObj* b = AppendRecord(kRecordB);
    CDrawObj* table = AppendKind(DrawObjKind::Book);
    // A point other than the origin, so that its reset by the copy can be seen.
    view().SetLastPoint(CPoint(40, 40));
    // The document order is a, b, table. Selecting b first shows that the block follows the
    // selection instead.
    SelectOnly({b, table, a});
    EXPECT_TRUE(Item(ID_EDIT_COPY).enabled);
    Execute(ID_EDIT_COPY);
    EXPECT_EQ(ClipboardBlock().toHex(), kTwoTextsBlock.toHex());
    EXPECT_EQ(view().GetLastPoint(), CPoint(0, 0));
    // Copying changes nothing in the document.
    EXPECT_TRUE(doc.GetUndoGroups().empty());
    EXPECT_EQ(doc.GetObjects().size(), 3u);
}

TEST_F(ObjectClipboard, PasteAddsNumberedSelectedCopiesWhereTheyWereOrAtTheLastPress)
{
    // The records span (10, 20) to (260, 140) together. A press at (150, 50) moves both by (140,
    // 30), which takes B from (200, 100) to (340, 130) and A from (10, 20) to (150, 50), so their
    // relative places are kept. A last point of (0, 0) means no paste position, and the objects
    // keep their recorded places.
    const struct {
        bool pressed;          // in the form, at client (150, 50), before the paste
        QPoint releasedAt;
        CPoint lastPoint;
        CRect firstPosition;   // B's copy
        CRect secondPosition;  // A's copy
    } cases[] = {
        {false, {}, CPoint(0, 0), CRect(200, 100, 260, 140), CRect(10, 20, 110, 60)},
        // The bounding box of both starts at the press.
        {true, QPoint(150, 50), CPoint(150, 50), CRect(340, 130, 400, 170), CRect(150, 50, 250, 90)},
        // A drag leaves no paste position.
        {true, QPoint(180, 70), CPoint(0, 0), CRect(200, 100, 260, 140), CRect(10, 20, 110, 60)},
    };
    for (const auto& c : cases) {
        EditForm run;
        // Numbers 1 and 3 are taken; the copies take 2 and 4.
        run.Create(QStringLiteral("x"));
        run.Create(QStringLiteral("y"))->m_nNumber = 3;
        if (c.pressed) PressAndRelease(run.view(), QPoint(150, 50), c.releasedAt);
        PutOnClipboard(kTwoTextsBlock);
        ASSERT_TRUE(run.Item(ID_EDIT_PASTE).enabled);
        run.Execute(ID_EDIT_PASTE);
        EXPECT_EQ(run.DescribeObjects(), QStringLiteral("x1 y3 AB2 請求4"));
        EXPECT_EQ(run.DescribeSelection(), QStringLiteral("AB2 請求4"));
        ASSERT_EQ(run.view().m_selection.size(), 2u);
        EXPECT_EQ(run.view().m_selection[0]->m_rcPosition, c.firstPosition);
        EXPECT_EQ(run.view().m_selection[1]->m_rcPosition, c.secondPosition);
        EXPECT_EQ(run.view().m_selection[0]->m_pDocument, &run.doc);
        EXPECT_EQ(run.Item(ID_EDIT_UNDO).text, QStringLiteral("元に戻す-オブジェクト貼り付け\tCtrl+Z"));
        EXPECT_TRUE(run.doc.IsModified());
        // The last point stays, so a second paste lands in the same place.
        EXPECT_EQ(run.view().GetLastPoint(), c.lastPoint);
    }
}

TEST_F(ObjectClipboard, ADamagedBlockIsRefusedAndLeavesTheDocumentAsItWas)
{
    // Stops after the fields up to the aspect setting, without the kind and what follows it in a
    // text record.
    const QByteArray barePart = HexItems({kPosition, kAlignLinkColor, kFlagPairs, kFixedSize}) + Calculation("01000000") +
                                HexItems({kFont, kWideText, kKeepAspect});
    // Each block breaks one rule of the format. A count of 3 is followed by two objects, and the
    // tag 0000 stands for a null object. In the case with another kind, the two bytes that begin
    // 30 before the end are replaced by 0200 and the last 28 are kept, so the length does not
    // change.
    const struct {
        const char* name;
        QByteArray block;
    } cases[] = {
        {"empty", QByteArray()},
        {"a count beyond the objects", QByteArray::fromHex("0300") + kTextClass + kRecordB + kTextClassTag + kRecordA},
        {"bytes after the objects", kTwoTextsBlock + QByteArray::fromHex("00")},
        {"a null object", QByteArray::fromHex("0100" "0000")},
        {"the first object again", QByteArray::fromHex("0200") + kTextClass + kRecordB + QByteArray::fromHex("0200")},
        {"an unknown class", QByteArray::fromHex("0100" "ffff" "0000" "0800") + "CDrawBox" + kRecordA},
        {"another schema", QByteArray::fromHex("0100" "ffff" "0100" "0900") + "CDrawRect" + kRecordA},
        {"another kind in a text record", QByteArray::fromHex("0100") + kTextClass + kRecordA.left(kRecordA.size() - 30) +
                                               QByteArray::fromHex("0200") + kRecordA.right(28)},
        {"a bare base object", QByteArray::fromHex("0100" "ffff" "0100" "0800") + "CDrawObj" + barePart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditForm run;
        // Creating this object makes the one undo group expected below, so a refused paste must
        // add none.
        CDrawObj* kept = run.Create(QStringLiteral("x"));
        run.view().Select(kept, false);
        run.doc.SetModifiedFlag(false);
        PutOnClipboard(c.block);
        // The answer has to be ready before the command, since the message box is shown while
        // Paste runs.
        run.modal.AnswerMessageBox(IDOK);
        run.Execute(ID_EDIT_PASTE);
        ASSERT_EQ(run.modal.MessageBoxes().size(), 1u);
        EXPECT_EQ(run.modal.MessageBoxes()[0].text, QStringLiteral("データの形式が正しくありません。"));
        EXPECT_EQ(run.DescribeObjects(), QStringLiteral("x1"));
        EXPECT_EQ(run.DescribeSelection(), QStringLiteral("x1"));
        EXPECT_EQ(run.doc.GetUndoGroups().size(), 1u);
        EXPECT_FALSE(run.doc.IsModified());
    }
    // Every cut of a sound block is refused too.
    for (qsizetype length = 1; length < kTwoTextsBlock.size(); ++length) {
        PutOnClipboard(kTwoTextsBlock.left(length));
        modal.AnswerMessageBox(IDOK);
        Execute(ID_EDIT_PASTE);
        ASSERT_TRUE(doc.GetObjects().empty()) << "length " << length;
    }
}

TEST_F(ObjectClipboard, APasteBeyondTheObjectLimitKeepsTheFirstObjectsThatFit)
{
    // Leaves room for exactly five more objects, and the block below brings ten.
    for (int i = 0; i < CCorvaneDoc::kMostUserObjects - 5; ++i) AppendKind(DrawObjKind::Image);
    QByteArray block = QByteArray::fromHex("0a00") + kTextClass + kRecordA;
    // Counting the first record, objects 0 to 4 carry one text and 5 to 9 another. The texts in
    // the selection thus prove that the first five were kept. All ten records hold number 1, so
    // the numbers 1 to 5 come from the paste.
    for (int i = 1; i < 10; ++i) block += kTextClassTag + TextRecordAt(kPosition, "01000000", i < 5 ? kWideText : kTextB);
    PutOnClipboard(block);
    modal.AnswerMessageBox(IDOK);
    Execute(ID_EDIT_PASTE);
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("これ以上オブジェクトの作成はできません。"));
    EXPECT_EQ(doc.CountUserObjects(), CCorvaneDoc::kMostUserObjects);
    EXPECT_EQ(DescribeSelection(), QStringLiteral("請求1 請求2 請求3 請求4 請求5"));
    // The objects that fitted form one undo group, although the paste was cut short.
    EXPECT_EQ(doc.GetUndoGroups().size(), 1u);
}

TEST_F(ObjectClipboard, CopyAndCutAreOfferedForASelectionThatIsNotATableObjectAlone)
{
    CDrawObj* text = AppendRecord(kRecordA);
    CDrawObj* table = AppendKind(DrawObjKind::Book);
    const struct {
        std::vector<CDrawObj*> selection;
        bool bulkTextGrid;
        bool offered;
    } cases[] = {
        {{}, false, false},
        {{text}, false, true},
        {{table}, false, false},
        {{table, text}, false, true},
        {{text}, true, false},
    };
    for (const auto& c : cases) {
        view().m_selection = c.selection;
        // The grid is put into the document but not selected. Its presence alone withdraws both
        // commands, and it is removed again so that it cannot affect another case.
        CDrawObj* grid = c.bulkTextGrid ? AppendKind(DrawObjKind::TempTexts) : nullptr;
        EXPECT_EQ(Item(ID_EDIT_COPY).enabled, c.offered);
        EXPECT_EQ(Item(ID_EDIT_CUT).enabled, c.offered);
        if (grid) doc.RemoveObject(grid);
    }
}

TEST_F(ObjectClipboard, CutCopiesAllButTheTableObjectAndDeletesEveryObjectUndoably)
{
    CDrawObj* b = AppendRecord(kRecordB);
    CDrawObj* table = AppendKind(DrawObjKind::Book);
    CDrawObj* a = AppendRecord(kRecordA);
    SelectOnly({b, table, a});
    Execute(ID_EDIT_CUT);
    EXPECT_EQ(ClipboardBlock().toHex(), kTwoTextsBlock.toHex());
    EXPECT_TRUE(doc.GetObjects().empty());
    EXPECT_TRUE(view().m_selection.empty());
    Execute(ID_EDIT_UNDO);
    EXPECT_EQ(doc.GetObjects().size(), 3u);
    // The comparison is by pointer: undo must bring back the same objects, not copies, and restore
    // the selection in its old order.
    EXPECT_EQ(view().m_selection, (std::vector<CDrawObj*>{b, table, a}));
}

TEST_F(ObjectClipboard, PasteIsOfferedOnlyForObjectsOnTheClipboardOverABackgroundImage)
{
    EXPECT_FALSE(Item(ID_EDIT_PASTE).enabled);
    // Plain text does not count as objects, so a clipboard that merely holds something does not
    // enable Paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("請求"));
    EXPECT_FALSE(Item(ID_EDIT_PASTE).enabled);
    PutOnClipboard(kTwoTextsBlock);
    EXPECT_TRUE(Item(ID_EDIT_PASTE).enabled);
    doc.SetImage(nullptr);
    EXPECT_FALSE(Item(ID_EDIT_PASTE).enabled);
}

TEST_F(ObjectClipboard, TextOnlyPasteSetsEverySelectedTextWithoutAnUndoRecord)
{
    CDrawObj* source = Create(QStringLiteral("請求"));
    // The expression travels with the text. Its reference n7 must then appear as 7 in the
    // reference list of each target.
    source->m_strExpression = QStringLiteral("n7+1");
    CDrawObj* first = Create(QStringLiteral("a"));
    CDrawObj* second = Create(QStringLiteral("b"));
    CDrawObj* shape = AppendKind(DrawObjKind::Shape);
    shape->m_strText = QStringLiteral("s");

    EXPECT_FALSE(Item(ID_EDIT_COPY_TEXT_ONLY).enabled);
    view().Select(source, false);
    EXPECT_TRUE(Item(ID_EDIT_COPY_TEXT_ONLY).enabled);
    EXPECT_FALSE(Item(ID_EDIT_PASTE_TEXT_ONLY).enabled);
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    Execute(ID_EDIT_COPY_TEXT_ONLY);
    // The copy is the document's own: the clipboard is not touched.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    SelectOnly({first, shape, second});
    EXPECT_TRUE(Item(ID_EDIT_PASTE_TEXT_ONLY).enabled);
    doc.SetModifiedFlag(false);
    // Creating the texts has already added groups, so the count is compared with this value and
    // not with zero.
    const std::size_t groups = doc.GetUndoGroups().size();
    Execute(ID_EDIT_PASTE_TEXT_ONLY);
    // The targets take the text but keep their own numbers 2 and 3, and the selected shape keeps
    // its "s".
    EXPECT_EQ(DescribeObjects(), QStringLiteral("請求1 請求2 請求3 s"));
    EXPECT_EQ(second->m_strExpression, QStringLiteral("n7+1"));
    EXPECT_EQ(second->m_arrRefs, std::vector<UINT>{7});
    EXPECT_EQ(doc.GetUndoGroups().size(), groups);
    EXPECT_TRUE(doc.IsModified());

    // The same text can be pasted again; only a selection with a text object takes it.
    SelectOnly({shape});
    EXPECT_FALSE(Item(ID_EDIT_PASTE_TEXT_ONLY).enabled);
    // With its text gone the source can no longer be copied, yet the earlier copy is still there
    // to paste. The copy therefore does not depend on the source object's current text.
    source->SetText(QString(), false);
    view().Select(source, false);
    EXPECT_FALSE(Item(ID_EDIT_COPY_TEXT_ONLY).enabled);
    EXPECT_TRUE(Item(ID_EDIT_PASTE_TEXT_ONLY).enabled);
    Execute(ID_EDIT_PASTE_TEXT_ONLY);
    EXPECT_EQ(source->m_strText, QStringLiteral("請求"));
}

} // namespace

namespace {

TEST_F(ObjectClipboard, EmptyingTheDocumentForgetsTheTextOnlyCopy)
{
    CDrawObj* source = Create(QStringLiteral("請求"));
    view().Select(source, false);
    Execute(ID_EDIT_COPY_TEXT_ONLY);
    doc.DeleteContents();
    // A new text object is selected, so the missing copy is the only reason left for the command
    // to be disabled.
    view().Select(Create(QStringLiteral("a")), false);
    EXPECT_FALSE(Item(ID_EDIT_PASTE_TEXT_ONLY).enabled);
}

} // namespace
