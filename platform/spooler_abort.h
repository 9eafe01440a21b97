#pragma once

// Aborting a job on a printer queue. Qt's CUPS engine spools a job only when its painter ends and
// cannot abort one, so a job cancelled before then is withdrawn from the queue once it is there:
// the watch notes the queue's newest job when the job starts, and a cancel takes back the jobs of
// this user under the job's name that came after it.

#include <QString>

class QPrinter;

class SpoolerJobWatch {
public:
    // Before the job's painter begins.
    explicit SpoolerJobWatch(const QPrinter& printer);
    // After the painter ended. Nothing to do for a job that goes to a file.
    void CancelSpooledJob() const;

private:
    QByteArray m_queue;
    QString m_jobName;
    int m_newestBefore = 0;
};
