/*
 * Checks the rectangle, point and colour helpers against fixed numbers: edges that exclude right
 * and bottom, results that become null when nothing is shared, and colours with red in the lowest
 * byte. The tests share no state.
 */
#include "platform/colorref.h"
#include "platform/geometry.h"

#include <gtest/gtest.h>

TEST(Geometry, RectangleEdgesAreExclusiveAndNormaliseOnlyWhenAsked)
{
    CRect rect(30, 40, 10, 20);
    EXPECT_EQ(rect.Width(), -20);
    EXPECT_TRUE(rect.IsRectEmpty());
    rect.NormalizeRect();
    EXPECT_EQ(rect, CRect(10, 20, 30, 40));
    EXPECT_TRUE(rect.PtInRect({10, 20}));
    EXPECT_FALSE(rect.PtInRect({30, 25}));
    EXPECT_FALSE(rect.PtInRect({15, 40}));
    rect.InflateRect(2, 3);
    EXPECT_EQ(rect, CRect(8, 17, 32, 43));
    // Right and bottom are exclusive, so 32 - 8 = 24 and 43 - 17 = 26.
    EXPECT_EQ(rect.ToQRect(), QRect(8, 17, 24, 26));
    EXPECT_EQ(CRect::FromQRect(rect.ToQRect()), rect);
}

TEST(Geometry, IntersectionAndUnionFollowTheWindowsRules)
{
    CRect result;
    EXPECT_TRUE(result.IntersectRect({0, 0, 10, 10}, {5, 5, 20, 20}));
    EXPECT_EQ(result, CRect(5, 5, 10, 10));
    // Touching at x = 10 shares no pixel, and the earlier result must be cleared.
    EXPECT_FALSE(result.IntersectRect({0, 0, 10, 10}, {10, 0, 20, 10}));
    EXPECT_TRUE(result.IsRectNull());
    EXPECT_TRUE(result.UnionRect({0, 0, 0, 0}, {1, 2, 3, 4}));
    EXPECT_EQ(result, CRect(1, 2, 3, 4));
    EXPECT_EQ(CPoint(5, 7) - CPoint(2, 3), CSize(3, 4));
}

TEST(Geometry, ColorrefKeepsRedInTheLowByte)
{
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(ToQColor(0xD8E9EC), QColor(0xEC, 0xE9, 0xD8));
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));
}
