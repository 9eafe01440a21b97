#pragma once

// A new object of a kind, made over a rectangle of the document with the attribute defaults, as
// the creation tools make them.

#include "platform/geometry.h"

#include <memory>

class CCorvaneDoc;
class CDrawObj;

// Null for a kind that has no class yet.
std::unique_ptr<CDrawObj> NewObjectOfKind(int kind, const CRect& position, CCorvaneDoc* document);
