/*
 * Checks the conversions between UTF-8 and UTF-16: text that survives both directions, exact bytes
 * for sequences of two, three and four bytes, and ill-formed input that turns into U+FFFD.
 */
#include "platform/win32/Utf.h"

#include <gtest/gtest.h>

TEST(Utf, RoundTripsEveryPlane)
{
    const std::u16string cases[] = {u"",
                                    u"plain ascii",
                                    u"caf\u00e9 \u00ff",
                                    u"\u20ac \u0141\u00f3d\u017a",
                                    u"\u65e5\u672c\u8a9e",
                                    u"\U0001F981 lion",
                                    u"\uffff\ud7ff"};
    for (const auto& text : cases)
    {
        EXPECT_EQ(platform::Utf8ToUtf16(platform::Utf16ToUtf8(text)), text)
            << platform::Utf16ToUtf8(text);
    }
}

TEST(Utf, EncodesExactBytes)
{
    // U+00E9 has the bits 00011 101001; with the prefixes 110 and 10 they become C3 and A9.
    EXPECT_EQ(platform::Utf16ToUtf8(u"\u00e9"), "\xC3\xA9");
    EXPECT_EQ(platform::Utf16ToUtf8(u"\u20ac"), "\xE2\x82\xAC");
    EXPECT_EQ(platform::Utf16ToUtf8(u"\U0001F981"), "\xF0\x9F\xA6\x81");
}

TEST(Utf, IllFormedInputBecomesReplacement)
{
    const struct
    {
        const char* name;
        std::string utf8;
    } cases[] = {
        {"truncated sequence", "a\xE2\x82"},      {"stray continuation", "a\x80"},
        {"overlong slash", "a\xC0\xAF"},          {"encoded surrogate", "a\xED\xA0\x80"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80"},
    };
    for (const auto& c : cases)
    {
        const std::u16string wide = platform::Utf8ToUtf16(c.utf8);
        // The number of replacement characters is left open. What matters is that the "a" before
        // the damage survives and a replacement follows it.
        ASSERT_GE(wide.size(), 2u) << c.name;
        EXPECT_EQ(wide[0], u'a') << c.name;
        EXPECT_EQ(wide[1], u'\ufffd') << c.name;
    }
    // Half of a surrogate pair stands for no character, so it becomes U+FFFD, whose UTF-8 form is
    // EF BF BD.
    EXPECT_EQ(platform::Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}
