#include "core/StringConvert.h"

#include <gtest/gtest.h>

TEST(StringConvert, NarrowToWideIsWindows1252)
{
    EXPECT_EQ(NarrowToWide("abc"), WString(u"abc"));
}
