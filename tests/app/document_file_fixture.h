#pragma once

// Document files built by hand, part by part as the layouts list their items (little-endian),
// and a test fixture that reads and writes them through a document.

#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "platform/archive.h"
#include "tests/support/form_fixture.h"
#include "tests/support/object_record.h"

#include <gtest/gtest.h>

#include <QByteArray>

// A counted string of at most 254 bytes.
inline QByteArray Counted(const QByteArray& bytes)
{
    return char(bytes.size()) + bytes;
}

inline QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

// The first record of a class in an object list: the new-class tag, schema, name length, name.
inline QByteArray NewClass(const QByteArray& name, const char* schema)
{
    return Hex("ffff") + Hex(schema) + char(name.size()) + '\0' + name;
}

// The guide record of a vertical guide at x 123.5.
inline QByteArray VerticalGuideRecord()
{
    return Hex("01000000" "0000000000e05e40");
}

// A 2 x 1 picture at 24 bits (a blue and a red pixel) and 200 dpi, as its BMP file.
inline QByteArray TwoPixelsBmpFile()
{
    return Hex("424d" "3e000000" "00000000" "36000000"                                // file header: 62 bytes, bits at 54
               "28000000" "02000000" "01000000" "0100" "1800" "00000000" "08000000"  // 2 x 1, 24 bits, 8 bytes of bits
               "c21e0000" "c21e0000" "00000000" "00000000"                            // 7874 pixels a metre
               "ff0000" "0000ff" "0000");                                             // blue, red, row padding
}

// The items of a current-layout file, grouped as the gates group them. The defaults are those
// of a new document on the test printer "FormPrinter" (A4, portrait).
struct CurrentLayoutFile {
    QByteArray version = Counted("3.000000");
    QByteArray opening = Hex("00000000"     // next object number
                             "00000000"     // fit-page mode
                             "00000000")    // print background too
                         + Counted("FormPrinter")
                         + Hex("09000000"   // paper size A4
                               "01000000"   // portrait
                               "0000"       // no fixed texts
                               "0000");     // no recent texts
    QByteArray image = Hex("00000000");     // no background image
    QByteArray table = Hex("00000000");     // no table data
    QByteArray print = Hex("00000000"             // field information not shown
                           "01000000" "01000000"  // zoom divisor and multiplier
                           "000000000000f03f"     // WidthRate 1.0
                           "000000000000f03f"     // HeightRate 1.0
                           "0000000000000000"     // HorMove
                           "0000000000000000"     // VerMove
                           "00000000");           // UnitMode
    QByteArray confirmedOffsets = Hex("0000000000000000" "0000000000000000" "00000000");
    QByteArray objectCorrection = Hex("000000000000f03f" "000000000000f03f"  // ObjWidthRate, ObjHeightRate
                                      "0000000000000000" "0000000000000000"  // ObjHorMove, ObjVerMove
                                      "00000000");                           // StretchFormat
    QByteArray objects = Hex("0000");
    QByteArray tableObjectPrint = Hex("01000000");
    QByteArray guidesAndGrid = Hex("00000000" "00000000" "00000000" "00000000"  // locked, grid, guides, rulers
                                   "00000000" "00000000"                        // snap to grid, to guides
                                   "32643200"                                   // grid colour
                                   "01000000"                                   // guide setting
                                   "0000000000002440" "0000000000002440"        // grid steps 10.0
                                   "01000000"                                   // grid before objects
                                   "00000000" "00000000"                        // unit, snap direction
                                   "05000000");                                 // grid setting
    QByteArray guides = Hex("0000");

    QByteArray Bytes() const
    {
        return version + opening + image + table + print + confirmedOffsets + objectCorrection + objects + tableObjectPrint +
               guidesAndGrid + guides;
    }
};

// A current-layout file with the two-pixel picture as its background image, stored as BMP.
inline CurrentLayoutFile BackgroundImageFile()
{
    CurrentLayoutFile file;
    file.image = Hex("01000000" "00000000" "3e000000") + TwoPixelsBmpFile();  // has image, BMP, 62 bytes
    return file;
}

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearSettingsSection(QStringLiteral("Print"));
        ClearSettingsSection(QStringLiteral("FixWord"));
        CurrentPrinter& printer = CurrentPrinter::Instance();
        printer.SetPrinterName(QStringLiteral("FormPrinter"));
        printer.SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    }

    // The whole file must be read.
    static void Load(CCorvaneDoc& doc, const QByteArray& bytes)
    {
        CArchive ar = CArchive::ForLoading(bytes);
        doc.Serialize(ar);
        EXPECT_EQ(ar.Remaining(), 0);
    }
    static QByteArray Store(CCorvaneDoc& doc)
    {
        CArchive ar = CArchive::ForStoring();
        doc.Serialize(ar);
        return ar.Buffer();
    }
};
