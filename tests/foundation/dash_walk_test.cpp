#include "foundation/dash_walk.h"

#include "tests/support/geometry_printer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<CPoint>;

struct Dash {
    Points run;
    int endSegment;
    bool operator==(const Dash&) const = default;
};

void PrintTo(const Dash& dash, std::ostream* out)
{
    *out << "{";
    for (const CPoint& point : dash.run)
        PrintTo(point, out);
    *out << " on segment " << dash.endSegment << "}";
}

std::vector<Dash> Dashes(const Points& path, int dash, int gap)
{
    std::vector<Dash> dashes;
    WalkDashes(path, dash, gap, [&](std::span<const CPoint> run, int endSegment) {
        dashes.push_back({Points(run.begin(), run.end()), endSegment});
    });
    return dashes;
}

TEST(DashWalkTest, AnOpenSegmentDropsItsUnfinishedLastDash)
{
    EXPECT_EQ(Dashes({{0, 0}, {25, 0}}, 10, 5), (std::vector<Dash>{{{{0, 0}, {10, 0}}, 1}, {{{15, 0}, {25, 0}}, 1}}));
    EXPECT_EQ(Dashes({{0, 0}, {22, 0}}, 10, 5), (std::vector<Dash>{{{{0, 0}, {10, 0}}, 1}}));
}

TEST(DashWalkTest, ADashTurnsTheCornersOfAClosedPath)
{
    // A 20 x 20 square, dash 30 and gap 10: the first dash turns the corner at (20, 0), the
    // next starts 10 further on and turns the corners at (20, 20) and (0, 20). The walk ends
    // back at (0, 0) inside a gap.
    const Points square{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    EXPECT_EQ(Dashes(square, 30, 10), (std::vector<Dash>{
        {{{0, 0}, {20, 0}, {20, 10}}, 2},
        {{{20, 20}, {0, 20}, {0, 10}}, 4},
    }));
}

TEST(DashWalkTest, BoundariesAreRoundedAndTheNextPieceIsMeasuredFromThere)
{
    // Along the diagonal, 5 pixels is (3.54, 3.54), rounded to (4, 4); the gap of 5 is then
    // measured from (4, 4) and ends at (7.54, 7.54), rounded to (8, 8), and so on: every piece
    // gains the rounding of its start. The walk ends inside a gap at (30, 30).
    EXPECT_EQ(Dashes({{0, 0}, {30, 30}}, 5, 5), (std::vector<Dash>{
        {{{0, 0}, {4, 4}}, 1},
        {{{8, 8}, {12, 12}}, 1},
        {{{16, 16}, {20, 20}}, 1},
        {{{24, 24}, {28, 28}}, 1},
    }));
}

TEST(DashWalkTest, ADashEndingOnAVertexIsNotRepeatedThere)
{
    // The first dash ends exactly on the corner (10, 0); the gap runs 5 down the next side and
    // the following dash starts there.
    const Points triangle{{0, 0}, {10, 0}, {10, 20}};
    const std::vector<Dash> dashes = Dashes(triangle, 10, 5);
    ASSERT_GE(dashes.size(), 2u);
    EXPECT_EQ(dashes[0], (Dash{{{0, 0}, {10, 0}}, 1}));
    EXPECT_EQ(dashes[1], (Dash{{{10, 5}, {10, 15}}, 2}));
}

TEST(DashWalkTest, LengthsBelowOneDrawNothingRatherThanLoop)
{
    EXPECT_TRUE(Dashes({{0, 0}, {10, 0}}, 0, 5).empty());
    EXPECT_TRUE(Dashes({{0, 0}, {10, 0}}, 5, 0).empty());
    EXPECT_TRUE(Dashes({{0, 0}}, 5, 5).empty());
}

}  // namespace
