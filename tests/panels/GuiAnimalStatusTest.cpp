/*
 * Runs the animal status window with its care and feats tabs on written layout files, a small text
 * table and one lion. Showing the window takes the animal selected in the animal list, sets the
 * caption and opens the care tab; a click on the feats button swaps the tabs. The visible tab
 * reads the animal's need variables again every ten ticks, so a test changes a variable, calls
 * Tick and then looks at the bars. The fixture prepares need tables, texts and animal before a
 * window is loaded.
 */
#include "StatusPanelFixture.h"
#include "ai/codes/NeedCodes.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "panels/status/GuiAnimalStatusFeat.h"
#include "panels/status/GuiAnimalStatusFeatEntry.h"

#include <cmath>
#include <limits>

namespace {

constexpr char kAnimalWindowLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                      "Button|animalstatus|exit||0.9|0|0.1|0.1\n"
                                      "Text|animalstatus|captionname||0|0|0.8|0.1\n"
                                      "Button|animalstatus|care||0|0.1|0.2|0.1\n"
                                      "Button|animalstatus|feats||0.2|0.1|0.2|0.1\n";

// Only the Picture_Vector row fills the last four columns: 2 by 4 places, stepped by 0.4 across
// and 0.1 down. The other rows carry four empty fields to match the header.
constexpr char kFeatsLayer[] =
    "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY|VecNumX|VecNumY|VecUVOffsetX|"
    "VecUVOffsetY\n"
    "Button|animalstatus_feat|exit||0.9|0|0.1|0.1||||\n"
    "Button|animalstatus_feat|exitanimalstatus_feat||0.8|0|0.1|0.1||||\n"
    "Text|animalstatus_feat|captionname||0|0|0.5|0.1||||\n"
    "Text|animalstatus_feat|featname||0|0.6|0.5|0.1||||\n"
    "ScrollableContainer|animalstatus_feat|feats||0|0.1|0.8|0.5||||\n"
    "Picture_Vector|feats|featlistentry||0|0.1|0.4|0.1|2|4|0.4|0.1\n"
    "Picture|animalstatus_feat|scrollitem_top||0.8|0.1|0.05|0.05||||\n"
    "Picture|animalstatus_feat|scrollitem_bottom||0.8|0.55|0.05|0.05||||\n"
    "Picture|animalstatus_feat|scrollitem_back||0.8|0.15|0.05|0.4||||\n"
    "Picture|animalstatus_feat|scrollitem_thumb||0.8|0.15|0.05|0.1||||\n"
    "ScrollableContainer|animalstatus_feat|description||0|0.7|0.8|0.3||||\n"
    "Picture|animalstatus_feat|scrolldescription_top||0.8|0.7|0.05|0.05||||\n"
    "Picture|animalstatus_feat|scrolldescription_bottom||0.8|0.95|0.05|0.05||||\n"
    "Picture|animalstatus_feat|scrolldescription_back||0.8|0.75|0.05|0.2||||\n"
    "Picture|animalstatus_feat|scrolldescription_thumb||0.8|0.75|0.05|0.1||||\n";
constexpr char kFeatRowLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                 "Picture|animalstatus_feat_entry|selectedfeat||0|0|1|1\n"
                                 "Picture|animalstatus_feat_entry|feat||0|0|0.4|1\n"
                                 "Picture|animalstatus_feat_entry|barred||0.5|0.4|0.5|0.2\n"
                                 "Picture|animalstatus_feat_entry|bargreen||0.5|0.4|0.5|0.2\n";

// The care tab's layer without the cells named in skip ("1_0").
std::string CareLayer(const std::string& skip = "")
{
    std::string layer = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                        "Button|animalstatus_care|exitanimalstatuscare||0.9|0|0.1|0.1\n"
                        "Text|animalstatus_care|health||0|0.8|0.5|0.1\n";
    for (const char* cell : {"0_0", "1_0", "0_1", "1_1"})
    {
        // Leaves out the label and both pictures of the cell together, so the care tab finds no
        // part of it.
        if (cell == skip)
        {
            continue;
        }
        // A cell is named column_row, so 1_0 is the right column of the upper row: x 0.5, y 0.2.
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
        // Comes before a window is loaded and before a test uses NeedKey, which leads from a need
        // code to its variable name.
        NeedCodes::Build();
        // With the description column of the game's text files.
        data.Write("texts/en.txt",
                   guitest::Utf16File("folder\tlabel\ttextual\ttextualplural\thint\taudio\t"
                                      "description\tscope\n"
                                      "animalstatus_care\tgood\tHealthy\t\t\t\t\t\n"
                                      "animalstatus_care\till\tIll\t\t\t\t\t\n"
                                      "animalstatus_feat\tnoitem\tNone\t\t\t\t\t\n"
                                      "need\ttrainswim\tSwimming\t\t\t\tSwims far\t\n"
                                      "need\tcourbette\tCourbette\t\t\t\tJumps\t\n"));
        ASSERT_TRUE(LANGUAGE().Load(u"en", {data.Wide("texts")}, false));
        animal = MakeObject(5, u"lion", u"animals");
        animal->AddVariable<WString>("objectname", WString(u"Leo"));
        // Same id as the lion above; the window finds its animal through this selection.
        animalList.selectedId = 5;
    }
    void TearDown() override
    {
        animal = GameObjectPtr();
        StatusPanelTest::TearDown();
    }
    GuiAnimalStatus& Window(const std::string& careSkip = "")
    {
        // The layouts of the tabs and of the feat row are written before the window is loaded, so
        // they are there once a tab opens.
        WriteLayout("animalstatus_care", CareLayer(careSkip));
        WriteLayout("animalstatus_feat", kFeatsLayer);
        WriteLayout("animalstatus_feat_entry", kFeatRowLayer);
        return Loaded(GUIANIMALSTATUS(), kAnimalWindowLayer);
    }
    static std::string TextOf(gui::Container& screen, std::u16string_view name)
    {
        // The name must exist in the screen: for a wrong one the cast gives null and the next line
        // dereferences it, instead of a check failing.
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
        // The variable is the name with need in front, so "flesh" adds needflesh. Later changes to
        // an existing need go through GetVariable.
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
        // Comparing the label pointers proves the placing: codes 36 and 16 share the upper row,
        // 400 and 201 the lower one.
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
    // The list can still hold callbacks marked as removed, so the name alone would not prove a
    // live timer.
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
    // One tick short of the interval nothing has been written yet, not even by opening the window.
    Tick(9);
    EXPECT_EQ(TextOf(GUIANIMALSTATUSCARE(), u"health"), "");
    Tick(1);
    EXPECT_EQ(TextOf(GUIANIMALSTATUSCARE(), u"health"), "Ill");
    // Sympathy 1.7 is capped at 1. Bar 201 is the mean of the two cleanliness needs, (0.2 + 0.4) /
    // 2 = 0.3, and bar 36 the mean of flesh and milk, (0.9 + 0.3) / 2 = 0.6.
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
    // Flesh is still 0.9 but is left out for a suckling animal, so the bar drops from 0.6 to the
    // milk's 0.3.
    EXPECT_FLOAT_EQ(Fill(36), 0.3f);
    EXPECT_FLOAT_EQ(Fill(400), 0.0f);
    EXPECT_FLOAT_EQ(Fill(201), 0.0f);
    EXPECT_EQ(TextOf(GUIANIMALSTATUSCARE(), u"health"), "Healthy");

    // Hidden, nothing updates.
    GUIANIMALSTATUSCARE().Hide();
    // An update would show this as 0.5. Twenty ticks are two full intervals, and the bar must keep
    // its old 0.
    animal->GetVariable<float>(NeedCodes::NeedKey[400]) = 0.5f;
    Tick(20);
    EXPECT_FLOAT_EQ(Fill(400), 0.0f);
}

TEST_F(AnimalStatusTest, WithoutASelectedAnimalTheCaptionStaysAndNothingUpdates)
{
    // Id 0 stands for no selection. The layer also lacks cell 1_1, so one run covers both the
    // absent animal and the absent bar, which leaves three of four.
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
    // An update would have written Healthy or Ill, so the empty text shows that none took place.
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
    // The care tab is a screen of its own, so closing the animal window has to take the tab along,
    // as the next check demands.
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(GUIANIMALSTATUSCARE().IsShown());
    window.Show();
    EXPECT_FALSE(GUIAVATARSTATUS().IsShown());
}

TEST_F(AnimalStatusTest, TheFeatsTabListsTheKnownTricksAndShowsTheClickedOne)
{
    // Added in the reverse of the expected order: courbette has the lower code and comes first
    // although trainswim was set first. Its 1.5 is capped at a full bar.
    SetNeed("trainswim", 0.35f);
    SetNeed("courbette", 1.5f);
    GuiAnimalStatus& window = Window();
    window.Show();
    Click(window.FindComponent(u"feats", gui::KindOf(gui::WidgetKind::Button), false, false));
    GuiAnimalStatusFeat& feats = GUIANIMALSTATUSFEAT();
    EXPECT_TRUE(feats.IsShown());
    EXPECT_FALSE(GUIANIMALSTATUSCARE().IsShown()) << "the tabs exclude each other";
    const auto& rows = feats.GetRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(GetNeedName(static_cast<NeedCode>(rows[0]->GetTrickCode())), "courbette")
        << "ascending codes";
    EXPECT_FLOAT_EQ(rows[0]->GetBar()->GetFillRatio(), 1.0f);
    EXPECT_FLOAT_EQ(rows[1]->GetBar()->GetFillRatio(), 0.35f);
    // The icon name gets train in front unless the need name already has it: courbette becomes
    // traincourbette, trainswim stays.
    EXPECT_EQ(GuiAnimalStatusFeatEntry::IconName(rows[0]->GetTrickCode()), u"traincourbette");
    EXPECT_EQ(GuiAnimalStatusFeatEntry::IconName(rows[1]->GetTrickCode()), u"trainswim");
    // Opening the tab selects no row, so the noitem text stands here until the first click.
    EXPECT_EQ(platform::Utf16ToUtf8(feats.GetFeatName()->GetText()), "None");

    rows[1]->GetClickArea()->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    EXPECT_EQ(platform::Utf16ToUtf8(feats.GetFeatName()->GetText()), "Swimming");
    EXPECT_EQ(platform::Utf16ToUtf8(feats.GetDescriptionText()->GetText()), "Swims far");
    EXPECT_TRUE(rows[1]->GetSelection()->IsVisible());
    EXPECT_FALSE(rows[0]->GetSelection()->IsVisible());

    animal->GetVariable<float>(NeedCodes::NeedKey[rows[1]->GetTrickCode()]) = 0.5f;
    Tick(10);
    EXPECT_FLOAT_EQ(rows[1]->GetBar()->GetFillRatio(), 0.5f);
    window.Hide();
    EXPECT_FALSE(feats.IsShown());
}

TEST_F(AnimalStatusTest, ARowWhoseAnimalWentAwayRebuildsTheListOnlyAfterItsRefresh)
{
    SetNeed("trainswim", 0.35f);
    Window().Show();
    GuiAnimalStatusFeat& feats = GUIANIMALSTATUSFEAT();
    feats.Show();
    ASSERT_EQ(feats.GetRows().size(), 1u);
    GuiAnimalStatusFeatEntry* row = feats.GetRows().front();
    GAMEOBJECTMANAGER().RemoveAllObjects();
    // Refresh reports the lost animal by returning false and must not rebuild the list itself,
    // because that would delete the row while its own method is still running.
    EXPECT_FALSE(row->Refresh());
    EXPECT_EQ(feats.GetRows().front(), row) << "the row is still alive after its refresh";
    // The update acts on the failed refresh and empties the list, so the pointer row must not be
    // used after this line.
    Tick(10);
    EXPECT_TRUE(feats.GetRows().empty()) << "rebuilt at the next update";
    EXPECT_NE(std::find(log.debugs.begin(), log.debugs.end(), "Can't update empty animal entry!"),
              log.debugs.end());
}

} // namespace
