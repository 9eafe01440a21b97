#include "foundation/mapping_conversions.h"

#include "platform/cdc.h"

// The device context converts every mapping mode with exactly this rounding, the anisotropic
// one included, so these only pass the work on.

void LPtoDPRect(const CDC& dc, CRect& rect) { dc.LPtoDP(&rect); }

void LPtoDPPoints(const CDC& dc, CPoint* points, int count) { dc.LPtoDP(points, count); }

void DPtoLPRect(const CDC& dc, CRect& rect) { dc.DPtoLP(&rect); }

void DPtoLPPoints(const CDC& dc, CPoint* points, int count) { dc.DPtoLP(points, count); }
