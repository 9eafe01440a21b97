#pragma once

#include <cstddef>
#include <functional>

// Runs work(firstRow, endRow) over bands of a picture's rows on Qt's global thread pool, as Qt
// splits its own conversions of large images, and returns once every band is done. A small
// picture, or a call from a pool thread, runs in the calling thread.
void ForEachRowBand(int rows, std::size_t bytesPerRow, const std::function<void(int firstRow, int endRow)>& work);
