#pragma once

// A new object of a kind, made over a rectangle of the document with the attribute defaults, as
// the creation tools make them, and the end of its first property sheet.

#include "platform/geometry.h"

#include <memory>

class CCorvaneDoc;
class CDrawObj;

// Null for a kind that has no class yet.
std::unique_ptr<CDrawObj> NewObjectOfKind(int kind, const CRect& position, CCorvaneDoc* document);

// The first property sheet of a new object was confirmed: its creation becomes one undo action
// of its document.
void RecordNewObject(CDrawObj& object);
// The end of a new object's first property sheet: IDOK records it (as RecordNewObject), redraws it
// and marks the document modified; anything else discards it (as DiscardNewObject). True when
// the object stays.
bool FinishNewObjectSheet(CDrawObj& object, int result);
// The first property sheet was cancelled: the object leaves the selection and its document, its
// place is repainted, and it is destroyed. Nothing may touch it afterwards.
void DiscardNewObject(CDrawObj& object);
