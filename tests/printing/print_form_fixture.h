/*
 * Builds the form the printing tests share and offers the ways to print it and to look at the
 * result. SetUp checks the scheduler, clears the settings, chooses the PDF queue on A4 and then
 * calls MakeForm; a test may call MakeForm again for another image size. WritePdf runs the save
 * command with its file question answered, and the tool functions read the file it names. Take
 * records the state to compare before and after a job.
 */
#pragma once

// A form to print: a white background at 200 dpi, table data of 9 rows and 3 columns of which 7
// are marked, and a text object linked to column 2; with the tools that read what a job wrote.

#include "app/corvane_doc.h"
#include "foundation/current_printer.h"
#include "objects/draw_book.h"
#include "objects/draw_rect.h"
#include "platform/archive.h"
#include "platform/message_box.h"
#include "table/table.h"
#include "tests/printing/cups_environment.h"
#include "tests/support/form_fixture.h"
#include "tests/support/modal_responder.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>

// The rows left unmarked.
constexpr int kUnmarkedRows[] = {2, 5};

// The k-th marked row (1-based) of the fixture's table.
inline int MarkedRow(int k)
{
    // Counts the rows that are not in kUnmarkedRows: for k = 3 rows 0 and 1 count, 2 is passed
    // over and 3 is the result. The table's end is not looked at, so k has to be 1 to 7.
    int row = -1;
    for (int found = 0; found < k;) {
        ++row;
        if (std::find(std::begin(kUnmarkedRows), std::end(kUnmarkedRows), row) == std::end(kUnmarkedRows)) ++found;
    }
    return row;
}

inline QString CellValue(int row, int column)
{
    // In the text rows count from 0 and columns from 1: row 3, column 2 reads R3C2.
    return QStringLiteral("R%1C%2").arg(row).arg(column);
}

// Output of a poppler or ImageMagick tool.
inline QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // A tool that cannot start gives an empty string; after 60 seconds whatever it has written so
    // far is returned.
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

inline int PdfPageCount(const QString& path)
{
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    // Reached when the file is missing or unreadable, as pdfinfo then prints no such line.
    return 0;
}

inline QString PdfInfoField(const QString& path, const QString& field)
{
    const QString info = ToolOutput(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(field + u':')) return line.mid(field.size() + 1).trimmed();
    return {};
}

inline QString PdfPageText(const QString& path, int page)
{
    // The closing dash sends the text to standard output. Simplifying drops the form feed that
    // ends a page, so a page without text equals an empty string.
    return ToolOutput(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), path, "-"})
        .simplified();
}

class PrintForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping or failing returns from SetUp, and GoogleTest then leaves out the test's body,
        // which needs m_form.
        if (!Scheduler().IsRunning()) {
            if (!SchedulerRequired()) GTEST_SKIP() << "no private CUPS scheduler";
            FAIL() << "no private CUPS scheduler: " << Scheduler().Error().toStdString();
        }
        ASSERT_TRUE(m_files.isValid());
        ClearEnvironSettings();
        ClearSettingsSection(QStringLiteral("Print"));
        UseCurrentPrinter(kPdfQueue, QPageSize::A4);
        // A4 at 200 dpi: 210 / 25.4 * 200 = 1653.5 and 297 / 25.4 * 200 = 2338.6, both rounded.
        MakeForm(CSize(1654, 2339));
    }

    static void UseCurrentPrinter(const QString& name, QPageSize::PageSizeId paper)
    {
        CurrentPrinter::Instance().SetPrinterName(name);
        CurrentPrinter::Instance().SetPaper(QPageSize(paper), QPageLayout::Portrait);
    }

    void MakeForm(CSize imageSize)
    {
        // A second call replaces the whole form, so pointers to objects of the earlier one are
        // dead from here; linked is set anew below.
        m_form = std::make_unique<FormFixture>(imageSize);
        auto table = std::make_unique<CTable>();
        table->NewTable(9, 3);
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 3; ++column) table->SetCellText(row, column, CellValue(row, column + 1));
            table->SetRowFlag(row, std::find(std::begin(kUnmarkedRows), std::end(kUnmarkedRows), row) == std::end(kUnmarkedRows));
        }
        table->SetCurrentRow(4);
        doc().SetTable(std::move(table));
        linked = AddText(CRect(100, 100, 700, 200), QStringLiteral("Own"));
        linked->m_nLinkColumn = 2;
        doc().SetCurrentRecord(3);
        // Comes last, since filling in the form may set the flag, and a snapshot is to show only
        // what printing changed.
        doc().SetModifiedFlag(false);
    }

    CDrawRect* AddText(const CRect& position, const QString& text)
    {
        auto object = std::make_unique<CDrawRect>(position, &doc());
        object->SetText(text, false);
        // The document owns the object; the pointer returned is borrowed.
        return static_cast<CDrawRect*>(doc().AddObject(std::move(object)));
    }

    CDrawBook* AddTableObject(int rows)
    {
        auto book = std::make_unique<CDrawBook>(CRect(100, 400, 900, 700), &doc());
        book->m_bUnconfigured = false;
        book->m_nRows = rows;
        return static_cast<CDrawBook*>(doc().AddObject(std::move(book)));
    }

    // Answers the virtual PDF printer's file question with the path.
    void AnswerPdfFile(ModalResponder& modal, const QString& path)
    {
        modal.AnswerDialog([path](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(path);
            return int(IDOK);
        });
    }

    QString WritePdf(const QString& name)
    {
        const QString path = m_files.filePath(name);
        // Has to stay alive while the command runs, because the file dialog opens inside it.
        ModalResponder modal;
        AnswerPdfFile(modal, path);
        view().OnSaveAsPdf();
        return path;
    }

    // What printing must leave as it was.
    struct Snapshot {
        QByteArray table;
        QStringList texts;
        int currentRecord = 0;
        bool modified = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take()
    {
        Snapshot snapshot;
        CArchive ar = CArchive::ForStoring();
        // Comparing the serialized bytes catches a change to anything the table stores, without
        // naming its parts here.
        doc().GetTable()->Serialize(ar);
        snapshot.table = ar.Buffer();
        for (const auto& object : doc().GetObjects())
            if (object->m_nKind == DrawObjKind::Text) snapshot.texts << object->m_strText;
        snapshot.currentRecord = doc().GetCurrentRecord();
        snapshot.modified = doc().IsModified();
        return snapshot;
    }

    CCorvaneDoc& doc() { return m_form->doc; }
    CCorvaneView& view() { return m_form->view(); }

    QTemporaryDir m_files;
    std::unique_ptr<FormFixture> m_form;
    // Owned by the document in m_form, and valid as long as the object stays in it.
    CDrawRect* linked = nullptr;
};
