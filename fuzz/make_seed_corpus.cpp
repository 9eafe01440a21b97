// Writes the fuzzers' seed corpus: real inputs made by the program's own writers, one folder per
// fuzzer under the folder given.
//
//   make_seed_corpus FOLDER READER    (READER: the built milteapro3-xls-reader)

#include "app/corvane_doc.h"
#include "foundation/image.h"
#include "objects/draw_rect.h"
#include "platform/archive.h"
#include "platform/dib_from_image.h"
#include "platform/gdi_structs.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "table/table.h"
#include "view/main_frame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// mkpath also succeeds when the folder exists, so a second run overwrites the seeds of the first.
// A short write is a failure.
bool WriteSeed(const QString& folder, const QString& fuzzer, const QString& name, const QByteArray& bytes)
{
    const QDir dir(folder);
    if (!dir.mkpath(fuzzer)) return false;
    QFile file(dir.filePath(fuzzer + QLatin1Char('/') + name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty bytes as an empty file; main reads the tables
// only after their saves have succeeded.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small form: a white 200 dpi background and a text object in a horizontal and a vertical face.
QByteArray FormDocument(bool vertical)
{
    CCorvaneDoc doc;
    CMainFrame frame(doc);
    QImage white(120, 80, QImage::Format_RGB32);
    white.fill(Qt::white);
    // The resolution is in pixels per metre: 200 dpi / 0.0254 = 7874.
    const GlobalBlock dib = PackedDibFromImage(white, 7874, 7874);
    auto image = std::make_unique<CImage>();
    image->SetDIB(&dib);
    doc.SetImage(std::move(image));
    auto text = std::make_unique<CDrawRect>(CRect(10, 10, 100, 40), &doc);
    text->m_bVertical = vertical;
    // A leading @ is the Windows form of a face name for vertical writing, so the two seeds cover
    // both forms.
    text->m_logFont = MakeLogFont(QString::fromUtf8(vertical ? u8"@ＭＳ 明朝" : u8"ＭＳ ゴシック"), 14);
    text->SetText(QString::fromUtf8(u8"請求書 No.12"), false);
    doc.AddObject(std::move(text));
    doc.SetRulerShown(true);
    CArchive ar = CArchive::ForStoring();
    doc.Serialize(ar);
    return ar.Buffer();
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Checked after the QApplication has taken the options it knows out of argv, so only the
    // remaining arguments are counted.
    if (argc != 3) {
        std::fputs("usage: make_seed_corpus FOLDER READER\n", stderr);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString reader = QString::fromLocal8Bit(argv[2]);
    // Answers every message box with Yes, so that the run does not wait for a person.
    SetMessageBoxResponder([](const MessageBoxRequest&) { return IDYES; });
    QTemporaryDir scratch;

    // Stays false after the first failure: each later step is guarded by &&, so it is skipped and
    // the exit code becomes 1.
    bool written = true;
    for (const bool vertical : {false, true}) {
        const QByteArray document = FormDocument(vertical);
        const QString name = vertical ? QStringLiteral("vertical.cv3") : QStringLiteral("horizontal.cv3");
        // The same document serves both fuzzers, since one reads it through an archive and the
        // other opens it as a file.
        written = written && WriteSeed(folder, QStringLiteral("document_file_fuzzer"), name, document)
                  && WriteSeed(folder, QStringLiteral("document_window_fuzzer"), name, document);
    }

    CTable table;
    table.NewTable(3, 3);
    // The cells hold what a text format has to quote or preserve: a comma, double quotes, a line
    // break, an empty cell and a negative decimal.
    const char* cells[3][3] = {{"品名", "数量", "備考"}, {"a, b", "12", "\"quoted\""}, {"改行\r\nあり", "", "-1.5"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) table.SetCellText(row, column, QString::fromUtf8(cells[row][column]));
    // The table is the same each time and only the path's extension differs. The xls file is not a
    // seed itself but the input of the reader process below.
    for (const char* extension : {"csv", "mtd", "xls"}) {
        const QString path = scratch.filePath(QStringLiteral("table.") + QLatin1String(extension));
        written = written && table.SaveTableFile(path);
    }
    written = written && WriteSeed(folder, QStringLiteral("csv_file_fuzzer"), QStringLiteral("table.csv"),
                                   FileBytes(scratch.filePath(QStringLiteral("table.csv"))));
    written = written && WriteSeed(folder, QStringLiteral("table_file_fuzzer"), QStringLiteral("table.mtd"),
                                   FileBytes(scratch.filePath(QStringLiteral("table.mtd"))));
    // The reader runs once with the file alone and once with a further argument, giving one seed
    // for each way ReadWorkbookReaderOutput parses its bytes.
    for (const QStringList& arguments : {QStringList{}, QStringList{QStringLiteral("0")}}) {
        QProcess process;
        process.start(reader, QStringList{scratch.filePath(QStringLiteral("table.xls"))} + arguments);
        // waitForFinished gives up after 30 seconds by default and also fails if the reader did
        // not start; the exit code is then not looked at. Output is collected only after the
        // process ends, so the seed is complete.
        written = written && process.waitForFinished() && process.exitCode() == 0
                  && WriteSeed(folder, QStringLiteral("workbook_frames_fuzzer"),
                               arguments.isEmpty() ? QStringLiteral("names") : QStringLiteral("sheet"),
                               process.readAllStandardOutput());
    }
    return written ? 0 : 1;
}
