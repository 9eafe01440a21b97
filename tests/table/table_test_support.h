#pragma once

// Shared by the table tests: files in a temporary folder and the bytes of a table's record.

#include "platform/archive.h"
#include "platform/message_box.h"
#include "table/table.h"
#include "tests/support/modal_responder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

inline QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray RecordBytes(CTable& table)
{
    CArchive ar = CArchive::ForStoring();
    table.Serialize(ar);
    return ar.Buffer();
}

// The rows of the table as texts, for comparing whole tables at once.
inline std::vector<std::vector<QString>> Cells(const CTable& table)
{
    std::vector<std::vector<QString>> cells(table.GetRowCount());
    for (int row = 0; row < table.GetRowCount(); ++row)
        for (int column = 0; column < table.GetColCount(); ++column) cells[row].push_back(table.GetCellText(row, column));
    return cells;
}

// Runs the system's Python with a script; its standard output, or a failed test.
inline QByteArray RunPython(const QString& script, const QStringList& arguments = {})
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return python.readAllStandardOutput();
}

// Saves the table as the named file in the folder, answering Yes to the question about what the
// format leaves out; the path, or an empty one when the save failed.
inline QString SavedTableFile(CTable& table, const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    ModalResponder responder;
    responder.AnswerMessageBox(IDYES);
    return table.SaveTableFile(path) ? path : QString();
}
