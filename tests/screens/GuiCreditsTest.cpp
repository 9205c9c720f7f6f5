/*
 * Covers the credits in two parts: splitting the text into headings and bodies, and the screen
 * that shows them and then quits the program. The parser tests work on bytes in memory, while the
 * screen tests write language files and depend on which folder holds a credits file. Quitting is
 * caught by a handler, so the tests can count the requests.
 */
#include "screens/frontend/GuiCredits.h"
#include "ScreenFixture.h"
#include "gui/Countdown.h"
#include "screens/frontend/CreditsText.h"

using screentest::SlotScreenTest;

namespace {

std::string CreditsBytes(std::string_view text)
{
    return guitest::Utf16File(text);
}

TEST(CreditsText, BlocksAreSplitAtShortLinesWithoutEmptyBlocks)
{
    CreditsText credits;
    // Blank lines and the lone x separate blocks, several in a row count as one, and a block's
    // first line is its heading. Only Design has lines left for a body.
    ASSERT_TRUE(credits.Parse(CreditsBytes("Design\r\nAda\r\nGrace\r\n\r\n\r\n\r\nMusic\r\n\r\n"
                                           "Thanks\nx\nEveryone\n")));
    EXPECT_EQ(credits.headings, (WStringList{u"Design", u"Music", u"Thanks", u"Everyone"}));
    EXPECT_EQ(credits.bodies, (WStringList{u"Ada\nGrace\n", u"", u"", u""}))
        << "a one-character line separates blocks too";
    EXPECT_FALSE(credits.Parse(CreditsBytes("\n\n")));
    // One byte is less than a whole UTF-16 unit, so there is no text to read.
    EXPECT_FALSE(credits.Parse("\x41"));
}

TEST(CreditsText, OverlongLinesGoOnAsTheNextLine)
{
    CreditsText credits;
    // One letter more than kMaxLine: the cut leaves a single letter, and a line that short counts
    // as a separator.
    ASSERT_TRUE(credits.Parse(CreditsBytes(std::string(2001, 'a') + "\n")));
    ASSERT_EQ(credits.headings.size(), 1u);
    EXPECT_EQ(credits.headings[0].size(), CreditsText::kMaxLine);
    EXPECT_TRUE(credits.bodies[0].empty()) << "the one unit left is a separator";
}

class GuiCreditsTest : public SlotScreenTest
{
protected:
    std::vector<std::string> quits;

    void SetUp() override
    {
        SlotScreenTest::SetUp();
        SCREENSERVICES().quitDialog = [this](bool ask, bool restart, bool save) {
            // Each flag prints as 0 or 1 in the order ask, restart, save, so "000" is a quit with
            // none of them set.
            quits.push_back(std::to_string(ask) + std::to_string(restart) + std::to_string(save));
        };
        WriteLayout("credits", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                               "Picture|credits|creditsbackscreen||0|0|1|1\n");
    }
    void TearDown() override
    {
        Singleton<GuiCredits>::Destroy();
        SlotScreenTest::TearDown();
    }
};

TEST_F(GuiCreditsTest, TheSecondTextFolderIsUsedWhenTheFirstHasNoCredits)
{
    data.Write("first/en.txt", guitest::Utf16File("folder\tlabel\ttextual\n"));
    data.Write("second/en.txt", guitest::Utf16File("folder\tlabel\ttextual\n"));
    data.Write("second/credits_en.txt", CreditsBytes("Design\nAda\n"));
    ASSERT_TRUE(LANGUAGE().Load(u"en", {data.Wide("first"), data.Wide("second")}, false));
    GuiCredits& credits = GUICREDITS();
    credits.LoadLayer(true);
    credits.Show();
    ASSERT_NE(credits.GetHeadings(), nullptr);
    EXPECT_TRUE(credits.IsShown());
    EXPECT_TRUE(quits.empty());
    credits.OnKeyPress(32, false);
    EXPECT_EQ(quits, std::vector<std::string>{"000"}) << "a key ends the credits and quits";
}

TEST_F(GuiCreditsTest, WithoutACreditsFileTheProgramQuitsAtOnce)
{
    WriteTexts("");
    GuiCredits& credits = GUICREDITS();
    credits.LoadLayer(true);
    credits.Show();
    EXPECT_EQ(quits, std::vector<std::string>{"000"});
    EXPECT_FALSE(credits.IsShown());
    EXPECT_EQ(credits.GetHeadings(), nullptr);
}

} // namespace
