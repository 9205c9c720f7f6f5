/*
 * Loads GUI quest commands from XML tags, executes them and checks their effect on fake services.
 * Button commands change the state held in services.gui, while panel and menu commands leave their
 * calls as text lines in services.log. Commands that lack a required tag fail to load and give a
 * null pointer. Several tests rely on the order of the logged calls, so the order of the Execute
 * calls matters.
 */
#include "ObjectiveFixture.h"
#include "QuestGameFakes.h"
#include "quest/commands/gui/GuiHighlightButton.h"
#include "quest/commands/gui/GuiOpenInstructionPanel.h"
#include "quest/commands/gui/GuiOpenMenu.h"
#include "quest/commands/gui/GuiSetButtonState.h"
#include "quest/commands/gui/GuiSetContainerPos.h"

namespace {
class GuiCommandsTest : public ObjectiveFixture
{
protected:
    // Both buttons start enabled, so a disabled one can only be the work of a command. The keys
    // hold the folder first and the name second.
    GuiCommandsTest()
    {
        services.gui.buttons = {{{"hud", "build"}, true}, {{"hud", "shop"}, true}};
    }

    // The fake game writes to the same log as the services, so the screen calls can be read from
    // services.log.
    FakeQuestGame game{services.log};
};

using Highlight = std::pair<std::string, std::string>;
} // namespace

TEST_F(GuiCommandsTest, HighlightMovesToTheLastNamedButtonAndAnEmptyCommandClearsIt)
{
    auto build = LoadCommand<GuiHighlightButton>(
        "<buttonname.st>build</buttonname.st><buttonfolder.st>hud</buttonfolder.st>");
    auto shop = LoadCommand<GuiHighlightButton>(
        "<buttonname.st>shop</buttonname.st><buttonfolder.st>hud</buttonfolder.st>");
    // This command names no button but still loads; executing it is how a highlight is removed.
    auto clear = LoadCommand<GuiHighlightButton>("<onload.b>0</onload.b>");
    ASSERT_TRUE(build && shop && clear);

    EXPECT_TRUE(build->Execute());
    EXPECT_TRUE(shop->Execute());
    // There is one highlight for the whole GUI, so "shop" replaces "build" without a clearing step
    // in between.
    EXPECT_EQ(services.gui.highlighted, Highlight("hud", "shop"));
    EXPECT_TRUE(clear->Execute());
    EXPECT_EQ(services.gui.highlighted, Highlight());
    EXPECT_TRUE(services.log.Has("GuiManager::HighlightNamedButton  "));
}

TEST_F(GuiCommandsTest, ButtonStateNeedsAllThreeTagsAndChangesOnlyTheNamedButton)
{
    // Each entry leaves out one of the three required tags and names the message expected for it.
    const struct
    {
        const char* body;
        const char* message;
    } missing[] = {
        {"<buttonfolder.st>hud</buttonfolder.st><buttonenabled.b>0</buttonenabled.b>",
         "Could not load button name"},
        {"<buttonname.st>shop</buttonname.st><buttonenabled.b>0</buttonenabled.b>",
         "Could not load button layer"},
        {"<buttonname.st>shop</buttonname.st><buttonfolder.st>hud</buttonfolder.st>",
         "Could not load button state"},
    };
    for (const auto& entry : missing)
    {
        // Clearing the log on each pass keeps a message from an earlier entry from satisfying this
        // one.
        log.Clear();
        EXPECT_EQ(LoadCommand<GuiSetButtonState>(entry.body), nullptr) << entry.body;
        EXPECT_TRUE(log.HasConsole(entry.message)) << entry.body;
    }

    auto disable = LoadCommand<GuiSetButtonState>("<buttonname.st>shop</buttonname.st>"
                                                  "<buttonfolder.st>hud</buttonfolder.st>"
                                                  "<buttonenabled.b>0</buttonenabled.b>");
    // The name exists but the folder does not fit. Execute still returns true and the button
    // "shop" in "hud" stays enabled.
    auto unknown = LoadCommand<GuiSetButtonState>("<buttonname.st>shop</buttonname.st>"
                                                  "<buttonfolder.st>menu</buttonfolder.st>"
                                                  "<buttonenabled.b>0</buttonenabled.b>");
    ASSERT_TRUE(disable && unknown);
    EXPECT_TRUE(unknown->Execute());
    EXPECT_TRUE(services.gui.buttons.at({"hud", "shop"}));
    // Run after the unknown button, so the change from enabled to disabled is clearly due to this
    // command.
    EXPECT_TRUE(disable->Execute());
    EXPECT_FALSE(services.gui.buttons.at({"hud", "shop"}));
    EXPECT_TRUE(services.gui.buttons.at({"hud", "build"}));
}

TEST_F(GuiCommandsTest, OnlyTheInstructionPanelIsMoved)
{
    auto panel =
        LoadCommand<GuiSetContainerPos>("<containername.st>instructionpanel</containername.st>"
                                        "<relposx.f>0.5</relposx.f><relposy.f>0.25</relposy.f>");
    // Same position, different container. It is executed first, while the log holds no screen call
    // yet; after the panel's call the check for an empty list would fail.
    auto other =
        LoadCommand<GuiSetContainerPos>("<containername.st>shoppanel</containername.st>"
                                        "<relposx.f>0.5</relposx.f><relposy.f>0.25</relposy.f>");
    ASSERT_TRUE(panel && other);
    EXPECT_TRUE(other->Execute());
    EXPECT_TRUE(services.log.Starting("Screens::").empty());
    EXPECT_TRUE(panel->Execute());
    EXPECT_TRUE(services.log.Has("Screens::SetInstructionPanelPos 0.5 0.25"));

    // Both coordinates are required; a missing relposy makes loading fail instead of falling back
    // to a default.
    EXPECT_EQ(
        LoadCommand<GuiSetContainerPos>(
            "<containername.st>instructionpanel</containername.st><relposx.f>0.5</relposx.f>"),
        nullptr);
    EXPECT_TRUE(log.HasConsole("Could not load relposy"));
}

TEST_F(GuiCommandsTest, SavedButtonStateKeepsItsNamesAndFlag)
{
    auto state = LoadCommand<GuiSetButtonState>("<buttonname.st>build</buttonname.st>"
                                                "<buttonfolder.st>hud</buttonfolder.st>"
                                                "<buttonenabled.b>0</buttonenabled.b>");
    ASSERT_TRUE(state);
    XMLDocument saved;
    ASSERT_TRUE(state->Save(&saved));
    String name;
    // Starts as true so that the final false must have been read from the saved document.
    bool enabled = true;
    EXPECT_TRUE(saved.GetParameter(false, "buttonname", name));
    EXPECT_TRUE(saved.GetParameter(false, "buttonenabled", enabled));
    EXPECT_EQ(name, "build");
    EXPECT_FALSE(enabled);
}

TEST_F(GuiCommandsTest, InstructionPanelShowsTheKeyThenThePanelEvenForAnEmptyKey)
{
    // An empty text tag is accepted and still opens the panel, whereas leaving the tag out, as
    // checked at the end, makes loading fail.
    auto empty = LoadCommand<GuiOpenInstructionPanel>("<text.st></text.st>");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Execute());
    // Comparing the whole list fixes the order as well: the instruction is set before the panel is
    // shown, and no other screen call is made.
    EXPECT_EQ(
        services.log.Starting("Screens::"),
        (std::vector<std::string>{"Screens::ShowInstruction ", "Screens::ShowInstructionPanel"}));
    EXPECT_EQ(LoadCommand<GuiOpenInstructionPanel>("<onload.b>0</onload.b>"), nullptr);
}

TEST_F(GuiCommandsTest, MenuOpensWithItsStateOrCloses)
{
    // The fake knows just this one screen, which makes "nothere" an unknown name.
    game.screens.screens = {"guishop"};
    auto open = LoadCommand<GuiOpenMenu>(
        "<name.st>guishop</name.st><open.b>1</open.b><state.ul>3</state.ul>");
    auto close = LoadCommand<GuiOpenMenu>("<name.st>guishop</name.st><open.b>0</open.b>");
    auto unknown = LoadCommand<GuiOpenMenu>("<name.st>nothere</name.st><open.b>1</open.b>");
    ASSERT_TRUE(open && close && unknown);
    EXPECT_TRUE(open->Execute());
    EXPECT_TRUE(close->Execute());
    EXPECT_TRUE(unknown->Execute());
    // The open call carries the state 3 from the tag, and a command without a state passes 0.
    // Closing passes only the name. An unknown screen is still requested, and its command returns
    // true.
    EXPECT_EQ(
        services.log.Starting("Screens::"),
        (std::vector<std::string>{"Screens::OpenScreen guishop 3", "Screens::CloseScreen guishop",
                                  "Screens::OpenScreen nothere 0"}));
    // The open flag has no default, so a command with only a name is refused.
    EXPECT_EQ(LoadCommand<GuiOpenMenu>("<name.st>guishop</name.st>"), nullptr);
}
