/*
 * Starts the private scheduler once for the whole test program and stops it after the last test.
 * When a queue or the default cannot be set up it is stopped again, so a test finds both queues or
 * no running scheduler.
 */
#include "tests/printing/cups_environment.h"

#include "foundation/printer_utilities.h"

#include <gtest/gtest.h>

#include <unistd.h>

PrivateCupsScheduler& Scheduler()
{
    static PrivateCupsScheduler scheduler;
    return scheduler;
}

QString g_startupPrinter;

bool SchedulerRequired()
{
    return geteuid() == 0;
}

namespace {

class CupsEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        PrivateCupsScheduler& scheduler = Scheduler();
        if (scheduler.Start() && scheduler.AddFileQueue(kRawQueue) && scheduler.AddFileQueue(kPdfQueue, kPdfPpd)
            && scheduler.SetDefaultQueue(kPdfQueue))
            GetDefaultPrinterName(g_startupPrinter);
        else
            scheduler.Stop();
    }
    void TearDown() override { Scheduler().Stop(); }
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const g_cupsEnvironment =
    ::testing::AddGlobalTestEnvironment(new CupsEnvironment);

} // namespace
