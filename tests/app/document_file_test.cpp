/*
 * Checks document reading and writing against files built byte by byte. Helpers start from the
 * default CurrentLayoutFile and change single item groups; a test then loads the bytes, looks at
 * the members, and stores the document again to compare the hex text, which also covers items that
 * have no check of their own. The failure tests read cut or damaged files into a FilledDocument
 * and expect it untouched, or expect a save to fail. Printer and profile settings are shared by
 * the process, so the fixture's SetUp resets them before each test.
 */
#include "tests/app/document_file_fixture.h"

#include "foundation/c_locale_number.h"
#include "foundation/image.h"
#include "objects/draw_img.h"
#include "objects/draw_rect.h"
#include "objects/guide_line.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/user_exception.h"
#include "table/table.h"
#include "tests/support/dib_builder.h"
#include "tests/support/modal_responder.h"
#include "tests/support/private_cups_scheduler.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/text_record.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// The full text record with a size of its own: a loaded text object is laid out, and an
// automatic size would fit its font to the frame, so the file would not be written back as read.
QByteArray FixedSizeTextRecord()
{
    using namespace text_record;
    const char* const fixedSize = "00000000" "e7030000" "02000000";  // no auto size, 999 lines, char spacing 2
    // The items must stay in the order in which the record is read; fixedSize stands in the place
    // of the usual size, lines and spacing item.
    return HexItems({kPosition, kAlignLinkColor, kFlagPairs, fixedSize, kCalculation, kFont, kWideText, kKeepAspect, kKind,
                     kNumberText, kAutoDate, kDisplayAndPrint});
}

// One text object and one vertical guide.
CurrentLayoutFile TextAndGuideFile()
{
    CurrentLayoutFile file;
    // A list is a two-byte count, low byte first, followed by its records, so 0100 is one object.
    // The class header carries the schema number: 0 for CDrawRect here and 1 for CGuideLine below.
    file.objects = Hex("0100") + NewClass("CDrawRect", "0000") + FixedSizeTextRecord();
    file.guides = Hex("0100") + NewClass("CGuideLine", "0100") + VerticalGuideRecord();
    return file;
}

// The flags of a settings file: every other one set, starting with the first or the second, so
// that two flags read into each other's members show.
struct FlagPattern {
    // With true the even indexes are set, with false the odd ones. Flag gives the four bytes for
    // the file and IsSet the value expected after reading, so both must keep the same condition.
    bool first;
    const char* Flag(int index) const { return (index % 2 == 0) == first ? "01000000" : "00000000"; }
    bool IsSet(int index) const { return (index % 2 == 0) == first; }
};

// Every other setting away from its default; the flags as the pattern gives them.
CurrentLayoutFile SettingsFile(FlagPattern flags = {true})
{
    CurrentLayoutFile file;
    // The next object number is 7. Two fixed texts and one recent text follow the paper items,
    // each list led by its own two-byte count; the second fixed text is a single character of two
    // bytes.
    file.opening = Hex("07000000") + Hex(flags.Flag(0)) + Hex(flags.Flag(1)) + Counted("FormPrinter") +
                   Hex("09000000" "01000000") + Hex("0200") + Counted("A") + Counted("\x93\xfa") /* 日 */ + Hex("0100") +
                   Counted("X");
    file.print = Hex(flags.Flag(2)) +                         // show field information
                 Hex("03000000" "02000000"                     // zoom 2 / 3
                     "000000000000f83f" "000000000000e03f"     // WidthRate 1.5, HeightRate 0.5
                     "0000000000000240" "000000000000f0bf"     // HorMove 2.25, VerMove -1.0
                     "01000000");                              // UnitMode 1
    // Horizontal 0.25, vertical 0.75 and unit 2; the doubles are stored low byte first.
    file.confirmedOffsets = Hex("000000000000d03f" "000000000000e83f" "02000000");
    // Width rate 1.25, height rate 0.75, moves 0.5 and -0.5, and stretch format 2.
    file.objectCorrection = Hex("000000000000f43f" "000000000000e83f" "000000000000e03f" "000000000000e0bf" "02000000");
    // Print the table object as displayed is on by default, so its flag is the other way round.
    file.tableObjectPrint = Hex(flags.Flag(4));
    // The default bytes have to go first, because the flags and the remaining items are appended
    // and the group would otherwise be there twice.
    file.guidesAndGrid.clear();
    // The six flags stand in the order locked, grid, guides, rulers, snap to grid, snap to guides.
    // With the first pattern the indexes 6, 8 and 10 are set, which are grid, rulers and snap to
    // guides.
    for (int flag = 5; flag <= 10; ++flag) file.guidesAndGrid += Hex(flags.Flag(flag));
    file.guidesAndGrid += Hex("03020100"                            // grid colour RGB(3, 2, 1)
                              "07000000"                            // guide setting
                              "0000000000002940" "0000000000002040" // grid steps 12.5 and 8.0
                              "00000000" "03000000" "02000000"      // grid behind, centimetre, lower left
                              "09000000");                          // grid setting
    return file;
}

// A document with something of everything, to see that a failed read leaves it alone.
struct FilledDocument {
    // Every value set here differs from what a default file would give: a loaded version of 2.5
    // instead of 3.0, unit 2 instead of 0. A read that gets only part of the way and still stores
    // something therefore shows.
    FilledDocument()
    {
        doc.SetImage(BlankImage({4, 4}));
        object = doc.AddObject(std::make_unique<CDrawRect>());
        guide = doc.AddGuide(12.0, 0);
        doc.Settings().guides.unit = 2;
        doc.Settings().fixedTexts = {QStringLiteral("kept")};
        doc.SetLoadedVersion(2.5);
    }
    // Compares the object and the guide by address, so lists rebuilt with equal contents fail as
    // well. A failed ASSERT leaves only this method and not the calling test; a caller that must
    // stop has to ask HasFailure itself.
    void ExpectUnchanged() const
    {
        EXPECT_EQ(doc.GetFileVersion(), 3.0);
        EXPECT_EQ(doc.GetLoadedVersion(), 2.5);
        ASSERT_EQ(doc.GetObjects().size(), 1u);
        EXPECT_EQ(doc.GetObjects()[0].get(), object);
        ASSERT_EQ(doc.GetGuides().size(), 1u);
        EXPECT_EQ(doc.GetGuides()[0].get(), guide);
        EXPECT_TRUE(doc.HasImage());
        EXPECT_EQ(doc.GetTable(), nullptr);
        EXPECT_EQ(doc.GetUnit(), 2);
        EXPECT_EQ(doc.Settings().fixedTexts, QStringList{QStringLiteral("kept")});
    }
    CCorvaneDoc doc;
    // The document owns the object and the guide; these two pointers only remember which ones it
    // was given.
    CDrawObj* object;
    CGuideLine* guide;
};

TEST_F(DocumentFileTest, ANewDocumentIsWrittenInTheCurrentLayoutWhateverTheLocale)
{
    const QLocale previous;
    // German writes a decimal comma, so a version formatted through the default locale would come
    // out as 3,000000 and not match the stored 3.000000.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CCorvaneDoc doc;
    EXPECT_EQ(Store(doc).toHex(), CurrentLayoutFile().Bytes().toHex());
    QLocale::setDefault(previous);
}

TEST_F(DocumentFileTest, ReadingAnEmptyFileEmptiesTheDocumentAndResetsItsSettings)
{
    // Starting from a filled document makes the checks below mean something: the object, guide,
    // image, unit and fixed text are there beforehand, so empty lists and zeros can only come from
    // the read.
    FilledDocument filled;
    CCorvaneDoc& doc = filled.doc;
    Load(doc, CurrentLayoutFile().Bytes());
    EXPECT_TRUE(doc.GetObjects().empty());
    EXPECT_TRUE(doc.GetGuides().empty());
    EXPECT_EQ(doc.GetImage(), nullptr);
    EXPECT_EQ(doc.GetUnit(), 0);
    EXPECT_TRUE(doc.Settings().fixedTexts.isEmpty());
    EXPECT_EQ(doc.GetLoadedVersion(), 3.0);
    EXPECT_EQ(doc.GetFileVersion(), 3.0);
    EXPECT_EQ(Store(doc).toHex(), CurrentLayoutFile().Bytes().toHex());
}

TEST_F(DocumentFileTest, ATextObjectAndAGuideAreReadIntoTheListsAndWrittenBack)
{
    CCorvaneDoc doc;
    // The same bytes serve as input and as the expected output, so fields of the text record that
    // are not looked at below must survive the round trip too.
    const QByteArray file = TextAndGuideFile().Bytes();
    Load(doc, file);
    ASSERT_EQ(doc.GetObjects().size(), 1u);
    const CDrawObj& text = *doc.GetObjects()[0];
    EXPECT_NE(dynamic_cast<const CDrawRect*>(&text), nullptr);
    EXPECT_EQ(text.m_pDocument, &doc);
    EXPECT_EQ(text.m_rcPosition, CRect(10, 20, 110, 60));
    // Read as stored: loading neither renumbers nor counts against the limit.
    EXPECT_EQ(text.m_nNumber, 12);
    EXPECT_EQ(text.m_strText, QStringLiteral("請求"));
    ASSERT_EQ(doc.GetGuides().size(), 1u);
    EXPECT_TRUE(doc.GetGuides()[0]->IsVertical());
    EXPECT_EQ(doc.GetGuides()[0]->GetPos(), 123.5);
    EXPECT_EQ(doc.GetGuides()[0]->m_pDocument, &doc);
    EXPECT_EQ(Store(doc).toHex(), file.toHex());
}

TEST_F(DocumentFileTest, TheBackgroundImageRecordFollowsItsFlag)
{
    CCorvaneDoc doc;
    const QByteArray file = BackgroundImageFile().Bytes();
    Load(doc, file);
    ASSERT_TRUE(doc.HasImage());
    EXPECT_EQ(doc.GetImageSize(), CSize(2, 1));
    int dpiX = 0;
    int dpiY = 0;
    doc.GetImage()->GetDPI(dpiX, dpiY);
    // 7874 pixels a metre times 0.0254 is 199.9996, so the resolution has to be rounded; cutting
    // off the fraction would give 199.
    EXPECT_EQ(dpiX, 200);
    EXPECT_EQ(Store(doc).toHex(), file.toHex());

    CCorvaneDoc made;
    auto image = std::make_unique<CImage>();
    // The same picture handed over as a bitmap in memory must give the same file. The row is blue,
    // then red, each stored as blue, green, red, and two bytes pad its 6 bytes to 8; with 14 bytes
    // of file header and 40 of bitmap header that makes the 62 bytes of the record.
    const GlobalBlock picture = DibBuilder().Header(2, 1, 24, 8, 7874, 7874).Bytes({255, 0, 0, 0, 0, 255, 0, 0}).Block();
    image->SetDIB(&picture);
    made.SetImage(std::move(image));
    EXPECT_EQ(Store(made).toHex(), file.toHex());
}

TEST_F(DocumentFileTest, EverySettingIsReadIntoItsMemberAndWrittenBack)
{
    // The second pass turns every flag round, so a member that merely happens to hold the expected
    // value in one pass fails in the other.
    for (const FlagPattern flags : {FlagPattern{true}, FlagPattern{false}}) {
        SCOPED_TRACE(flags.first ? "first flag set" : "second flag set");
        // The fit-page flag and the zoom are kept by the view and not by the document, so this
        // test needs a form with a view rather than a document alone.
        FormFixture form;
        CCorvaneDoc& doc = form.doc;
        const CurrentLayoutFile file = SettingsFile(flags);
        Load(doc, file.Bytes());

        const DocumentSettings& s = doc.Settings();
        EXPECT_EQ(form.view().m_bFitPage, flags.IsSet(0));
        EXPECT_EQ(s.printBackground, flags.IsSet(1));
        EXPECT_EQ(doc.IsFieldInfoShown(), flags.IsSet(2));
        EXPECT_EQ(doc.IsTableObjectPrintedAsShown(), flags.IsSet(4));
        EXPECT_EQ(doc.AreGuidesLocked(), flags.IsSet(5));
        EXPECT_EQ(s.guides.gridShown, flags.IsSet(6));
        EXPECT_EQ(doc.IsGuideShown(), flags.IsSet(7));
        EXPECT_EQ(doc.IsRulerShown(), flags.IsSet(8));
        EXPECT_EQ(doc.IsSnapToGrid(), flags.IsSet(9));
        EXPECT_EQ(doc.IsSnapToGuides(), flags.IsSet(10));

        // The file holds the divisor before the multiplier, so 3 and then 2 mean a zoom of two
        // thirds.
        EXPECT_EQ(form.view().m_nZoomDenom, 3);
        EXPECT_EQ(form.view().m_nZoomNum, 2);
        EXPECT_EQ(s.fixedTexts, (QStringList{QStringLiteral("A"), QStringLiteral("日")}));
        EXPECT_EQ(s.recentTexts, QStringList{QStringLiteral("X")});
        EXPECT_EQ(s.print.widthRate, 1.5);
        EXPECT_EQ(s.print.heightRate, 0.5);
        EXPECT_EQ(s.print.horMove, 2.25);
        EXPECT_EQ(s.print.verMove, -1.0);
        EXPECT_EQ(s.print.unitMode, 1);
        EXPECT_EQ(s.confirmedOffsets.horizontal, 0.25);
        EXPECT_EQ(s.confirmedOffsets.vertical, 0.75);
        EXPECT_EQ(s.confirmedOffsets.unit, 2);
        EXPECT_EQ(s.print.objWidthRate, 1.25);
        EXPECT_EQ(s.print.objHeightRate, 0.75);
        EXPECT_EQ(s.print.objHorMove, 0.5);
        EXPECT_EQ(s.print.objVerMove, -0.5);
        EXPECT_EQ(s.print.stretchFormat, 2);
        EXPECT_EQ(s.print.loadedStretchFormat, 2);
        EXPECT_EQ(s.guides.gridColor, RGB(3, 2, 1));
        EXPECT_EQ(s.guides.guideSetting, 7);
        EXPECT_EQ(s.guides.gridStepX, 12.5);
        EXPECT_EQ(s.guides.gridStepY, 8.0);
        EXPECT_EQ(s.guides.gridBeforeObjects, 0);
        EXPECT_EQ(doc.GetUnit(), 3);
        EXPECT_EQ(doc.GetSnapDirection(), 2);
        EXPECT_EQ(s.guides.gridSetting, 9);
        // The next object number is read as stored and used by the next text object.
        CDrawObj* added = doc.AddObject(std::make_unique<CDrawRect>());
        EXPECT_EQ(added->m_nNumber, 7);
        // The object list has to be empty again before the comparison below, which also expects
        // the stored next number to be 7 still, after an object has taken that number and gone.
        doc.RemoveObject(added);

        EXPECT_EQ(Store(doc).toHex(), file.Bytes().toHex());
    }
}

TEST_F(DocumentFileTest, FlagsOtherThanZeroReadAsSetAndAreWrittenAsOne)
{
    CurrentLayoutFile file;
    // Offset 8 skips the next object number and the fit-page flag, four bytes each. The 5 put
    // there must read as true and come back as 1.
    file.opening.replace(8, 4, Hex("05000000"));  // print background too
    CCorvaneDoc doc;
    Load(doc, file.Bytes());
    EXPECT_TRUE(doc.Settings().printBackground);
    file.opening.replace(8, 4, Hex("01000000"));
    EXPECT_EQ(Store(doc).toHex(), file.Bytes().toHex());
}

// Which item groups a file of each version holds.
struct VersionCase {
    const char* version;
    bool confirmedOffsets;  // 22 .. 24
    bool objectCorrection;  // 25 .. 29
    bool tableObjectPrint;  // 31
    bool guidesAndGrid;     // 32 .. 46
};

TEST_F(DocumentFileTest, EachVersionReadsTheItemsItsGatesAllowAndIsSavedWithAllOfThem)
{
    // The rows bracket the version at which each group begins: the object correction is absent at
    // 2.03 and present at 2.035, the confirmed offsets are absent at 2.035 and present at 2.038.
    // The last row is above the written version 3.0 and still reads every group.
    const VersionCase cases[] = {
        {"2.000000", false, false, false, false}, {"2.002000", false, false, true, false},
        {"2.020000", false, false, true, true},   {"2.030000", false, false, true, true},
        {"2.035000", false, true, true, true},    {"2.038000", true, true, true, true},
        {"3.500000", true, true, true, true},
    };
    // The print correction of the registry stays where a file has no object correction.
    WriteProfileString(QStringLiteral("Print"), QStringLiteral("ObjWidthRate"), QStringLiteral("2.5"));
    // Both values are written before the loop makes its first document, and they differ from the
    // 1.25 and 2 in the file, so the checks can tell which source was used. SetUp clears the Print
    // section, which keeps them out of the fixture's other tests.
    WriteProfileInt(QStringLiteral("Print"), QStringLiteral("StretchFormat"), 3);

    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.version);
        const CurrentLayoutFile full = [] {
            // The pattern that sets the first flags of items 31 and 32, whose defaults are 1 and 0.
            CurrentLayoutFile file = SettingsFile({false});
            // SettingsFile leaves the guide list empty, so one guide is borrowed to show whether
            // the list is read.
            file.guides = TextAndGuideFile().guides;
            return file;
        }();
        CurrentLayoutFile file = full;
        file.version = Counted(c.version);
        // Nothing in the file marks a missing group, so the reader has only the version to go by.
        // One group read too many or too few shifts all the items after it, and Load also fails if
        // bytes are left over.
        if (!c.confirmedOffsets) file.confirmedOffsets.clear();
        if (!c.objectCorrection) file.objectCorrection.clear();
        if (!c.tableObjectPrint) file.tableObjectPrint.clear();
        // The guide list depends on the same version as the guide and grid settings and goes with
        // them.
        if (!c.guidesAndGrid) file.guidesAndGrid.clear(), file.guides.clear();

        FormFixture form;
        CCorvaneDoc& doc = form.doc;
        Load(doc, file.Bytes());
        EXPECT_EQ(doc.GetLoadedVersion(), CLocaleAtof(QString::fromLatin1(c.version)));
        // Version 3.5 counts as current although it is not equal to 3.0; the versions that start
        // with 2 do not.
        EXPECT_EQ(doc.IsLoadedVersionCurrent(), c.version[0] == '3');
        EXPECT_EQ(doc.GetFileVersion(), 3.0);
        const DocumentSettings& s = doc.Settings();
        EXPECT_EQ(s.confirmedOffsets.horizontal, c.confirmedOffsets ? 0.25 : 0.0);
        EXPECT_EQ(s.confirmedOffsets.unit, c.confirmedOffsets ? 2 : 0);
        EXPECT_EQ(s.print.objWidthRate, c.objectCorrection ? 1.25 : 2.5);
        EXPECT_EQ(s.print.stretchFormat, c.objectCorrection ? 2 : 3);
        // This member tells what the file itself held: without an object correction it is 0 even
        // though the format in use is the registry's 3.
        EXPECT_EQ(s.print.loadedStretchFormat, c.objectCorrection ? 2 : 0);
        // The pattern stores this flag as 0 while its default is 1, so true means that the item
        // was not in the file.
        EXPECT_EQ(doc.IsTableObjectPrintedAsShown(), !c.tableObjectPrint);
        EXPECT_EQ(doc.AreGuidesLocked(), c.guidesAndGrid);
        EXPECT_EQ(doc.GetUnit(), c.guidesAndGrid ? 3 : 0);
        EXPECT_EQ(doc.Settings().guides.gridSetting, c.guidesAndGrid ? 9 : 5);
        EXPECT_EQ(doc.GetGuides().size(), c.guidesAndGrid ? 1u : 0u);

        // Saving writes the version 3.0 and every item.
        CurrentLayoutFile saved = file;
        saved.version = Counted("3.000000");
        saved.confirmedOffsets = c.confirmedOffsets ? full.confirmedOffsets : CurrentLayoutFile().confirmedOffsets;
        saved.objectCorrection = c.objectCorrection ? full.objectCorrection
                                                    : Hex("0000000000000440" "000000000000f03f" "0000000000000000"
                                                          "0000000000000000" "03000000");
        saved.tableObjectPrint = c.tableObjectPrint ? full.tableObjectPrint : CurrentLayoutFile().tableObjectPrint;
        saved.guidesAndGrid = c.guidesAndGrid ? full.guidesAndGrid : CurrentLayoutFile().guidesAndGrid;
        saved.guides = c.guidesAndGrid ? full.guides : CurrentLayoutFile().guides;
        EXPECT_EQ(Store(doc).toHex(), saved.Bytes().toHex());
    }
}

TEST_F(DocumentFileTest, RecognitionRangesAreNeverWritten)
{
    CCorvaneDoc doc;
    Load(doc, TextAndGuideFile().Bytes());
    auto range = std::make_unique<CDrawRect>();
    // The kind alone keeps the object out of the file. The expected bytes still give a count of
    // one, so the count must leave the range out as well as the record.
    range->m_nKind = DrawObjKind::RecognitionRange;
    doc.AddObject(std::move(range));
    EXPECT_EQ(doc.GetObjects().size(), 2u);
    EXPECT_EQ(Store(doc).toHex(), TextAndGuideFile().Bytes().toHex());
}

TEST_F(DocumentFileTest, TableDataFollowsItsFlag)
{
    CCorvaneDoc doc;
    auto table = std::make_unique<CTable>();
    table->NewTable(1, 1);
    table->SetCellText(0, 0, QStringLiteral("a"));
    doc.SetTable(std::move(table));
    CurrentLayoutFile file;
    file.table = Hex("01000000"                                              // has table data
                     "00000000" "00000000" "01000000" "01000000"              // no field names, row 0, 1 x 1
                     "01000000" "01000000" "6100"                             // marked, "a"
                     "01000000" "00000000" "01000000" "01000000" "01000000"   // print flags of a new table
                     "01000000" "01000000" "0900"                             // portrait, page order 1, A4
                     "6666666666663940" "6666666666663940" "6666666666663940" "6666666666663940" // 25.4 mm
                     "00000000" "00000000" "00" "00");                        // no breaks, reserved strings
    EXPECT_EQ(Store(doc).toHex(), file.Bytes().toHex());

    // The second document reads the bytes built by hand and not the stored ones, so an error made
    // alike in writing and reading cannot cancel out.
    CCorvaneDoc loaded;
    Load(loaded, file.Bytes());
    ASSERT_NE(loaded.GetTable(), nullptr);
    EXPECT_EQ(loaded.GetTable()->GetCellText(0, 0), QStringLiteral("a"));
}

TEST_F(DocumentFileTest, WithoutAPrinterTheItemsAreEmptyAndReadingThemChangesNoPrinter)
{
    CurrentPrinter& printer = CurrentPrinter::Instance();
    printer.SetPrinterName(QString());
    // A printer may remain in force after the name is emptied, and then the empty items cannot be
    // shown.
    if (printer.HasPrinter()) GTEST_SKIP() << "a printer is installed";
    CurrentLayoutFile file;
    // An empty name is a single zero length byte, and both the paper size and the orientation are
    // -1.
    file.opening = Hex("00000000" "00000000" "00000000" "00" "ffffffff" "ffffffff" "0000" "0000");
    CCorvaneDoc doc;
    EXPECT_EQ(Store(doc).toHex(), file.Bytes().toHex());
    Load(doc, file.Bytes());
    EXPECT_FALSE(printer.HasPrinter());
}

TEST_F(DocumentFileTest, OpeningTakesTheInstalledPrinterTheStoredNameStandsFor)
{
    // Queues of 31 bytes and longer share the stored 31 bytes of their names.
    const QString floor = QStringLiteral("FormPrinterOnTheSecondFloorEast");
    // The East name has exactly 31 characters and is also the start of this longer one, so a
    // stored East could mean either queue. Both West names are longer and share their first 31
    // characters.
    const QString eastWing = floor + QStringLiteral("Wing");
    const QString westWing = QStringLiteral("FormPrinterOnTheSecondFloorWestWing");
    const QString westYard = QStringLiteral("FormPrinterOnTheSecondFloorWestYard");
    PrivateCupsScheduler scheduler;
    // After the first failure no further queue is added, and the scheduler's error text is then
    // used in the message.
    bool started = scheduler.Start();
    for (const QString& queue : {QStringLiteral("FormPrinter"), westYard, floor, eastWing, westWing})
        started = started && scheduler.AddFileQueue(queue);
    if (!started) {
        // Only root is held to a working scheduler; for other users the test is skipped.
        if (geteuid() != 0) GTEST_SKIP() << "no private CUPS scheduler: " << scheduler.Error().toStdString();
        FAIL() << "no private CUPS scheduler: " << scheduler.Error().toStdString();
    }
    struct Case {
        const char* stored;
        QString current;
    };
    const Case cases[] = {
        {"Elsewhere", westYard},  // not installed: the current printer stays
        {"FormPrinter", QStringLiteral("FormPrinter")},
        {"FormPrinterOnTheSecondFloorEast", floor},      // the exact name wins over the longer names
        {"FormPrinterOnTheSecondFloorWest", westWing},   // cut from a longer name: the first in name order
        {"FormPrinterOnTheSecondFloorWes", westYard},  // shorter than the field: no cut
    };
    // Each case begins again with the West Yard queue on A4 portrait, so nothing carries over from
    // the case before, and paper code 8 with orientation 2 can only come from the file.
    for (const Case& c : cases) {
        CurrentPrinter& printer = CurrentPrinter::Instance();
        printer.SetPrinterName(westYard);
        printer.SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait);
        CurrentLayoutFile file;
        file.opening = Hex("00000000" "00000000" "00000000") + Counted(c.stored) + Hex("08000000" "02000000" "0000" "0000");
        CCorvaneDoc doc;
        Load(doc, file.Bytes());
        EXPECT_EQ(printer.Name(), c.current) << c.stored;
        // The current printer, whichever it is, takes the document's paper (A3, landscape).
        EXPECT_EQ(printer.PaperCode(), 8) << c.stored;
        EXPECT_EQ(printer.Orientation(), 2) << c.stored;
    }
}

TEST_F(DocumentFileTest, ALongPrinterNameIsCutToTheDeviceModeField)
{
    CurrentPrinter::Instance().SetPrinterName(QStringLiteral("0123456789012345678901234567890123456789"));
    CurrentLayoutFile file;
    // The device name field has 32 characters including the closing zero, so 31 of the 40 digits
    // remain and the stored name ends in 0.
    file.opening = Hex("00000000" "00000000" "00000000") + Counted("0123456789012345678901234567890") +
                   Hex("09000000" "01000000" "0000" "0000");
    CCorvaneDoc doc;
    EXPECT_EQ(Store(doc).toHex(), file.Bytes().toHex());
}

// Every load lays a text out again, and a fitted height above the searched ones used to lose one
// unit each time.
TEST_F(DocumentFileTest, AnAutomaticallySizedTextOfHeight1110KeepsItOverThreeSaveAndOpenCycles)
{
    QByteArray file;
    {
        // The block ends the first document's life, so that only the stored bytes lead into the
        // cycles.
        CCorvaneDoc doc;
        auto text = std::make_unique<CDrawRect>();
        text->m_rcPosition = CRect(0, 0, 5000, 5000);
        text->m_strText = QStringLiteral("a");
        text->m_logFont = MakeLogFont(QString::fromUtf8(u8"ＭＳ ゴシック"), 1110);
        text->m_bAutoSize = true;
        text->m_nMaxLines = 999;
        doc.AddObject(std::move(text));
        file = Store(doc);
    }
    for (int cycle = 1; cycle <= 3; ++cycle) {
        CCorvaneDoc doc;
        Load(doc, file);
        ASSERT_EQ(doc.GetObjects().size(), 1u);
        EXPECT_EQ(doc.GetObjects()[0]->m_logFont.lfHeight, 1110) << "cycle " << cycle;
        // Each cycle reads what the one before it wrote, so a change that appears only after a
        // second or third save is caught as well.
        file = Store(doc);
    }
}

TEST_F(DocumentFileTest, AFileThatEndsEarlyLeavesTheDocumentAsItWas)
{
    CurrentLayoutFile file = TextAndGuideFile();
    // With a picture in the file, some of the cuts fall inside the image record too.
    file.image = BackgroundImageFile().image;
    const QByteArray bytes = file.Bytes();
    FilledDocument filled;
    // Tries every length short of the whole file, which is left out because it would load. Any
    // exception other than CArchiveException is not caught and fails the test.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        CArchive ar = CArchive::ForLoading(bytes.left(length));
        try {
            filled.doc.Serialize(ar);
            ADD_FAILURE() << "read " << length << " bytes without complaint";
        } catch (const CArchiveException&) {
        }
        filled.ExpectUnchanged();
        // The same document serves all lengths, so the loop stops at the first failure; going on
        // would report the same damage for each length that follows.
        if (HasFailure()) FAIL() << "at length " << length;
    }
}

TEST_F(DocumentFileTest, DamagedItemsAreRefusedAndLeaveTheDocumentAsItWas)
{
    struct Damage {
        const char* name;
        CurrentLayoutFile file;
        CArchiveException::Cause cause;
    };
    std::vector<Damage> cases;
    // Each case changes one item of an otherwise readable file, so the expected cause can be put
    // down to that item alone.
    const auto damaged = [&cases](const char* name, CArchiveException::Cause cause, auto change) {
        CurrentLayoutFile file = TextAndGuideFile();
        change(file);
        cases.push_back({name, file, cause});
    };
    // Offset 8 is the class name, after the list count, the new-class tag, the schema and the name
    // length, two bytes each. The new name also has nine letters, so the length stays right.
    damaged("unknown class", CArchiveException::badClass, [](CurrentLayoutFile& f) { f.objects.replace(8, 9, "CDrawXxxx"); });
    // The class is a known one and its record is whole, but a guide does not belong among the
    // objects.
    damaged("guide in the object list", CArchiveException::badClass,
            [](CurrentLayoutFile& f) { f.objects = Hex("0100") + NewClass("CGuideLine", "0100") + VerticalGuideRecord(); });
    damaged("bare base object", CArchiveException::badClass, [](CurrentLayoutFile& f) {
        using namespace text_record;
        f.objects = Hex("0100") + NewClass("CDrawObj", "0100") +
                    HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kWideText, kKeepAspect});
    });
    // The divisor follows the four bytes of the field information flag, and the multiplier in the
    // next case follows at offset 8, where ffffffff reads as -1.
    damaged("zoom divisor 0", CArchiveException::badFormat, [](CurrentLayoutFile& f) { f.print.replace(4, 4, Hex("00000000")); });
    damaged("negative zoom", CArchiveException::badFormat, [](CurrentLayoutFile& f) { f.print.replace(8, 4, Hex("ffffffff")); });
    // Six flags take 24 bytes, colour and guide setting 8, the two grid steps 16 and the grid
    // order 4, which puts the unit at 52 and the snap direction at 56.
    damaged("unit 5", CArchiveException::badFormat, [](CurrentLayoutFile& f) { f.guidesAndGrid.replace(52, 4, Hex("05000000")); });
    damaged("snap direction 4", CArchiveException::badFormat,
            [](CurrentLayoutFile& f) { f.guidesAndGrid.replace(56, 4, Hex("04000000")); });
    // Offset 32 is the count of fixed texts: 12 bytes of numbers and flags, 12 of printer name, 8
    // of paper items. The count becomes 32767 and must be refused as bad format, not as an early
    // end of the file.
    damaged("text count beyond the file", CArchiveException::badFormat,
            [](CurrentLayoutFile& f) { f.opening.replace(32, 2, Hex("ff7f")); });

    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        FilledDocument filled;
        EXPECT_EQ(LoadFailure(c.file.Bytes(), [&](CArchive& ar) { filled.doc.Serialize(ar); }), c.cause);
        filled.ExpectUnchanged();
    }
}

TEST_F(DocumentFileTest, ABackgroundImageWithoutPictureIsReportedAndLeavesTheDocumentAsItWas)
{
    CurrentLayoutFile file;
    file.image = Hex("01000000" "00000000" "00000000");  // a record of length 0
    FilledDocument filled;
    ModalResponder modal;
    // The answer has to be ready before the read, because the message box opens while Serialize is
    // running.
    modal.AnswerMessageBox(IDOK);
    CArchive ar = CArchive::ForLoading(file.Bytes());
    // In MFC a CUserException stands for a failure the user has already been told about, which is
    // why exactly one message box is expected.
    EXPECT_THROW(filled.doc.Serialize(ar), CUserException);
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("ﾌｧｲﾙを読み込むことができません。"));
    EXPECT_EQ(modal.MessageBoxes()[0].type, unsigned(MB_OK | MB_ICONSTOP));
    filled.ExpectUnchanged();
}

TEST_F(DocumentFileTest, ABackgroundImageThatCannotBeWrittenFailsTheSave)
{
    CCorvaneDoc doc;
    // The document has an image here, but one that was never given a picture.
    doc.SetImage(std::make_unique<CImage>());
    ModalResponder modal;
    modal.AnswerMessageBox(IDOK);
    CArchive ar = CArchive::ForStoring();
    EXPECT_THROW(doc.Serialize(ar), CUserException);
    ASSERT_EQ(modal.MessageBoxes().size(), 1u);
    EXPECT_EQ(modal.MessageBoxes()[0].text, QStringLiteral("ﾌｧｲﾙを保存することができません。"));
}

// The picture of an image object that could not be stored used to be written as an empty record.
TEST_F(DocumentFileTest, AnImageObjectWhosePictureCannotBeStoredFailsTheSaveAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("form.cv3");
    const QByteArray old("the old document");
    {
        // The block closes the file, so that the old contents are on disk before the save.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    CCorvaneDoc doc;
    auto image = std::make_unique<CBDrawImg>();
    // Taller than a JPEG can be: the encoder refuses it.
    GlobalBlock tall = DibBuilder().Header(1, 70000, 1, 0, 0, 0, 2).Color(0, 0, 0).Color(255, 255, 255).Block();
    // One pixel of one bit still takes a padded row of 4 bytes, so the 70000 rows need 280000
    // bytes after the header and its two colours. A JPEG holds its height in 16 bits and ends at
    // 65535.
    tall.resize(tall.size() + 70000 * 4);
    image->m_image.SetDIB(&tall);
    image->m_image.SetFormat(1);
    // The bitmap itself must have been accepted; otherwise the save could fail for lack of a
    // picture and not because of the encoder.
    ASSERT_NE(image->m_image.GetDibHandle(), nullptr);
    doc.AddObject(std::move(image));

    EXPECT_FALSE(doc.OnSaveDocument(path));
    // A save that cut the old file short before the new contents were complete would leave it
    // empty or partial here.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
}

} // namespace
