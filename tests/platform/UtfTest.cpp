#include "platform/win32/Utf.h"

#include <gtest/gtest.h>

TEST(Utf, RoundTrip)
{
    EXPECT_EQ(platform::Utf8ToUtf16(platform::Utf16ToUtf8(u"a\u00e9\u20ac")), u"a\u00e9\u20ac");
}
