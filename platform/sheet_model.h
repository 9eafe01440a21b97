#pragma once

// The cells of a spreadsheet: rows and columns addressed from 1, with row 0 and column 0 as the
// headers. Cells are kept sparse, one compact text buffer per row that holds a text, so a sheet
// of the largest size costs no more than an empty one and a row of short texts no more than its
// characters. Look (fonts, colours, locks, edit lengths, cell types) is kept as ranges, newest
// on top, so formatting a whole sheet is one entry, not one per cell. Column widths and row
// heights are doubles in the sheet's own units. A cell may hold a formula in place of a constant
// text; it shows the result of the last recalculation as its text.

#include "platform/sheet_formula.h"

#include <QColor>
#include <QString>
#include <QStringView>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// A block of cells; -1 as a first bound means every row or every column.
struct SheetBlock {
    int col = 0;
    int row = 0;
    int col2 = 0;
    int row2 = 0;
    bool operator==(const SheetBlock&) const = default;
};

// What a format range sets; a field left empty falls through to the ranges below.
struct CellFormat {
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    std::optional<QColor> background;
    std::optional<bool> locked;
    std::optional<int> maxEditLength;
    std::optional<int> cellType;
    // Drawn around each cell of the range in place of the grid lines.
    std::optional<QColor> border;
};

// The look of one cell once every range has been applied.
struct CellLook {
    QString fontName;
    double fontSize = 10.0;
    QColor background = Qt::white;
    bool locked = false;
    int maxEditLength = 0; // 0: no limit
    int cellType = 0;
    QColor border; // not valid: the grid lines
};

class CSheetModel {
public:
    static constexpr int kMaxRows = 65535;
    static constexpr int kMaxCols = 260;
    static constexpr double kDefaultColumnWidth = 8.0;
    static constexpr double kDefaultRowHeight = 15.0;

    int GetMaxRows() const { return static_cast<int>(m_rows.size()) - 1; }
    int GetMaxCols() const { return static_cast<int>(m_widths.size()) - 1; }
    // Clamped to the limits; cells beyond a smaller count are dropped, the others stay.
    void SetMaxRows(int rows);
    void SetMaxCols(int cols);
    // Empties the sheet of cells, formats and sizes; the counts stay.
    void Reset();

    bool Contains(int col, int row) const;
    // Empty outside the sheet.
    QString GetText(int col, int row) const;
    QStringView TextView(int col, int row) const;
    // Ignored outside the sheet. A text replaces a formula.
    void SetText(int col, int row, const QString& text);
    // Replaces a whole row: the texts of columns 0, 1, ... laid end to end in `text`, column i
    // ending at ends[i]. The readers build rows this way, without a string per cell.
    void SetRowTexts(int row, QString text, std::vector<quint32> ends);
    // The last column of the row that holds a text, 0 when none.
    int LastUsedCol(int row) const;

    // Shift the cells after them; the counts do not change, so the last rows or columns are
    // dropped on insertion and empty ones appear on deletion.
    void InsertRows(int first, int count);
    void DeleteRows(int first, int count);
    void InsertCols(int first, int count);
    void DeleteCols(int first, int count);

    double GetColWidth(int col) const;
    void SetColWidth(int col, double width); // -1: every column
    double GetRowHeight(int row) const;
    void SetRowHeight(int row, double height); // -1: every row

    void ApplyFormat(const SheetBlock& block, const CellFormat& format);
    CellLook LookAt(int col, int row) const;

    // A formula replaces the constant text and shows nothing until the next Recalc; an empty one
    // removes a formula and its result, and leaves a constant as it is. Ignored outside the sheet.
    void SetFormula(int col, int row, const QString& formula);
    bool HasFormula(int col, int row) const { return m_formulas.contains({col, row}); }
    // Computes every formula, each after the formulas it reads. A formula that reads itself,
    // directly or through others, gives an error and shows no text, as does every formula that
    // reads an error.
    void Recalc();
    // What a formula reads from a cell: the result of its formula, or its text when that is one
    // decimal number, 0 for any other text and outside the sheet; none for an error or a formula
    // not computed yet.
    std::optional<double> ValueAt(int col, int row) const;

private:
    struct Row {
        QString text;
        std::vector<quint32> ends; // cell c ends at ends[c]; cells past the end are empty
    };
    struct FormatRange {
        SheetBlock block;
        CellFormat format;
    };
    struct CellFormula {
        Formula formula;
        std::optional<double> result;
    };

    static bool Covers(const SheetBlock& block, int col, int row);
    void ShiftFormats(bool rows, int first, int count);
    // Keeps the formulas on their cells when rows or columns move; those deleted or pushed off
    // the sheet go.
    void ShiftFormulas(bool rows, int first, int count);
    void DropFormulasBeyond(int cols, int rows);
    void PutText(int col, int row, const QString& text);

    std::vector<std::unique_ptr<Row>> m_rows = std::vector<std::unique_ptr<Row>>(1);
    std::vector<double> m_heights = std::vector<double>(1, kDefaultRowHeight);
    std::vector<double> m_widths = std::vector<double>(1, kDefaultColumnWidth);
    std::vector<FormatRange> m_formats;
    std::map<SheetCell, CellFormula> m_formulas;
};
