#pragma once

// Shapes on a document shown in a form view, for the tests of their geometry and drawing.

#include "objects/shape_object.h"
#include "tests/support/form_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const CDoublePoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

class ShapeTest : public ::testing::Test {
protected:
    // A shape drawn over `position` (as the creation drag stores it) and given its figure.
    CBDrawRect& Shape(const CRect& position, int type = ShapeType::Rectangle)
    {
        shape = std::make_unique<CBDrawRect>(position, &form.doc);
        if (type != ShapeType::Unchosen) {
            shape->SetShapeType(type);
            shape->RecalcBoundingRect();
        }
        return *shape;
    }
    CCorvaneView* view() { return &form.view(); }

    FormFixture form;
    std::unique_ptr<CBDrawRect> shape;
};

// A creation drag from (0, 0) to (100, 50) moves the top-left corner, so the press point ends
// up as (right, bottom).
inline const CRect kDrawnDownRight{100, 50, 0, 0};
inline const std::array<CDoublePoint, 4> kUpright{CDoublePoint(100, 50), CDoublePoint(0, 50), CDoublePoint(0, 0),
                                                  CDoublePoint(100, 0)};
