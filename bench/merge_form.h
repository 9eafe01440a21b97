#pragma once

// The merge-printing form of the benchmarks: an A4 background scanned at 300 dpi (JPEG) printed
// on every page, `rows` marked rows and 20 Japanese texts linked to the table's columns; and a
// home of the run's own.

#include "bench/form_jpeg.h"
#include "foundation/image.h"
#include "objects/draw_rect.h"
#include "table/table.h"
#include "tests/support/form_fixture.h"

#include <QTemporaryDir>

inline constexpr int kTexts = 20;
inline constexpr int kFontHeight = 60;  // image pixels: 14.4 points at 300 dpi

// The run's settings and data folders are its own, and go when it ends.
struct PrivateHome {
    PrivateHome()
    {
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    }
    QTemporaryDir dir;
};

inline QString CellText(int row, int column)
{
    return QStringLiteral("株式会社ミルテア商事 第%1行 項目%2").arg(row).arg(column);
}

inline CPoint TextCorner(int k)
{
    return {250, 330 + 150 * k};
}

// The blank form, written once for every run.
inline const QString& FormJpeg()
{
    static const QTemporaryDir dir;
    static const QString path = MakeFormJpeg(dir);
    return path;
}

// The form with `rows` marked rows and 20 linked texts over the form's picture.
struct MergeForm {
    explicit MergeForm(int rows)
    {
        auto background = std::make_unique<CImage>();
        background->LoadFile(FormJpeg());
        form.doc.SetImage(std::move(background));
        auto table = std::make_unique<CTable>();
        table->NewTable(rows, kTexts);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < kTexts; ++column) table->SetCellText(row, column, CellText(row, column));
            table->SetRowFlag(row, true);
        }
        form.doc.SetTable(std::move(table));
        for (int k = 0; k < kTexts; ++k) {
            const CPoint corner = TextCorner(k);
            auto text = std::make_unique<CDrawRect>(CRect(corner, CSize(1500, 100)), &form.doc);
            text->m_logFont = MakeLogFont(QStringLiteral("ＭＳ 明朝"), kFontHeight);
            text->m_nLinkColumn = k + 1;
            form.doc.AddObject(std::move(text));
        }
        // The baseline draws the background on every page, so the form prints it too.
        form.doc.Settings().printBackground = true;
    }
    QTemporaryDir dir;
    FormFixture form;
};
