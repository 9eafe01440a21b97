#pragma once

// A recognition range (kind 3): a rectangle drawn over the background image that limits the
// automatic table recognition to its area. It is shown on screen only, never printed, not counted
// against the object limit and never stored with the document.

#include "objects/draw_obj.h"

class CRecogObj : public CDrawObj {
    DECLARE_SERIAL(CRecogObj)

public:
    // The creation tool sets the kind after construction; loading sets it from the class.
    CRecogObj() = default;
    CRecogObj(const CRect& position, CCorvaneDoc* document) : CDrawObj(position, document) {}

    void Serialize(CArchive& ar) override;
    // A red outline 3 units wide, on screen only.
    void Draw(CDC& dc, bool printing) override;
};

// Whether the object goes into the document file and the object clipboard with the others:
// every object but a recognition range.
bool IsStoredWithDocument(const CDrawObj& object);
