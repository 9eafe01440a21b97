#pragma once

// The cursors of the form view's zoom tools: a magnifier with a plus, with a minus, and without a
// sign where the zoom cannot go further.

#include <QCursor>

namespace res {

enum ZoomCursorId : int {
    IDC_ZOOM_OUT = 303,
    IDC_ZOOM_IN = 304,
    IDC_ZOOM_LIMIT = 310,
};

QCursor ZoomCursor(ZoomCursorId id);

} // namespace res
