/*
 * Pins the text form of variable values in both directions. The first test converts values of many
 * types to wide text from one table of cases; the other two read text back, first as single values
 * and then as colours, points and positions. They record what happens to text that is too large,
 * too short or not a number, where the readers fall back to fixed starting values.
 */
#include "objects/variables/ValueText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {
// One row of the table. The conversion is wrapped in a function, so rows for different value types
// fit into one array.
struct ValueTextCase
{
    const char* name;
    std::function<WString()> text;
    const char16_t* expected;
};

// Both sides of a comparison pass through here, so that a failure prints narrow text.
std::string Utf8Of(const WString& text)
{
    const String narrow = WideToNarrow(text);
    return std::string(narrow.begin(), narrow.end());
}
} // namespace

// Byte types are shown as numbers, not characters: 'A' gives 65, and byte 200 read as signed is
// 200 - 256 = -56. Floats keep six significant digits and drop trailing zeros. Compound values are
// joined by commas without blanks.
TEST(ValueText, ValuesAreShownAsTheEditorShowsThem)
{
    const ValueTextCase cases[] = {
        {"char A", [] { return ConvertToWString(int8_t('A')); }, u"65"},
        {"char byte 200", [] { return ConvertToWString(static_cast<int8_t>(200)); }, u"-56"},
        {"uchar byte 200", [] { return ConvertToWString(uint8_t(200)); }, u"200"},
        {"bool", [] { return ConvertToWString(true); }, u"1"},
        {"float 2.0", [] { return ConvertToWString(2.0f); }, u"2"},
        {"float 2.5", [] { return ConvertToWString(2.5f); }, u"2.5"},
        {"float third", [] { return ConvertToWString(1.0f / 3.0f); }, u"0.333333"},
        {"long", [] { return ConvertToWString(int32_t(-5)); }, u"-5"},
        {"ulong max", [] { return ConvertToWString(std::numeric_limits<uint32_t>::max()); },
         u"4294967295"},
        {"int64", [] { return ConvertToWString(int64_t(-9000000000)); }, u"-9000000000"},
        {"GameInt", [] { return ConvertToWString(GameInt(-7)); }, u"-7"},
        {"AnimCode", [] { return ConvertToWString(ANIM_WALK); }, u"114"},
        {"narrow string", [] { return ConvertToWString(String("caf\xe9")); }, u"caf\u00e9"},
        {"empty string", [] { return ConvertToWString(String()); }, u""},
        {"point", [] { return ConvertToWString(NiPoint3(1.0f, 2.5f, -3.0f)); }, u"1,2.5,-3"},
        {"colour A", [] { return ConvertToWString(NiColorA(1.0f, 0.5f, 0.0f, 1.0f)); },
         u"1,0.5,0,1"},
        {"position",
         [] {
             return ConvertToWString(cPosition{3, 4, -1});
         },
         u"3,4,-1"},
    };
    for (const ValueTextCase& test : cases)
    {
        EXPECT_EQ(Utf8Of(test.text()), Utf8Of(WString(test.expected))) << test.name;
    }
}

TEST(ValueText, ScalarReadersStartFromZeroAndKeepTheLowBits)
{
    // 70000 - 65536 = 4464: the value is read in full and then cut to its low 16 bits. In the same
    // way 300 - 256 = 44 for a byte.
    EXPECT_EQ(FromWString<int16_t>(u"70000"), 4464);
    EXPECT_EQ(FromWString<int16_t>(u"-1"), -1);
    EXPECT_EQ(FromWString<int8_t>(u"300"), 44);
    // A byte is read as a number, so a letter is no value and leaves zero.
    EXPECT_EQ(FromWString<int8_t>(u"A"), 0);
    EXPECT_EQ(FromWString<uint8_t>(u"256"), 0);
    // Leading blanks are skipped and reading stops at the first character that is no digit.
    EXPECT_EQ(FromWString<int32_t>(u"  42xyz"), 42);
    EXPECT_EQ(FromWString<int32_t>(u"abc"), 0);
    EXPECT_FLOAT_EQ(FromWString<float>(u"abc"), 0.0f);
    EXPECT_EQ(FromWString<GameInt>(u"-7").value, -7);
    EXPECT_EQ(FromWString<NeedCode>(u"3"), static_cast<NeedCode>(3));
    EXPECT_TRUE(FromWString<bool>(u"1"));
    EXPECT_FALSE(FromWString<bool>(u"true"));
    // Of the texts tried here only "1" gives true; neither the word nor another number does.
    EXPECT_FALSE(FromWString<bool>(u"2"));
    EXPECT_EQ(FromWString<String>(u"caf\u00e9"), "caf\xe9");
}

TEST(ValueText, CompoundReadersTakeAnyOneSeparatorAndKeepTheirPresets)
{
    const NiColorA red = FromWString<NiColorA>(u"1,0,0");
    EXPECT_EQ(red.r, 1.0f);
    // Alpha is missing from the text and stays at its preset 0, not 1.
    EXPECT_EQ(red.a, 0.0f);
    const NiColor half = FromWString<NiColor>(u"0.5");
    EXPECT_EQ(half.r, 0.5f);
    EXPECT_EQ(half.b, 0.0f);
    // Blanks are skipped, so the 4 is taken as the separator: x is 3, y is 5, and the text ends
    // before z, which keeps its preset -1.
    EXPECT_EQ(FromWString<cPosition>(u"3 4 5"), (cPosition{3, 5, -1}));
    EXPECT_EQ(FromWString<cPosition>(u"1;2;3"), (cPosition{1, 2, 3}));
    EXPECT_EQ(FromWString<cPosition>(u"3,4"), (cPosition{3, 4, -1}));
    // With nothing readable the presets show: 0, 0 and -1.
    EXPECT_EQ(FromWString<cPosition>(u"abc"), (cPosition{0, 0, -1}));
    const NiPoint3 point = FromWString<NiPoint3>(u"1, 2, 3");
    EXPECT_EQ(point, NiPoint3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(FromWString<NiPoint3>(u"x"), NiPoint3(0.0f, 0.0f, 0.0f));
}
