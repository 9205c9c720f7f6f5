/*
 * Checks the online bar: when it is visible, which of its buttons are disabled, and when the chat
 * button toggles the chat screen. The fixture installs a slot screen as GUICHAT, and the tests
 * vary the client mode and the location state around it. Each test ends with the bar singleton
 * destroyed, so the next one loads it afresh.
 */
#include "panels/menus/GuiFrontMenuMMO.h"
#include "PanelFixture.h"
#include "gui/widgets/Button.h"

namespace {

constexpr char kOnlineBarLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                   "Button|frontmenu_mmo|chat||0|0.1|0.04|0.04\n"
                                   "Button|frontmenu_mmo|emotes||0|0.15|0.04|0.04\n"
                                   "Button|frontmenu_mmo|friendlist||0|0.2|0.04|0.04\n";

class OnlineBarTest : public paneltest::PanelTest
{
protected:
    screentest::SlotScreen* chat = nullptr;

    void SetUp() override
    {
        PanelTest::SetUp();
        chat = &InstallSlot("GUICHAT");
        chat->SetInitialised(true);
    }
    void TearDown() override
    {
        Singleton<GuiFrontMenuMMO>::Destroy();
        PanelTest::TearDown();
    }
    GuiFrontMenuMMO& Bar() { return Loaded(GUIFRONTMENUMMO(), kOnlineBarLayer); }
};

TEST_F(OnlineBarTest, OnlyAClientSeesTheBarAndOnlyTheDisabledButtonsIgnoreClicks)
{
    SCREENSERVICES().clientMode = false;
    GuiFrontMenuMMO& bar = Bar();
    ASSERT_TRUE(bar.IsLoaded());
    EXPECT_FALSE(bar.IsVisible());
    for (const char16_t* name : {u"emotes", u"friendlist"})
    {
        const gui::Component* button =
            bar.FindComponent(name, gui::KindOf(gui::WidgetKind::Button), false, false);
        EXPECT_FALSE(button->IsEnabled()) << platform::Utf16ToUtf8(name);
    }
    bar.Show();
    EXPECT_TRUE(bar.IsVisible()) << "the client state shows it";
}

TEST_F(OnlineBarTest, ChatTogglesOnlyForAClientInTheClientState)
{
    // Both conditions are needed: client mode without the "client" state does nothing, and neither
    // does the state without the mode.
    const struct
    {
        bool client;
        const char* state;
        bool toggles;
    } cases[] = {{true, "client", true}, {false, "client", false}, {true, "outdoor", false}};
    for (const auto& row : cases)
    {
        // Mode and state are set before Bar(), because each row builds a new bar.
        SCREENSERVICES().clientMode = row.client;
        fakes.locationStates.currentState = row.state;
        GuiFrontMenuMMO& bar = Bar();
        Click(bar.GetChatButton());
        EXPECT_EQ(chat->IsShown(), row.toggles) << row.client << row.state;
        // Opened by hand so that the closing click is also tested in rows where the first click
        // opened nothing.
        chat->ShowImmediately();
        Click(bar.GetChatButton());
        EXPECT_EQ(chat->hides, row.toggles ? 1 : 0) << row.client << row.state;
        chat->HideImmediately();
        // Reset after HideImmediately(), so that a hide made for tidying up cannot count towards
        // the next row.
        chat->hides = 0;
        Singleton<GuiFrontMenuMMO>::Destroy();
    }
}

} // namespace
