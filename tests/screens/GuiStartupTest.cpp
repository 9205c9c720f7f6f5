#include "screens/frontend/GuiStartup.h"
#include "ScreenFixture.h"
#include "quest/QuestServices.h"
#include "quest/ShopLink.h"
#include "screens/GuiNotice.h"
#include "screens/ScreenSingleton.h"

#include <vector>

using screentest::SlotScreenTest;

namespace {

class GuiStartupTest : public SlotScreenTest
{
protected:
    void InstallAllSlots()
    {
        for (const char* accessor : {"GUICHAT", "GUIFRONTMENUMMO", "GUICOMMAND", "GUIPIEMENU",
                                     "GUISTATISTICS", "GUIUSERMANAGER", "GUIHELPMENU",
                                     "GUIINVENTORY", "GUIFRONTMENUINVENTORY", "GUITRADESHOP"})
        {
            InstallSlot(accessor);
        }
    }
    // The record grows with each InitGui call, so a test that starts several modes has to clear it
    // in between.
    bool Requested(const std::string& accessor) const
    {
        return std::find(requested.begin(), requested.end(), accessor) != requested.end();
    }
};

TEST_F(GuiStartupTest, EachModeSetsUpItsOwnScreens)
{
    // Among the things checked, the client alone gets the chat screens, and the stand-alone game
    // alone gets the user manager and the modal backdrop. The location service gets nothing but
    // the notice, and the level editor export not even that.
    const struct
    {
        const char* name;
        GuiStartMode mode;
        bool notice;
        bool chat;
        bool statistics;
        bool userManager;
        bool modalBack;
    } modes[] = {
        {"level editor export", {"dseditor", false, false}, false, false, false, false, false},
        {"location service", {"locationservice", false, true}, true, false, false, false, false},
        {"client", {"login", true, false}, true, true, true, false, false},
        {"stand-alone", {"mainmenu", false, false}, true, false, true, true, true},
    };
    for (const auto& entry : modes)
    {
        SCOPED_TRACE(entry.name);
        InstallAllSlots();
        requested.clear();
        // The notice and the backdrop outlive a pass of the loop. Left in place, the notice made
        // for the location service would satisfy the client's check even if the client never
        // created it.
        Singleton<GuiNotice>::Destroy();
        Gui().SetModalBackdrop(nullptr);
        InitGui(entry.mode);
        EXPECT_EQ(Singleton<GuiNotice>::Exists(), entry.notice);
        EXPECT_EQ(Requested("GUICHAT"), entry.chat);
        EXPECT_EQ(Requested("GUIFRONTMENUMMO"), entry.chat);
        EXPECT_EQ(Requested("GUISTATISTICS"), entry.statistics);
        EXPECT_EQ(Requested("GUIUSERMANAGER"), entry.userManager);
        EXPECT_EQ(Gui().GetModalBackdrop() != nullptr, entry.modalBack);
        if (entry.notice)
        {
            EXPECT_TRUE(ScreenSingleton<GuiNotice>().IsDeferred())
                << "the notice loads at its first showing";
            // The notice also has to be registered under its layout name, so that a lookup by name
            // finds the same object.
            EXPECT_EQ(GuiAppContainer::FindScreen(u"notice"), &ScreenSingleton<GuiNotice>());
        }
        if (entry.chat)
        {
            EXPECT_FALSE(slotScreens["GUICHAT"]->IsDeferred()) << "client screens load now";
        }
    }
}

// Both screens are set to fail, but the client loads GUICHAT at once and defers GUICOMMAND, so the
// log names just the first. The request for GUISTATISTICS shows that the failure did not end
// start-up.
TEST_F(GuiStartupTest, AFailingScreenIsLoggedAndStartUpGoesOn)
{
    InstallAllSlots();
    slotScreens["GUICHAT"]->initResult = false;
    slotScreens["GUICOMMAND"]->initResult = false;
    InitGui({"login", true, false});
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), "Init GUICHAT failed!"),
              log.debugs.end());
    EXPECT_TRUE(Requested("GUISTATISTICS"));
    EXPECT_EQ(
        std::count_if(log.debugs.begin(), log.debugs.end(),
                      [](const std::string& line) { return line.find("GUICOMMAND") != line.npos; }),
        0)
        << "a deferred screen cannot fail at start-up";
}

// No slot is filled here. GUICOMMAND is also among the screens that HideAllScreens goes through,
// yet the two calls together report it once.
TEST_F(GuiStartupTest, AnEmptySlotIsReportedOnceAndSkipped)
{
    InitGui({"mainmenu", false, false});
    HideAllScreens();
    const auto reports =
        std::count(log.console.begin(), log.console.end(), std::string("GUICOMMAND not available"));
    EXPECT_EQ(reports, 1);
    EXPECT_NE(std::find(log.console.begin(), log.console.end(), "GUISHOP not available"),
              log.console.end());
    EXPECT_NE(Gui().GetModalBackdrop(), nullptr);
}

// Keeps the dismiss flag of each Close call, so comparing with {true} checks both that there was
// one call and that it dismissed the shop.
class ClosingShop final : public ShopLink
{
public:
    void Open(uint32_t, int32_t) override {}
    void Close(bool dismiss) override { closes.push_back(dismiss); }
    void RefreshOpenShop() override {}
    std::vector<bool> closes;
};

TEST_F(GuiStartupTest, HideAllScreensHidesTheListAndDismissesTheShop)
{
    InstallAllSlots();
    ClosingShop shop;
    QUESTSERVICES().shop = &shop;
    InitGui({"mainmenu", false, false});
    HideAllScreens();
    // The service holds a plain pointer to the local shop, so it is cleared before the shop goes
    // out of scope.
    QUESTSERVICES().shop = nullptr;
    EXPECT_EQ(shop.closes, std::vector<bool>{true});
    for (const char* listed :
         {"GUICHAT", "GUICOMMAND", "GUIINVENTORY", "GUIFRONTMENUINVENTORY", "GUITRADESHOP"})
    {
        EXPECT_EQ(slotScreens[listed]->hides, 1) << listed;
    }
    EXPECT_EQ(slotScreens["GUIUSERMANAGER"]->hides, 0) << "the user manager is not in the list";
}

} // namespace
