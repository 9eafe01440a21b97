#pragma once

// The object list of a document file or a clipboard block: a count, then the persistent objects.

#include <memory>
#include <vector>

class CArchive;
class CDrawObj;

// Reads the list; a bare base object, which has no kind of its own, is a damaged list and throws
// the archive exception like any other.
std::vector<std::unique_ptr<CDrawObj>> ReadDrawObjectList(CArchive& ar);
