/*
 * Runs a cupsd child process on a socket in a temporary folder and points this process's CUPS
 * environment at it. Start writes the configuration, saves and replaces the environment variables,
 * launches the daemon and polls until it accepts a connection; Stop undoes this in reverse. The
 * queue methods run the CUPS command-line tools, which inherit the environment, while the job
 * queries go through libcups. Both need a successful Start first, and failures of Start and of the
 * tools leave their text in m_error.
 */
#include "tests/support/private_cups_scheduler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cups/cups.h>

#include <algorithm>

#include <grp.h>
#include <unistd.h>

namespace {

// The client settings a scheduler of its own must not be overridden by.
const char* const kClientVariables[] = {"CUPS_SERVER", "HOME", "LPDEST", "PRINTER"};

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    // write returns a count of bytes, so it is compared with the UTF-8 size and not with the
    // number of characters.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

QString PrimaryGroupName()
{
    // getgrgid gives null when the group id has no entry, as can happen in a container.
    const group* entry = getgrgid(getgid());
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QStringLiteral("root");
}

} // namespace

bool PrivateCupsScheduler::Start()
{
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/corvane-cups-XXXXXX");
    if (!m_folder->isValid() || !WriteConfiguration()) {
        m_error = "cannot prepare the scheduler's folder";
        return false;
    }
    m_socket = m_folder->filePath("cups.sock");

    // qgetenv returns a null array for an unset variable and an empty one for a variable set to
    // nothing; Stop relies on the difference.
    for (const char* name : kClientVariables)
        m_savedEnvironment.insert(name, qgetenv(name));
    qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
    // libcups looks for per-user settings under HOME, so an empty home keeps the user's own
    // default printer and options out of the test.
    qputenv("HOME", m_folder->path().toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    // libcups keeps the server it found first; make it look again.
    cupsSetServer(nullptr);

    m_cupsd = std::make_unique<QProcess>();
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground. Otherwise it would detach, and QProcess could neither see
    // it end nor stop it.
    m_cupsd->start(QStringLiteral("/usr/sbin/cupsd"),
                   {"-f", "-c", m_folder->filePath("conf/cupsd.conf"), "-s", m_folder->filePath("conf/cups-files.conf")});
    if (!m_cupsd->waitForStarted(10000)) {
        m_error = "cupsd does not start: " + m_cupsd->errorString();
        return false;
    }
    return WaitUntilAnswering();
}

bool PrivateCupsScheduler::WriteConfiguration()
{
    const QDir root(m_folder->path());
    // The folders must exist before the configuration is written, since WriteText creates files
    // but no folders.
    for (const char* sub : {"conf/ppd", "conf/ssl", "spool/tmp", "cache", "state", "log", "out"}) {
        if (!root.mkpath(sub))
            return false;
    }
    const QString base = m_folder->path();
    // FileDevice Yes lets queues use the file: device addresses that AddFileQueue gives them.
    const QString files = QStringLiteral(
        "ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\nStateDir %1/state\n"
        "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
        "FileDevice Yes\nSystemGroup %2\n").arg(base, PrimaryGroupName());
    // Nobody but this process can reach the socket's folder, so every operation is open.
    const QString daemon = QStringLiteral(
        "Listen %1/cups.sock\nBrowsing No\nWebInterface No\nLogLevel warn\nDefaultAuthType None\n"
        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n").arg(base);
    return WriteText(base + "/conf/cups-files.conf", files) && WriteText(base + "/conf/cupsd.conf", daemon)
        && QFile::setPermissions(base, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool PrivateCupsScheduler::WaitUntilAnswering()
{
    const QByteArray socket = m_socket.toLocal8Bit();
    // The pauses add up to 400 x 25 ms, about 10 seconds; each connection attempt may add up to
    // its own limit of 1000 ms.
    for (int attempt = 0; attempt < 400; ++attempt) {
        // The socket file alone does not prove that cupsd is serving, so a real connection
        // decides.
        if (QFileInfo::exists(m_socket)) {
            if (http_t* http = httpConnect2(socket.constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr)) {
                httpClose(http);
                return true;
            }
        }
        // Returns at once when cupsd gave up; otherwise bounds the wait between attempts.
        if (m_cupsd->waitForFinished(25)) {
            m_error = "cupsd ended: " + QString::fromLocal8Bit(m_cupsd->readAll());
            return false;
        }
    }
    m_error = "cupsd does not answer on " + m_socket;
    return false;
}

void PrivateCupsScheduler::Stop()
{
    // Each step copes with having nothing to do, so Stop may follow a failed Start or an earlier
    // Stop. cupsd must end before its folder is removed, and it gets 10 seconds to do so before it
    // is killed.
    if (m_cupsd) {
        if (m_cupsd->state() != QProcess::NotRunning) {
            m_cupsd->terminate();
            if (!m_cupsd->waitForFinished(10000)) {
                m_cupsd->kill();
                m_cupsd->waitForFinished(10000);
            }
        }
        m_cupsd.reset();
    }
    for (auto it = m_savedEnvironment.cbegin(); it != m_savedEnvironment.cend(); ++it) {
        if (it.value().isNull())
            qunsetenv(it.key().constData());
        else
            qputenv(it.key().constData(), it.value());
    }
    m_savedEnvironment.clear();
    // Drops the private socket that libcups remembers, now that the old variables are back.
    cupsSetServer(nullptr);
    m_folder.reset();
}

bool PrivateCupsScheduler::RunTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    // waitForFinished is also false when the program could not be started, so a missing tool ends
    // up here too.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        m_error = program + ": " + QString::fromLocal8Bit(tool.readAll());
        return false;
    }
    return true;
}

QString PrivateCupsScheduler::DeviceFile(const QString& name) const
{
    return m_folder->filePath("out/" + name);
}

bool PrivateCupsScheduler::AddFileQueue(const QString& name, const QString& ppdPath)
{
    // Without -E, lpadmin leaves a new queue stopped and rejecting jobs; cupsaccept then lifts
    // only the rejecting.
    QStringList arguments{"-p", name, "-v", "file://" + DeviceFile(name)};
    if (!ppdPath.isEmpty())
        arguments << "-P" << ppdPath;
    // Accepting but stopped: jobs wait on the queue.
    return RunTool(QStringLiteral("lpadmin"), arguments) && RunTool(QStringLiteral("cupsaccept"), {name});
}

bool PrivateCupsScheduler::SetDefaultQueue(const QString& name)
{
    return RunTool(QStringLiteral("lpadmin"), {"-d", name});
}

bool PrivateCupsScheduler::RemoveQueue(const QString& name)
{
    return RunTool(QStringLiteral("lpadmin"), {"-x", name});
}

int PrivateCupsScheduler::NewestJobId(const QString& queue) const
{
    cups_job_t* jobs = nullptr;
    // The 0 asks for the jobs of all users, and the active ones are those not yet completed,
    // cancelled or aborted.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    // Job ids start at 1, so 0 can mean none. cupsGetJobs2 returns -1 on failure, which skips the
    // loop and gives 0 as well.
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return newest;
}

QString PrivateCupsScheduler::NewestJobDocument(const QString& queue) const
{
    const int newest = NewestJobId(queue);
    // The id is padded to five digits, and 001 is the job's first document: job 7 gives
    // spool/d00007-001.
    return newest == 0 ? QString() : m_folder->filePath(QStringLiteral("spool/d%1-001").arg(newest, 5, 10, QLatin1Char('0')));
}

QMap<QByteArray, QString> PrivateCupsScheduler::NewestJobAttributes(const QString& queue) const
{
    QMap<QByteArray, QString> attributes;
    const int newest = NewestJobId(queue);
    if (newest == 0)
        return attributes;

    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(newest);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    // cupsDoRequest frees the request, so only the response is deleted below. A null response has
    // no first attribute and leaves the map empty.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute; attribute = ippNextAttribute(response)) {
        // Attributes without a name only separate groups in the response.
        if (!ippGetName(attribute))
            continue;
        // A value longer than 1023 bytes is cut off to fit.
        char text[1024];
        ippAttributeString(attribute, text, sizeof text);
        attributes.insert(ippGetName(attribute), QString::fromUtf8(text));
    }
    ippDelete(response);
    return attributes;
}
