#pragma once

// The "計算式" page of text objects: the expression whose value the objects show, built from the
// page's buttons, the other text objects and typed numbers, its number format, and the object's
// own number. Like the text page it writes each change into the objects at once.

#include "dialogs/attribute_page.h"
#include "platform/win_types.h"

#include <unordered_set>

class CCorvaneDoc;
class CSignedFloatEdit;
class CThreeStateBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

class CPropTextCalcPage : public CAttributePage {
    Q_OBJECT

public:
    CPropTextCalcPage(CCorvaneDoc* document, int* lastEdited);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void OnOK() override;
    void LoadFromSelection(const DrawObjList& list) override;
    void ApplyToSelection(const DrawObjList& list) override;

    // The expression's tokens are operators and parentheses, numbers (digits and points) and
    // references ("n" and digits); anything else is passed over.
    static QString GetLastToken(const QString& expression);
    // 0 empty; 1 ends in a number; 2 ends in a reference; 3 ends in anything else (an operator,
    // a parenthesis, a lone "n" or a number ending in a point).
    static int ClassifyExpressionEnd(const QString& expression);
    static void RemoveLastToken(QString& expression);

    const QString& Expression() const { return m_strExpression; }

    QPlainTextEdit* m_editExpression = nullptr;
    CSignedFloatEdit* m_editNumber = nullptr;
    QPushButton* m_buttonEnter = nullptr;
    QListWidget* m_listFields = nullptr;
    QComboBox* m_comboDecimals = nullptr;
    QComboBox* m_comboRounding = nullptr;
    CThreeStateBox* m_boxThousands = nullptr;
    CThreeStateBox* m_boxCurrency = nullptr;
    QListWidget* m_listCurrency = nullptr;
    QLabel* m_staticNumber = nullptr;
    QPushButton* m_buttonNumber = nullptr;

    // The buttons by their text: "*", "/", "+", "-", "(", ")", "&Back", "&Clear".
    QPushButton* Button(const QString& text) const;

private:
    using Value = PageValue;

    void BuildControls();
    void FillFieldList(const DrawObjList& list);
    // The numbers of the list's objects and of every text whose expression reads one of them,
    // directly or through others.
    std::unordered_set<UINT> DependentNumbers(const DrawObjList& list) const;
    // Whether the candidate's value depends on the edited objects (their dependent numbers):
    // naming it in their expressions would make a cycle.
    static bool RefersToSelection(const CDrawObj& candidate, const std::unordered_set<UINT>& dependent);
    // Rebuilds every object's list of referenced numbers from its own expression.
    static void CollectReferences(const DrawObjList& list);
    void ShowNumber();
    void SetExpression(const QString& expression);

    void OnChangeExpression();
    void OnEnterNumber();
    void OnOperator(QChar op);
    void OnOpenParen();
    void OnCloseParen();
    void OnBack();
    void OnClear();
    void OnFieldDblClk(QListWidgetItem* item);
    void OnSelectDecimals(int index);
    void OnSelectRounding(int index);
    void OnThousands();
    void OnCurrency();
    void OnSelectCurrency(int index);
    void OnChangeNumber();
    // Puts a number or a reference where the expression's end allows an operand.
    void AppendOperand(const QString& operand);
    void Changed(Value& value, int newValue);
    void ToggleBox(Value& value, CThreeStateBox& box);

    CCorvaneDoc* m_pDocument;
    int* m_pLastEdited;
    std::vector<QPushButton*> m_buttons;
    QString m_strExpression;
    bool m_bExpressionChanged = false;
    Value m_thousands, m_currency, m_currencySign, m_decimals, m_rounding;
    int m_nNumber = 0;
    bool m_bNumberChanged = false;
};
