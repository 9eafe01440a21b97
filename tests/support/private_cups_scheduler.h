#pragma once

// A CUPS scheduler of the test's own: configuration, spool, logs and its socket live in a
// temporary folder, and this process's CUPS clients (libcups, Qt's print support, lpadmin) talk
// to it alone while it runs. Its queues accept jobs but never print them, so a test can read
// what a job asked for.

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class PrivateCupsScheduler {
public:
    PrivateCupsScheduler() = default;
    PrivateCupsScheduler(const PrivateCupsScheduler&) = delete;
    PrivateCupsScheduler& operator=(const PrivateCupsScheduler&) = delete;
    ~PrivateCupsScheduler() { Stop(); }

    // Starts cupsd and waits (bounded) until it answers; false with Error() when it cannot run.
    bool Start();
    // Stops cupsd, gives the environment back and removes the folder.
    void Stop();
    bool IsRunning() const { return m_cupsd && m_cupsd->state() == QProcess::Running; }
    const QString& Error() const { return m_error; }

    // A queue whose device is the file DeviceFile(name); without a PPD it is a raw queue.
    bool AddFileQueue(const QString& name, const QString& ppdPath = QString());
    bool SetDefaultQueue(const QString& name);
    bool RemoveQueue(const QString& name);
    QString DeviceFile(const QString& name) const;

    // The job attributes of the newest job waiting on the queue, as IPP gives them in text;
    // empty when none waits.
    QMap<QByteArray, QString> NewestJobAttributes(const QString& queue) const;
    // The document file of the newest job waiting on the queue, as the scheduler spooled it;
    // empty when none waits.
    QString NewestJobDocument(const QString& queue) const;

private:
    int NewestJobId(const QString& queue) const;
    bool RunTool(const QString& program, const QStringList& arguments);
    bool WriteConfiguration();
    bool WaitUntilAnswering();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_cupsd;
    QString m_socket;
    QString m_error;
    QMap<QByteArray, QByteArray> m_savedEnvironment;
};
