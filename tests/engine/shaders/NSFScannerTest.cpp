/*
 * Checks how NSFScanner cuts shader text into tokens: which rule wins, what number a token
 * carries, and how quotes, comments and odd bytes are treated. Table-like tests go through
 * ScanAll, which drains a scanner into a list. Tests that look at the line count or the comment
 * error drive a scanner by hand, because that state belongs to the scanner and changes as Next is
 * called.
 */
#include "engine/shaders/nsf/NSFScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using ScanKind = NSFToken::Kind;

// The End token is the loop's stop signal and is left out, so sizes compared against this list
// count real tokens only.
std::vector<NSFToken> ScanAll(const std::string& text)
{
    NSFScanner scanner(text);
    std::vector<NSFToken> tokens;
    for (NSFToken token = scanner.Next(); !token.Is(ScanKind::End); token = scanner.Next())
    {
        tokens.push_back(token);
    }
    return tokens;
}

struct ScanCase
{
    const char* m_pcText;
    // Runs parallel to m_kTexts: index i in both describes the i-th token, so both need the same
    // length.
    std::vector<ScanKind> m_kKinds;
    std::vector<std::string> m_kTexts;
};
} // namespace

TEST(NSFScanner, LongestMatchWithEarlierRulesWinningTies)
{
    // Length decides first: in 1.0f the Float 1.0 has three characters and the Path four, so Path
    // wins. At equal length the earlier rule wins, which keeps 1.5 a Float. A dot that fits no
    // token yields none, as in a.b.c, which gives a.b and c.
    const ScanCase cases[] = {
        {"-12", {ScanKind::Int}, {"-12"}},
        {"- 12", {ScanKind::Punct, ScanKind::Int}, {"-", "12"}},
        {"+.5", {ScanKind::Punct, ScanKind::Int}, {"+", "5"}},
        {"1.5", {ScanKind::Float}, {"1.5"}},
        {"1.", {ScanKind::Float}, {"1."}},
        {"1.e5", {ScanKind::Float}, {"1.e5"}},
        {"1.0f", {ScanKind::Path}, {"1.0f"}},
        {"0x", {ScanKind::String}, {"0x"}},
        {"-0x10", {ScanKind::Int, ScanKind::String}, {"-0", "x10"}},
        {"v1", {ScanKind::String}, {"v1"}},
        {"v1.1.1", {ScanKind::Version, ScanKind::Int}, {"v1.1", "1"}},
        {"a.b.c", {ScanKind::Path, ScanKind::String}, {"a.b", "c"}},
        {"dir/water.vsh", {ScanKind::Path}, {"dir/water.vsh"}},
        {"x_y.z a.", {ScanKind::Path, ScanKind::Path}, {"x_y.z", "a."}},
        {"PASS1 pass Pass",
         {ScanKind::String, ScanKind::Keyword, ScanKind::Keyword},
         {"PASS1", "pass", "Pass"}},
        {"1WEIGHTS 2X", {ScanKind::String, ScanKind::String}, {"1WEIGHTS", "2X"}},
        {"_ TRUE false", {ScanKind::Punct, ScanKind::Bool, ScanKind::Bool}, {"_", "TRUE", "false"}},
        {"a/ b", {ScanKind::String, ScanKind::Punct, ScanKind::String}, {"a", "/", "b"}},
    };
    for (const ScanCase& c : cases)
    {
        const std::vector<NSFToken> tokens = ScanAll(c.m_pcText);
        // Has to stop on a wrong count, since the loop below indexes the expected lists by token
        // position.
        ASSERT_EQ(tokens.size(), c.m_kKinds.size()) << c.m_pcText;
        for (size_t i = 0; i < tokens.size(); ++i)
        {
            EXPECT_EQ(tokens[i].m_eKind, c.m_kKinds[i]) << c.m_pcText << " token " << i;
            EXPECT_EQ(tokens[i].m_kText, c.m_kTexts[i]) << c.m_pcText << " token " << i;
        }
    }
}

TEST(NSFScanner, NumberAndVersionValues)
{
    const std::vector<NSFToken> tokens = ScanAll("-12 0x1F 0x123456789 v2.0 v1.1 0.25 TRUE FALSE");
    ASSERT_EQ(tokens.size(), 8u);
    EXPECT_EQ(static_cast<int32_t>(tokens[0].m_uiValue), -12);
    EXPECT_EQ(tokens[1].m_uiValue, 31u);
    // Only the low 32 bits of a longer hex number are kept, so the leading 1 drops out.
    EXPECT_EQ(tokens[2].m_uiValue, 0x23456789u);
    // The major version sits in bits 8 to 15 and the minor in the low byte, under 0xFFFE, as in
    // D3DVS_VERSION(2, 0).
    EXPECT_EQ(tokens[3].m_uiValue, 0xFFFE0200u);
    EXPECT_EQ(tokens[4].m_uiValue, 0xFFFE0101u);
    EXPECT_FLOAT_EQ(tokens[5].m_fValue, 0.25f);
    EXPECT_EQ(tokens[6].m_uiValue, 1u);
    EXPECT_EQ(tokens[7].m_uiValue, 0u);
}

TEST(NSFScanner, KeywordSpellingsShareTheirTerminal)
{
    const std::vector<NSFToken> tokens =
        ScanAll("cm_defined GLOBAL_ATTRIBUTES TOP_BLENDFACTORAAPHA TOP_BLENDFACTORALPHA TEXF_MAX "
                "TSS_TEXTRANSFLAGS ATTRIB");
    ASSERT_EQ(tokens.size(), 7u);
    EXPECT_TRUE(tokens[0].IsKeyword("CMDEFINED"));
    EXPECT_TRUE(tokens[1].IsKeyword("GLOBALATTRIBUTES"));
    EXPECT_TRUE(tokens[2].IsKeyword("TOP_BLENDFACTORALPHA"));
    EXPECT_EQ(tokens[2].KeywordValue(), 13u);
    // The correct spelling of that operation is an identifier.
    EXPECT_TRUE(tokens[3].Is(ScanKind::String));
    EXPECT_EQ(tokens[4].KeywordValue(), 9u);
    EXPECT_TRUE(tokens[5].IsKeyword("TSS_TEXTURETRANSFORMFLAGS"));
    EXPECT_TRUE(tokens[6].IsGroup(NSFKeywordGroup::Reserved));
}

TEST(NSFScanner, QuotesAndCommentsKeepTheLineCount)
{
    NSFScanner scanner("\"two\nlines\" // note\n/* a\nb */ x\n\"unclosed");
    NSFToken quote = scanner.Next();
    EXPECT_TRUE(quote.Is(ScanKind::Quote));
    EXPECT_EQ(quote.m_kText, "two\nlines");
    // The count starts at 0 and has met one newline, inside the quote. The end of the line comment
    // and the block comment add two more before x, giving 3.
    EXPECT_EQ(scanner.GetLine(), 1);
    NSFToken x = scanner.Next();
    EXPECT_EQ(x.m_kText, "x");
    EXPECT_EQ(scanner.GetLine(), 3);
    // A lone double quote is skipped as an unknown character.
    testing::internal::CaptureStdout();
    EXPECT_EQ(scanner.Next().m_kText, "unclosed");
    // The skipped character is echoed to stdout, and fetching the captured text also ends the
    // capture.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\"");
    EXPECT_TRUE(scanner.Next().Is(ScanKind::End));
    EXPECT_FALSE(scanner.TakeCommentError());
}

TEST(NSFScanner, LineCommentOnTheLastLineEndsCleanly)
{
    NSFScanner scanner("x // last");
    EXPECT_EQ(scanner.Next().m_kText, "x");
    EXPECT_TRUE(scanner.Next().Is(ScanKind::End));
    EXPECT_FALSE(scanner.TakeCommentError());
}

TEST(NSFScanner, UnterminatedBlockCommentIsAnErrorNotAnExit)
{
    NSFScanner scanner("x /* never closed\n");
    EXPECT_EQ(scanner.Next().m_kText, "x");
    EXPECT_TRUE(scanner.Next().Is(ScanKind::End));
    EXPECT_TRUE(scanner.TakeCommentError());
    // Taking the error clears it, so a second call reports nothing.
    EXPECT_FALSE(scanner.TakeCommentError());
}

TEST(NSFScanner, ByteFFEndsTheInput)
{
    // The space after \xFF is needed: a hex escape takes as many hex digits as follow, and c is
    // one.
    const std::vector<NSFToken> tokens = ScanAll(std::string("a b\xFF c d"));
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1].m_kText, "b");
    // A comment closed only after the cut is unterminated.
    NSFScanner scanner(std::string("/* x \xFF */ y"));
    EXPECT_TRUE(scanner.Next().Is(ScanKind::End));
    EXPECT_TRUE(scanner.TakeCommentError());
}
