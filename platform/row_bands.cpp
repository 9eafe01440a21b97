/*
 * Cuts the rows into nearly equal bands of at least about 64 KB, queues each on the pool and
 * blocks until all have reported back.
 */
#include "platform/row_bands.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

// A band worth handing to another thread.
constexpr std::size_t kBandBytes = std::size_t{1} << 16;

} // namespace

void ForEachRowBand(int rows, std::size_t bytesPerRow, const std::function<void(int, int)>& work)
{
    if (rows <= 0) return;
    QThreadPool* pool = QThreadPool::globalInstance();
    const std::size_t total = static_cast<std::size_t>(rows) * bytesPerRow;
    const int bands = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(rows), total / kBandBytes));
    // A pool thread waiting here for other pool threads could wait forever once all of them do so.
    if (bands <= 1 || pool == nullptr || pool->contains(QThread::currentThread())) {
        work(0, rows);
        return;
    }
    QSemaphore done;
    for (int band = 0; band < bands; ++band) {
        // 1000 rows in 6 bands split at 166, 333, 500 and so on, without gap or overlap.
        const int first = static_cast<int>(static_cast<long long>(rows) * band / bands);
        const int end = static_cast<int>(static_cast<long long>(rows) * (band + 1) / bands);
        pool->start([&work, &done, first, end] {
            work(first, end);
            done.release();
        });
    }
    // The tasks refer to `work` and `done` on this stack, so returning earlier would leave them
    // dangling.
    done.acquire(bands);
}
