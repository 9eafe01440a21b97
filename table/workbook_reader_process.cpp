/*
 * Runs the workbook reader from the program's own directory and returns what it wrote to standard
 * output. The call blocks until the process has ended or is stopped. A failed start, the time
 * limit, too much output, a crash or a nonzero exit code all give nullopt, so partial output is
 * not handed on.
 */
#include "table/workbook_reader_process.h"

#include "table/workbook_frames_format.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>

#include <algorithm>

namespace {

// Generous for a loaded machine: a full sheet reads in well under a second.
constexpr int kTimeLimitMs = 60'000;

} // namespace

std::optional<QByteArray> RunWorkbookReader(const QString& path, std::optional<int> sheet)
{
    QProcess reader;
    // Started directly, never through a shell: the path is one argument, whatever it holds.
    reader.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kWorkbookReaderName)));
    QStringList arguments{path};
    if (sheet) arguments << QString::number(*sheet);
    reader.setArguments(arguments);
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted()) return std::nullopt;

    const QDeadlineTimer deadline(kTimeLimitMs);
    QByteArray output;
    const auto stop = [&reader] {
        reader.kill();
        reader.waitForFinished();
        return std::nullopt;
    };
    while (reader.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) return stop();
        // Waits at most a second at a time, so the deadline and the process state are looked at
        // again even while the reader stays silent.
        reader.waitForReadyRead(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 1000)));
        output += reader.readAllStandardOutput();
        if (static_cast<std::size_t>(output.size()) > workbook_frames::kMostOutputBytes) return stop();
    }
    // Picks up bytes that arrived after the loop's last read.
    output += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return std::nullopt;
    return output;
}
