/*
 * Types, clicks and drags in the level dialog and checks what reaches the level settings, the
 * date, the AI clock and the object names. Some controls write at once, such as the factor and the
 * switches, while quest numbers and the date wait for their Set buttons. Date and clock are
 * process-wide singletons, so the fixture sets them before each test and destroys them afterwards.
 * Message boxes are answered from a queue that a test fills before the click.
 */
#include "ObjectDialogFixture.h"
#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "editor/level/CLeveleditorDialog.h"
#include "game/level/LevelSettings.h"
#include "gui/Manager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "platform/win32/MessageBox.h"
#include "support/InstalledService.h"

namespace {
using Level = CLeveleditorDialog;

class LeveleditorDialogTest : public ObjectDialogTest
{
protected:
    InstalledService<LevelSettings, &ParkServices::levelSettings> levelSettings;
    // Not initialised: its boxes are the system's.
    InstalledService<gui::Manager, &ParkServices::gui> gui;

    LeveleditorDialogTest()
    {
        levelSettings.animalSellFactor = 0.5F;
        levelSettings.locationSource = u"kept.loc";
        // The order is year, month, day: the dialog is expected to show day 5, month 4, year 3.
        GLOBALDATE().SetDate(3, 4, 5);
        AITIME().SetCount(0);
    }
    ~LeveleditorDialogTest() override
    {
        // Closes the dialogs while the settings and the gui service are still installed. Those
        // members are destroyed before the base class with its registry, so an open dialog would
        // otherwise outlive them.
        dialogs.CloseAll();
        Singleton<CDateImpl>::Destroy();
        Singleton<AITime>::Destroy();
        platform::ResetBoxes();
    }
    void Type(int id, const std::u16string& text) { platform::UserType(Control(id), text); }
    void Click(int id) { platform::UserClick(Control(id)); }
    LONG Position() const
    {
        return static_cast<LONG>(SendMessageW(Control(Level::kFactorSlider), TBM_GETPOS, 0, 0));
    }
};

TEST_F(LeveleditorDialogTest, FactorFollowsTheEditAndTheTrackbarWithinItsRange)
{
    ASSERT_NE(Open(DialogSystem::kLevelEditor), nullptr);
    EXPECT_EQ(Text(Level::kFactor), "0.5");
    EXPECT_EQ(Position(), 50);
    // The thumb stands at 100 times the factor, and the factor is held between 0 and 1: 1.5
    // becomes 1.0 at 100, -0.3 becomes 0 at 0. The rows build on each other, since "abc" must keep
    // the 0.29 of the row before.
    const struct
    {
        const char16_t* typed;
        float factor;
        LONG position;
    } cases[] = {{u"1.5", 1.0F, 100},
                 {u"-0.3", 0.0F, 0},
                 {u"0.29", 0.29F, 29},
                 // No number: nothing changes.
                 {u"abc", 0.29F, 29}};
    for (const auto& c : cases)
    {
        Type(Level::kFactor, c.typed);
        EXPECT_FLOAT_EQ(levelSettings.animalSellFactor, c.factor) << WideToNarrow(c.typed);
        EXPECT_EQ(Position(), c.position) << WideToNarrow(c.typed);
    }
    // A user's move writes the factor and its text; the text's echo must not
    // walk the thumb down a step where p * 0.01 is inexact.
    platform::UserDrag(Control(Level::kFactorSlider), {40, 29});
    EXPECT_FLOAT_EQ(levelSettings.animalSellFactor, 0.29F);
    EXPECT_EQ(Text(Level::kFactor), "0.29");
    EXPECT_EQ(Position(), 29);
}

TEST_F(LeveleditorDialogTest, SwitchesActAtOnceAndQuestNumbersOnSet)
{
    ASSERT_NE(Open(DialogSystem::kLevelEditor), nullptr);
    EXPECT_TRUE(IsDlgButtonChecked(Window(), Level::kDisposal) == BST_CHECKED);
    // The box starts checked, so this click turns disposal off, while the next two turn their
    // options on.
    Click(Level::kDisposal);
    Click(Level::kAnimalShop);
    Click(Level::kQuestsActive);
    const LevelSettings& level = levelSettings;
    EXPECT_FALSE(level.options.disposalEnabled);
    EXPECT_TRUE(level.options.globalMarketAnimalsEnabled);
    // Not clicked, so it shows that the animal switch leaves its neighbour alone.
    EXPECT_FALSE(level.options.globalMarketStaffEnabled);
    EXPECT_TRUE(level.randomQuestsActive);

    Type(Level::kQuestCount, u"7");
    Type(Level::kQuestChance, u"250");
    // Typing alone stores nothing; the number arrives with the Set button.
    EXPECT_EQ(level.randomQuestsNumber, 0u);
    Click(Level::kSetQuests);
    EXPECT_EQ(level.randomQuestsNumber, 7u);
    // The typed 250 is limited to 100.
    EXPECT_EQ(level.randomQuestsProbability, 100);
    // A field without a number stores nothing.
    Type(Level::kQuestCount, u"none");
    Type(Level::kQuestChance, u"30");
    Click(Level::kSetQuests);
    EXPECT_EQ(level.randomQuestsNumber, 7u);
    // The two fields are stored independently: the chance of 30 is taken although the count beside
    // it was no number.
    EXPECT_EQ(level.randomQuestsProbability, 30);

    // Refresh shows values changed elsewhere.
    levelSettings.randomQuestsNumber = 12;
    Click(Level::kRefresh);
    EXPECT_EQ(Text(Level::kQuestCount), "12");
}

TEST_F(LeveleditorDialogTest, DateIsSetFromTheFieldsAndResetFollowsTheClock)
{
    ASSERT_NE(Open(DialogSystem::kLevelEditor), nullptr);
    EXPECT_EQ(Text(Level::kDay), "5");
    EXPECT_EQ(Text(Level::kMonth), "4");
    EXPECT_EQ(Text(Level::kYear), "3");
    Type(Level::kDay, u"9");
    Type(Level::kMonth, u"2");
    Type(Level::kYear, u"7");
    Click(Level::kSetDate);
    CDateImpl& date = GLOBALDATE();
    EXPECT_EQ(date.day, 9);
    EXPECT_EQ(date.month, 2);
    EXPECT_EQ(date.year, 7);
    // The start year moves with the date, giving the later reset its year to return to.
    EXPECT_EQ(date.startYear, 7);
    // A month without a number leaves the date alone.
    Type(Level::kMonth, u"x");
    Click(Level::kSetDate);
    EXPECT_EQ(date.month, 2);

    // Moves the clock on by forty days' worth of ticks, so the reset has something to undo.
    AITIME().SetCount(date.GetTicksPerDay() * 40);
    date.Update(true);
    // Guards the test: if the day had not moved, the checks after the reset would pass without it.
    ASSERT_NE(date.day, 9);
    Click(Level::kResetClock);
    EXPECT_EQ(AITIME().GetCount(), 0);
    // The reset returns to the date set through the fields, 9 and 2, not to the 5 and 4 from the
    // fixture.
    EXPECT_EQ(date.day, 9);
    EXPECT_EQ(date.month, 2);
    EXPECT_EQ(Text(Level::kDay), "9");
    EXPECT_EQ(Text(Level::kMonth), "2");
}

TEST_F(LeveleditorDialogTest, ResetNamesAsksTwiceAndKeepsUserDefinedNames)
{
    const GameObjectPtr plain = AddObject(11, u"kontor", u"misc");
    plain->AddVariable<WString>("objectname", u"Old");
    const GameObjectPtr named = AddObject(12, u"kontor", u"misc");
    named->AddVariable<WString>("objectname", u"Bella");
    named->AddVariable<bool>("objectnameuserdefined", true);
    ASSERT_NE(Open(DialogSystem::kLevelEditor), nullptr);

    // Answers are used in order, one per box. Two cancels show that refusing the first question
    // does not skip the second.
    platform::PushBoxAnswer(IDCANCEL);
    platform::PushBoxAnswer(IDCANCEL);
    Click(Level::kResetNames);
    EXPECT_EQ(plain->GetVariable<WString>(OBJECTNAME), u"Old");
    ASSERT_EQ(platform::ShownBoxes().size(), 2u);
    EXPECT_EQ(platform::ShownBoxes()[0].text, "Reset all game object names?");
    EXPECT_EQ(platform::ShownBoxes()[1].text,
              "Reset LevelSettings locationsource name to current location name?");
    EXPECT_EQ(platform::ShownBoxes()[1].caption, "Warning");
    EXPECT_EQ(levelSettings.locationSource, u"kept.loc");

    // Now only the object names are confirmed; the location question is still answered with
    // cancel.
    platform::PushBoxAnswer(IDOK);
    platform::PushBoxAnswer(IDCANCEL);
    Click(Level::kResetNames);
    // rfind from position 0 yields 0 only when the name begins with "[kontor] ". The rest of the
    // generated name is left open.
    EXPECT_EQ(plain->GetVariable<WString>(OBJECTNAME).rfind(u"[kontor] ", 0), 0u);
    EXPECT_EQ(named->GetVariable<WString>(OBJECTNAME), u"Bella");

    Click(Level::kExit);
    EXPECT_EQ(dialogs.GetSlot(DialogSystem::kLevelEditor), nullptr);
}
} // namespace
