/*
 * Turns the object's data string into a cached bitmap of bars. The data gets its guard characters
 * where the symbology has them, then the library's prefix, and is converted to CP932 before the
 * library measures or draws it. RenderBitmap does the drawing, RebuildBarBitmap keeps the result,
 * and loading a record drops it. Code that changes a member the bars depend on has to call
 * DeleteBarBitmap itself, as nothing here watches the public members.
 */
#include "objects/draw_barcode.h"

#include "objects/record_fields.h"
#include "platform/archive.h"
#include "platform/barcode_library.h"
#include "platform/cdc.h"
#include "platform/cp932.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_SERIAL(CDrawBarcode, CDrawObj, 0)

namespace {

constexpr int kFontHeight = 17;

// The start or stop character of NW-7: 'A' + the stored value.
QChar GuardCharacter(int value)
{
    return QChar(static_cast<char16_t>(u'A' + value));
}

} // namespace

CDrawBarcode::CDrawBarcode()
{
    m_nKind = DrawObjKind::Barcode;
}

CDrawBarcode::CDrawBarcode(const CRect& position, CCorvaneDoc* document) : CDrawObj(position, document)
{
    m_nKind = DrawObjKind::Barcode;
    m_logFont.lfHeight = kFontHeight;
}

CDrawBarcode::~CDrawBarcode() = default;

QString CDrawBarcode::BuildBarcodeData(int symbology, const QString& data) const
{
    // The library is given the readable line behind the symbology's prefix.
    QString prefix;
    switch (symbology) {
    case BarcodeSymbology::Code39: prefix = QStringLiteral("C39-"); break;
    case BarcodeSymbology::Jan13: prefix = QStringLiteral("JAN-"); break;
    case BarcodeSymbology::Jan8: prefix = QStringLiteral("JAS-"); break;
    case BarcodeSymbology::Nw7: prefix = QStringLiteral("NW7-"); break;
    case BarcodeSymbology::Itf: prefix = QStringLiteral("ITF-"); break;
    default: return {};
    }
    // Code 39 data AB1 becomes C39-*AB1*; NW-7 data 123 with start 0 and stop 1 becomes NW7-A123B.
    // An unknown symbology has already returned an empty string, without any prefix.
    return prefix + BuildDisplayText(symbology, data);
}

QString CDrawBarcode::BuildDisplayText(int symbology, const QString& data) const
{
    switch (symbology) {
    case BarcodeSymbology::Code39: return QLatin1Char('*') + data + QLatin1Char('*');
    case BarcodeSymbology::Jan13:
    case BarcodeSymbology::Jan8:
    case BarcodeSymbology::Itf: return data;
    case BarcodeSymbology::Nw7: return GuardCharacter(m_nStartChar) + data + GuardCharacter(m_nStopChar);
    default: return {};
    }
}

bool CDrawBarcode::IsDataValid(int symbology, const QString& data) const
{
    if (data.isEmpty())
        return false;
    // The width does not depend on the device; any memory context measures it.
    CDC memory;
    if (!memory.CreateCompatibleDC(nullptr))
        return false;
    const QByteArray libraryData = ToCp932(BuildBarcodeData(symbology, data));
    // The answer holds for the present module width, start and stop characters only; after a
    // change to one of them the data has to be asked about again.
    return GetBarcodeWidth(libraryData.constData(), static_cast<std::uint16_t>(m_nModuleWidth), memory) > 0;
}

bool CDrawBarcode::RenderBitmap(CDC& dc, CBitmap& bitmap)
{
    const QByteArray libraryData = ToCp932(BuildBarcodeData(m_nSymbology, m_strData));
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return false;
    // Measured with modules one pixel wide, so the result is a count of modules, which can then be
    // multiplied in 64 bits without passing the int range.
    const std::int64_t modules = m_nModuleWidth > 0 ? GetBarcodeWidth(libraryData.constData(), 1, memory) : 0;
    std::int64_t moduleWidth = m_nModuleWidth;
    std::int64_t quietZone = m_nQuietZone;
    std::int64_t width = modules * moduleWidth + 2 * quietZone;
    if (width <= 0)
        return false;
    // The bars are stretched over the object, so modules and quiet zones scaled down alike give
    // the same picture: a huge module width costs no more memory than a page-wide barcode.
    if (width > kMostBarBitmapWidth) {
        // Division rounded up, so that the scaled width fits. With 100 modules of 2000 pixels and
        // quiet zones of 20 the width is 200040 and the divisor 4; modules of 500 and quiet zones
        // of 5 then give 50010.
        const std::int64_t divisor = (width + kMostBarBitmapWidth - 1) / kMostBarBitmapWidth;
        moduleWidth = std::max<std::int64_t>(1, moduleWidth / divisor);
        quietZone /= divisor;
        width = modules * moduleWidth + 2 * quietZone;
        // Modules cannot go below one pixel, so data with more modules than the widest bitmap has
        // pixels still ends here.
        if (width <= 0 || width > kMostBarBitmapWidth)
            return false;
    }
    bitmap.DeleteObject();
    if (!bitmap.CreateCompatibleBitmap(&dc, static_cast<int>(width), kBarBitmapHeight))
        return false;

    CBitmap* previous = memory.SelectObject(&bitmap);
    CBrush white(RGB(255, 255, 255));
    // A new compatible bitmap has undefined contents, and the quiet zones have to come out white.
    memory.FillRect(CRect(0, 0, static_cast<int>(width), kBarBitmapHeight), &white);
    const int result = BarcodeDisplay2(libraryData.constData(), 0, 0, static_cast<std::uint16_t>(quietZone), kBarBitmapHeight,
                                       static_cast<std::uint16_t>(moduleWidth), memory);
    // A bitmap can be selected into one device context at a time; DrawLayout selects this one into
    // its own, so it must be released here, also when drawing failed.
    memory.SelectObject(previous);
    return result == 0;
}

void CDrawBarcode::DeleteBarBitmap()
{
    m_pBarBitmap.reset();
}

bool CDrawBarcode::RebuildBarBitmap(CDC& dc)
{
    // Rendered into a fresh bitmap and kept only on success. After a failure the old bars go too,
    // so bars of earlier data are not shown for the present ones.
    auto bitmap = std::make_unique<CBitmap>();
    const bool rendered = RenderBitmap(dc, *bitmap);
    m_pBarBitmap = rendered ? std::move(bitmap) : nullptr;
    return rendered;
}

void CDrawBarcode::Serialize(CArchive& ar)
{
    m_nKind = DrawObjKind::Barcode;
    CDrawObj::Serialize(ar);
    // The same calls read and write, so their order is the layout of the record: moving, adding or
    // dropping one makes existing records unreadable.
    SerializeFlag(ar, m_bBottomCommentShown);
    SerializeFlag(ar, m_bTopCommentShown);
    SerializeFlag(ar, m_bShowText);
    SerializeInt(ar, m_nSymbology);
    SerializeInt(ar, m_nBottomShare);
    SerializeCoordinate(ar, m_nFrameWidth);
    SerializeInt(ar, m_nBarShare);
    SerializeCoordinate(ar, m_nQuietZone);
    SerializeCoordinate(ar, m_nModuleWidth);
    SerializeInt(ar, m_nStartChar);
    SerializeInt(ar, m_nStopChar);
    SerializeInt(ar, m_nTopShare);
    SerializeCString(ar, m_strData);
    SerializeCString(ar, m_strBottomComment);
    SerializeCString(ar, m_strTopComment);
    // Bars rendered before loading belong to the values just overwritten.
    if (ar.IsLoading())
        DeleteBarBitmap();
}
