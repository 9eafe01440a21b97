#pragma once

// What every attribute page shares: the objects it edits (the sheet's list, not owned), whether
// it has read them, and the comparison that makes a value differing between them undetermined.

#include "platform/property_sheet.h"

#include <optional>
#include <vector>

class CDrawObj;

using DrawObjList = std::vector<CDrawObj*>;

// A page's working value of one attribute (-1 while the objects differ) and whether the user
// changed it.
struct PageValue {
    int value = -1;
    bool changed = false;
};

class CAttributePage : public CPropertyPage {
    Q_OBJECT

public:
    explicit CAttributePage(QString caption) : CPropertyPage(std::move(caption)) {}

    // The list the page edits; set by its sheet before the page is first shown.
    void SetList(const DrawObjList* list) { m_pList = list; }
    bool IsLoaded() const { return m_bLoaded; }

    bool OnInitDialog() override;
    void OnOK() override;

    virtual void LoadFromSelection(const DrawObjList& list) = 0;
    virtual void ApplyToSelection(const DrawObjList& list) = 0;

protected:
    const DrawObjList& List() const;
    // The attribute's common value over the list, or nothing when two objects differ.
    template <class Get>
    static auto Common(const DrawObjList& list, Get get) -> std::optional<decltype(get(*list.front()))>
    {
        auto first = get(*list.front());
        for (std::size_t i = 1; i < list.size(); ++i)
            if (!(get(*list[i]) == first)) return std::nullopt;
        return first;
    }

    // A common flag as a manual three-state box holds it: 0, 1, or -1 when the objects differ.
    static int Flag(std::optional<bool> value) { return value ? int(*value) : -1; }

    bool m_bLoaded = false;

private:
    const DrawObjList* m_pList = nullptr;
};
