#pragma once

// The block in which the clipboard carries objects, under the name "MTPRO2_DRAWOBJ_CLIP_FORMAT":
// the objects item of the document file (a count, then each object with its class and its
// record), always in the current layout and with nothing before or after it.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class CCorvaneDoc;
class CDrawObj;

QString ObjectClipFormat();

QByteArray WriteObjectClipBlock(const std::vector<CDrawObj*>& objects);
// New objects of the document, read from a block; nothing is added to the document. Throws
// CArchiveException unless the block is whole and holds only text, image, shape, barcode and
// recognition-range objects, the kinds a copy writes.
std::vector<std::unique_ptr<CDrawObj>> ReadObjectClipBlock(const QByteArray& block, CCorvaneDoc& doc);
