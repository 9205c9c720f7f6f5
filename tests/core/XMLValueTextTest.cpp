/*
 * Checks the text forms of single values and vector elements in both directions. Scalar and Vector
 * make text through AppendScalar and AppendElement, Read goes back through ParseScalar, and the
 * tests compare the results with literal texts or feed one helper's output to the other. Numbers
 * are written in decimal, narrow strings with percent escapes and wide strings in hex, while
 * vector elements are fixed-width hex of their bytes, lowest byte first, with no separator.
 */
#include "core/xml/XMLValueText.h"
#include "core/StringConvert.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace {
template <typename T> std::string Scalar(const T& value)
{
    String out;
    xmltext::AppendScalar(out, value);
    return std::string(out);
}

// The value starts zeroed or empty, so a parse that leaves it alone and one that stores zero look
// the same here. The expected 0 for "x1" or "300" covers both.
template <typename T> T Read(std::string_view text)
{
    T value{};
    xmltext::ParseScalar(text, value);
    return value;
}

template <typename T> std::string Vector(std::initializer_list<T> values)
{
    String out;
    for (const T& value : values)
    {
        xmltext::AppendElement(out, value);
    }
    return std::string(out);
}
} // namespace

TEST(XMLValueText, ScalarTexts)
{
    EXPECT_EQ(Scalar(int32_t(-7)), "-7");
    EXPECT_EQ(Scalar(int16_t(-2)), "-2");
    EXPECT_EQ(Scalar(int8_t(-128)), "-128");
    EXPECT_EQ(Scalar(uint8_t(200)), "200");
    EXPECT_EQ(Scalar(uint32_t(4294967295u)), "4294967295");
    EXPECT_EQ(Scalar(XMLInt{-5}), "-5");
    EXPECT_EQ(Scalar(XMLUInt{7}), "7");
    EXPECT_EQ(Scalar(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Scalar(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Scalar(0.5f), "0.5");
    EXPECT_EQ(Scalar(100.0f), "100");
    EXPECT_EQ(Scalar(1e6), "1e+06");
    EXPECT_EQ(Scalar(0.0001), "0.0001");
    EXPECT_EQ(Scalar(true), "1");
    EXPECT_EQ(Scalar(false), "0");
    EXPECT_EQ(Scalar(String("park entrance")), "park%20entrance");
    EXPECT_EQ(Scalar(String("")), "");
    // Each UTF-16 unit is written low byte first in four hex digits: 'A' is 0x0041 and becomes
    // 4100, the euro sign 0x20ac becomes ac20.
    EXPECT_EQ(Scalar(WString(u"A")), "4100");
    EXPECT_EQ(Scalar(WString(u"Ab")), "41006200");
    EXPECT_EQ(Scalar(WString(u"\u20ac")), "ac20");
    EXPECT_EQ(Scalar(WString()), "");
}

TEST(XMLValueText, ScalarReads)
{
    // Leading white space is skipped and the number ends at the first character that cannot belong
    // to it, so the letters behind 42 do no harm.
    EXPECT_EQ(Read<int32_t>(" \n42abc"), 42);
    EXPECT_EQ(Read<int32_t>("+8"), 8);
    EXPECT_EQ(Read<int32_t>("x1"), 0);
    EXPECT_EQ(Read<int16_t>("-2"), -2);
    // 40000 is above 32767, the largest int16_t. The result is 0, neither the wrapped -25536 nor
    // the clamped limit.
    EXPECT_EQ(Read<int16_t>("40000"), 0) << "out of range";
    EXPECT_EQ(Read<uint8_t>("200"), 200);
    EXPECT_EQ(Read<uint8_t>("300"), 0);
    EXPECT_EQ(Read<int8_t>("-128"), -128);
    EXPECT_EQ(Read<XMLInt>("-5"), XMLInt{-5});
    EXPECT_EQ(Read<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(Read<double>("3.14159"), 3.14159) << "six digits, as older files hold them";
    EXPECT_FLOAT_EQ(Read<float>("1e+06"), 1e6f);
    EXPECT_TRUE(Read<bool>("1"));
    EXPECT_FALSE(Read<bool>("0"));
    // A scalar bool is stricter than a vector element: the text "2" is false here, while
    // ParseVector takes the byte ff as true.
    EXPECT_FALSE(Read<bool>("2"));
    EXPECT_EQ(Read<WString>("41006200"), WString(u"Ab"));
    EXPECT_EQ(Read<WString>("410062"), WString(u"A")) << "a short trailing group is ignored";
    EXPECT_EQ(Read<WString>(""), WString());
}

// Values six significant digits hold keep the texts files always had; the
// others get the digits it takes to read back bit for bit.
TEST(XMLValueText, FloatingPointTextsReadBackExactly)
{
    // Each value runs twice, as a double and narrowed to float, so the two texts can differ.
    // 16777217 is 2^24 + 1, which a float cannot hold, and narrows to 16777216.
    const struct
    {
        double value;
        const char* doubleText;
        const char* floatText;
    } cases[] = {
        {0.5, "0.5", "0.5"},
        {100.0, "100", "100"},
        {1e6, "1e+06", "1e+06"},
        {0.0001, "0.0001", "0.0001"},
        {-0.0, "-0", "-0"},
        {3.14159265358979, "3.14159265358979", "3.1415927"},
        {0.1 + 0.2, "0.30000000000000004", "0.3"},
        {1234.5677, "1234.5677", "1234.5677"},
        {16777217.0, "1.6777217e+07", "1.6777216e+07"},
        {1e-40, "1e-40", "9.99995e-41"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Scalar(c.value), c.doubleText) << c.doubleText;
        EXPECT_EQ(Read<double>(Scalar(c.value)), c.value) << c.doubleText;
        const float single = static_cast<float>(c.value);
        EXPECT_EQ(Scalar(single), c.floatText) << c.floatText;
        // Comparing bits instead of values also tells -0 from 0, which are equal as floats.
        EXPECT_EQ(std::bit_cast<uint32_t>(Read<float>(Scalar(single))),
                  std::bit_cast<uint32_t>(single))
            << c.floatText;
    }
    // NaN is unequal even to itself, so equality cannot check it.
    EXPECT_TRUE(std::isnan(Read<float>(Scalar(std::numeric_limits<float>::quiet_NaN()))));
    EXPECT_EQ(Read<double>(Scalar(std::numeric_limits<double>::infinity())),
              std::numeric_limits<double>::infinity());
}

TEST(XMLValueText, NarrowStringsRoundTrip)
{
    // The explicit length 8 keeps the zero byte inside the string; without it the string would end
    // after "nul".
    const std::string cases[] = {
        "park entrance", "a<b>c",       "tab\there", "line\nbreak", "cr\r\n",
        "100%",          "%20 literal", "%",         "%2",          std::string("nul\0byte", 8),
        "\x7f\x01",      "caf\xe9",     "  lead",    "trail  ",     "",
    };
    for (const std::string& original : cases)
    {
        const std::string text = Scalar(String(original));
        // Bare white space would not survive reading: "first second" reads back as "first", and
        // leading blanks are skipped.
        EXPECT_EQ(text.find_first_of(" \t\r\n<>"), std::string::npos) << text;
        EXPECT_EQ(text.find('\0'), std::string::npos);
        // Loading lower-cases the text: the escapes are written in lower case already.
        EXPECT_EQ(std::string(ToLowerAscii(text)), text);
        EXPECT_EQ(std::string(Read<String>(text)), original) << text;
    }
}

TEST(XMLValueText, OldNarrowTextsReadAsBefore)
{
    // Of these percent sequences just %20 is decoded. %41, %zz and the cut-off %2 stay as they
    // stand.
    const struct
    {
        const char* text;
        const char* value;
    } cases[] = {
        {"park%20entrance", "park entrance"},
        {"first second", "first"},
        {"a%41b", "a%41b"},
        {"a%zz", "a%zz"},
        {"end%2", "end%2"},
        {"  bob\n", "bob"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(std::string(Read<String>(c.text)), c.value) << c.text;
    }
}

TEST(XMLValueText, VectorTexts)
{
    // Each int32_t takes eight digits: 256 is 0x00000100, which gives 00010000 with the lowest
    // byte in front.
    EXPECT_EQ(Vector<int32_t>({1, 256}), "0100000000010000");
    EXPECT_EQ(Vector<float>({1.0f}), "0000803f");
    // -2 is 0xfffe in two's complement, hence fe and then ff.
    EXPECT_EQ(Vector<int16_t>({-2}), "feff");
    EXPECT_EQ(Vector<bool>({true, false, true}), "010001");
    EXPECT_EQ(Vector<XMLUInt>({XMLUInt{0x01020304}}), "04030201");
    EXPECT_EQ(Vector<uint64_t>({1}), "0100000000000000");

    std::vector<int32_t> longs;
    xmltext::ParseVector("01000000000100001", longs);
    EXPECT_EQ(longs, (std::vector<int32_t>{1, 256})) << "17 digits give two elements";
    std::vector<bool> bools;
    xmltext::ParseVector("0100ff", bools);
    EXPECT_EQ(bools, (std::vector<bool>{true, false, true})) << "any nonzero byte is true";

    const double exact = 3.14159265358979;
    String text;
    xmltext::AppendElement(text, exact);
    std::vector<double> doubles;
    xmltext::ParseVector(text, doubles);
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0], exact) << "bit for bit";
}
