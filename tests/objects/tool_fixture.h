#pragma once

// A form in a main window for tests of the mouse tools: a document with a white 500 x 500
// background, and a 400 x 300 form view that the tests play mouse input on.

#include "app/corvane_doc.h"
#include "objects/draw_obj.h"
#include "platform/cdc.h"
#include "tests/objects/counted_text.h"
#include "view/corvane_view.h"
#include "view/main_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

constexpr COLORREF kBoxColor = RGB(255, 0, 0);
const QRgb kPageColor = qRgb(255, 255, 255);

// An object that fills its rectangle, so that a paint shows where it is drawn.
class PaintedBox : public CDrawObj {
public:
    PaintedBox() { m_nKind = DrawObjKind::Image; }
    void Draw(CDC& dc, bool /*printing*/) override { dc.FillSolidRect(GetNormalizedPosition(), kBoxColor); }
};

class ToolTest : public ::testing::Test {
protected:
    ToolTest();
    ~ToolTest() override;

    CCorvaneView& view() { return *doc.GetFormView(); }
    template <class Object>
    Object& Add(const CRect& position)
    {
        auto* object = static_cast<Object*>(doc.AddObject(std::make_unique<Object>()));
        object->m_rcPosition = position;
        return *object;
    }
    PaintedBox& AddBox(const CRect& position) { return Add<PaintedBox>(position); }
    std::vector<CDrawObj*> Selection() { return view().m_selection; }

    CCorvaneDoc doc;

private:
    std::unique_ptr<CMainFrame> m_frame;
};
