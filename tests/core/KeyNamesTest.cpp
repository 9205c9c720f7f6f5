/*
 * Checks the two-way table between key codes and key names, and two small queries about held keys
 * and application flags. GetKeyName answers an empty text for a code without a name, and
 * GetKeyCode answers 0 for a name it does not know, so the tests cover both directions and these
 * fallbacks.
 */
#include "core/KeyNames.h"
#include "core/ApplicationFlags.h"

#include <gtest/gtest.h>

namespace {
WString Wide(const char* text)
{
    WString result;
    for (; *text; ++text)
    {
        result.push_back(static_cast<char16_t>(*text));
    }
    return result;
}

// GetKeyCode changes the text it is given, so it needs a variable of its own and not a temporary.
int32_t CodeOf(const char* name)
{
    WString text = Wide(name);
    return GetKeyCode(text);
}
} // namespace

TEST(KeyNames, NamesOfCodes)
{
    // Code 108 has no name although its neighbours 107 and 109 do, so gaps inside the range count
    // as well as codes beyond its ends, such as -1 and 259.
    const struct
    {
        int32_t code;
        const char* name;
    } cases[] = {{0, "none"},    {13, "return"},      {18, "menu"},    {27, "escape"},
                 {40, "down"},   {46, "delete"},      {48, "0"},       {57, "9"},
                 {65, "a"},      {90, "z"},           {93, "apps"},    {105, "numpad9"},
                 {107, "add"},   {109, "subtract"},   {111, "divide"}, {112, "f1"},
                 {123, "f12"},   {145, "scrolllock"}, {188, "comma"},  {192, "backquote"},
                 {222, "quote"}, {256, "mousel"},     {258, "mouser"}, {108, ""},
                 {10, ""},       {259, ""},           {-1, ""}};
    for (const auto& entry : cases)
    {
        EXPECT_EQ(GetKeyName(entry.code), Wide(entry.name)) << "code " << entry.code;
    }
}

TEST(KeyNames, EveryNameMapsBackToItsCode)
{
    int32_t named = 0;
    for (int32_t code = 0; code <= 300; ++code)
    {
        WString name = GetKeyName(code);
        // Skipped because an empty name looks up as 0, which would not match the code. The total
        // of 104 below catches names that got lost this way.
        if (name.empty())
        {
            continue;
        }
        ++named;
        EXPECT_EQ(GetKeyCode(name), code) << "code " << code;
    }
    EXPECT_EQ(named, 104);
}

TEST(KeyNames, CodesOfNames)
{
    EXPECT_EQ(CodeOf("ESCAPE"), 27);
    EXPECT_EQ(CodeOf("comma"), 188);
    EXPECT_EQ(CodeOf("none"), 0);
    EXPECT_EQ(CodeOf("NumPad5"), 101);
    // An unknown name gives the same 0 as "none", so the result cannot tell the two apart.
    EXPECT_EQ(CodeOf("nosuchkey"), 0);
    EXPECT_EQ(CodeOf(""), 0);
}

TEST(KeyNames, LookupLowerCasesTheGivenName)
{
    WString name = Wide("MouseR");
    EXPECT_EQ(GetKeyCode(name), 258);
    EXPECT_EQ(name, Wide("mouser"));
}

TEST(KeyNames, ShiftOrControlHeld)
{
    EXPECT_FALSE(IsShiftOrControlHeld({}));
    EXPECT_TRUE(IsShiftOrControlHeld({17}));
    EXPECT_TRUE(IsShiftOrControlHeld({16, 65}));
    EXPECT_FALSE(IsShiftOrControlHeld({18}));
}

TEST(KeyNames, TestAppFlagReadsTheApplicationWord)
{
    // The pointer is shared by the whole process and is set to a local object below, so the old
    // value must be put back before that object goes away.
    ApplicationFlags* previous = ApplicationFlags::s_application;
    ApplicationFlags::s_application = nullptr;
    EXPECT_FALSE(TestAppFlag(1));
    ApplicationFlags application;
    application.m_specialFlags = 0x5;
    ApplicationFlags::s_application = &application;
    EXPECT_TRUE(TestAppFlag(0x4));
    // One common bit is enough: 0x6 shares only 0x4 with the word 0x5, while 0x2 shares none.
    EXPECT_TRUE(TestAppFlag(0x6));
    EXPECT_FALSE(TestAppFlag(0x2));
    ApplicationFlags::s_application = previous;
}
