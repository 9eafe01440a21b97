#pragma once

// Pages of PDF files as background pictures, in place of the PDF rasteriser library: the page
// count and one page rendered in memory, for files that may be protected by a password.

#include "platform/global_block.h"

#include <QString>

enum class PdfOpenResult {
    Opened,
    // Protected, and the password given does not open it.
    Locked,
    // No PDF, or one that cannot be read.
    Unreadable,
};

struct PdfPageCount {
    PdfOpenResult result = PdfOpenResult::Unreadable;
    int pages = 0;
    // The count as the callers show it: the pages, or -1 when the file did not open.
    int Count() const { return result == PdfOpenResult::Opened ? pages : -1; }
};

// The password opens files locked for the user or the owner; an empty one opens unprotected files.
PdfPageCount CountPdfPages(const QString& path, const QString& password);

struct PdfPageImage {
    PdfOpenResult result = PdfOpenResult::Unreadable;
    // A 24-bit packed DIB of the page at exactly `dpi`: each side is the page's size in points
    // × dpi / 72, rounded; empty when the page could not be rendered.
    GlobalBlock dib;
};

// Page numbers start at 1; a page outside the document is Unreadable.
PdfPageImage RenderPdfPage(const QString& path, const QString& password, int page, int dpi);
