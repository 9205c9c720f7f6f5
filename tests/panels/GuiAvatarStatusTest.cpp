/*
 * Drives the avatar's status window and its experience tab through a fixture that writes layouts
 * and texts as tables, loads the window, clicks its buttons and lets ticks pass. The quest tab is
 * a SlotScreen that shows whether it was opened, while the experience tab is the real singleton,
 * filled from variables on the avatar object. A test writes the tab's rows and loads the window
 * through one helper, shows it, and then reads captions, bars and level texts back from the
 * widgets. The avatar has to be known to the user fake before the ticks, because the bars and
 * levels follow its variables.
 */
#include "panels/status/GuiAvatarStatus.h"
#include "StatusPanelFixture.h"
#include "ai/codes/NeedCodes.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Text.h"
#include "panels/status/GuiAnimalStatus.h"
#include "panels/status/GuiAvatarStatusExperience.h"

namespace {

// Only the widgets the tests touch or the window needs to load are listed. The names matter:
// clicks and the caption check look widgets up by name and kind.
constexpr char kAvatarWindowLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                      "Button|avatarstatus|exit||0.9|0|0.1|0.1\n"
                                      "Text|avatarstatus|captionname||0|0|0.8|0.1\n"
                                      "Button|avatarstatus|questlist||0|0.1|0.2|0.1\n"
                                      "Button|avatarstatus|experience||0.2|0.1|0.2|0.1\n";

// The experience tab's layer, with the rows given.
std::string ExperienceLayer(std::initializer_list<int> rows)
{
    // The exit button comes first and is there even when no rows are asked for.
    std::string layer = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                        "Button|avatarstatus_experience|exitavatarstatus_experience||0.9|0|0.1|"
                        "0.1\n";
    // The row number is both the name's suffix and the height: row 1 gives label_0_1 and so on at
    // 0.2 + 0.2 * 1 = 0.4. Leaving a number out therefore leaves a gap and does not move later
    // rows up.
    for (const int row : rows)
    {
        const std::string r = std::to_string(row);
        const std::string y = std::to_string(0.2 + 0.2 * row);
        for (const char* picture : {"barred_0_", "bargreen_0_"})
        {
            layer += std::string("Picture|avatarstatus_experience|") + picture + r + "||0.3|" + y +
                     "|0.5|0.1\n";
        }
        for (const char* text : {"label_0_", "levelcaption_0_", "levelvalue_0_"})
        {
            layer +=
                std::string("Text|avatarstatus_experience|") + text + r + "||0|" + y + "|0.1|0.1\n";
        }
    }
    return layer;
}

class AvatarStatusTest : public paneltest::StatusPanelTest
{
protected:
    GameObjectPtr avatar;

    void SetUp() override
    {
        // The base goes first, since the texts, layouts and fakes used below belong to it.
        StatusPanelTest::SetUp();
        NeedCodes::Build();
        WriteTexts("avatarstatus\tcaptionname\tMy status\t\t\n"
                   "avatarstatus_questlist\tcaptionname\tQuests\t\t\n"
                   "avatarstatus_experience\tcaptionname\tExperience\t\t\n"
                   "avatarstatus_experience\tlevel\tLevel\t\t\n"
                   "need\tcare\tCare\t\t\n");
        screentest::SlotScreen& questList =
            InstallSlot("GUIAVATARSTATUSQUESTLIST", u"objectivelist");
        // A header without rows is a layer with no widgets. It is written before LoadLayer, which
        // reads it.
        WriteLayout("objectivelist", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n");
        questList.LoadLayer(false);
        avatar = MakeObject(1, u"avatar", u"avatar");
        fakes.users.avatar = avatar;
    }
    void TearDown() override
    {
        // The reference is dropped while the base fixture is still up, so the object does not
        // outlive it through this member.
        avatar = GameObjectPtr();
        StatusPanelTest::TearDown();
    }
    GuiAvatarStatus& Window(std::initializer_list<int> rows = {0, 1, 2})
    {
        // The tab's rows have to be written before the window is loaded, so that the tab finds
        // them whenever it loads its own layer.
        WriteLayout("avatarstatus_experience", ExperienceLayer(rows));
        return Loaded(GUIAVATARSTATUS(), kAvatarWindowLayer);
    }
    std::string Caption()
    {
        // Reads the caption on screen, which changes with the open tab, unlike GetDefaultCaption.
        // The window must be loaded, as the widget is used without a check.
        auto* caption = dynamic_cast<gui::Text*>(GUIAVATARSTATUS().FindComponent(
            u"captionname", gui::KindOf(gui::WidgetKind::Text), false, false));
        return platform::Utf16ToUtf8(caption->GetText());
    }
    void ClickButton(std::u16string_view name)
    {
        Click(GUIAVATARSTATUS().FindComponent(name, gui::KindOf(gui::WidgetKind::Button), false,
                                              false));
    }
    // The row is the suffix used by ExperienceLayer, so row 2 reads levelvalue_0_2. That row has
    // to be in the layer.
    static std::string LevelValue(int row)
    {
        auto* text = dynamic_cast<gui::Text*>(GUIAVATARSTATUSEXPERIENCE().FindComponent(
            u"levelvalue_0_" + platform::Utf8ToUtf16(std::to_string(row)),
            gui::KindOf(gui::WidgetKind::Text), false, false));
        return platform::Utf16ToUtf8(text->GetText());
    }
};

TEST_F(AvatarStatusTest, OpeningClosesTheAnimalListAndOpensTheQuestTab)
{
    GuiAvatarStatus& window = Window();
    ASSERT_TRUE(window.IsInitialised());
    EXPECT_EQ(window.GetDefaultCaption(), u"My status");
    window.Show();
    EXPECT_EQ(animalList.hides, 1);
    EXPECT_TRUE(slotScreens["GUIAVATARSTATUSQUESTLIST"]->IsShown());
    EXPECT_EQ(Caption(), "Quests");

    // The experience tab replaces the quest tab; its second click restores the caption.
    ClickButton(u"experience");
    EXPECT_TRUE(GUIAVATARSTATUSEXPERIENCE().IsShown());
    EXPECT_FALSE(slotScreens["GUIAVATARSTATUSQUESTLIST"]->IsShown());
    EXPECT_EQ(Caption(), "Experience");
    ClickButton(u"experience");
    EXPECT_FALSE(GUIAVATARSTATUSEXPERIENCE().IsShown());
    EXPECT_EQ(Caption(), "My status");

    // The experience tab is opened once more so that Hide has an open tab to close, and so that
    // the next Show could wrongly return to it instead of the quest tab.
    ClickButton(u"experience");
    window.Hide();
    EXPECT_FALSE(GUIAVATARSTATUSEXPERIENCE().IsShown());
    EXPECT_FALSE(slotScreens["GUIAVATARSTATUSQUESTLIST"]->IsShown());
    // Showing again always opens the quest tab.
    window.Show();
    EXPECT_TRUE(slotScreens["GUIAVATARSTATUSQUESTLIST"]->IsShown());
}

TEST_F(AvatarStatusTest, TheExperienceBarsFollowTheAvatarEveryTenTicksWhileShown)
{
    Window().Show();
    GuiAvatarStatusExperience& tab = GUIAVATARSTATUSEXPERIENCE();
    avatar->AddVariable<float>("needcare", 0.35f);
    // Above the bar's range on purpose: the fill ratio must stop at 1.0 and not become 1.2.
    avatar->AddVariable<float>("needemergency", 1.2f);
    avatar->AddVariable<uint16_t>("experienceleveltrain", uint16_t(3));
    // The starting text is recorded and not assumed, because only its staying the same matters
    // here.
    const std::string before = LevelValue(2);
    // Twenty ticks would be two updates if the tab were shown.
    Tick(20);
    EXPECT_EQ(LevelValue(2), before);

    ClickButton(u"experience");
    // One tick short of the period, so nothing may change yet; the next tick brings the update.
    Tick(9);
    EXPECT_EQ(LevelValue(2), before);
    Tick(1);
    // The bars are keyed by number and not by row. 427 is the care bar of row 1, which is why that
    // key is missing when row 1 is left out of the layer.
    EXPECT_FLOAT_EQ(tab.GetBars().at(427).bar->GetFillRatio(), 0.35f);
    EXPECT_FLOAT_EQ(tab.GetBars().at(425).bar->GetFillRatio(), 1.0f);
    // No training experience: an empty bar.
    EXPECT_FLOAT_EQ(tab.GetBars().at(426).bar->GetFillRatio(), 0.0f);
    EXPECT_EQ(LevelValue(2), "3");
    auto* label = dynamic_cast<gui::Text*>(
        tab.FindComponent(u"label_0_1", gui::KindOf(gui::WidgetKind::Text), false, false));
    EXPECT_EQ(label->GetText(), u"Care");

    // Hidden, the values stay.
    tab.Hide();
    // GetVariable hands out a reference, so this changes the avatar's own level to 4 while the
    // hidden tab must go on showing 3.
    avatar->GetVariable<uint16_t>(HashKeyCache::LookupOrAdd("experienceleveltrain")) = 4;
    Tick(20);
    EXPECT_EQ(LevelValue(2), "3");
}

TEST_F(AvatarStatusTest, AnIncompleteExperienceRowIsLeftOutAndTheOthersWork)
{
    // Row 1 has no widgets at all. The tab must log this, skip the row and still count as
    // initialised.
    Window({0, 2}).Show();
    GuiAvatarStatusExperience& tab = GUIAVATARSTATUSEXPERIENCE();
    EXPECT_TRUE(tab.IsInitialised());
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), "Experience entry not found!"),
              log.debugs.end());
    EXPECT_EQ(tab.GetBars().size(), 2u);
    EXPECT_FALSE(tab.GetBars().contains(427));
}

} // namespace
