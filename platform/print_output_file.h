#pragma once

// The file a print job writes, a PDF or a printer's output sent to a file. The job writes a
// temporary file beside it, which takes its place only once every page went out, so a cancelled
// or failed job leaves the old file byte for byte as it was, or no file where there was none.

#include <QString>

class QPrinter;

class PrintOutputFile {
public:
    // Before the job's painter begins: points the printer at the temporary. Nothing for a job
    // that goes to a printer queue.
    explicit PrintOutputFile(QPrinter& printer);
    // Removes the temporary unless it took the file's place, and points the printer back at the file.
    ~PrintOutputFile();
    PrintOutputFile(const PrintOutputFile&) = delete;
    PrintOutputFile& operator=(const PrintOutputFile&) = delete;

    // The file the person chose; empty for a job to a printer queue.
    const QString& Target() const { return m_target; }
    // False when no temporary could be made beside the file: the job must not start.
    bool IsReady() const { return m_target.isEmpty() || !m_temporary.isEmpty(); }
    // After the painter ended with every page: the temporary takes the file's place.
    bool Commit();

private:
    QPrinter& m_printer;
    QString m_target;
    // A link chosen as the file stays a link: its file is replaced.
    QString m_replaced;
    QString m_temporary;
};
