/*
 * Checks when the instruction panel appears, plays its spoken text and hides again. A quest text
 * key goes in through ShowInstruction, directly or by way of QuestScreens; the panel remembers it
 * and ignores the same key until hiding has cleared it. The panel is a singleton, so the fixture
 * loads it before each test and destroys it afterwards.
 */
#include "screens/GuiInstructionPanel.h"
#include "ScreenFixture.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "screens/QuestScreens.h"

using screentest::SlotScreenTest;

namespace {

class GuiInstructionPanelTest : public SlotScreenTest
{
protected:
    void SetUp() override
    {
        SlotScreenTest::SetUp();
        WriteLayout("instructionpanel",
                    "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                    "Picture|instructionpanel|instructionpanel||0|0|1|1\n"
                    "Button|instructionpanel|close||0.9|0|0.1|0.1\n"
                    "Button|instructionpanel|continue||0.8|0.9|0.1|0.1\n"
                    "Button|instructionpanel|speaker||0|0.9|0.1|0.1\n"
                    "Button|instructionpanel|skip||0.6|0.9|0.1|0.1\n"
                    "ScrollableContainer|instructionpanel|content||0|0|0.9|0.8\n");
        // The last column names the sound file. "first" has one and "second" has none, so the two
        // keys cover instructions with and without speech.
        WriteTexts("quest\tfirst\tBuild a way\t\tvoices\\first.ogg\n"
                   "quest\tsecond\tHire a keeper\t\t\n");
        // The fake audio system must know the file, because the speaker button appears only for
        // spoken text that exists.
        fakes.audio.soundFiles.insert({u"voices", u"first.ogg"});
        ASSERT_TRUE(GUIINSTRUCTIONPANEL().LoadLayer(false));
    }
    void TearDown() override
    {
        // Destroying the singleton drops the remembered key and the closed state, which would
        // otherwise reach the next test.
        Singleton<GuiInstructionPanel>::Destroy();
        SlotScreenTest::TearDown();
    }
    size_t Plays() const { return fakes.log.Starting("AudioSystem::PlaySoundFile").size(); }
};

TEST_F(GuiInstructionPanelTest, OneKeyTwiceNeitherResetsTheTextNorReplays)
{
    GuiInstructionPanel& panel = GUIINSTRUCTIONPANEL();
    panel.ShowInstruction(u"first");
    EXPECT_TRUE(panel.IsShownAtOnce()) << "the panel shows without a transition";
    EXPECT_EQ(panel.GetContentText()->GetText(), u"Build a way");
    EXPECT_EQ(fakes.log.Starting("AudioSystem::PlaySoundFile"),
              std::vector<std::string>{"AudioSystem::PlaySoundFile first.ogg voices 2 1"});
    // Overwriting the text by hand makes a reset visible: had the second call set it again, "Build
    // a way" would be back.
    panel.GetContentText()->SetText(u"changed", true);
    panel.ShowInstruction(u"first");
    EXPECT_EQ(panel.GetContentText()->GetText(), u"changed");
    EXPECT_EQ(Plays(), 1u);

    // An empty key is the request to hide. It also clears the stored key, so the same instruction
    // can be shown again later.
    panel.ShowInstruction(u"");
    EXPECT_TRUE(panel.IsHiddenAtOnce());
    EXPECT_TRUE(panel.GetCurrentKey().empty());
}

TEST_F(GuiInstructionPanelTest, AfterTheCloseButtonTheNextKeyShowsThePartsAndTheSpeaker)
{
    GuiInstructionPanel& panel = GUIINSTRUCTIONPANEL();
    panel.ShowInstruction(u"first");
    EXPECT_FALSE(panel.GetSpeakerButton()->IsVisible()) << "shown only after a close";
    panel.FindComponent(u"close", gui::KindOf(gui::WidgetKind::Button), false, false)
        ->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_TRUE(panel.IsClosedByPlayer());
    EXPECT_TRUE(panel.IsHiddenAtOnce());

    panel.ShowInstruction(u"first");
    EXPECT_FALSE(panel.IsClosedByPlayer()) << "hiding forgot the key, so it counts as new";
    EXPECT_TRUE(panel.GetSpeakerButton()->IsVisible()) << "its spoken text exists";
    // One play came from the first showing and one from the showing after the close.
    EXPECT_EQ(Plays(), 2u);
}

TEST_F(GuiInstructionPanelTest, ThePanelHidesOnceTheAvatarHasNoQuest)
{
    GuiInstructionPanel& panel = GUIINSTRUCTIONPANEL();
    QuestScreens quests;
    quests.ShowInstruction(u"second");
    ASSERT_TRUE(panel.IsShown());
    // ShowInstruction itself does not ask for a quest. The check comes with the timer, so the
    // panel is open at first and closes within these ticks.
    Ticks(6);
    EXPECT_FALSE(panel.IsShown()) << "no user, no quest";
    // OpenScreen reports through its result whether it knows the layer, and an unknown name is
    // refused.
    EXPECT_FALSE(quests.OpenScreen(u"nosuchlayer", 0));
    EXPECT_TRUE(quests.OpenScreen(u"instructionpanel", 0));
}

} // namespace
