/*
 * Checks that string duplication gives an independent copy or null, and that path widening turns
 * each byte into the one UTF-16 unit of equal value.
 */
#include "engine/system/NiText.h"

#include <gtest/gtest.h>

TEST(NiText, StrdupCopiesOrGivesNull)
{
    EXPECT_EQ(NiStrdup(nullptr), nullptr);
    char source[] = "tree";
    auto copy = NiStrdup(source);
    source[0] = 'f';
    EXPECT_STREQ(copy.get(), "tree");
    EXPECT_STREQ(NiStrdup("").get(), "");
}

TEST(NiText, PathBytesBecomeSingleUnits)
{
    EXPECT_EQ(NiWidenPath("data\\tree.nif"), u"data\\tree.nif");
    EXPECT_EQ(NiWidenPath("caf\xE9"), u"caf\u00e9");
    EXPECT_EQ(NiWidenPath(nullptr), u"");
}
