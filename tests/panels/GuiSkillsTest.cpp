/*
 * Opens the skills panel on staff members built by hand and checks what its entries show and what
 * OK writes back. The focus fake holds an object id, the panel is loaded from the small layer
 * below and shown, and its entries are built from parallel lists kept as variables on the staff
 * object. A switch on an entry stays inside the panel until OnOk stores it in the object's active
 * list. The tests therefore compare two places: the entries for what the player sees, and the
 * object for what has been written.
 */
#include "panels/status/GuiSkills.h"
#include "PanelFixture.h"
#include "app/events/EventSystem.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/status/GuiSkillsEntry.h"

namespace {

// The first row names the columns and the others follow its order, with an empty texture field
// between two bars. The enable and disable buttons share one position because an entry shows one
// or the other.
constexpr char kSkillsLayer[] = "Type|Parent|Name|Texture|UVPosX|UVPosY|UVSizeX|UVSizeY\n"
                                "Text|skills|captiontext||0.3|0.2|0.4|0.05\n"
                                "Button|skills|cancel||0.3|0.7|0.1|0.05\n"
                                "Button|skills|layoff||0.45|0.7|0.1|0.05\n"
                                "Button|skills|ok||0.6|0.7|0.1|0.05\n"
                                "ScrollableContainer|skills|settings||0.3|0.3|0.35|0.35\n"
                                "Picture|skills|containerback||0.3|0.3|0.35|0.05\n"
                                "Button|skills|disable||0.6|0.3|0.04|0.04\n"
                                "Button|skills|enable||0.6|0.3|0.04|0.04\n"
                                "Text|skills|skill01||0.3|0.3|0.15|0.05\n"
                                "Picture|skills|bargreen||0.46|0.31|0.1|0.03\n"
                                "Picture|skills|barred||0.46|0.31|0.1|0.03\n"
                                "Picture|skills|barback||0.46|0.31|0.1|0.03\n"
                                "Picture|skills|skillsscroll_top||0.66|0.3|0.02|0.02\n"
                                "Picture|skills|skillsscroll_bottom||0.66|0.63|0.02|0.02\n"
                                "Picture|skills|skillsscroll_thumb||0.66|0.32|0.02|0.04\n"
                                "Picture|skills|skillsscroll_back||0.66|0.32|0.02|0.31\n";

class SkillsTest : public paneltest::PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // The rebuild test advances the clock in steps of this same 0.02, so the two values have
        // to change together.
        EVENTSYSTEM().SetTimerInterval(0.02f);
        WriteTexts("skills\tfeeding\tFeeding\t\t\nskills\tcleaning\tCleaning\t\t\n");
    }
    void TearDown() override
    {
        // The panel goes first, while the objects it was showing are still registered and the base
        // fixture is still up.
        Singleton<GuiSkills>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        PanelTest::TearDown();
    }
    GuiSkills& Shown(uint32_t focusedId)
    {
        // The panel takes its subject from the focus when it is shown, so the id has to be in
        // place before Show.
        fakes.focus.focused = {focusedId};
        GuiSkills& skills = Loaded(GUISKILLS(), kSkillsLayer);
        // An ASSERT would not compile here, since it returns without a value and this method
        // returns a reference.
        EXPECT_TRUE(skills.IsLoaded());
        skills.Show();
        return skills;
    }
    // A staff member with two skills: feeding (progress as given) and cleaning (learned).
    static GameObjectPtr MakeStaff(uint32_t id, float feedingProgress, bool feedingActive)
    {
        // Index i means the same skill in each of the four lists: 0 is feeding, 1 is cleaning. The
        // lists must stay equally long, or the panel shows no entries.
        GameObjectPtr staff(new GameObject(u"keeper", u"staff"));
        staff->id = id;
        staff->AddVariable<bool>("staff", true);
        staff->AddVariable<STDvector<String>>("skilllist",
                                              STDvector<String>{"feeding", "cleaning"});
        staff->AddVariable<STDvector<float>>("skillprogresslist",
                                             STDvector<float>{feedingProgress, 1.0f});
        staff->AddVariable<STDvector<bool>>("skillactivelist",
                                            STDvector<bool>{feedingActive, true});
        staff->AddVariable<STDvector<int32_t>>("skillsalarylist", STDvector<int32_t>{10, 20});
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(staff));
        return staff;
    }
    // The home reaches its staff member through linkedobjects, which holds the object's id and not
    // a pointer.
    static GameObjectPtr MakeStaffHome(uint32_t id, uint32_t staffId)
    {
        GameObjectPtr home(new GameObject(u"hut", u"staffhome"));
        home->id = id;
        home->AddVariable<String>("kind", String("staffhome"));
        home->AddVariable<STDvector<uint32_t>>("linkedobjects", STDvector<uint32_t>{staffId});
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(home));
        return home;
    }
    static const STDvector<bool>& ActiveList(const GameObjectPtr& staff)
    {
        // This refers to the vector stored in the object, so a call after OnOk sees the written
        // values.
        return staff->GetVariable<STDvector<bool>>(SKILLACTIVELIST);
    }
};

// Feeding at 0.5 is unlearned and has both buttons disabled, while cleaning at 1.0 can be
// switched. The visible button shows the present state and a click on it reverses that state:
// active cleaning shows the enable button, and clicking it switches cleaning off.
TEST_F(SkillsTest, ProgressFillsTheBarAndOnlyLearnedSkillsCanBeSwitched)
{
    MakeStaff(7, 0.5f, false);
    GuiSkills& skills = Shown(7);
    ASSERT_EQ(skills.GetEntries().size(), 2u);
    GuiSkillsEntry* feeding = skills.GetEntries()[0];
    GuiSkillsEntry* cleaning = skills.GetEntries()[1];
    EXPECT_FLOAT_EQ(feeding->GetBar()->GetFillRatio(), 0.5f);
    EXPECT_FALSE(feeding->GetDisableButton()->IsEnabled());
    EXPECT_FALSE(feeding->GetEnableButton()->IsEnabled());
    EXPECT_TRUE(cleaning->GetEnableButton()->IsEnabled());
    EXPECT_TRUE(cleaning->GetEnableButton()->IsVisible());
    EXPECT_FALSE(cleaning->GetDisableButton()->IsVisible());

    // The handler is called directly, past the disabled button, so the refusal has to come from
    // the handler itself.
    feeding->OnDisableClicked();
    EXPECT_FALSE(feeding->IsActive()) << "an unlearned skill cannot go to work";
    cleaning->OnEnableClicked();
    EXPECT_FALSE(cleaning->IsActive());
    EXPECT_TRUE(cleaning->GetDisableButton()->IsVisible());
}

TEST_F(SkillsTest, SwitchesSurviveARebuildAndOkWritesThem)
{
    const GameObjectPtr staff = MakeStaff(7, 1.0f, true);
    GuiSkills& skills = Shown(7);
    skills.GetEntries()[0]->OnEnableClicked();
    // The loop counts from 1 so that the times run 0.021, 0.041 and so on; the extra 0.001 keeps
    // float rounding from leaving an update just short of its interval.
    for (int tick = 1; tick <= GuiSkills::kUpdateTicks; ++tick)
    {
        EVENTSYSTEM().Update(0.02f * static_cast<float>(tick) + 0.001f);
    }
    ASSERT_EQ(skills.GetEntries().size(), 2u);
    // The entry is fetched from the panel again, because a pointer from before the rebuild may no
    // longer belong to it.
    EXPECT_FALSE(skills.GetEntries()[0]->IsActive()) << "kept over the rebuild";
    EXPECT_TRUE(ActiveList(staff)[0]) << "nothing written yet";

    skills.OnOk();
    EXPECT_EQ(ActiveList(staff), (STDvector<bool>{false, true}));
    EXPECT_FALSE(skills.IsShownAtOnce());
}

TEST_F(SkillsTest, UnwrittenSwitchesNeverMoveToAnotherStaffMember)
{
    MakeStaff(7, 1.0f, true);
    MakeStaff(8, 1.0f, true);
    GuiSkills& skills = Shown(7);
    skills.GetEntries()[0]->OnEnableClicked();
    // The refresh takes the pending switch through a rebuild before the panel is hidden, so a
    // remembered switch is also covered.
    skills.Refresh();
    skills.Hide();
    fakes.focus.focused = {8};
    // Show is called on the same panel without loading it again, so a leftover switch would still
    // be there. Staff member 8 has feeding active, and a leaked switch would make it inactive.
    skills.Show();
    ASSERT_EQ(skills.GetEntries().size(), 2u);
    EXPECT_TRUE(skills.GetEntries()[0]->IsActive());
}

TEST_F(SkillsTest, AStaffHomeStandsForItsStaffMemberAlsoWhenLayingOff)
{
    const GameObjectPtr staff = MakeStaff(7, 1.0f, false);
    // Object 3 gets the focus, yet the entries must come from object 7, whose feeding is inactive.
    MakeStaffHome(3, 7);
    GuiSkills& skills = Shown(3);
    ASSERT_EQ(skills.GetEntries().size(), 2u);
    EXPECT_FALSE(skills.GetEntries()[0]->IsActive());

    skills.OnLayOff();
    EXPECT_EQ(GAMEOBJECTMANAGER().FindObject(7), nullptr);
    EXPECT_NE(GAMEOBJECTMANAGER().FindObject(3), nullptr) << "the home stays";
}

TEST_F(SkillsTest, UnequalListsShowNothingAndOkWritesNothing)
{
    const GameObjectPtr staff = MakeStaff(7, 1.0f, true);
    // This leaves one salary beside two names, progress values and active flags. It has to happen
    // before Shown, which builds the entries.
    staff->GetVariable<STDvector<int32_t>>(SKILLSALARYLIST).pop_back();
    GuiSkills& skills = Shown(7);
    EXPECT_TRUE(skills.GetEntries().empty());
    skills.OnOk();
    // With no entries on show, OK must leave the stored list as it was and not replace it with an
    // empty one.
    EXPECT_EQ(ActiveList(staff), (STDvector<bool>{true, true}));
}

} // namespace
