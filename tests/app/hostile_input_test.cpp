// A small corpus of hostile inputs, each a few hundred bytes and built here: every one must be
// read or refused, and what is read drawn, without a sanitizer report and in well under a second.

#include "tests/app/document_file_fixture.h"

#include "app/object_clip_block.h"
#include "fuzz/hostile_input.h"
#include "objects/draw_barcode.h"
#include "objects/draw_img.h"
#include "objects/draw_rect.h"
#include "objects/image_mask.h"
#include "objects/shape_object.h"
#include "platform/message_box.h"
#include "tests/support/dib_builder.h"
#include "tests/support/modal_responder.h"
#include "tests/support/text_record.h"

#include <memory>
#include <vector>

namespace {

// Half the coordinate range, so the sides a shape stores (right - left) stay within it too.
constexpr int kFar = 1 << 23;
const CRect kHugeRect(kFar, kFar, -kFar, -kFar);

// Objects as large as a record may hold, of every kind a copy writes.
std::vector<std::unique_ptr<CDrawObj>> HugeObjects(CCorvaneDoc& doc)
{
    std::vector<std::unique_ptr<CDrawObj>> objects;
    auto text = std::make_unique<CDrawRect>();
    text->m_rcPosition = kHugeRect;
    text->m_strText = QStringLiteral("hostile");
    text->m_logFont = MakeLogFont(QString::fromUtf8(u8"ＭＳ ゴシック"), kFar);
    objects.push_back(std::move(text));
    const GlobalBlock picture = DibBuilder().Header(2, 1, 24, 8).Bytes({255, 0, 0, 0, 0, 255, 0, 0}).Block();
    for (const int mask : {ImageMask::None, ImageMask::Diamond, ImageMask::Heart, ImageMask::Ellipse, ImageMask::Star}) {
        auto image = std::make_unique<CBDrawImg>();
        image->m_rcPosition = kHugeRect;
        image->m_nMaskShape = mask;
        image->m_image.SetDIB(&picture);
        objects.push_back(std::move(image));
    }
    for (int type = ShapeType::Line; type <= ShapeType::CheckMark; ++type) {
        auto shape = std::make_unique<CBDrawRect>(kHugeRect, &doc);
        shape->SetShapeType(type);
        shape->m_logBrush = {BS_HATCHED, RGB(0, 0, 255), HS_DIAGCROSS};
        shape->m_bDash = true;
        shape->RecalcBoundingRect();
        objects.push_back(std::move(shape));
    }
    auto barcode = std::make_unique<CDrawBarcode>();
    barcode->m_rcPosition = kHugeRect;
    barcode->m_strData = QStringLiteral("4901234567894");
    barcode->m_nModuleWidth = kFar;
    barcode->m_nQuietZone = kFar;
    barcode->m_nFrameWidth = kFar;
    objects.push_back(std::move(barcode));
    return objects;
}

class HostileInput : public DocumentFileTest {};

TEST_F(HostileInput, HugeObjectsOfEveryKindAreReadAndDrawnFromAFileAndFromABlock)
{
    CCorvaneDoc doc;
    std::vector<CDrawObj*> copied;
    for (std::unique_ptr<CDrawObj>& object : HugeObjects(doc)) copied.push_back(doc.AddObject(std::move(object)));
    EXPECT_TRUE(ReadAndDrawDocumentFile(Store(doc)));
    EXPECT_TRUE(ReadAndDrawObjectClipBlock(WriteObjectClipBlock(copied)));
}

TEST_F(HostileInput, DamagedPicturesAndGeometryBeyondTheRangeAreRefusedOrDropped)
{
    using namespace text_record;
    // A document whose background is a 3-byte "BM" picture is refused with the unreadable message.
    CurrentLayoutFile damagedBackground;
    damagedBackground.image = Hex("01000000" "00000000" "03000000") + QByteArray("BM\x01", 3);
    {
        ModalResponder responder;
        responder.AnswerMessageBox(IDOK);
        EXPECT_FALSE(ReadAndDrawDocumentFile(damagedBackground.Bytes()));
        EXPECT_EQ(responder.MessageBoxes().size(), 1u);
    }

    const char* const beyond[] = {
        "01000001" "14000000" "6e000000" "3c000000",   // left 2^24 + 1
        "0a000000" "14000000" "6e000000" "ffffff80",   // bottom far below -2^24
    };
    for (const char* position : beyond) {
        CurrentLayoutFile file;
        file.objects = Hex("0100") + NewClass("CDrawRect", "0000") +
                       HexItems({position, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kWideText,
                                 kKeepAspect, kKind, kNumberText, kAutoDate, kDisplayAndPrint});
        EXPECT_FALSE(ReadAndDrawDocumentFile(file.Bytes())) << position;
        EXPECT_FALSE(ReadAndDrawObjectClipBlock(file.objects)) << position;
    }

    // An image record whose picture is the same 3 bytes: the object stays without a picture.
    const QByteArray imageRecord =
        HexItems({kPosition, kAlignLinkColor, kFlagPairs, kSizeLinesSpacing, kCalculation, kFont, kWideText, kKeepAspect,
                  "0100",                                                   // image object
                  "03000000" "07000000" "00000000" "00000000" "00000000",   // ellipse mask, 7 star points
                  "00000000" "03000000" "424d01"});                         // BMP, 3 bytes
    EXPECT_TRUE(ReadAndDrawImageRecord(imageRecord));
}

} // namespace
