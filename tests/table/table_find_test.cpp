/*
 * Searches and replaces text in a table, first through the sheet of a table pane and then on a
 * bare CTable. InitFindRange fixes what is searched, and repeated FindNext calls walk through that
 * range until one returns false. The replace tests follow both the cell texts and the undo steps.
 */
#include "foundation/text_search.h"
#include "tests/support/qstring_printer.h"
#include "tests/table/table_pane_fixture.h"
#include "tests/table/table_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(TableFind, ASelectedBlockLimitsTheSearchColumnByColumn)
{
    TablePane pane(4, 4); // cells read "row,column"
    // Sheet column 0 holds the row headers and column 1 the marks, so sheet column 3, row 2 is
    // table column 1, row 1.
    pane.sheet().SetSelection(3, 2, 4, 3); // table rows 1-2, columns 1-2
    ASSERT_TRUE(pane.table().InitFindRange());
    std::vector<SheetBlock> found;
    while (pane.table().FindNext(QStringLiteral(","), {})) found.push_back(pane.sheet().GetSelection(0));
    EXPECT_EQ(found, (std::vector<SheetBlock>{{3, 2, 3, 2}, {3, 3, 3, 3}, {4, 2, 4, 2}, {4, 3, 4, 3}}));
    EXPECT_TRUE(pane.table().IsFindFinished());
    // The range can be started over once: the search finds 3,2 again, and the second restart is
    // refused.
    EXPECT_TRUE(pane.table().RestartFind());
    EXPECT_TRUE(pane.table().FindNext(QStringLiteral(","), {}));
    EXPECT_EQ(pane.sheet().GetSelection(0), (SheetBlock{3, 2, 3, 2}));
    EXPECT_FALSE(pane.table().RestartFind());

    // A single selected cell searches the whole table.
    pane.sheet().SetSelection(3, 2, 3, 2);
    pane.table().InitFindRange();
    int hits = 0;
    while (pane.table().FindNext(QStringLiteral(","), {})) ++hits;
    EXPECT_EQ(hits, 16);
}

TEST(TableFind, ReplacingTakesOnlyTheMatchedFormAndUndoesAtOnce)
{
    CTable table;
    table.NewTable(3, 1);
    table.SetCellText(0, 0, QStringLiteral("ABC abc"));
    table.SetCellText(1, 0, QStringLiteral("abc"));
    table.SetCellText(2, 0, QStringLiteral("xyz"));
    table.InitFindRange();
    ASSERT_TRUE(table.FindNext(QStringLiteral("abc"), {}));
    table.ReplaceCurrent(QStringLiteral("abc"), QStringLiteral("X"), {});
    // The match ignores case, and the lower-case abc in the same cell stays.
    EXPECT_EQ(table.GetCellText(0, 0), QStringLiteral("X abc"));
    table.Undo();
    EXPECT_EQ(table.GetCellText(0, 0), QStringLiteral("ABC abc"));

    FindOptions whole;
    whole.wholeText = 1;
    table.ReplaceAll(QStringLiteral("abc"), QStringLiteral("Y"), whole);
    EXPECT_EQ(Cells(table), (std::vector<std::vector<QString>>{{"ABC abc"}, {"Y"}, {"xyz"}}));
    const std::size_t steps = table.GetUndoCount();
    table.ReplaceAll(QStringLiteral("none"), QStringLiteral("Z"), {});
    // A word that is found nowhere adds no undo step.
    EXPECT_EQ(table.GetUndoCount(), steps);
    table.ReplaceAll(QStringLiteral("abc"), QStringLiteral("Z"), {});
    // One Undo takes back the Z alone; the Y of the earlier replacement stays.
    table.Undo();
    EXPECT_EQ(Cells(table), (std::vector<std::vector<QString>>{{"ABC abc"}, {"Y"}, {"xyz"}}));
    table.Redo();
    EXPECT_EQ(table.GetCellText(0, 0), QStringLiteral("Z abc"));
}

} // namespace
