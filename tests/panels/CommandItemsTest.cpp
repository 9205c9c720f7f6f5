/*
 * Runs single command and pie menu items against fake game services and checks when they are
 * offered and what they do. A test registers objects with the flags or variables it needs, sets
 * the game's answers in the fields of orders and fakes, and calls an item's checks or its Execute.
 * The result is then read from the object's variables, the fakes' fields or the call log. No test
 * here empties that log, so an expected list of lines covers the calls from the start of the test.
 */
#include "CommandPanelFixture.h"
#include "ai/controllers/StateMachine.h"
#include "objects/AnimCode.h"
#include "objects/Keywords.h"
#include "panels/command/GuiCommandCleanShitIndirect.h"
#include "panels/command/GuiCommandCustomize.h"
#include "panels/command/GuiCommandOperate.h"
#include "panels/piemenu/GuiPieMenuDecreaseArea.h"
#include "panels/piemenu/GuiPieMenuDismissVisitor.h"
#include "panels/piemenu/GuiPieMenuEducade.h"
#include "panels/piemenu/GuiPieMenuEqualizePrices.h"
#include "panels/piemenu/GuiPieMenuIncreaseArea.h"
#include "panels/piemenu/GuiPieMenuIrrigate.h"
#include "panels/piemenu/GuiPieMenuObserve.h"
#include "panels/piemenu/GuiPieMenuOpen.h"
#include "panels/piemenu/GuiPieMenuSell.h"
#include "panels/piemenu/GuiPieMenuStaffLayOff.h"
#include "panels/piemenu/GuiPieMenuStamp.h"
#include "panels/piemenu/PieMenuAddRailOrder.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenServices.h"

#include <functional>
#include <memory>

using commandtest::CommandPanelTest;

namespace {

// Focus replaces the whole focus with one id, so the object needs its final id before it is
// focused; MakeObject sets it.
class CommandItemsTest : public CommandPanelTest
{
protected:
    // The items act on the focused object when they have no panel.
    void Focus(const GameObjectPtr& object) { fakes.focus.focused = {object->id}; }
};

// One row of the table: an item, an object with the listed flags set to true, and the answer
// expected under the given disposal switch. The name only labels a failure.
struct AvailabilityCase
{
    const char* name;
    std::function<std::unique_ptr<GuiCommandItem>()> item;
    // An initializer_list does not own its elements. They live as long as the table they are
    // written in, so a row must not be copied out and kept beyond it.
    std::initializer_list<const char*> flags;
    bool disposal;
    bool expected;
};

// Hides the item's type behind a factory, so that one table can hold different items and each row
// gets a new one with no state from the row before.
template <typename Item> std::function<std::unique_ptr<GuiCommandItem>()> Make()
{
    return [] { return std::make_unique<Item>(); };
}

TEST_F(CommandItemsTest, AvailabilityFollowsTheObjectsFlagsAndTheDisposalSwitch)
{
    const AvailabilityCase cases[] = {
        {"vehicle that is no ride", Make<GuiPieMenuSell>(), {"vehicle", "decoration"}, true, false},
        {"ride vehicle", Make<GuiPieMenuSell>(), {"vehicle", "ride"}, true, true},
        {"plant", Make<GuiPieMenuSell>(), {"plant"}, true, true},
        {"sell without disposal", Make<GuiPieMenuSell>(), {"plant"}, false, false},
        {"staff layoff", Make<GuiPieMenuStaffLayOff>(), {"staff"}, true, true},
        {"staff layoff without disposal", Make<GuiPieMenuStaffLayOff>(), {"staff"}, false, false},
        {"visitor layoff without disposal",
         Make<GuiPieMenuDismissVisitor>(),
         {"visitor"},
         false,
         true},
        {"stamp on ground", Make<GuiPieMenuStamp>(), {"ground"}, true, true},
        {"stamp on a catwalk fence", Make<GuiPieMenuStamp>(), {"fence", "catwalk"}, true, false},
        {"stamp on a ride decoration",
         Make<GuiPieMenuStamp>(),
         {"decoration", "ride"},
         true,
         false},
        {"customize", Make<GuiCommandCustomize>(), {"ground", "staff", "plant"}, true, false},
        {"educate", Make<GuiPieMenuEducade>(), {"ground", "staff", "plant"}, true, false},
        {"clean", Make<GuiCommandCleanShitIndirect>(), {"ground", "staff", "shit"}, true, false},
        {"water", Make<GuiPieMenuIrrigate>(), {"ground", "staff", "plant"}, true, false},
    };
    // The id is raised before use, so the 14 rows get 101 to 114. They must differ, since the
    // objects stay registered until TearDown and MakeObject expects AddObject to succeed.
    uint32_t id = 100;
    for (const AvailabilityCase& c : cases)
    {
        // Set before the check, because IsDisposalAllowed answers from this field. The same plant
        // can be sold with the switch on and not with it off, while dismissing a visitor does not
        // depend on it.
        orders.disposal = c.disposal;
        const auto item = c.item();
        EXPECT_EQ(item->CheckAvailable(MakeObject(++id, c.flags)), c.expected) << c.name;
        // An empty pointer must give false, not a crash, whatever the row expects for its object.
        EXPECT_FALSE(item->CheckAvailable(GameObjectPtr())) << c.name << " without object";
    }
}

// With cells of 2 the lower bound is 5 x 2 = 10 and the object's own maximum is 12. Starting at
// 11, one increase ends at 12, one decrease at 10, and a second decrease changes nothing.
TEST_F(CommandItemsTest, WorkAreaStepsStopAtFiveCellsAndAtTheMaximum)
{
    const GameObjectPtr staff = MakeObject(1, {"staff"});
    staff->AddVariable<float>("influenceradius", 11.0f);
    staff->AddVariable<float>("maxinfluenceradius", 12.0f);
    Focus(staff);
    orders.cellSize = 2.0f;
    GuiPieMenuIncreaseArea increase;
    increase.Execute();
    EXPECT_FLOAT_EQ(GameObject::GetInfluenceRadius(staff), 12.0f) << "capped at the maximum";
    GuiPieMenuDecreaseArea decrease;
    decrease.Execute();
    EXPECT_FLOAT_EQ(GameObject::GetInfluenceRadius(staff), 10.0f);
    decrease.Execute();
    EXPECT_FLOAT_EQ(GameObject::GetInfluenceRadius(staff), 10.0f) << "five cells of 2";
}

TEST_F(CommandItemsTest, BuildModesAddRailOrderGoesOnFromTheRailOfTheGate)
{
    // A rail gate with a default fence leads to its linked rail; the cursor is forced to
    // the rail's front only while the rail starts.
    const GameObjectPtr gate = MakeObject(1, {"building"});
    gate->AddVariable<String>("defaultfence", "fence");
    const GameObjectPtr post = MakeObject(2, {"fence"});
    const GameObjectPtr rail = MakeObject(3, {"jamblessrail"});
    // The fence comes first in the list, so the order has to pass over object 2 to find the rail,
    // object 3.
    gate->AddVariable<STDvector<uint32_t>>("linkedobjects", {post->id, rail->id});
    PieMenuAddRailOrder order;
    order.AddRailFrom(gate->id);
    EXPECT_TRUE(fakes.log.lines.empty()) << "a rail without a front starts nowhere";
    // This variable is what lets the rail start: the same call on the gate did nothing before it
    // was set. Its three numbers return as the forced cursor position.
    rail->AddVariable<NiPoint3>("fronttranslation", NiPoint3(3.0f, 4.0f, 5.0f));
    order.AddRailFrom(post->id);
    // No object has this id, so the lookup finds nothing and the order must end without a call.
    order.AddRailFrom(4711);
    EXPECT_TRUE(fakes.log.lines.empty()) << "neither a plain fence nor a missing object has a rail";
    order.AddRailFrom(gate->id);
    // The order of the lines matters: the cursor is forced before the rail starts and released
    // before it continues. The three calls that led nowhere added no line, so this is the whole
    // log.
    EXPECT_EQ(fakes.log.lines, (std::vector<std::string>{
                                   "ForcedCursor 3 4 5 true", "StartRailAt 3", "InteractionMode 2",
                                   "ForcedCursor 3 4 5 false", "ContinueRailFrom 3"}));
}

TEST_F(CommandItemsTest, OpenIsShownButDisabledOnABlockedAccount)
{
    const GameObjectPtr shop = MakeObject(1, {});
    shop->AddVariable<bool>("open", false);
    shop->AddVariable<String>("accounttype", "food");
    GuiPieMenuOpen open;
    EXPECT_TRUE(open.CheckAvailable(shop));
    EXPECT_TRUE(open.CheckEnabled(shop));
    // The same item and shop are asked again after the block, so the answer must come from the
    // account's present state and not from the first check.
    fakes.ecoSim.blocked.insert("food");
    EXPECT_FALSE(open.CheckEnabled(shop));
}

TEST_F(CommandItemsTest, ObserveInChaseModeEndsTheChaseForAnyObject)
{
    const GameObjectPtr animal = MakeObject(5, {"actor"});
    Focus(animal);
    GuiPieMenuObserve observe;
    observe.Execute();
    EXPECT_TRUE(orders.chase);
    // The focus is still on object 5, yet this run ends the chase and sets the interactor to 0
    // instead of 5. The item goes by the chase mode that the first run left in the fake.
    observe.Execute();
    EXPECT_FALSE(orders.chase);
    // Starting picks the lines with this prefix, so the ChaseMode lines that the fake also logs do
    // not disturb the comparison.
    EXPECT_EQ(fakes.log.Starting("CameraInteractor"),
              (std::vector<std::string>{"CameraInteractor  5", "CameraInteractor  0"}));
}

TEST_F(CommandItemsTest, EqualisingTouchesTheSameRecordInTheSameFolderOnly)
{
    const GameObjectPtr source = MakeObject(1, {}, u"shops", u"kiosk");
    const GameObjectPtr differs = MakeObject(2, {}, u"shops", u"kiosk");
    const GameObjectPtr matches = MakeObject(3, {}, u"shops", u"kiosk");
    const GameObjectPtr otherRecord = MakeObject(4, {}, u"shops", u"stand");
    const GameObjectPtr otherFolder = MakeObject(5, {}, u"rides", u"kiosk");
    // The source asks 7. Object 2 shares its folder and record and goes from 3 to 7, and object 3
    // has 7 already. Object 4 differs in the record and object 5 in the folder, so both keep 3.
    const int32_t fees[] = {7, 3, 7, 3, 3};
    const GameObjectPtr all[] = {source, differs, matches, otherRecord, otherFolder};
    for (size_t i = 0; i < 5; ++i)
    {
        all[i]->AddVariable<int32_t>("fee", fees[i]);
    }
    Focus(source);
    GuiPieMenuEqualizePrices equalize;
    equalize.Execute();
    const int32_t expectedFees[] = {7, 7, 7, 3, 3};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(all[i]->GetVariable<int32_t>(FEE), expectedFees[i]) << "object " << i + 1;
    }
}

TEST_F(CommandItemsTest, AvatarItemsAreOffWhileTheAvatarIsBusyUnlessItStands)
{
    const GameObjectPtr avatar = MakeObject(1, {"actor"});
    bool added = false;
    // A reference to the avatar's own variable: the assignments to animation below change what the
    // item reads from the avatar.
    AnimCode& animation = avatar->AddVariableRef<AnimCode>("targetanim", added);
    avatar->AddVariable<int32_t>("aistatetarget", 0);
    avatar->AddVariable<bool>("aistatechange", false);
    fakes.users.avatar = avatar;
    const GameObjectPtr bench = MakeObject(2, {});
    // Puts the bench in reach for the whole test, so that only the avatar's state and animation
    // can change the answer.
    orders.inReach.insert(2);
    GuiCommandOperate operate;
    EXPECT_TRUE(operate.CheckAvailable(bench));
    StateMachine::SetTargetState(avatar, 5);
    animation = ANIM_STAND;
    EXPECT_TRUE(operate.CheckAvailable(bench)) << "standing in state 5";
    // The target state is still 5. Only the animation differs from the check before, so it alone
    // turns the item off.
    animation = static_cast<AnimCode>(434);
    EXPECT_FALSE(operate.CheckAvailable(bench));
}

} // namespace

TEST_F(CommandItemsTest, TheCustomiseOrderOpensTheClosedScreenAndClosesTheShownOne)
{
    GuiAppContainer screen(u"customize");
    int opened = 0;
    // Both functions refer to locals of this test, the screen and the counter, and so may not be
    // called after it returns.
    SCREENSERVICES().screens["GUICUSTOMIZE"] = [&screen] { return &screen; };
    SCREENSERVICES().openCustomize = [&opened] { ++opened; };
    GuiCommandCustomize order;
    order.Execute();
    EXPECT_EQ(opened, 1);
    // The qualified name calls the base class's Show directly, without virtual dispatch, so the
    // screen counts as shown without any override running.
    screen.gui::Container::Show();
    ASSERT_TRUE(screen.IsShown());
    order.Execute();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_EQ(opened, 1);
    // TearDown clears the services too, but only after the locals of this body are gone, so the
    // functions that refer to them are dropped here.
    SCREENSERVICES().Clear();
}
