#pragma once

// The zoom steps of the table pane: the presets 300, 200, 150, 100, 75, 50 and 25 percent.

#include <QString>

#include <optional>

// The next preset above or below the zoom; the zoom itself when there is none.
int NextZoomIn(int zoom);
int NextZoomOut(int zoom);
// The typed zoom: the number up to the first "%" as C's atoi reads it; none outside 25..300.
std::optional<int> ParseZoomText(const QString& text);
