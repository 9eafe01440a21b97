/*
 * Builds byte images of two old document layouts by hand, loads them through CCorvaneDoc and
 * checks what reaches the settings, the view, the table and the objects. Old layouts name their
 * picture and table data as external files, so these have to be in GetOldLayoutFiles() before
 * loading, and the load takes them over or drops them. The first tests fill that holder directly.
 * The OldLayoutExternalFiles tests write a document to disk and let PrepareOpen fill it, with the
 * answers to its dialogs queued in advance. Damaged or truncated images must throw and leave the
 * document as it was.
 */
#include "tests/app/document_file_fixture.h"

#include "foundation/image.h"
#include "objects/draw_rect.h"
#include "table/table.h"

#include <QFile>
#include <QTemporaryDir>
#include "image/image_open_dialog.h"
#include "view/missing_file_dialogs.h"
#include "platform/cp932.h"
#include "platform/message_box.h"
#include "tests/support/modal_responder.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/text_record.h"

namespace {

using namespace text_record;

// A 1.0 file with one text object in the 1.0 record layout.
struct Layout1File {
    // Each stored section is a member of its own, so that a test can replace one before Bytes()
    // joins them in file order.
    QByteArray version = Counted("1.0");
    // Numbers are little-endian. The damage tests patch this block by offset: the count of marked
    // rows is at byte 12 and the third scale value at byte 44, so a field inserted before them
    // moves both. The table folder has to stay last because SetUp() chops it off the end.
    QByteArray header = Hex("05000000"                                  // next object number
                            "63000000"                                  // ignored
                            "02000000"                                  // current record row
                            "03000000" "03000000" "00000000" "63000000"  // marked rows 3, 0 and 99
                            "01000000"                                  // field-name row
                            "01000000"                                  // StretchFormat
                            "00000040" "00004040" "00008040" "0000c040"  // scale values 2, 3, 4, 6
                            "01000000"                                  // fit-page mode
                            "01000000")                                 // print background too
                        + Counted("FormPrinter") + Hex("09000100" "01000000")  // paper: the low 16 bits count
                        + Hex("96000000" "06ffffff")                    // offset (150, -250)
                        + Hex("02000000")                               // UnitMode
                        + Hex("01000000") + Counted("F")                // one fixed text
                        + Hex("00000000")                               // no recent texts
                        + Counted("C:\\Table");
    // The table file name, the image folder and the image file name. The folder of the table file
    // is the last string of the header.
    QByteArray names = Counted("data.mtd") + Counted("C:\\Image") + Counted("form.bmp");
    QByteArray showFieldInfo = Hex("00000100");  // 65536: the upper half is set
    QByteArray zoom = Hex("02000000" "01000000");
    QByteArray objects = Hex("0100") + NewClass("CDrawRect", "0000") +
                         HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kAnsiText, kKind});

    QByteArray Bytes() const { return version + header + names + showFieldInfo + zoom + objects; }
};

// The oldest layout, whose first string is the table folder.
struct UnversionedFile {
    QByteArray tableFolder = Counted("C:\\Forms");
    QByteArray names = Counted("list.csv") + Counted("") + Counted("");
    QByteArray showFieldInfo = Hex("01000000");  // only the lower half: off
    QByteArray zoom = Hex("01000000" "01000000");
    // The record of the 1.0 layout without its kCalculation part.
    QByteArray objects =
        Hex("0100") + NewClass("CDrawRect", "0000") + HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kFont, kAnsiText, kKind});

    QByteArray Bytes() const { return tableFolder + names + showFieldInfo + zoom + objects; }
};

// Table data as an old document's external file gives it: nothing marked, no field-name row.
std::unique_ptr<CTable> ExternalTable(bool headerRow)
{
    // The cleared flags, the current row 3 and the header mode chosen by the caller all differ
    // from what the tests expect after loading, so a load that took the table over without
    // adjusting it would fail.
    auto table = std::make_unique<CTable>();
    table->NewTable(4, 2);
    for (int row = 0; row < 4; ++row) table->SetRowFlag(row, false);
    if (headerRow) table->SetHeaderRowMode();
    table->SetCurrentRow(3);
    return table;
}

using OldLayoutFileTest = DocumentFileTest;

TEST_F(OldLayoutFileTest, A1_0FileGivesItsSettingsAndTakesOverTheExternalFiles)
{
    FormFixture form;
    CCorvaneDoc& doc = form.doc;
    auto external = BlankImage({3, 3});
    // The address is noted before the move, to show later that the document takes over this very
    // image and not a copy.
    const CImage* image = external.get();
    doc.GetOldLayoutFiles().image = std::move(external);
    doc.GetOldLayoutFiles().table = ExternalTable(false);
    Load(doc, Layout1File().Bytes());

    // The loaded version keeps what the file said, while the file version reads 3.0 after an old
    // layout too.
    EXPECT_EQ(doc.GetLoadedVersion(), 1.0);
    EXPECT_EQ(doc.GetFileVersion(), 3.0);
    const DocumentSettings& s = doc.Settings();
    // Each rate is the quotient of two stored scale values: 2 / 4 for the width and 3 / 6 for the
    // height.
    EXPECT_EQ(s.print.widthRate, 0.5);
    EXPECT_EQ(s.print.heightRate, 0.5);
    // Stored offsets are divided by 100 and change their sign: 150 becomes -1.5 and -250 becomes
    // 2.5. The confirmed offsets start out equal to them.
    EXPECT_EQ(s.print.horMove, -1.5);
    EXPECT_EQ(s.print.verMove, 2.5);
    EXPECT_EQ(s.confirmedOffsets.horizontal, -1.5);
    EXPECT_EQ(s.confirmedOffsets.vertical, 2.5);
    EXPECT_EQ(s.print.unitMode, 2);
    EXPECT_EQ(s.print.stretchFormat, 1);
    EXPECT_EQ(s.print.loadedStretchFormat, 0);
    EXPECT_TRUE(s.printBackground);
    EXPECT_EQ(s.fixedTexts, QStringList{QStringLiteral("F")});
    EXPECT_TRUE(s.recentTexts.isEmpty());
    EXPECT_TRUE(doc.IsFieldInfoShown());
    EXPECT_TRUE(doc.IsTableObjectPrintedAsShown());
    EXPECT_TRUE(form.view().m_bFitPage);
    EXPECT_EQ(form.view().m_nZoomDenom, 2);
    EXPECT_EQ(form.view().m_nZoomNum, 1);

    EXPECT_EQ(doc.GetImage(), image);
    ASSERT_NE(doc.GetTable(), nullptr);
    EXPECT_TRUE(doc.GetTable()->IsHeaderRowMode());
    EXPECT_EQ(doc.GetTable()->GetCurrentRow(), 2);
    // All four rows end up flagged, although ExternalTable() cleared them and the file lists just
    // 3, 0 and 99. Row 99 lies beyond the table and must not make the load fail.
    for (int row = 0; row < 4; ++row) EXPECT_TRUE(doc.GetTable()->GetRowFlag(row)) << row;
    doc.GetTable()->ClearHeaderRowMode();
    EXPECT_TRUE(doc.GetTable()->GetRowFlag(0));
    EXPECT_EQ(doc.GetOldLayoutFiles().image, nullptr);
    EXPECT_EQ(doc.GetOldLayoutFiles().table, nullptr);

    // The objects are read in the 1.0 record layout.
    ASSERT_EQ(doc.GetObjects().size(), 1u);
    EXPECT_EQ(doc.GetObjects()[0]->m_strText, QStringLiteral("日本"));
    EXPECT_EQ(doc.GetObjects()[0]->m_nNumber, 12);
    CDrawObj* added = doc.AddObject(std::make_unique<CDrawRect>());
    // The next number comes from the header (5) and is not derived from the objects, whose one
    // member already has number 12.
    EXPECT_EQ(added->m_nNumber, 5);
}

TEST_F(OldLayoutFileTest, TheShowFieldFlagOfOldLayoutsIsItsUpperHalf)
{
    // Read as little-endian, the values are 1, 65536, 65535 and 0xffff0000. A plain test against
    // zero would turn the flag on for all four.
    const struct {
        const char* stored;
        bool shown;
    } cases[] = {{"01000000", false}, {"00000100", true}, {"ffff0000", false}, {"0000ffff", true}};
    for (const auto& c : cases) {
        Layout1File file;
        file.showFieldInfo = Hex(c.stored);
        CCorvaneDoc doc;
        Load(doc, file.Bytes());
        EXPECT_EQ(doc.IsFieldInfoShown(), c.shown) << c.stored;
    }
}

TEST_F(OldLayoutFileTest, AFileWithoutVersionReadsItsFirstStringAsTheTableFolder)
{
    // The first string is also read as a number: a path gives 0.0, while "0.5" and "-1" give their
    // values. All three must still lead to the unversioned layout.
    const struct {
        const char* firstString;
        double loadedVersion;
    } cases[] = {{"C:\\Forms", 0.0}, {"0.5", 0.5}, {"-1", -1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstString);
        FormFixture form;
        CCorvaneDoc& doc = form.doc;
        // Set beforehand, so that the check below can tell an untouched view from one that was
        // reset.
        form.view().m_bFitPage = true;
        doc.GetOldLayoutFiles().image = BlankImage({3, 3});
        doc.GetOldLayoutFiles().table = ExternalTable(true);
        UnversionedFile file;
        file.tableFolder = Counted(c.firstString);
        Load(doc, file.Bytes());

        EXPECT_EQ(doc.GetLoadedVersion(), c.loadedVersion);
        EXPECT_EQ(doc.GetFileVersion(), 3.0);
        // No image is named: the one loaded beforehand is not taken.
        EXPECT_EQ(doc.GetImage(), nullptr);
        EXPECT_EQ(doc.GetOldLayoutFiles().image, nullptr);
        ASSERT_NE(doc.GetTable(), nullptr);
        EXPECT_FALSE(doc.GetTable()->IsHeaderRowMode());
        // The layout stores no current row, so the row 3 set by ExternalTable() must not survive.
        EXPECT_EQ(doc.GetTable()->GetCurrentRow(), 0);
        for (int row = 0; row < 4; ++row) EXPECT_TRUE(doc.GetTable()->GetRowFlag(row)) << row;
        EXPECT_FALSE(doc.IsFieldInfoShown());
        // The layout holds no fit-page mode.
        EXPECT_TRUE(form.view().m_bFitPage);
        // Its objects are read in their oldest record layout.
        ASSERT_EQ(doc.GetObjects().size(), 1u);
        EXPECT_EQ(doc.GetObjects()[0]->m_strText, QStringLiteral("日本"));
        EXPECT_EQ(doc.GetObjects()[0]->m_nNumber, 0);
    }
}

TEST_F(OldLayoutFileTest, ARefusedOrMissingTableFileLeavesTheDocumentWithoutTableData)
{
    // With true, the file names list.csv but the user has refused it. With false, nothing was
    // refused but the name is empty. The prepared table has to be dropped in both cases.
    for (const bool refused : {true, false}) {
        CCorvaneDoc doc;
        doc.GetOldLayoutFiles().table = ExternalTable(false);
        doc.GetOldLayoutFiles().tableRefused = refused;
        UnversionedFile file;
        // Without a table file name nothing is taken either.
        if (!refused) file.names = Counted("") + Counted("") + Counted("");
        Load(doc, file.Bytes());
        EXPECT_EQ(doc.GetTable(), nullptr) << refused;
        // The refusal belongs to the file it was made for.
        EXPECT_FALSE(doc.GetOldLayoutFiles().tableRefused);
    }
}

TEST_F(OldLayoutFileTest, OldFilesThatDoNotHoldTogetherAreRefusedAndLeaveTheDocumentAsItWas)
{
    // The replacements have the length of what they replace, so the rest of the file still lines
    // up and just the one bad value can cause the refusal. The third scale value is the divisor of
    // the width rate, and the first zoom value is the denominator.
    Layout1File tooManyRows;
    tooManyRows.header.replace(12, 4, Hex("00000100"));  // 65536 marked rows
    Layout1File noScale;
    noScale.header.replace(44, 4, Hex("00000000"));      // a third scale value of 0
    Layout1File noZoom;
    noZoom.zoom = Hex("00000000" "01000000");
    const QByteArray cases[] = {tooManyRows.Bytes(), noScale.Bytes(), noZoom.Bytes()};
    for (const QByteArray& bytes : cases) {
        CCorvaneDoc doc;
        // The object is compared by address afterwards, so a document that was emptied and
        // refilled would not pass.
        CDrawObj* object = doc.AddObject(std::make_unique<CDrawRect>());
        EXPECT_EQ(LoadFailure(bytes, [&](CArchive& ar) { doc.Serialize(ar); }), CArchiveException::badFormat);
        ASSERT_EQ(doc.GetObjects().size(), 1u);
        EXPECT_EQ(doc.GetObjects()[0].get(), object);
        EXPECT_EQ(doc.GetLoadedVersion(), 3.0);
    }

    for (const QByteArray& bytes : {Layout1File().Bytes(), UnversionedFile().Bytes()}) {
        // Cuts the file after every possible length, from nothing to one byte short, so that each
        // read in the loader runs out of data at some point.
        for (qsizetype length = 0; length < bytes.size(); ++length) {
            CCorvaneDoc doc;
            // A marker value: if settings were stored before the whole file had been read, it
            // would be gone after the exception.
            doc.Settings().guides.unit = 4;
            CArchive ar = CArchive::ForLoading(bytes.left(length));
            EXPECT_THROW(doc.Serialize(ar), CArchiveException) << length;
            EXPECT_EQ(doc.GetUnit(), 4);
            EXPECT_EQ(doc.GetFileVersion(), 3.0);
        }
    }
}

// An old document in a folder of its own that names its picture and table data there, in the
// file's code page.
class OldLayoutExternalFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running without a usable folder.
        ASSERT_TRUE(folder.isValid());
        Layout1File file;
        // Swaps the table folder at the end of the header for the temporary one. Since data.mtd is
        // not created there by any test, the table file counts as missing throughout.
        file.header.chop(Counted("C:\\Table").size());
        file.header += Counted(ToCp932(folder.path()));
        file.names = Counted("data.mtd") + Counted(ToCp932(folder.path())) + Counted("form.bmp");
        QFile out(document);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.Bytes());
    }

    // The older edition is reported before anything is loaded.
    int PrepareOpen()
    {
        // This answer is queued after those of the test although its box comes first. That works
        // because all message boxes here are answered with IDOK.
        modal.AnswerMessageBox(IDOK);
        return doc.PrepareOpen(document);
    }
    void Answer(int code)
    {
        modal.AnswerDialog([code](QDialog&) { return code; });
    }

    // The folder must be declared before the two paths, whose initializers use it.
    QTemporaryDir folder;
    QString document = folder.filePath(QStringLiteral("old.cv3"));
    QString picture = folder.filePath(QStringLiteral("form.bmp"));
    CCorvaneDoc doc;
    ModalResponder modal;
};

TEST_F(OldLayoutExternalFiles, ThePictureLoadsAndRefusingTheMissingTableOpensWithoutIt)
{
    ASSERT_TRUE(BlankImage({7, 5})->SaveFile(picture));
    modal.AnswerMessageBox(IDOK);  // the table-data file is missing
    Answer(IDCANCEL);              // the table-data question
    EXPECT_EQ(PrepareOpen(), 0);
    ASSERT_NE(doc.GetOldLayoutFiles().image, nullptr);
    EXPECT_EQ(doc.GetOldLayoutFiles().image->GetWidth(), 7);
    // The refusal is remembered for the load that follows, which then goes on without table data.
    EXPECT_TRUE(doc.GetOldLayoutFiles().tableRefused);
    EXPECT_EQ(modal.DialogCount(), 1);
}

TEST_F(OldLayoutExternalFiles, StoppingAtTheMissingPictureRefusesTheOpenWithoutAskingForTheTable)
{
    // Form.bmp was not created, so the first dialog is the question about the picture.
    Answer(IDCANCEL);
    EXPECT_EQ(PrepareOpen(), 1);
    EXPECT_EQ(modal.DialogCount(), 1);
    EXPECT_EQ(doc.GetOldLayoutFiles().image, nullptr);
}

TEST_F(OldLayoutExternalFiles, AReplacementThatCannotBeReadIsAskedForAgain)
{
    const QString broken = folder.filePath(QStringLiteral("broken.jpg"));
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("no picture");
    // Closing writes the buffered text to disk before the file is chosen as a picture.
    out.close();
    ASSERT_TRUE(BlankImage({3, 3})->SaveFile(folder.filePath(QStringLiteral("other.bmp"))));
    Answer(IDOK);  // open a new picture
    const auto choose = [this](const QString& path) {
        // The path is captured by value because the answer runs later, inside PrepareOpen(), when
        // the argument of choose() is gone.
        modal.AnswerDialog([path](QDialog& dialog) {
            dynamic_cast<CImageOpenDialog&>(dialog).selectFile(path);
            return int(IDOK);
        });
    };
    // After the unreadable file the open dialog itself comes back, without the question about the
    // missing picture before it.
    choose(broken);
    modal.AnswerMessageBox(IDOK);  // cannot be read
    choose(folder.filePath(QStringLiteral("other.bmp")));
    modal.AnswerMessageBox(IDOK);  // the table data is missing too
    Answer(IDCANCEL);
    EXPECT_EQ(PrepareOpen(), 0);
    // The boxes are the older-edition notice, the unreadable picture and the missing table, so
    // index 1 is the one about broken.jpg. It shows the file name without its folder.
    ASSERT_EQ(modal.MessageBoxes().size(), 3u);
    EXPECT_EQ(modal.MessageBoxes()[1].text, QStringLiteral("broken.jpg\nを読み込むことが出来ません。"));
    ASSERT_NE(doc.GetOldLayoutFiles().image, nullptr);
    EXPECT_EQ(doc.GetOldLayoutFiles().image->GetWidth(), 3);
}

TEST_F(OldLayoutExternalFiles, AbortingAtTheMissingTableRefusesTheOpenAndKeepsNoPicture)
{
    ASSERT_TRUE(BlankImage({7, 5})->SaveFile(picture));
    modal.AnswerMessageBox(IDOK);  // the table-data file is missing
    modal.AnswerDialog([](QDialog& dialog) {
        // The dialog closes with IDOK, and m_nAnswer tells the abort apart. IDCANCEL would open
        // the document without the table.
        dynamic_cast<CMissingTableDataDlg&>(dialog).m_nAnswer = CMissingTableDataDlg::kAbort;
        return int(IDOK);
    });
    EXPECT_EQ(PrepareOpen(), 1);
    // The picture had been found before the table question, so giving up has to release it again.
    EXPECT_EQ(doc.GetOldLayoutFiles().image, nullptr);
}

} // namespace
