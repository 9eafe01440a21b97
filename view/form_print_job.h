#pragma once

// One print job of the form, whatever its device: a printer queue, a PDF file, the preview or
// the test page. The job saves what merge printing changes (the object texts, the current
// record, the modified flag) when it begins and gives it all back when it ends, so printing never
// changes the document or its table. Pages are laid out one at a time, and a printer or PDF
// writer paints each on a thread of its own while the next is laid out. Every page draws the
// background from the same band images over the picture's own rows, so the picture is held once
// in memory and a PDF embeds it once.

#include "platform/page_gate.h"
#include "platform/retained_heap.h"
#include "view/background_bands.h"

#include <QStringList>

#include <vector>

class CCorvaneDoc;
class CCorvaneView;
class CDC;
class CImage;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;

class FormPrintJob {
public:
    explicit FormPrintJob(CCorvaneView& view);
    ~FormPrintJob();
    FormPrintJob(const FormPrintJob&) = delete;
    FormPrintJob& operator=(const FormPrintJob&) = delete;

    // Pages first .. last (1-based) onto the device, each on its own sheet. False when the
    // device cannot be painted on or `goOn` stopped the job.
    bool PrintPages(QPagedPaintDevice& device, int first, int last, const PageGate& goOn = {});
    // The page as paper of `layout` gets it, on a painter whose origin is the corner of the
    // paper's printable area and whose device has the printer's resolution.
    void DrawPage(QPainter& painter, const QPageLayout& layout, int page);
    // The texts of the page's record, and what follows from them, go into the objects.
    void SetPageTexts(int page);

private:
    // Pages allocate and free the same buffers one after the other: the heap keeps them.
    RetainedHeap m_heap;
    CCorvaneView& m_view;
    CCorvaneDoc& m_document;
    BackgroundBands m_background;
    // The marked rows, looked up once: the job never changes the marks, and a page finds its
    // record here instead of walking the table again for each linked text.
    std::vector<int> m_records;
    int m_savedRecord = 0;
    bool m_savedModified = false;
};

// The objects as paper shows them; with the background printed, objects that replace it are
// laid on white first.
void DrawPrintedObjects(CCorvaneDoc& document, CDC& dc, bool backgroundPrinted);
// The picture as the pages draw it, over its own rows where it can be; it must stay as it is
// while the result lives. No bands without a picture.
BackgroundBands PrintedPicture(const CImage* image);
// Draws the background picture one image pixel per logical unit under the context's mapping: on
// a PDF device band by band, elsewhere as one image.
void DrawPrintedBackground(CDC& dc, const BackgroundBands& background);
