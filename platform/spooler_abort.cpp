/*
 * Compares CUPS job ids taken when a print starts with those found when it is cancelled, so that a
 * cancel reaches just the later jobs of the same title.
 */
#include "platform/spooler_abort.h"

#include <QPrinter>

#include <cups/cups.h>

#include <algorithm>

namespace {

// Applies `action` to every job of this user on the queue, newest or not.
template <class Action>
void ForEachOwnJob(const QByteArray& queue, Action action)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) action(jobs[i]);
    cupsFreeJobs(count, jobs);
}

} // namespace

SpoolerJobWatch::SpoolerJobWatch(const QPrinter& printer)
{
    // Leaves m_queue empty for output that goes to a file, which is the mark CancelSpooledJob
    // tests.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty()) return;
    // An instance shares its printer's queue.
    m_queue = printer.printerName().section(u'/', 0, 0).toUtf8();
    m_jobName = printer.docName();
    // With no earlier job the mark stays 0, so any positive job id counts as newer.
    ForEachOwnJob(m_queue, [this](const cups_job_t& job) { m_newestBefore = std::max(m_newestBefore, job.id); });
}

void SpoolerJobWatch::CancelSpooledJob() const
{
    if (m_queue.isEmpty()) return;
    ForEachOwnJob(m_queue, [this](const cups_job_t& job) {
        if (job.id > m_newestBefore && job.title != nullptr && QString::fromUtf8(job.title) == m_jobName)
            cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.constData(), job.id, 0);
    });
}
