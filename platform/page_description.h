#pragma once

// How the printing window and the preview name the pages they show: "ﾍﾟｰｼﾞ 3", or "ﾍﾟｰｼﾞ 3-4"
// for two pages side by side.

#include <QString>

QString PageDescription(int first, int last);
