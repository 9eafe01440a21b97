#pragma once

// The image object (kind 1): a picture from a BMP or JPEG file inside its rectangle, fitted with
// its proportions kept or stretched, optionally clipped to a mask outline and drawn with one
// colour left transparent. A new object has no picture and shows a placeholder until the user
// chooses a file; cancelling that first choice removes it again.

#include "foundation/image.h"
#include "objects/draw_obj.h"
#include "objects/image_mask.h"

class CBDrawImg : public CDrawObj {
    DECLARE_SERIAL(CBDrawImg)

public:
    // For loading: the record fills in the rest.
    CBDrawImg();
    // A new object without a picture over `position`.
    CBDrawImg(const CRect& position, CCorvaneDoc* document);
    ~CBDrawImg() override = default;

    void Serialize(CArchive& ar) override;
    // The same on the screen and on paper.
    void Draw(CDC& dc, bool printing) override;
    // Asks for the picture file and the drawing settings. A new object whose choice is
    // cancelled, or whose file cannot be read, leaves the document and is destroyed: the caller
    // must not touch it afterwards.
    void OnEditProperties() override;

    // The source rectangle (the whole picture) and the destination: the object's rectangle as
    // stored, shrunk towards its centre to the picture's proportions when they are kept.
    void FitImageRect();
    // The placeholder picture stretched over the normalised rectangle.
    void DrawPlaceholder(CDC& dc);

    CImage m_image;
    int m_nMaskShape = ImageMask::NoPicture;
    int m_nStarPoints = 5;
    bool m_bKeepImageAspect = true;
    COLORREF m_crTransparent = RGB(255, 255, 255);
    CRect m_rcSource;
    CRect m_rcDest;

private:
    // Records of documents older than the picture files hold a string and the packed bitmap.
    void LoadOldPicture(CArchive& ar);
};
