/*
 * Opens each fuzzer input as a document in a shown main window and paints it.
 */
#include "fuzz/harness.h"
#include "fuzz/hostile_input.h"

CORVANE_FUZZ_READER(OpenAndPaintDocumentFile)
