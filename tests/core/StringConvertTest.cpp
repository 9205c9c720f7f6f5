/*
 * Pins down the conversions between narrow Windows-1252 text, UTF-16 text and numbers, along with
 * splitting and lower-casing. Most tests are tables of input and expected result, chosen at the
 * limits of a type or at malformed text. The number readers differ in what they do out of range,
 * and the two splitters differ in how they treat empty pieces, so one cannot simply replace
 * another.
 */
#include "core/StringConvert.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

// Bytes 0x80 to 0x9F are where Windows-1252 departs from Latin-1: 0x80 is the euro sign, U+20AC.
// The five bytes without a character, such as 0x81, become the control code of the same number, so
// that they survive the way back. In the last case the text ends at the embedded zero, because it
// is passed as a plain C string.
TEST(StringConvert, NarrowAndWideFollowWindows1252)
{
    const struct
    {
        const char* narrow;
        const char16_t* wide;
    } cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"caf\xE9 \xFF", u"caf\u00e9 \u00ff"},
        {"\x80 \x8A \x9F", u"\u20ac \u0160 \u0178"},
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008d\u008f\u0090\u009d"},
        {"a\0b", u"a"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(NarrowToWide(c.narrow), WString(c.wide)) << c.narrow;
        EXPECT_EQ(WideToNarrow(c.wide), String(c.narrow)) << c.narrow;
    }
}

TEST(StringConvert, EveryByteRoundTrips)
{
    String all;
    for (int i = 0; i < 256; ++i)
    {
        all += static_cast<char>(i);
    }
    const WString wide = NarrowToWide(all);
    // The first character is a zero, so the full length shows that a String is converted by its
    // size and not up to a terminator.
    EXPECT_EQ(wide.size(), 256u);
    EXPECT_EQ(WideToNarrow(wide), all);
}

TEST(StringConvert, CharactersOutsideWindows1252KeepTheirLowByte)
{
    // U+0141 has no Windows-1252 byte, so its low byte 0x41 remains, which reads as "A".
    EXPECT_EQ(WideToNarrow(u"\u0141"), String("\x41"));
    EXPECT_EQ(WideToNarrow(u"\u65e5x"), String("\xE5x"));
    // Assigning replaces the old content and does not append to it.
    String target = "old";
    AssignWideToNarrow(target, u"new");
    EXPECT_EQ(target, "new");
}

TEST(StringConvert, ValuesInDefaultStreamForm)
{
    EXPECT_EQ(ToString(true), "1");
    EXPECT_EQ(ToString(false), "0");
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(-7), "-7");
    // Default stream form keeps six significant digits, so 1234567 is rounded and switches to an
    // exponent.
    EXPECT_EQ(ToString(1234567.0), "1.23457e+06");
    EXPECT_EQ(ToString(0.0001), "0.0001");
    EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(ToString(std::numeric_limits<uint32_t>::max()), "4294967295");
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<uint16_t>::max()), "65535");
    EXPECT_EQ(ToString(std::numeric_limits<int16_t>::min()), "-32768");
    EXPECT_EQ(IntToString(42), "42");
    EXPECT_EQ(ToWString(std::numeric_limits<int64_t>::max()), WString(u"9223372036854775807"));
    EXPECT_EQ(FloatToWString(2.5f), WString(u"2.5"));
    EXPECT_EQ(ToWString(u"wide \u20ac"), WString(u"wide \u20ac"));
}

TEST(StringConvert, NumbersFromText)
{
    EXPECT_EQ(StringToULong(u"  42 rest"), 42u);
    EXPECT_EQ(StringToULong(ToWString(std::numeric_limits<uint32_t>::max())), 4294967295u);
    // One above the largest 32-bit value gives 0 here, whereas StringTo<uint32_t> stops at the
    // maximum.
    EXPECT_EQ(StringToULong(u"4294967296"), 0u); // out of range holds no valid number
    EXPECT_EQ(StringToULong(u"none"), 0u);
    EXPECT_TRUE(StringToBool(" 1"));
    EXPECT_FALSE(StringToBool("0"));
    EXPECT_FALSE(StringToBool("true"));
}

TEST(StringConvert, ValuesAsQuestFilesGiveThem)
{
    // Narrow integers are read in 32 bits and keep their low bits.
    EXPECT_EQ(StringTo<uint8_t>("300"), 44);
    // 70000 - 65536 = 4464. In the same way 300 - 256 = 44 for a byte, and 200 - 256 = -56 for a
    // signed one.
    EXPECT_EQ(StringTo<int16_t>("70000"), 4464);
    EXPECT_EQ(StringTo<uint16_t>("70000"), 4464);
    // An int8_t is read as a number, not as the character "6".
    EXPECT_EQ(StringTo<int8_t>("65"), 65);
    EXPECT_EQ(StringTo<int8_t>("200"), -56);
    // The number at the start after white space; the rest is ignored.
    EXPECT_FLOAT_EQ(StringTo<float>("2.5abc"), 2.5f);
    EXPECT_EQ(StringTo<int32_t>(" 12"), 12);
    EXPECT_EQ(StringTo<int32_t>("abc"), 0);
    EXPECT_EQ(StringTo<int32_t>("-"), 0);
    // 32-bit reads are held at their ends, unsigned ones wrap a minus.
    EXPECT_EQ(StringTo<int32_t>("5000000000"), INT32_MAX);
    EXPECT_EQ(StringTo<int32_t>("-5000000000"), INT32_MIN);
    // 4294967296 - 90 = 4294967206.
    EXPECT_EQ(StringTo<uint32_t>("-90"), 4294967206u);
    EXPECT_EQ(StringTo<uint32_t>("5000000000"), UINT32_MAX);
    EXPECT_EQ(StringTo<uint8_t>("-1"), 255);
    EXPECT_EQ(StringTo<int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(StringTo<int64_t>("99999999999999999999"), INT64_MAX);
    EXPECT_FLOAT_EQ(StringTo<float>("1e300"), std::numeric_limits<float>::max());
    EXPECT_TRUE(StringTo<bool>("1"));
    EXPECT_FALSE(StringTo<bool>("0"));
    EXPECT_FALSE(StringTo<bool>("true"));
    EXPECT_EQ(StringTo<String>(" as is "), " as is ");
    EXPECT_EQ(StringTo<WString>("caf\xe9"), WString(u"caf\u00e9"));
}

TEST(StringConvert, SplitStringDropsEmptyPieces)
{
    WStringList pieces{u"kept"};
    // Pieces are appended, so what the list already held stays in front.
    SplitString(u"a;;b;", u";", pieces);
    EXPECT_EQ(pieces, (WStringList{u"kept", u"a", u"b"}));
    pieces.clear();
    SplitString(u"|*.ini|Ini files (*.ini)|", u"|", pieces);
    EXPECT_EQ(pieces, (WStringList{u"*.ini", u"Ini files (*.ini)"}));
    pieces.clear();
    SplitString(u"", u";", pieces);
    EXPECT_TRUE(pieces.empty());
}

TEST(StringConvert, LowerCasingTouchesOnlyAToZ)
{
    // The accented capital U+00C9 stays as it is, and so does its narrow byte 0xC9 below.
    EXPECT_EQ(ToLowerAscii(std::u16string_view(u"Animal\\LION.Ini \u00c9")),
              WString(u"animal\\lion.ini \u00c9"));
    EXPECT_EQ(ToLowerAscii(std::string_view("ABC\xC9")), String("abc\xC9"));
}

// Each call cuts the first piece off work, so the loop ends once the text is used up. Unlike
// SplitString it keeps empty pieces, but the final comma only closes the last piece: ",4,,6,"
// gives four pieces, not five.
TEST(NextTokenTest, CutsCommaSeparatedPiecesWithEmptyOnes)
{
    WString work = u",4,,6,";
    WString piece = u"old";
    std::vector<WString> pieces;
    while (NextToken(work, piece, u','))
    {
        pieces.push_back(piece);
    }
    EXPECT_EQ(pieces, (std::vector<WString>{u"", u"4", u"", u"6"}));
    // The call that returns false also clears piece; otherwise the "6" would still be there.
    EXPECT_TRUE(piece.empty());
    work = u"1,2,";
    pieces.clear();
    while (NextToken(work, piece, u','))
    {
        pieces.push_back(piece);
    }
    EXPECT_EQ(pieces, (std::vector<WString>{u"1", u"2"}));
}

// The number is read in 32 bits first and only then cut to the narrower type. "4294967296" is
// therefore held at the maximum, whose low bits give 255 and 65535, while "70000" fits and leaves
// 70000 - 273 * 256 = 112 in a byte. Only decimal is understood: "0x1F" stops at the x and gives
// 0, and "017" is 17, not octal 15.
TEST(StringConvert, FromStringReadsOneWholeNumberThroughEveryWidth)
{
    struct Case
    {
        const char* text;
        uint8_t asByte;
        uint16_t asShort;
        int32_t asLong;
        uint32_t asULong;
    };
    const Case cases[] = {
        {"  42abc", 42, 42, 42, 42},
        {"+7", 7, 7, 7, 7},
        {"3.9", 3, 3, 3, 3},
        {"0x1F", 0, 0, 0, 0},
        {"017", 17, 17, 17, 17},
        {"-1", 255, 65535, -1, 4294967295u},
        {"-90", 166, 65446, -90, 4294967206u},
        {"70000", 112, 4464, 70000, 70000},
        {"4294967296", 255, 65535, INT32_MAX, 4294967295u},
        {"-2147483648", 0, 0, INT32_MIN, 2147483648u},
        {"none", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"-", 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const String text(c.text);
        EXPECT_EQ(FromString<uint8_t>(text), c.asByte) << c.text;
        EXPECT_EQ(FromString<uint16_t>(text), c.asShort) << c.text;
        EXPECT_EQ(FromString<int32_t>(text), c.asLong) << c.text;
        EXPECT_EQ(FromString<uint32_t>(text), c.asULong) << c.text;
    }
}
