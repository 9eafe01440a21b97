#include "platform/row_bands.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

std::vector<int> TimesEachRowRan(int rows, std::size_t bytesPerRow)
{
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(rows));
    ForEachRowBand(rows, bytesPerRow, [&](int first, int end) {
        for (int row = first; row < end; ++row) ++runs[static_cast<std::size_t>(row)];
    });
    std::vector<int> counts;
    for (const auto& count : runs) counts.push_back(count.load());
    return counts;
}

} // namespace

TEST(RowBands, EveryRowRunsOnceWhetherTheWorkIsSplitOrNot)
{
    // Rows of 64 KiB are split over the pool; 10 small rows run in one band; no rows, no call.
    for (const auto& [rows, bytes] : {std::pair{1001, std::size_t{1} << 16}, std::pair{10, std::size_t{3}}, std::pair{0, std::size_t{1} << 20}}) {
        EXPECT_EQ(TimesEachRowRan(rows, bytes), std::vector<int>(static_cast<std::size_t>(rows), 1)) << rows << " rows";
    }
}

TEST(RowBands, WorkFromAPoolThreadRunsThereRatherThanWaitingOnThePool)
{
    // Every pool thread asking at once would otherwise wait for bands that none is free to run.
    std::atomic<bool> whole = false;
    QThreadPool* global = QThreadPool::globalInstance();
    const int saved = global->maxThreadCount();
    global->setMaxThreadCount(1);
    global->start([&] {
        ForEachRowBand(1000, std::size_t{1} << 16, [&](int first, int end) { whole = first == 0 && end == 1000; });
    });
    global->waitForDone();
    global->setMaxThreadCount(saved);
    EXPECT_TRUE(whole);
}
