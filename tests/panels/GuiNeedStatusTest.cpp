/*
 * Runs the need status window against faked users, interactors and location states, with a real
 * layout and icon loaded from test data. SetUp builds one avatar and one lion that interact with
 * each other. The tests then change animation codes, interactors or the location state, advance
 * the clock with Tick, and read back the need code, object, name text, icon and bar. Once watching
 * has started, the window looks at the world again after five ticks, so a change becomes visible
 * after Tick(5). The icon test skips the watch and calls SetNeed directly.
 */
#include "panels/status/GuiNeedStatus.h"
#include "StatusPanelFixture.h"
#include "ai/codes/NeedCodes.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/Keywords.h"

namespace {

// The icon takes the left fifth of the window and the name sits above the two bars in the
// remaining 0.8. The widget names matter, since NeedName and ItemTexture look up needname and item
// by them.
constexpr char kNeedStatusLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                    "Picture|needstatus|needstatusback||0|0|1|1\n"
                                    "Picture|needstatus|item||0|0|0.2|1\n"
                                    "Text|needstatus|needname||0.2|0|0.8|0.5\n"
                                    "Picture|needstatus|barred||0.2|0.5|0.8|0.5\n"
                                    "Picture|needstatus|bargreen||0.2|0.5|0.8|0.5\n";

constexpr uint32_t kAvatarId = 1;
constexpr uint32_t kAnimalId = 2;
// Animation codes of the served object and the needs they serve.
constexpr int32_t kEatFlesh = 167;     // need 21, flesh
// Both codes are set on the animal, not on the avatar, because the need is derived from what the
// served object is doing.
constexpr int32_t kBeingPraised = 209; // need 400, sympathy

class NeedStatusTest : public paneltest::StatusPanelTest
{
protected:
    // These references keep the objects alive for the test body and are dropped in TearDown before
    // the base fixture goes down.
    GameObjectPtr avatar;
    GameObjectPtr animal;
    GuiTexture* fleshIcon = nullptr;

    void SetUp() override
    {
        StatusPanelTest::SetUp();
        NeedCodes::Build();
        // The third column is the text the window displays, so need 21 reads Meat and need 400
        // reads Affection.
        WriteTexts("need\tflesh\tMeat\t\t\n"
                   "need\tsympathy\tAffection\t\t\n"
                   "need\tcure\tCure\t\t\n");
        WriteLayout("iconsize", "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                "Picture|iconsize|icon||0|0|1|1\n");
        ASSERT_TRUE(InitGameIcons());
        // Flesh gets the sole need icon here, which lets need 45 stand for a need without a
        // picture.
        data.Write("cast/menu/icon/need/flesh.png", "icon");
        // The pointer is kept so that a test can check for this very texture and not just for some
        // texture being set.
        fleshIcon = textures.AddFile(
            std::u16string(data.Wide("cast")) + u"\\menu\\icon\\need\\flesh.png", 4, 4);

        avatar = MakeObject(kAvatarId, u"avatar", u"avatar");
        avatar->AddVariable<AnimCode>("animation", AnimCode(119));
        fakes.users.avatar = avatar;
        animal = MakeObject(kAnimalId, u"lion", u"animals");
        animal->AddVariable<AnimCode>("animation", AnimCode(kEatFlesh));
        animal->AddVariable<float>(NeedVariable(21), 0.25f);
        // The link is set in both directions. The feeding rule depends on the animal's side of it:
        // replacing the entry under kAnimalId is enough to keep the window down.
        fakes.actors.interactors[kAvatarId] = animal;
        fakes.actors.interactors[kAnimalId] = avatar;
        // Outdoors is the state in which the window hides when no rule applies, so tests start
        // from there and switch to a room where they need it.
        fakes.locationStates.currentState = "outdoor";
    }
    void TearDown() override
    {
        avatar = animal = GameObjectPtr();
        StatusPanelTest::TearDown();
    }
    // Builds the variable name from need plus the table name of the code. The table has to be
    // filled first, which SetUp does through NeedCodes::Build.
    static std::string NeedVariable(int32_t code)
    {
        return "need" + std::string(NeedCodes::Name[size_t(code)].data(),
                                    NeedCodes::Name[size_t(code)].size());
    }
    // Loads the window and starts the watch without showing it. The window appears after the first
    // check that finds a need, so callers tick five times first.
    GuiNeedStatus& Watching()
    {
        GuiNeedStatus& status = Loaded(GUINEEDSTATUS(), kNeedStatusLayer);
        status.StartWatching();
        return status;
    }
    static std::string NeedName()
    {
        auto* text = dynamic_cast<gui::Text*>(GUINEEDSTATUS().FindComponent(
            u"needname", gui::KindOf(gui::WidgetKind::Text), false, false));
        return platform::Utf16ToUtf8(text->GetText());
    }
    static GuiTexture* ItemTexture()
    {
        auto* item = dynamic_cast<gui::Picture*>(GUINEEDSTATUS().FindComponent(
            u"item", gui::KindOf(gui::WidgetKind::Picture), false, false));
        return item->GetTexture();
    }
};

TEST_F(NeedStatusTest, TheAvatarFeedingAnAnimalShowsTheFedNeedEveryFiveTicks)
{
    GuiNeedStatus& status = Watching();
    // Four ticks are one short of a check, and the fifth triggers it. Testing both sides pins the
    // interval to exactly five.
    Tick(4);
    EXPECT_FALSE(status.IsShown());
    Tick(1);
    ASSERT_TRUE(status.IsShown());
    EXPECT_EQ(status.GetNeedCode(), 21);
    EXPECT_EQ(status.GetObject(), animal);
    EXPECT_EQ(NeedName(), "Meat");
    EXPECT_EQ(ItemTexture(), fleshIcon);
    EXPECT_FLOAT_EQ(status.GetBar()->GetFillRatio(), 0.25f);

    // The bar follows the value, clamped.
    animal->GetVariable<float>(HashKeyCache::LookupOrAdd(NeedVariable(21))) = 1.7f;
    // The new value 1.7 is picked up at the next check and limited to 1.0, so an overfull need
    // cannot draw past the end of the bar.
    Tick(5);
    EXPECT_FLOAT_EQ(status.GetBar()->GetFillRatio(), 1.0f);
}

TEST_F(NeedStatusTest, WhoServesTheAnimalDecidesWhatIsShown)
{
    GuiNeedStatus& status = Watching();
    // Someone else feeds it: nothing, and outside the rooms the window goes.
    fakes.actors.interactors[kAnimalId] = MakeObject(9, u"keeper", u"staff");
    Tick(5);
    EXPECT_FALSE(status.IsShown());

    // Praise needs no interactor test.
    animal->GetVariable<AnimCode>(ANIMATION) = AnimCode(kBeingPraised);
    // The keeper is still the animal's interactor here, so the window coming up shows that praise
    // depends on the two animation codes.
    avatar->GetVariable<AnimCode>(ANIMATION) = AnimCode(430);
    Tick(5);
    EXPECT_TRUE(status.IsShown());
    EXPECT_EQ(status.GetNeedCode(), 400);
    EXPECT_EQ(NeedName(), "Affection");

    // Nothing applies in a room: the window keeps its need and object.
    avatar->GetVariable<AnimCode>(ANIMATION) = AnimCode(1);
    // The avatar's code 1 ends the praise. The location is changed before the tick, because the
    // check at the fifth tick reads both.
    fakes.locationStates.currentState = "medicroom";
    Tick(5);
    EXPECT_TRUE(status.IsShown());
    EXPECT_EQ(status.GetObject(), animal);

    // Outdoors it hides and lets the object go, and comes back when a rule applies again.
    fakes.locationStates.currentState = "outdoor";
    Tick(5);
    EXPECT_FALSE(status.IsShown());
    EXPECT_FALSE(status.GetObject());
    avatar->GetVariable<AnimCode>(ANIMATION) = AnimCode(430);
    Tick(5);
    EXPECT_TRUE(status.IsShown());
}

TEST_F(NeedStatusTest, AHealingShamanShowsTheCureOfItsPatientOutdoors)
{
    // Takes the avatar out of play, so that the need shown has to come from a shaman.
    avatar->GetVariable<AnimCode>(ANIMATION) = AnimCode(1);
    // This shaman has a patient too but is not healing. It must be passed over in favour of the
    // second one, or the zebra would be shown.
    GameObjectPtr idle = MakeObject(10, u"shaman", u"npc");
    idle->AddVariable<AnimCode>("animation", AnimCode(1));
    fakes.actors.interactors[10] = MakeObject(11, u"zebra", u"animals");
    GameObjectPtr healer = MakeObject(12, u"shaman", u"npc");
    healer->AddVariable<AnimCode>("animation", AnimCode(302));
    fakes.actors.interactors[12] = animal;

    GuiNeedStatus& status = Watching();
    Tick(5);
    EXPECT_TRUE(status.IsShown());
    EXPECT_EQ(status.GetNeedCode(), 500);
    EXPECT_EQ(status.GetObject(), animal);
    // The patient has no cure value: the window is marked, the bar stays.
    EXPECT_TRUE(status.IsMarked());
}

TEST_F(NeedStatusTest, ANeedWithoutIconShowsTheLayoutPictureAndIsReportedOncePerShowing)
{
    GuiNeedStatus& status = Loaded(GUINEEDSTATUS(), kNeedStatusLayer);
    // Read before any need is set, while the picture still has the texture it got from the layout.
    GuiTexture* layoutTexture = ItemTexture();
    status.Show();
    // Need 21 puts the flesh icon in place first. The following need 45 must therefore restore the
    // layout picture and not leave the old icon standing.
    status.SetNeed(21, animal);
    status.SetNeed(45, animal);
    EXPECT_EQ(ItemTexture(), layoutTexture);
    // Repeating the same need must not write a second report, so the count stays at 1 until the
    // window is shown again.
    status.SetNeed(45, animal);
    EXPECT_EQ(ConsoleCount("Need Picture not found"), 1u);
    status.Hide();
    status.Show();
    status.SetNeed(45, animal);
    EXPECT_EQ(ConsoleCount("Need Picture not found"), 2u);
}

TEST_F(NeedStatusTest, AnimationCodesOutsideTheTableServeNoNeed)
{
    // The values cover below zero, a modest overshoot and a very large index. Each has to give 0
    // and not read beyond the table.
    for (const int32_t code : {-1, 700, 1 << 30})
    {
        EXPECT_EQ(GuiNeedStatus::NeedOfAnimation(code), 0) << code;
    }
    EXPECT_EQ(GuiNeedStatus::NeedOfAnimation(kEatFlesh), 21);
}

TEST_F(NeedStatusTest, StoppingTheWatchHidesTheWindowForGood)
{
    GuiNeedStatus& status = Watching();
    Tick(5);
    ASSERT_TRUE(status.IsShown());
    status.StopWatching();
    // Twenty ticks span four check intervals, and the feeding rule still applies throughout, so a
    // watch left running would bring the window back.
    Tick(20);
    EXPECT_FALSE(status.IsShown());
    EXPECT_FALSE(status.IsWatching());
}

} // namespace
