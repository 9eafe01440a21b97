#pragma once

// The text object (kind 0): a fixed text, today's date, a number in the object's number format,
// a calculated value or the linked column's cell of the current record, laid out in its
// rectangle. Merge printing fills it; the cells of a table object are text objects too.

#include "foundation/wide_string_array.h"
#include "objects/draw_obj.h"

class CDrawRect : public CDrawObj {
    DECLARE_SERIAL(CDrawRect)

public:
    // For loading.
    CDrawRect();
    // A new text object with the "Environ" defaults, laid out at once.
    CDrawRect(const CRect& position, CCorvaneDoc* document);
    ~CDrawRect() override = default;

    void Serialize(CArchive& ar) override;
    void Draw(CDC& dc, bool printing) override;
    bool LayoutText() override;
    QString GetText() const { return m_strText; }

    // Draws the laid-out lines; with `draw` clear the font is prepared but nothing is drawn.
    void DrawText(CDC& dc, bool printing, bool draw);

    int m_nCurrencyKind = 0;
    bool m_bThousands = false;
    bool m_bCurrency = false;
    bool m_bPrint = true;
    CWStringArray m_arrLines;
    int m_nLinePitchExtra = 0;
    bool m_bFits = true;
    bool m_bBookCell = false;
    bool m_bAutoDate = false;
    QString m_strDateFormat;
    std::int16_t m_nDisplayTransparency = 0;

protected:
    void OnPositionChanged(const CRect& oldPosition) override;
    void OnPositionRestored() override { LayoutText(); }

private:
    void DrawLinkLabels(CDC& dc);
};
