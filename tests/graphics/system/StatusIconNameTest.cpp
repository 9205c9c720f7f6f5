/*
 * Fixes the icon name of each status kind from 1 to 9, and the empty name for sample numbers
 * outside that range.
 */
#include "graphics/system/StatusIconName.h"

#include <gtest/gtest.h>

TEST(StatusIconName, KindsOneToNineHaveNames)
{
    const std::u16string_view names[] = {u"happy",    u"unsatisfied", u"danger",
                                         u"dead",     u"health",      u"closed",
                                         u"research", u"production",  u"narcotized"};
    for (int32_t kind = 1; kind <= 9; ++kind)
    {
        // Kinds count from 1 and the array from 0, so kind 9 reads names[8].
        EXPECT_EQ(GetStatusIconName(kind), names[kind - 1]) << kind;
    }
    for (const int32_t kind : {0, 10, -1, 1000})
    {
        EXPECT_TRUE(GetStatusIconName(kind).empty()) << kind;
    }
}
