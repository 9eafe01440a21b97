/*
 * Lets the user put together a calculation formula for the selected texts from buttons, a typed
 * number and a list of other fields, and set the number format of the result. Each step looks at
 * the last token of the expression to decide whether the new piece is appended, replaces that
 * token or is refused. Accepted edits go through SetExpression to ApplyToSelection, which writes
 * to the texts at once and has the document recalculate. Format choices reach it through their own
 * changed flags. The integer behind m_pLastEdited is shared with the text page and decides whether
 * typed text or expression counts.
 */
#include "dialogs/prop_text_calc_page.h"

#include "app/corvane_doc.h"
#include "dialogs/field_number_dlg.h"
#include "dialogs/filter_edits.h"
#include "dialogs/text_attribute_lists.h"
#include "objects/calc_references.h"
#include "objects/draw_rect.h"
#include "platform/message_box.h"
#include "platform/modal_seam.h"
#include "platform/three_state_box.h"
#include "view/corvane_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <unordered_map>

namespace {

// These counts have to match the items of the lists they belong to: ListIndex turns an index
// outside them into -1, no selection.
constexpr int kDecimalsItems = 5;
constexpr int kRoundingItems = 3;
constexpr int kCurrencyItems = 3;

// Null for an object that is not a text; ApplyToSelection relies on that to skip such objects.
CDrawRect* AsText(CDrawObj* object)
{
    return dynamic_cast<CDrawRect*>(object);
}

// Parentheses count as operators here, so each is a token of its own. The handlers that need the
// difference look at the token itself.
bool IsOperator(QChar c)
{
    return c == u'(' || c == u')' || c == u'*' || c == u'+' || c == u'-' || c == u'/';
}

// Compares with the ASCII digits because QChar::isDigit would also accept digits of other scripts,
// such as full-width ones.
bool IsNumberCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// Where the last token begins, read backwards as GetLastToken reads it; the token runs from there
// to the last character it took. -1 when the expression holds no token at all.
qsizetype LastTokenStart(const QString& expression, QString* token = nullptr)
{
    QString collected;
    qsizetype start = -1;
    // In "n12+n5" the walk takes the 5, then the n, and ends with the token "n5" starting at 4.
    for (qsizetype at = expression.size() - 1; at >= 0; --at) {
        const QChar c = expression.at(at);
        if (IsOperator(c)) {
            // An operator is the token only if nothing was collected yet, as in "n12+". Otherwise
            // it just marks where the operand ends and stays outside it.
            if (collected.isEmpty()) {
                collected = c;
                start = at;
            }
            break;
        }
        // The n opens a reference, so nothing before it can belong to the token.
        if (c == u'n') {
            collected.prepend(c);
            start = at;
            break;
        }
        // Any other character is passed over without ending the token: "5 " gives the token "5"
        // starting at 0, and removing it takes the blank along.
        if (IsNumberCharacter(c)) {
            collected.prepend(c);
            start = at;
        }
    }
    if (token) *token = collected;
    return start;
}

// A number as the formula reads one: an optional minus sign, then digits with at most one point,
// which does not end them.
bool IsTypedNumber(const QString& text)
{
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    // "-.5" passes, while "-", "5." and "1.2.3" do not. A number ending in a point would be
    // classified by ClassifyExpressionEnd as an operator end, not as an operand.
    if (digits.isEmpty() || digits.endsWith(u'.') || digits.count(u'.') > 1) return false;
    return std::all_of(digits.begin(), digits.end(), IsNumberCharacter);
}

// The n has to be lower case, since LastTokenStart recognizes no other.
QString ReferenceText(int number)
{
    return u'n' + QString::number(number);
}

// "[5]    n5 =12.500": the spacer keeps the references in one column up to four digits.
QString FieldLine(int number, double value)
{
    // Number 5 gets four blanks and 1234 gets one. From five digits on one blank remains, and the
    // column shifts.
    const int digits = static_cast<int>(QString::number(number).size());
    const QString spacer(std::max(1, 5 - digits), u' ');
    // The first arg fills both places of %1; the second call replaces %2 and %3 together, so that
    // the inserted text is not searched for markers again.
    return QStringLiteral("[%1]%2n%1 =%3").arg(number).arg(spacer, QString::number(value, 'f', 3));
}

// A stored index outside the list's items shows no item.
int ListIndex(int value, int items)
{
    return value >= 0 && value < items ? value : -1;
}

} // namespace

// Both pointers may be null. Without a document the field list stays empty; without `lastEdited`
// expressions are not written to the texts.
CPropTextCalcPage::CPropTextCalcPage(CCorvaneDoc* document, int* lastEdited)
    : CAttributePage(QStringLiteral("計算式")), m_pDocument(document), m_pLastEdited(lastEdited)
{
}

bool CPropTextCalcPage::OnInitDialog()
{
    BuildControls();
    return CAttributePage::OnInitDialog();
}

void CPropTextCalcPage::BuildControls()
{
    auto* page = new QGridLayout(this);

    auto* input = new QGroupBox(QStringLiteral("計算式入力"));
    auto* inputGrid = new QGridLayout(input);
    m_editExpression = new QPlainTextEdit;
    // The expression is built from the buttons and the field list only, so it is always one the
    // formula can read.
    m_editExpression->setReadOnly(true);
    m_editExpression->setFixedHeight(60);
    inputGrid->addWidget(new QLabel(QStringLiteral("計算式 (=) :     ")), 0, 0, 1, 4);
    inputGrid->addWidget(m_editExpression, 1, 0, 1, 4);
    // The order matters: the first character of the first four is passed to OnOperator, and the
    // other four are connected by index below.
    const char16_t* const texts[] = {u"*", u"/", u"+", u"-", u"(", u")", u"&Back", u"&Clear"};
    for (int i = 0; i < 8; ++i) {
        auto* button = new QPushButton(QString::fromUtf16(texts[i]));
        m_buttons.push_back(button);
        // Four buttons to a row: index 5, the closing parenthesis, goes to row 3, column 1.
        inputGrid->addWidget(button, 2 + i / 4, i % 4);
    }
    m_editNumber = new CSignedFloatEdit;
    m_buttonEnter = new QPushButton(QStringLiteral("入力"));
    inputGrid->addWidget(new QLabel(QStringLiteral("数値")), 4, 0);
    inputGrid->addWidget(m_editNumber, 4, 1, 1, 2);
    inputGrid->addWidget(m_buttonEnter, 4, 3);
    m_listFields = new QListWidget;
    // The blanks from FieldLine line up the references only in a fixed-pitch font.
    m_listFields->setFont(QFont(QStringLiteral("IPAGothic")));
    inputGrid->addWidget(new QLabel(QStringLiteral("現在のﾌｨｰﾙﾄﾞ一覧")), 5, 0, 1, 4);
    inputGrid->addWidget(m_listFields, 6, 0, 1, 4);
    page->addWidget(input, 0, 0);

    auto* format = new QGroupBox(QStringLiteral("ﾌｫｰﾏｯﾄ"));
    auto* formatGrid = new QGridLayout(format);
    m_comboDecimals = MakeDecimalsList();
    m_comboRounding = MakeRoundingList();
    formatGrid->addWidget(new QLabel(QStringLiteral("少数点以下ｹﾀ数")), 0, 0);
    formatGrid->addWidget(m_comboDecimals, 0, 1);
    formatGrid->addWidget(new QLabel(QStringLiteral("端数処理")), 1, 0);
    formatGrid->addWidget(m_comboRounding, 1, 1);
    m_boxThousands = new CThreeStateBox(QStringLiteral("千単位分離記号"));
    m_boxCurrency = new CThreeStateBox(QStringLiteral("通貨記号"));
    m_listCurrency = new QListWidget;
    m_listCurrency->setFixedHeight(64);
    formatGrid->addWidget(m_boxThousands, 2, 0, 1, 2);
    formatGrid->addWidget(m_boxCurrency, 3, 0);
    formatGrid->addWidget(m_listCurrency, 3, 1);
    m_staticNumber = new QLabel;
    m_buttonNumber = new QPushButton(QStringLiteral("..."));
    formatGrid->addWidget(m_staticNumber, 4, 0);
    formatGrid->addWidget(m_buttonNumber, 4, 1);
    formatGrid->setRowStretch(5, 1);
    page->addWidget(format, 0, 1);

    for (int i = 0; i < 4; ++i) {
        const QChar op = QString::fromUtf16(texts[i]).front();
        connect(m_buttons[i], &QPushButton::clicked, this, [this, op] { OnOperator(op); });
    }
    connect(m_buttons[4], &QPushButton::clicked, this, &CPropTextCalcPage::OnOpenParen);
    connect(m_buttons[5], &QPushButton::clicked, this, &CPropTextCalcPage::OnCloseParen);
    connect(m_buttons[6], &QPushButton::clicked, this, &CPropTextCalcPage::OnBack);
    connect(m_buttons[7], &QPushButton::clicked, this, &CPropTextCalcPage::OnClear);
    connect(m_buttonEnter, &QPushButton::clicked, this, &CPropTextCalcPage::OnEnterNumber);
    connect(m_listFields, &QListWidget::itemDoubleClicked, this, &CPropTextCalcPage::OnFieldDblClk);
    connect(m_comboDecimals, &QComboBox::activated, this, &CPropTextCalcPage::OnSelectDecimals);
    connect(m_comboRounding, &QComboBox::activated, this, &CPropTextCalcPage::OnSelectRounding);
    connect(m_boxThousands, &QCheckBox::clicked, this, &CPropTextCalcPage::OnThousands);
    connect(m_boxCurrency, &QCheckBox::clicked, this, &CPropTextCalcPage::OnCurrency);
    // currentRowChanged is also emitted when the program sets the row, unlike activated and
    // clicked above. LoadFromSelection therefore blocks the signal, and OnSelectCurrency ignores
    // -1.
    connect(m_listCurrency, &QListWidget::currentRowChanged, this, &CPropTextCalcPage::OnSelectCurrency);
    connect(m_buttonNumber, &QPushButton::clicked, this, &CPropTextCalcPage::OnChangeNumber);
}

// The text must match exactly, including the ampersand, as in "&Back"; null when there is no such
// button.
QPushButton* CPropTextCalcPage::Button(const QString& text) const
{
    for (QPushButton* button : m_buttons)
        if (button->text() == text) return button;
    return nullptr;
}

QString CPropTextCalcPage::GetLastToken(const QString& expression)
{
    QString token;
    LastTokenStart(expression, &token);
    return token;
}

// Returns 0 for an empty expression, 1 when it ends with a number, 2 with a reference and 3 with
// an operator, a parenthesis or nothing readable. So "n3*2" gives 1, "n3" gives 2 and "(n3)" gives
// 3; an n without digits is also 3.
int CPropTextCalcPage::ClassifyExpressionEnd(const QString& expression)
{
    if (expression.isEmpty()) return 0;
    const QString token = GetLastToken(expression);
    if (token.isEmpty() || !token.back().isDigit()) return 3;
    return token.startsWith(u'n') ? 2 : 1;
}

// Removes a whole operand at once: "n1+25" becomes "n1+", not "n1+2".
void CPropTextCalcPage::RemoveLastToken(QString& expression)
{
    // What holds no token at all goes as a whole.
    expression.truncate(std::max<qsizetype>(0, LastTokenStart(expression)));
}

// Collects the numbers of the listed objects and of all texts computed from them, directly or
// through others. With n2 = n1+1 and n3 = n2*2, a list holding n1 gives 1, 2 and 3.
std::unordered_set<UINT> CPropTextCalcPage::DependentNumbers(const DrawObjList& list) const
{
    std::unordered_set<UINT> dependent;
    std::vector<UINT> pending;
    for (const CDrawObj* object : list)
        if (dependent.insert(static_cast<UINT>(object->m_nNumber)).second) pending.push_back(static_cast<UINT>(object->m_nNumber));
    if (!m_pDocument) return dependent;
    // Who reads each number, so that the walk goes from the list to every text computed from it.
    std::unordered_multimap<UINT, UINT> readers;
    // One number may be read by several texts, hence the multimap, keyed by the number read and
    // holding the reader's number.
    for (const auto& object : m_pDocument->GetObjects())
        if (object->m_nKind == DrawObjKind::Text)
            for (const UINT number : CalcReferences(object->m_strExpression))
                readers.emplace(number, static_cast<UINT>(object->m_nNumber));
    while (!pending.empty()) {
        // The range is fetched before the number is popped. It stays valid during the loop because
        // `readers` is no longer changed.
        const auto [first, last] = readers.equal_range(pending.back());
        pending.pop_back();
        for (auto reader = first; reader != last; ++reader)
            if (dependent.insert(reader->second).second) pending.push_back(reader->second);
    }
    return dependent;
}

// Tells which texts must not be offered as operands, because a reference to them would make a
// formula depend on itself: with n2 = n1+1, n2 is not offered while n1 is edited.
bool CPropTextCalcPage::RefersToSelection(const CDrawObj& candidate, const std::unordered_set<UINT>& dependent)
{
    // A text sharing a dependent number is read in that one's place.
    if (dependent.contains(static_cast<UINT>(candidate.m_nNumber))) return true;
    const std::vector<UINT> references = CalcReferences(candidate.m_strExpression);
    return std::any_of(references.begin(), references.end(), [&](UINT number) { return dependent.contains(number); });
}

// Lists the texts that may be used as operands, each with its present value, in the order of their
// numbers.
void CPropTextCalcPage::FillFieldList(const DrawObjList& list)
{
    m_listFields->clear();
    if (!m_pDocument) return;
    const CCorvaneView* view = m_pDocument->GetFormView();
    const std::vector<CDrawObj*> noSelection;
    // Both branches are const vectors, so the reference binds to one of them without a copy.
    // noSelection is a named variable so that it lives as long as the reference.
    const std::vector<CDrawObj*>& selection = view ? view->m_selection : noSelection;
    const std::unordered_set<UINT> dependent = DependentNumbers(list);
    std::vector<std::pair<int, QString>> lines;
    for (const auto& object : m_pDocument->GetObjects()) {
        if (object->m_nKind != DrawObjKind::Text) continue;
        if (std::find(selection.begin(), selection.end(), object.get()) != selection.end()) continue;
        if (RefersToSelection(*object, dependent)) continue;
        lines.emplace_back(object->m_nNumber, FieldLine(object->m_nNumber, object->EvaluateText()));
    }
    // Texts sharing a number keep the order they have in the document.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, line] : lines) {
        auto* item = new QListWidgetItem(line, m_listFields);
        // The number travels with the item, so OnFieldDblClk does not have to read it out of the
        // displayed line.
        item->setData(Qt::UserRole, number);
    }
}

void CPropTextCalcPage::LoadFromSelection(const DrawObjList& list)
{
    // Only the first object is checked. The readers below dereference the cast for every object,
    // so the list must consist of texts.
    if (list.empty() || !AsText(list.front())) return;
    m_boxThousands->SetStyle(CThreeStateBox::Style::Manual);
    m_boxCurrency->SetStyle(CThreeStateBox::Style::Manual);
    // A field number belongs to one text, so it can be changed only with a single object selected.
    m_buttonNumber->setEnabled(list.size() == 1);
    FillFieldList(list);
    m_listCurrency->clear();
    m_listCurrency->addItems(CurrencyExamples());

    auto text = [](CDrawObj& o) -> CDrawRect& { return *AsText(&o); };
    m_decimals.value = ListIndex(Common(list, [](CDrawObj& o) { return o.m_nDecimals; }).value_or(-1), kDecimalsItems);
    m_rounding.value = ListIndex(Common(list, [](CDrawObj& o) { return o.m_nRounding; }).value_or(-1), kRoundingItems);
    m_currency.value = Flag(Common(list, [&](CDrawObj& o) { return text(o).m_bCurrency; }));
    m_currencySign.value =
        ListIndex(Common(list, [&](CDrawObj& o) { return text(o).m_nCurrencyKind; }).value_or(-1), kCurrencyItems);
    m_thousands.value = Flag(Common(list, [&](CDrawObj& o) { return text(o).m_bThousands; }));
    // Upper and lower case count as equal, and the first object's spelling is shown: "N1+2" and
    // "n1+2" share an expression. When the expressions differ, the field is empty.
    const bool common = Common(list, [](CDrawObj& o) { return o.m_strExpression.toLower(); }).has_value();
    m_strExpression = common ? list.front()->m_strExpression : QString();
    m_nNumber = list.size() == 1 ? list.front()->m_nNumber : -1;

    m_editExpression->setPlainText(m_strExpression);
    m_editNumber->clear();
    m_comboDecimals->setCurrentIndex(m_decimals.value);
    m_comboRounding->setCurrentIndex(m_rounding.value);
    m_boxThousands->SetCheck(m_thousands.value);
    m_boxCurrency->SetCheck(m_currency.value);
    {
        // Without the blocker setCurrentRow would reach OnSelectCurrency, and loading would write
        // the currency to the texts as if the user had chosen it.
        const QSignalBlocker quiet(m_listCurrency);
        m_listCurrency->setCurrentRow(m_currencySign.value);
    }
    m_listCurrency->setEnabled(m_currency.value == 1);
    ShowNumber();

    // Cleared last, so that nothing set while the controls were filled is taken for an edit.
    for (Value* value : {&m_thousands, &m_currency, &m_currencySign, &m_decimals, &m_rounding}) value->changed = false;
    m_bExpressionChanged = m_bNumberChanged = false;
}

void CPropTextCalcPage::ShowNumber()
{
    m_staticNumber->setText(m_nNumber < 0 ? QStringLiteral("<n#>") : QStringLiteral("<%1>").arg(ReferenceText(m_nNumber)));
}

// The common way for the buttons, the typed number and the field list. The member is updated first
// because ApplyToSelection writes from it, not from the edit.
void CPropTextCalcPage::SetExpression(const QString& expression)
{
    m_strExpression = expression;
    m_editExpression->setPlainText(expression);
    OnChangeExpression();
}

void CPropTextCalcPage::OnChangeExpression()
{
    m_bExpressionChanged = true;
    // The 2 names this page as the last editor. It has to be stored before the call below, which
    // does not write the expression while the value is 0 or 1.
    if (m_pLastEdited) *m_pLastEdited = 2;
    ApplyToSelection(List());
}

// An operator needs something before it: it is ignored on an empty expression and after "(". In
// "n1+" a "*" replaces the plus and gives "n1*", and "(n1)" becomes "(n1)*".
void CPropTextCalcPage::OnOperator(QChar op)
{
    const int end = ClassifyExpressionEnd(m_strExpression);
    if (end == 0) return;
    QString expression = m_strExpression;
    if (end == 3) {
        const QString last = GetLastToken(expression);
        if (last.endsWith(u'(')) return;
        // Another operator is replaced; after a closing parenthesis the operator follows it.
        if (!last.endsWith(u')')) RemoveLastToken(expression);
    }
    SetExpression(expression + op);
}

// Allowed at the start, after an operator or after another "(". After an operand or ")" it is
// refused, because multiplication must be written out.
void CPropTextCalcPage::OnOpenParen()
{
    const int end = ClassifyExpressionEnd(m_strExpression);
    if (end == 1 || end == 2) return;
    if (end == 3 && GetLastToken(m_strExpression).endsWith(u')')) return;
    SetExpression(m_strExpression + u'(');
}

// Needs an operand or ")" before it and an opening parenthesis not yet closed: "(n1+2" accepts
// one, and a second is refused.
void CPropTextCalcPage::OnCloseParen()
{
    const int end = ClassifyExpressionEnd(m_strExpression);
    if (end == 0 || (end == 3 && !GetLastToken(m_strExpression).endsWith(u')'))) return;
    if (m_strExpression.count(u')') >= m_strExpression.count(u'(')) return;
    SetExpression(m_strExpression + u')');
}

// With "n1+5" the operand n7 gives "n1+n7", and with "n1+" it is appended. An empty expression
// consists of the operand alone afterwards.
void CPropTextCalcPage::AppendOperand(const QString& operand)
{
    QString expression = m_strExpression;
    switch (ClassifyExpressionEnd(expression)) {
    case 1:
    case 2:
        // It takes the place of the operand the expression ends with.
        RemoveLastToken(expression);
        break;
    case 3:
        // After a closing parenthesis an operand could never be read.
        if (GetLastToken(expression).endsWith(u')')) return;
        break;
    default:
        break;
    }
    SetExpression(expression + operand);
}

void CPropTextCalcPage::OnEnterNumber()
{
    const QString number = m_editNumber->text();
    if (number.isEmpty()) return;
    // A refused entry stays in the field, selected for retyping, and the expression is not
    // touched.
    if (!IsTypedNumber(number)) {
        m_editNumber->setFocus();
        m_editNumber->selectAll();
        return;
    }
    AppendOperand(number);
    m_editNumber->clear();
}

void CPropTextCalcPage::OnFieldDblClk(QListWidgetItem* item)
{
    if (item) AppendOperand(ReferenceText(item->data(Qt::UserRole).toInt()));
}

void CPropTextCalcPage::OnBack()
{
    QString expression = m_strExpression;
    RemoveLastToken(expression);
    SetExpression(expression);
}

void CPropTextCalcPage::OnClear()
{
    SetExpression(QString());
}

// The flag must be set before the call, since ApplyToSelection writes only flagged values. If it
// returns early, the flag stays set for a later apply.
void CPropTextCalcPage::Changed(Value& value, int newValue)
{
    value = {newValue, true};
    ApplyToSelection(List());
}

// A mixed box goes to on with the first click. Applying is left to the callers, so that OnCurrency
// can enable the sign list first.
void CPropTextCalcPage::ToggleBox(Value& value, CThreeStateBox& box)
{
    value.value = value.value == 1 ? 0 : 1;
    box.SetCheck(value.value);
    value.changed = true;
}

void CPropTextCalcPage::OnSelectDecimals(int index)
{
    Changed(m_decimals, index);
}

void CPropTextCalcPage::OnSelectRounding(int index)
{
    Changed(m_rounding, index);
}

void CPropTextCalcPage::OnSelectCurrency(int index)
{
    if (index >= 0) Changed(m_currencySign, index);
}

void CPropTextCalcPage::OnThousands()
{
    ToggleBox(m_thousands, *m_boxThousands);
    ApplyToSelection(List());
}

void CPropTextCalcPage::OnCurrency()
{
    ToggleBox(m_currency, *m_boxCurrency);
    m_listCurrency->setEnabled(m_currency.value != 0);
    ApplyToSelection(List());
}

void CPropTextCalcPage::OnChangeNumber()
{
    if (List().size() != 1) return;
    CFieldNumberDlg dialog(*List().front(), this);
    dialog.SetNumbers(m_nNumber, m_nNumber);
    // Confirming the old number counts as no change, so the document's references are not gone
    // through for nothing.
    if (RunModalDialog(dialog) != IDOK || dialog.m_nNewNumber == m_nNumber) return;
    m_nNumber = dialog.m_nNewNumber;
    m_bNumberChanged = true;
    ShowNumber();
    ApplyToSelection(List());
}

void CPropTextCalcPage::ApplyToSelection(const DrawObjList& list)
{
    // Until the page is loaded its values do not come from the objects, so signals from the
    // controls must not write them.
    if (!m_bLoaded || list.empty()) return;
    CDrawObj& first = *list.front();
    if (list.size() == 1 && m_bNumberChanged) {
        // Every expression of the document that named the old number names the new one.
        if (first.m_pDocument) first.m_pDocument->RenumberReferences(first.m_nNumber, m_nNumber);
        // Assigned after the references are renumbered, because that call still needs the old
        // number.
        first.m_nNumber = m_nNumber;
    }
    // With 0 or 1 the text page was edited last, and its content must not be overwritten by an
    // expression. The format values below do not depend on this.
    const bool writeExpression = m_bExpressionChanged && m_pLastEdited && (*m_pLastEdited == 2 || *m_pLastEdited == -1);
    for (CDrawObj* object : list) {
        CDrawRect* text = AsText(object);
        if (!text) continue;
        object->Invalidate();
        if (writeExpression) {
            object->m_strExpression = m_strExpression;
            // The reference list is built from the expression and has to follow each change of it.
            object->ParseCalcReferences(m_strExpression);
            // The expression takes the place of the object's own text and link column, so both are
            // reset.
            object->SetText(QString(), false);
            object->SetLinkColumn(0);
        }
        // The flags are set only by choices of the user, so the -1 that stands for differing
        // objects is not written.
        if (m_decimals.changed) object->m_nDecimals = m_decimals.value;
        if (m_rounding.changed) object->m_nRounding = m_rounding.value;
        if (m_currency.changed) text->m_bCurrency = m_currency.value == 1;
        if (m_thousands.changed) text->m_bThousands = m_thousands.value == 1;
        if (m_currencySign.changed) text->m_nCurrencyKind = m_currencySign.value;
        object->LayoutText();
        object->Invalidate();
    }
    // Runs once, after all objects have their new expressions and numbers, since other texts may
    // refer to any of them.
    if (first.m_pDocument) first.m_pDocument->RecalcFormulas(false);
    // Every edit applies at once, so a flag left set would be written again with the next,
    // unrelated edit.
    for (Value* value : {&m_thousands, &m_currency, &m_currencySign, &m_decimals, &m_rounding}) value->changed = false;
    m_bExpressionChanged = false;
    SetModified();
}

void CPropTextCalcPage::CollectReferences(const DrawObjList& list)
{
    for (CDrawObj* object : list) object->ParseCalcReferences(object->m_strExpression);
}

void CPropTextCalcPage::OnOK()
{
    CAttributePage::OnOK();
    // The expression is also empty when the selected texts' expressions differ; the two flags
    // below are then left as they are.
    if (!m_strExpression.isEmpty())
        for (CDrawObj* object : List()) {
            object->m_bCalcPending = true;
            object->m_bCalcPendingNext = true;
        }
    // Each object's list follows its own expression, also where the objects' expressions differ.
    CollectReferences(List());
}

bool CPropTextCalcPage::OnSetActive()
{
    // The text edited on the text page replaces the expression.
    if (m_pLastEdited && (*m_pLastEdited == 1 || *m_pLastEdited == 0) && !m_strExpression.isEmpty()) {
        // Clears only the page's copy. The objects are not written from here, and while the shared
        // value is 0 or 1 ApplyToSelection holds the expression back; the next edit on this page
        // sets 2.
        m_strExpression.clear();
        m_editExpression->clear();
        m_bExpressionChanged = true;
    }
    return CAttributePage::OnSetActive();
}
