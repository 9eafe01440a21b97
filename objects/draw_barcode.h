#pragma once

// The barcode object (kind 4): a one-dimensional barcode of one of five symbologies inside its
// rectangle, with an optional readable line under the bars, comments above and below, and frame
// lines round the bars. The bars come from the barcode library as a bitmap 100 pixels high,
// kept until something changes and stretched into the object's layout when it draws.

#include "objects/draw_obj.h"

#include <QString>

#include <memory>

class CBitmap;

// The symbology codes stored in the record, in the order of the barcode page's list.
namespace BarcodeSymbology {
constexpr int Code39 = 0;
constexpr int Jan13 = 1;
constexpr int Jan8 = 2;
constexpr int Nw7 = 3;
constexpr int Itf = 4;
} // namespace BarcodeSymbology

class CDrawBarcode : public CDrawObj {
    DECLARE_SERIAL(CDrawBarcode)

public:
    // For loading: the record fills in the rest.
    CDrawBarcode();
    CDrawBarcode(const CRect& position, CCorvaneDoc* document);
    ~CDrawBarcode() override;

    void Serialize(CArchive& ar) override;
    void Draw(CDC& dc, bool printing) override;
    // A barcode just drawn: its sheet; confirmed, the creation is recorded, else it goes.
    void OnEditProperties() override;

    // Renders the bars into `bitmap` (replacing what it held), a bitmap compatible with `dc`:
    // the library's width plus both quiet zones wide, 100 pixels high, white where there are no
    // bars. False when the library refuses the data or cannot draw it.
    bool RenderBitmap(CDC& dc, CBitmap& bitmap);
    // True when `data` is not empty and the library accepts it as a barcode of `symbology`
    // with this object's start and stop characters and module width.
    bool IsDataValid(int symbology, const QString& data) const;

    // The data string the library is given, and the readable line under the bars; empty for
    // an unknown symbology.
    QString BuildBarcodeData(int symbology, const QString& data) const;
    QString BuildDisplayText(int symbology, const QString& data) const;

    // Height in pixels of the bitmap the bars are rendered into.
    static constexpr int kBarBitmapHeight = 100;
    // The widest bars' bitmap made; wider bars are rendered with narrower modules.
    static constexpr int kMostBarBitmapWidth = 1 << 16;

    // Drops the cached bars, so that the next drawing renders them again.
    void DeleteBarBitmap();
    // Renders the cached bars anew for `dc`; without them when rendering fails.
    bool RebuildBarBitmap(CDC& dc);
    const CBitmap* GetBarBitmap() const { return m_pBarBitmap.get(); }

    QString m_strData;
    int m_nSymbology = BarcodeSymbology::Code39;
    bool m_bShowText = true;
    // NW-7 only: 'A' + the value, 0 to 3 for A to D.
    int m_nStartChar = 0;
    int m_nStopChar = 0;
    QString m_strTopComment;
    QString m_strBottomComment;
    // Thickness of the frame lines round the bars, in document units; 0 for none.
    int m_nFrameWidth = 0;
    // Blank bitmap pixels left and right of the bars.
    int m_nQuietZone = 20;
    // Shares of the object's height: top band, bottom band and the band of bars, frame and
    // readable line.
    int m_nTopShare = 20;
    int m_nBottomShare = 20;
    int m_nBarShare = 50;
    // Width in bitmap pixels of the narrowest bar.
    int m_nModuleWidth = 2;
    bool m_bTopCommentShown = false;
    bool m_bBottomCommentShown = false;

private:
    void DrawLayout(CDC& dc);

    std::unique_ptr<CBitmap> m_pBarBitmap;
};
