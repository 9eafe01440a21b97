#pragma once

// The text object (kind 0): a fixed text, today's date, a number in the object's number format,
// a calculated value or the linked column's cell of the current record, laid out in its
// rectangle. Merge printing fills it; the cells of a table object are text objects too.

#include "foundation/wide_string_array.h"
#include "objects/draw_obj.h"
#include "platform/scoped_font.h"

#include <utility>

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

    // Lays the text out in the normalised rectangle as the object lays out its displayed text:
    // the lines, the fitted font height and the even character spacing.
    void LayoutLines(QString text, const CRect& position);

    // Text layout, measured with the object's font on `dc` in its logical units. Lines are
    // walked by character: a surrogate pair is one character.
    //
    // The rectangle (0, 0, width, height) the text needs, its lines split at CR LF.
    CRect MeasureText(const QString& text, CDC& dc);
    CRect MeasureLines(const std::vector<QString>& lines, CDC& dc);
    // The sum of the characters' widths in the font `dc` has selected, without character
    // spacing, plus the italic overhang.
    int GetLineWidth(CDC& dc, const QString& line) const;
    // A line's width from the sum of its characters' widths.
    int WithItalicOverhang(qint64 characterSum) const;
    // Sets the font height to one less than the largest at which the lines fit in `rect`.
    void FitFontToRect(const std::vector<QString>& lines, CDC& dc, const CRect& rect);
    // The bisection of FitFontToRect between the heights low and high: the final pair.
    std::pair<int, int> MeasureBisect(int low, int high, const std::vector<QString>& lines, CDC& dc, const CRect& rect);
    // The block of the laid-out lines inside the position, aligned.
    CRect GetAlignedTextRect() const;
    // For vertical writing the rectangle turned a quarter about its top-right corner (width and
    // height swapped); as it is for horizontal writing.
    CRect RotateRectForVertical(const CRect& rect) const;

    // Draws the laid-out lines; with `draw` clear nothing is drawn. Drawing never lays out.
    void DrawText(CDC& dc, bool printing, bool draw);
    // Each character of a line is drawn in the rest of `rect` from its corner and advances by its
    // own width; characters that no longer fit pile up at the far edge instead of spilling out.
    // A row takes its characters' widths, which become their cells' left edges.
    void DrawCharacterRow(CDC& dc, const QString& line, std::vector<int>& widths, CRect rect);
    void DrawCharacterColumn(CDC& dc, const QString& line, CRect rect);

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
    // The text as laid out: today's date, the number text, or the text itself; a calculated
    // value's text takes its plain number form on the way.
    QString TakeDisplayText();
    void SpreadCharactersEvenly(const QString& text, CDC& dc, const CRect& frame);
    void BreakLinesAtWidth(const QString& text, CDC& dc, const CRect& frame);
    bool FitsStrictly(const std::vector<QString>& lines, CDC& dc, const CRect& rect);
    // The height of `count` lines in the object's font and line spacing.
    qint64 LinesHeight(qint64 count) const;
    // The width of the widest line, its character spacing included, measured upright.
    qint64 WidestLine(const std::vector<QString>& lines, CDC& dc);
    // The font measurements select: the object's, upright (its escapement becomes 0).
    ScopedFont SelectUprightFont(CDC& dc);
};
