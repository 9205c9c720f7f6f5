/*
 * Loads the game's own layouts, texts and records through the real screens, so that a mismatch
 * between data and code shows up here. SetUp adds the shipped menu folder and the English texts on
 * top of the slot screen fixture. The tests then load screens or credits and look at the log or
 * the loaded content.
 */
#include "ScreenFixture.h"
#include "screens/GUIChat.h"
#include "screens/GuiInstructionPanel.h"
#include "screens/GuiNotice.h"
#include "screens/ScreenSingleton.h"
#include "screens/frontend/CreditsText.h"
#include "screens/frontend/GuiStartup.h"
#include "support/ShippedRecords.h"

using screentest::SlotScreenTest;

namespace {

// The game's own data tree: its layouts, texts and menu controller records.
class ShippedScreensTest : public SlotScreenTest
{
protected:
    std::unique_ptr<ShippedRecords> records;

    void SetUp() override
    {
        SlotScreenTest::SetUp();
        records = std::make_unique<ShippedRecords>();
        ASSERT_TRUE(records->IsLoaded());
        // The root has to be in the list before Rebuild, which makes the index from it.
        application.index.m_roots.push_back(ShippedWidePath("init/menu"));
        application.index.Rebuild();
        ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
    }
    void TearDown() override
    {
        Singleton<GuiInstructionPanel>::Destroy();
        // The panel is destroyed first, then the records, and the base fixture is taken down last,
        // the reverse of SetUp.
        records.reset();
        SlotScreenTest::TearDown();
    }
};

TEST_F(ShippedScreensTest, TheShippedLayersHoldEveryWidgetTheirScreensNeed)
{
    InitGui({"mainmenu", false, false});
    EXPECT_TRUE(GUIINSTRUCTIONPANEL().IsLoaded());
    ScreenSingleton<GuiNotice>().ShowNotice(NoticeData("savegamesucceed"));
    EXPECT_TRUE(ScreenSingleton<GuiNotice>().IsLoaded());
    // Both logs are searched, so a problem reported in either one fails the test and prints its
    // own message.
    for (const auto* entries : {&log.debugs, &log.console})
    {
        for (const std::string& entry : *entries)
        {
            EXPECT_EQ(entry.find("Gui problem"), std::string::npos) << entry;
            EXPECT_EQ(entry.find("Could not load gui layer"), std::string::npos) << entry;
        }
    }
}

TEST_F(ShippedScreensTest, TheShippedCreditsHaveBlocks)
{
    CreditsText credits;
    ASSERT_TRUE(credits.Load({ShippedWidePath("text")}, u"en"));
    EXPECT_EQ(credits.headings.size(), 3u);
    EXPECT_EQ(credits.bodies.front(), u"A park of your own\n");
}

TEST_F(ShippedScreensTest, TheShippedChatLayerSettingsAndHelpServeTheChatWindow)
{
    GUIChat& chat = GUICHAT();
    ASSERT_TRUE(chat.LoadLayer(false));
    EXPECT_EQ(chat.GetSessionAddress(), "SESSION://UDP@127.0.0.1:49001/{SESSIONNAME=testchat}");
    chat.ShowTextFile(u"help.txt");
    EXPECT_NE(chat.GetHistory().find(u"/showlocations"), WString::npos);
    // TearDown does not cover the chat window, so the test destroys it itself.
    Singleton<GUIChat>::Destroy();
}

} // namespace
