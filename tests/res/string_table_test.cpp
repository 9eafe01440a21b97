/*
 * Checks text lookup by id; an unknown id yields empty text.
 */
#include "res/string_table.h"

#include <gtest/gtest.h>

TEST(StringTable, KnownIdGivesItsTextUnknownIdGivesEmpty)
{
    EXPECT_EQ(res::LoadString(62044), QString::fromUtf8("これ以上オブジェクトの作成はできません。"));
    EXPECT_TRUE(res::LoadString(1).isEmpty());
}
