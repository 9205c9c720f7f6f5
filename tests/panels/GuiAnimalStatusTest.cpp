#include "StatusPanelFixture.h"
#include "ai/codes/NeedCodes.h"
#include "gui/LifeBar.h"
#include "gui/Text.h"

#include <cmath>
#include <limits>

namespace {

constexpr char kAnimalWindowLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                      "Button|animalstatus|exit||0.9|0|0.1|0.1\n"
                                      "Text|animalstatus|captionname||0|0|0.8|0.1\n"
                                      "Button|animalstatus|care||0|0.1|0.2|0.1\n";

// The care tab's layer without the cells named in skip ("1_0").
std::string CareLayer(const std::string& skip = "")
{
    std::string layer = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                        "Button|animalstatus_care|exitanimalstatuscare||0.9|0|0.1|0.1\n"
                        "Text|animalstatus_care|health||0|0.8|0.5|0.1\n";
    for (const char* cell : {"0_0", "1_0", "0_1", "1_1"})
    {
        if (cell == skip)
        {
            continue;
        }
        const std::string x = cell[0] == '0' ? "0" : "0.5";
        const std::string y = cell[2] == '0' ? "0.2" : "0.5";
        layer +=
            std::string("Text|animalstatus_care|label_") + cell + "||" + x + "|" + y + "|0.4|0.1\n";
        for (const char* picture : {"barred_", "bargreen_"})
        {
            layer += std::string("Picture|animalstatus_care|") + picture + cell + "||" + x + "|" +
                     y + "|0.4|0.05\n";
        }
    }
    return layer;
}

class AnimalStatusTest : public paneltest::StatusPanelTest
{
protected:
    GameObjectPtr animal;

    void SetUp() override
    {
        StatusPanelTest::SetUp();
        NeedCodes::Build();
        WriteTexts("animalstatus_care\tgood\tHealthy\t\t\n"
                   "animalstatus_care\till\tIll\t\t\n");
        animal = MakeObject(5, u"lion", u"animals");
        animal->AddVariable<WString>("objectname", WString(u"Leo"));
        animalList.selectedId = 5;
    }
    void TearDown() override
    {
        animal = GameObjectPtr();
        StatusPanelTest::TearDown();
    }
    GuiAnimalStatus& Window(const std::string& careSkip = "")
    {
        WriteLayout("animalstatus_care", CareLayer(careSkip));
        return Loaded(GUIANIMALSTATUS(), kAnimalWindowLayer);
    }
    static std::string TextOf(gui::Container& screen, std::u16string_view name)
    {
        auto* text = dynamic_cast<gui::Text*>(
            screen.FindComponent(name, gui::KindOf(gui::WidgetKind::Text), false, false));
        return platform::Utf16ToUtf8(text->GetText());
    }
    static float Fill(int32_t need)
    {
        return GUIANIMALSTATUSCARE().GetBars().at(need).bar->GetFillRatio();
    }
    void SetNeed(const char* name, float value)
    {
        animal->AddVariable<float>(std::string("need") + name, value);
    }
};

TEST_F(AnimalStatusTest, OpeningShowsTheSelectedAnimalOnTheCareTab)
{
    GuiAnimalStatus& window = Window();
    window.Show();
    EXPECT_EQ(animalList.hides, 1);
    EXPECT_EQ(TextOf(window, u"captionname"), "Leo");
    GuiAnimalStatusCare& care = GUIANIMALSTATUSCARE();
    EXPECT_TRUE(care.IsShown());
    // The four needs on their cells.
    const std::pair<int32_t, const char16_t*> cells[] = {
        {36, u"label_0_0"}, {16, u"label_1_0"}, {400, u"label_0_1"}, {201, u"label_1_1"}};
    for (const auto& [need, label] : cells)
    {
        EXPECT_EQ(care.GetBars().at(need).label,
                  care.FindComponent(label, gui::KindOf(gui::WidgetKind::Text), false, false))
            << need;
    }
    window.Hide();
    EXPECT_FALSE(care.IsShown());
}

TEST_F(AnimalStatusTest, TheCareBarsFollowTheAnimalEveryTenTicksWhileShown)
{
    Window().Show();
    const auto& timers = EVENTSYSTEM().GetCallbacks(evtTimer);
    const auto entry = std::find_if(timers.begin(), timers.end(), [](const auto& e) {
        return !e.removed && e.name == GuiAnimalStatusCare::kUpdateName;
    });
    ASSERT_NE(entry, timers.end());
    EXPECT_EQ(entry->interval, 10);
    EXPECT_EQ(entry->level, 1);

    SetNeed("sympathy", 1.7f);
    SetNeed("cleanfur", 0.2f);
    SetNeed("cleanteeth", 0.4f);
    SetNeed("flesh", 0.9f);
    SetNeed("milk", 0.3f);
    animal->AddVariable<String>("disease", String("x"));
    Tick(9);
    EXPECT_EQ(TextOf(GUIANIMALSTATUSCARE(), u"health"), "");
    Tick(1);
    EXPECT_EQ(TextOf(GUIANIMALSTATUSCARE(), u"health"), "Ill");
    EXPECT_FLOAT_EQ(Fill(400), 1.0f);
    EXPECT_FLOAT_EQ(Fill(201), 0.3f);
    EXPECT_FLOAT_EQ(Fill(36), 0.6f);
    // No water need: the bar goes.
    EXPECT_FALSE(GUIANIMALSTATUSCARE().GetBars().at(16).bar->IsVisible());

    // A suckling animal shows its milk only; a value below 0 or not a number is empty.
    animal->AddVariable<int32_t>("durationlactation", 2);
    animal->AddVariable<int64_t>("lifecount", int64_t(0));
    animal->GetVariable<String>(DISEASE) = String();
    animal->GetVariable<float>(NeedCodes::NeedKey[400]) = -0.2f;
    animal->GetVariable<float>(NeedCodes::NeedKey[201]) = std::numeric_limits<float>::quiet_NaN();
    animal->GetVariable<float>(NeedCodes::NeedKey[204]) = std::numeric_limits<float>::quiet_NaN();
    Tick(10);
    EXPECT_FLOAT_EQ(Fill(36), 0.3f);
    EXPECT_FLOAT_EQ(Fill(400), 0.0f);
    EXPECT_FLOAT_EQ(Fill(201), 0.0f);
    EXPECT_EQ(TextOf(GUIANIMALSTATUSCARE(), u"health"), "Healthy");

    // Hidden, nothing updates.
    GUIANIMALSTATUSCARE().Hide();
    animal->GetVariable<float>(NeedCodes::NeedKey[400]) = 0.5f;
    Tick(20);
    EXPECT_FLOAT_EQ(Fill(400), 0.0f);
}

TEST_F(AnimalStatusTest, WithoutASelectedAnimalTheCaptionStaysAndNothingUpdates)
{
    animalList.selectedId = 0;
    GuiAnimalStatus& window = Window("1_1");
    window.Show();
    EXPECT_NE(
        std::find(log.debugs.begin(), log.debugs.end(), "Can't collect feats from empty animal!"),
        log.debugs.end());
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), "Care entry not found!"),
              log.debugs.end());
    EXPECT_EQ(GUIANIMALSTATUSCARE().GetBars().size(), 3u);
    Tick(10);
    EXPECT_EQ(TextOf(GUIANIMALSTATUSCARE(), u"health"), "");
}

TEST_F(AnimalStatusTest, TheAnimalAndAvatarWindowsCloseEachOther)
{
    WriteLayout("avatarstatus", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                "Button|avatarstatus|exit||0.9|0|0.1|0.1\n"
                                "Text|avatarstatus|captionname||0|0|0.8|0.1\n"
                                "Button|avatarstatus|questlist||0|0.1|0.2|0.1\n"
                                "Button|avatarstatus|experience||0.2|0.1|0.2|0.1\n");
    GUIAVATARSTATUS().LoadLayer(false);
    GuiAnimalStatus& window = Window();
    window.Show();
    GUIAVATARSTATUS().Show();
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(GUIANIMALSTATUSCARE().IsShown());
    window.Show();
    EXPECT_FALSE(GUIAVATARSTATUS().IsShown());
}

} // namespace
