/*
 * Checks how the recent file list shortens long paths for display and how its entries move when
 * one is removed.
 */
#include "platform/recent_file_list.h"

#include <gtest/gtest.h>

namespace {

TEST(RecentFileList, LongPathsKeepTheRootAndTheLastFoldersThatFitBeforeTheFileName)
{
    struct Case {
        QString path;
        int maxLength;
        QString shown;
    };
    // The full path has 22 characters. At 21 the first folder gives way to "...", at 16 the
    // second; "/.../a.cv3" needs 10, so at 9 only the file name is left.
    const Case cases[] = {
        {"/home/user/forms/a.cv3", 22, "/home/user/forms/a.cv3"},
        {"/home/user/forms/a.cv3", 21, "/.../user/forms/a.cv3"},
        {"/home/user/forms/a.cv3", 16, "/.../forms/a.cv3"},
        {"/home/user/forms/a.cv3", 15, "/.../a.cv3"},
        {"/home/user/forms/a.cv3", 10, "/.../a.cv3"},
        {"/home/user/forms/a.cv3", 9, "a.cv3"},
        {QString::fromUtf8(u8"/帳票/請求書/とても長い名前.cv3"), 12, QString::fromUtf8(u8"とても長い名前.cv3")},
    };
    for (const Case& c : cases) {
        CRecentFileList list(57616, "Recent File List", "File%d", 4, c.maxLength);
        list.Add(c.path);
        EXPECT_EQ(list.GetDisplayName(0), c.shown) << c.path.toStdString() << " in " << c.maxLength;
    }
}

TEST(RecentFileList, RemovingAnEntryMovesTheOnesBehindItUp)
{
    CRecentFileList list(57616, "Recent File List", "File%d", 3, 120);
    // Add puts the newest in front, so the list reads /a, /b, /c.
    for (const char* path : {"/c", "/b", "/a"})
        list.Add(path);
    list.Remove(0);
    EXPECT_EQ(list[0], "/b");
    EXPECT_EQ(list[1], "/c");
    EXPECT_EQ(list[2], "");
    // Index 3 is past the last of three places and must change nothing.
    list.Remove(3);
    EXPECT_EQ(list[1], "/c");
}

} // namespace
