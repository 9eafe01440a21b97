#pragma once

// The merge-printing form of the benchmarks: an A4 background scanned at 300 dpi (JPEG) printed
// on every page, `rows` marked rows and 20 texts linked to the table's columns; the process's
// memory as the kernel counts it; and a home of the run's own.

#include "bench/form_jpeg.h"
#include "foundation/image.h"
#include "objects/draw_rect.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"

#include <QTemporaryDir>

#include <fstream>
#include <string>

inline constexpr int kTexts = 20;

// The run's settings and data folders are its own, and go when it ends.
struct PrivateHome {
    PrivateHome()
    {
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    }
    QTemporaryDir dir;
};

inline double StatusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ':';
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0.0;
}

inline double PeakRssMegabytes()
{
    return StatusMegabytes("VmHWM");
}

inline double RssMegabytes()
{
    return StatusMegabytes("VmRSS");
}

inline QString CellText(int row, int column)
{
    return QStringLiteral("Row %1 field %2").arg(row).arg(column);
}

struct MergeForm {
    explicit MergeForm(int rows) : form(CSize(kPageWidth, kPageHeight))
    {
        auto background = std::make_unique<CImage>();
        background->LoadFile(MakeFormJpeg(dir));
        form.doc.SetImage(std::move(background));
        // The baseline draws the background on every page, so the form prints it too.
        form.doc.Settings().printBackground = true;
        auto table = std::make_unique<CTable>();
        table->NewTable(rows, kTexts);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < kTexts; ++column) table->SetCellText(row, column, CellText(row, column));
            table->SetRowFlag(row, true);
        }
        form.doc.SetTable(std::move(table));
        for (int k = 0; k < kTexts; ++k) {
            auto text = std::make_unique<CDrawRect>(CRect(250, 330 + 150 * k, 1250, 430 + 150 * k), &form.doc);
            text->m_nLinkColumn = k + 1;
            form.doc.AddObject(std::move(text));
        }
    }
    QTemporaryDir dir;
    FormFixture form;
};
