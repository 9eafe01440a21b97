#pragma once

#include "foundation/width_maps.h"

// Loads the width maps of the source tree, as start-up loads the installed ones.
inline bool LoadSourceWidthMaps()
{
    return LoadWidthMapFiles(QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/FtoH.map"),
                             QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/HtoF.map"));
}
