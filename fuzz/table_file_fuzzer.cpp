/*
 * Feeds each fuzzer input to the table loader as an mtd file.
 */
#include "fuzz/harness.h"
#include "fuzz/hostile_input.h"

namespace {
bool LoadMtd(const QByteArray& bytes) { return LoadTableDataFile(bytes, QStringLiteral("mtd")); }
} // namespace

CORVANE_FUZZ_READER(LoadMtd)
