#pragma once

// Pages painted onto a paged device by a thread of their own. Each page is drawn first on the
// calling thread onto a recorder that measures as the device does; the device's engine (a PDF
// writer's, which compresses every page, or a printer's) paints it on its thread while the next
// page is laid out here. Everything the pages are made from stays on the calling thread.

#include "platform/page_gate.h"

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Draws the page on a painter whose device measures as the paged device does.
using PageDrawing = std::function<void(QPainter& painter, int page)>;

// Pages first .. last, each on its own sheet. A stopped job paints none of the pages drawn but
// not painted yet. False when the device cannot be painted on, a sheet cannot be added, or
// `goOn` stopped the job.
bool PaintPagesAside(QPagedPaintDevice& device, int first, int last, const PageDrawing& draw, const PageGate& goOn);
