/*
 * Draws a recognition range as an unfilled outline and tells such ranges from other objects by
 * their kind.
 */
#include "objects/recog_obj.h"

#include "platform/cdc.h"

IMPLEMENT_SERIAL(CRecogObj, CDrawObj, 1)

void CRecogObj::Serialize(CArchive& ar)
{
    m_nKind = DrawObjKind::RecognitionRange;
    CDrawObj::Serialize(ar);
}

void CRecogObj::Draw(CDC& dc, bool printing)
{
    if (printing) return;
    CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(m_rcPosition);
    dc.SelectObject(oldBrush);
    // The pen is a local object, so it must be deselected before it is destroyed.
    dc.SelectObject(oldPen);
}

bool IsStoredWithDocument(const CDrawObj& object)
{
    return object.m_nKind != DrawObjKind::RecognitionRange;
}
