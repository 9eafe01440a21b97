#pragma once

// The text objects of a busy A4 form at 300 dpi: 1800 texts of 40 characters in ten columns, a
// quarter of them shrink-to-fit.

#include "app/corvane_doc.h"
#include "objects/draw_rect.h"

#include <QSize>
#include <QString>

#include <memory>

inline constexpr QSize kA4At300Dpi(2480, 3508);
inline constexpr int kFormTexts = 1800;

// Each text, as it is made, goes to `shape` before the document takes it.
template <typename Shape>
void AddFormTexts(CCorvaneDoc& doc, int texts, Shape shape)
{
    constexpr int columns = 10;
    const QString caption = QStringLiteral("御請求書番号・発行日・お支払期限を記入：　株式会社ミルテア商事御中ABC-123");
    const int rows = kFormTexts / columns;
    const int width = kA4At300Dpi.width() / columns;
    const int step = kA4At300Dpi.height() / rows;
    for (int i = 0; i < texts; ++i) {
        const int left = (i % columns) * width;
        const int top = (i / columns) * step;
        auto text = std::make_unique<CDrawRect>(CRect(left, top, left + width - 8, top + step - 2), &doc);
        text->m_logFont = MakeLogFont(QStringLiteral("ＭＳ Ｐゴシック"), 14);
        text->m_bAutoSize = i % 4 == 0;
        text->m_nMaxLines = text->m_bAutoSize ? 2 : 0;
        text->SetText(caption.left(40), false);
        shape(*text, i);
        doc.AddObject(std::move(text));
    }
}

inline void AddFormTexts(CCorvaneDoc& doc, int texts)
{
    AddFormTexts(doc, texts, [](CDrawRect&, int) {});
}
