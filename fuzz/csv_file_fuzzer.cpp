/*
 * Feeds each fuzzer input to the table loader as a CSV file.
 */
#include "fuzz/harness.h"
#include "fuzz/hostile_input.h"

namespace {
bool LoadCsv(const QByteArray& bytes) { return LoadTableDataFile(bytes, QStringLiteral("csv")); }
} // namespace

CORVANE_FUZZ_READER(LoadCsv)
