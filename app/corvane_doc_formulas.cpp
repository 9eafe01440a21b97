#include "app/corvane_doc.h"

#include "foundation/c_locale_number.h"
#include "foundation/decimal_trim.h"
#include "foundation/number_text.h"
#include "objects/draw_book.h"
#include "objects/draw_obj.h"
#include "table/table.h"
#include "table/table_view.h"
#include "view/corvane_view.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace {

bool IsTextObject(const CDrawObj& object)
{
    return object.m_nKind == DrawObjKind::Text;
}

bool IsCalculated(const CDrawObj& object)
{
    return IsTextObject(object) && !object.m_strExpression.isEmpty();
}

// The value an object brings into the sheet: what it shows, reduced to a plain number.
QString ValueText(const CDrawObj& object)
{
    return NormalizeNumberW(object.FormatNumberText());
}

// One recalculation over the formula sheet. Column 1, row k holds the object numbered k; an
// expression's "nK" references become the sheet's "aK" cell references.
class FormulaRun {
public:
    FormulaRun(CFormulaSheet& sheet, const std::vector<std::unique_ptr<CDrawObj>>& objects)
        : m_sheet(sheet)
    {
        for (const auto& object : objects) {
            if (!IsTextObject(*object)) continue;
            m_texts.push_back(object.get());
            // The first object of a number decides what a reference to that number reads.
            m_byNumber.try_emplace(object->m_nNumber, object.get());
        }
    }

    void Run()
    {
        int highest = 0;
        int calculated = 0;
        for (const CDrawObj* object : m_texts) {
            highest = std::max(highest, object->m_nNumber);
            if (IsCalculated(*object)) ++calculated;
        }
        ClearColumn(highest);
        for (CDrawObj* object : m_texts) PutFormulaCell(*object);
        RecomputeAndApply();

        // A chain of k calculated objects settles in k + 1 rounds; only a cycle, which never
        // settles, reaches the bound, and its objects keep the sheet's value for it.
        for (int round = 0; round <= calculated; ++round) {
            bool settled = true;
            for (CDrawObj* object : m_texts) {
                if (!object->m_bCalcPending) continue;
                ResolveFormulaObject(*object);
                settled = false;
            }
            for (CDrawObj* object : m_texts) object->m_bCalcPending = object->m_bCalcPendingNext;
            if (settled) break;
            RecomputeAndApply();
        }
        for (CDrawObj* object : m_texts) {
            if (!IsCalculated(*object)) continue;
            object->m_bCalcPending = true;
            object->m_bCalcPendingNext = true;
        }
        for (CDrawObj* object : m_changed) object->SetText(object->m_strText, false);
    }

private:
    void ClearColumn(int rows)
    {
        m_sheet.SetMaxRows(rows);
        m_sheet.SetRow(1);
        m_sheet.SetCol(1);
        m_sheet.SetRow2(rows);
        m_sheet.SetCol2(1);
        m_sheet.SetBlockMode(true);
        m_sheet.SetText(QStringLiteral("0.0"));
        m_sheet.SetFormula(QString());
        m_sheet.SetBlockMode(false);
    }

    void PutValue(const CDrawObj& object)
    {
        m_sheet.SetCellValue(1, object.m_nNumber, ValueText(object));
        if (m_sheet.GetMaxRows() < object.m_nNumber) m_sheet.SetMaxRows(object.m_nNumber + 1);
    }

    void PutFormula(const CDrawObj& object)
    {
        QString formula = object.m_strExpression;
        formula.replace(u'n', u'a');
        if (m_sheet.GetMaxRows() < object.m_nNumber) m_sheet.SetMaxRows(object.m_nNumber + 1);
        m_sheet.SetRow(object.m_nNumber);
        m_sheet.SetCol(1);
        m_sheet.SetFormula(formula);
    }

    void PutFormulaCell(const CDrawObj& object)
    {
        PutValue(object);
        PutFormula(object);
    }

    // Fixes a pending object at the value it shows now, unless it still reads a pending one.
    void ResolveFormulaObject(CDrawObj& object)
    {
        PutValue(object);
        m_sheet.SetRow(object.m_nNumber);
        m_sheet.SetCol(1);
        m_sheet.SetFormula(QString());
        for (const UINT reference : object.m_arrRefs) {
            const auto found = m_byNumber.find(static_cast<int>(reference));
            if (found != m_byNumber.end() && found->second->m_bCalcPending) {
                PutFormula(object);
                return;
            }
        }
        object.m_bCalcPendingNext = false;
    }

    void ApplyFormulaResult(CDrawObj& object)
    {
        if (!IsCalculated(object)) return;
        const QString text = TrimDecimalStringAll(CLocaleFixed(m_sheet.GetCellValue(1, object.m_nNumber)));
        if (text == object.m_strText) return;
        // The rounds read the shown value back, but the layout need only follow the last one;
        // and merge printing recalculates every page, so a text that stays is not laid out at
        // all. The result is never written into the table: showing a record cannot change it.
        object.m_strText = text;
        m_changed.insert(&object);
    }

    void RecomputeAndApply()
    {
        m_sheet.ReCalc();
        for (CDrawObj* object : m_texts) ApplyFormulaResult(*object);
    }

    CFormulaSheet& m_sheet;
    std::vector<CDrawObj*> m_texts;
    std::unordered_map<int, CDrawObj*> m_byNumber;
    std::unordered_set<CDrawObj*> m_changed;
};

} // namespace

void CCorvaneDoc::RecalcFormulas(bool noRedraw)
{
    if (!m_pTableView) return;
    FormulaRun(m_pTableView->GetFormulaSheet(), m_state.objects).Run();
    if (!noRedraw && m_pFormView) m_pFormView->Invalidate();
}

bool CCorvaneDoc::HasFormulaWork() const
{
    return std::any_of(m_state.objects.begin(), m_state.objects.end(), [](const auto& object) {
        return IsTextObject(*object) && (IsCalculated(*object) || object->m_bCalcPending || object->m_bCalcPendingNext);
    });
}

void CCorvaneDoc::RefreshLinkedTexts(bool all, bool fromRow, int firstRow, int firstColumn, int lastRow,
                                     int lastColumn, bool last)
{
    CTable* table = GetTable();
    if (!table) return;
    for (const auto& object : m_state.objects) {
        if (!IsTextObject(*object) || object->m_nLinkColumn < 1) continue;
        if (table->GetColCount() < object->m_nLinkColumn) {
            object->m_nLinkColumn = 0;
            object->SetText(QString(), true);
        } else {
            object->SetText(table->GetCurrentRecordCell(object->m_nLinkColumn - 1), false);
        }
    }
    RecalcFormulas(false);
    for (const auto& object : m_state.objects) {
        if (auto* book = dynamic_cast<CDrawBook*>(object.get())) {
            book->UpdateCellsFromTable(all, fromRow, firstRow, firstColumn, lastRow, lastColumn, last);
            break;
        }
    }
    if (!last) SetModifiedFlag(true);
}
