/*
 * Compiles formula text to a postfix program and runs that program on a stack of doubles.
 * FormulaCompiler walks the text once, and its grammar methods append steps to the Formula as they
 * recognise operands and operators. A false from any of them ends the compilation and yields an
 * invalid formula. Evaluate can then run repeatedly without the text, asking its callback for the
 * cell values.
 */
#include "platform/sheet_formula.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Parentheses and signs nest at most this deep, so that no text can exhaust the stack.
constexpr int kMostNesting = 100;
// Three letters reach exactly kFormulaSheetMaxColumn: ZZZ is 26 * 676 + 26 * 26 + 26 = 18278.
// Stopping there also keeps the column sum from overflowing on a long word.
constexpr int kMostColumnLetters = 3;

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

} // namespace

// Recursive descent over
//   expression := term { ("+" | "-") term }
//   term       := factor { ("*" | "/") factor }
//   factor     := ("+" | "-") factor | number | reference | "(" expression ")"
// with blanks allowed between the tokens.
class FormulaCompiler {
public:
    // Only a reference to the text is kept, so the text must outlive the compiler.
    explicit FormulaCompiler(const QString& text) : m_text(text) {}

    // Good for one call, as the formula is moved out at the end.
    Formula Run()
    {
        // Expression stops at the first character it cannot use, so the end must be checked too:
        // "1+2)" is refused here.
        m_formula.m_bValid = Expression(0) && (SkipBlanks(), m_at == m_text.size());
        // A failed parse may have emitted steps already. They are dropped so that References gives
        // nothing for an invalid formula.
        if (!m_formula.m_bValid) {
            m_formula.m_program.clear();
            m_formula.m_references.clear();
        }
        return std::move(m_formula);
    }

private:
    using Op = Formula::Op;

    void SkipBlanks()
    {
        while (m_at < m_text.size() && m_text.at(m_at) == u' ')
            ++m_at;
    }

    // The next character after blanks, consumed when it is `c`.
    bool Accept(char16_t c)
    {
        SkipBlanks();
        if (m_at < m_text.size() && m_text.at(m_at) == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    void Emit(Op op) { m_formula.m_program.push_back({op, 0, {}}); }

    // operand { operator operand }, left to right.
    bool Chain(int depth, bool (FormulaCompiler::*operand)(int), const std::array<std::pair<char16_t, Op>, 2>& operators)
    {
        if (!(this->*operand)(depth))
            return false;
        for (;;) {
            // Accept consumes the operator it matches, so the search itself moves past it.
            const auto found = std::find_if(operators.begin(), operators.end(),
                                            [this](const auto& entry) { return Accept(entry.first); });
            if (found == operators.end())
                return true;
            if (!(this->*operand)(depth))
                return false;
            // The operator follows its right operand at once, which makes equal operators group
            // from the left: "8-3-2" becomes 8 3 - 2 - and gives 3.
            Emit(found->second);
        }
    }

    bool Expression(int depth)
    {
        return Chain(depth, &FormulaCompiler::Term, {{{u'+', Op::Add}, {u'-', Op::Subtract}}});
    }

    bool Term(int depth)
    {
        return Chain(depth, &FormulaCompiler::Factor, {{{u'*', Op::Multiply}, {u'/', Op::Divide}}});
    }

    bool Factor(int depth)
    {
        // The depth counts the enclosing signs and parentheses. Expression and Term pass it on
        // unchanged, so the recursion is bounded here alone.
        if (depth >= kMostNesting)
            return false;
        if (Accept(u'+'))
            return Factor(depth + 1);
        if (Accept(u'-')) {
            if (!Factor(depth + 1))
                return false;
            // The sign belongs to the factor, so "-2*3" compiles to 2, Negate, 3, Multiply.
            Emit(Op::Negate);
            return true;
        }
        if (Accept(u'('))
            return Expression(depth + 1) && Accept(u')');
        SkipBlanks();
        if (m_at == m_text.size())
            return false;
        const QChar c = m_text.at(m_at);
        if (IsAsciiDigit(c) || c == u'.')
            return Number();
        if (IsAsciiLetter(c))
            return Reference();
        return false;
    }

    // Digits with at most one point, at least one digit.
    bool Number()
    {
        // Accepts "5", "1.5", ".5" and "5." but not a lone point. Exponents are not read: in "1e5"
        // the scan stops at the letter, and the formula then fails as a whole.
        const qsizetype start = m_at;
        bool digits = false;
        while (m_at < m_text.size() && IsAsciiDigit(m_text.at(m_at))) {
            ++m_at;
            digits = true;
        }
        if (m_at < m_text.size() && m_text.at(m_at) == u'.') {
            ++m_at;
            while (m_at < m_text.size() && IsAsciiDigit(m_text.at(m_at))) {
                ++m_at;
                digits = true;
            }
        }
        if (!digits)
            return false;
        const QByteArray lexeme = m_text.sliced(start, m_at - start).toLatin1();
        double value = 0;
        // from_chars ignores the locale, so the point is the decimal sign everywhere. A number
        // outside the range of a double is refused.
        const auto read = std::from_chars(lexeme.constData(), lexeme.constData() + lexeme.size(), value);
        if (read.ec != std::errc() || !std::isfinite(value))
            return false;
        m_formula.m_program.push_back({Op::Number, value, {}});
        return true;
    }

    // Column letters, then the row number.
    bool Reference()
    {
        SheetCell cell;
        int letters = 0;
        while (m_at < m_text.size() && IsAsciiLetter(m_text.at(m_at))) {
            if (++letters > kMostColumnLetters)
                return false;
            // Letters count in base 26 with A as 1 and without regard to case: "ab" gives 1 * 26 +
            // 2 = 28.
            cell.column = cell.column * 26 + (m_text.at(m_at).toLower().unicode() - u'a' + 1);
            ++m_at;
        }
        bool digits = false;
        while (m_at < m_text.size() && IsAsciiDigit(m_text.at(m_at))) {
            cell.row = cell.row * 10 + (m_text.at(m_at).unicode() - u'0');
            // Testing after each digit keeps the row far from overflow, however many digits
            // follow.
            if (cell.row > kFormulaSheetMaxRow)
                return false;
            ++m_at;
            digits = true;
        }
        if (!digits || cell.row < 1 || cell.column > kFormulaSheetMaxColumn)
            return false;
        m_formula.m_program.push_back({Op::Reference, 0, cell});
        // Repeated cells are kept: "A1+A1" lists A1 twice.
        m_formula.m_references.push_back(cell);
        return true;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    Formula m_formula;
};

Formula Formula::Compile(const QString& text)
{
    return FormulaCompiler(text).Run();
}

std::optional<double> Formula::Evaluate(const CellValue& cellValue) const
{
    if (!m_bValid)
        return std::nullopt;
    // For "2+3*4" the stack grows to 2, 3, 4, then shrinks to 2, 12 and to 14. The compiler emits
    // an operator only after its operands, so the stack is never too short here.
    std::vector<double> stack;
    stack.reserve(m_program.size());
    for (const Step& step : m_program) {
        switch (step.op) {
        case Op::Number:
            stack.push_back(step.number);
            continue;
        case Op::Reference: {
            const std::optional<double> value = cellValue(step.cell);
            if (!value)
                return std::nullopt;
            stack.push_back(*value);
            continue;
        }
        case Op::Negate:
            stack.back() = -stack.back();
            continue;
        default:
            break;
        }
        // The right operand was pushed last and comes off first; the left one is overwritten in
        // place with the result.
        const double right = stack.back();
        stack.pop_back();
        double& left = stack.back();
        switch (step.op) {
        case Op::Add: left += right; break;
        case Op::Subtract: left -= right; break;
        case Op::Multiply: left *= right; break;
        case Op::Divide:
            if (right == 0)
                return std::nullopt;
            left /= right;
            break;
        default: break;
        }
    }
    if (stack.size() != 1 || !std::isfinite(stack.back()))
        return std::nullopt;
    return stack.back();
}
