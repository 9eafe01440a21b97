#pragma once

// A formula of a sheet: decimal numbers, cell references (column letters and a row
// number, "A3", "ab12"), the four operators with the usual precedence, signs and parentheses.
// It is compiled once into a postfix program and evaluated against the sheet's cell values.

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// A cell of the formula sheet; columns and rows count from 1.
struct SheetCell {
    int column = 0;
    int row = 0;
    auto operator<=>(const SheetCell&) const = default;
};

// The largest row and column a formula may name.
constexpr int kFormulaSheetMaxRow = 1'000'000;
constexpr int kFormulaSheetMaxColumn = 18'278; // "ZZZ"

class Formula {
public:
    // The value of a referenced cell; none when the cell holds an error.
    using CellValue = std::function<std::optional<double>(SheetCell)>;

    // A text that does not follow the grammar gives a formula that is not valid.
    static Formula Compile(const QString& text);

    bool IsValid() const { return m_bValid; }
    // The cells the formula reads, in order of appearance.
    const std::vector<SheetCell>& References() const { return m_references; }
    // None for an invalid formula, a division by zero, a referenced error or a result that is
    // not a finite number.
    std::optional<double> Evaluate(const CellValue& cellValue) const;

private:
    friend class FormulaCompiler;
    enum class Op { Number, Reference, Negate, Add, Subtract, Multiply, Divide };
    struct Step {
        Op op;
        double number = 0;
        SheetCell cell;
    };

    bool m_bValid = false;
    std::vector<Step> m_program;
    std::vector<SheetCell> m_references;
};
