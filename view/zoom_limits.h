#pragma once

// The zooms the form view can be given: the zoom box takes 5 to 200 %, and a fitted zoom is shown
// and kept up to 1000 %. A document's zoom is read within the same bounds.

inline constexpr int kLeastZoomPercent = 5;
inline constexpr int kMostPresetZoomPercent = 200;
inline constexpr int kMostFittedZoomPercent = 1000;
