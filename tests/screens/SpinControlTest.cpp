/*
 * Exercises the spin controls that change a fee, the start credits and a speed scale through a
 * pair of buttons. The fixture builds a screen with a value text and two buttons, and MakeControl
 * ties a control to them and to an object id. No timer is involved: a press or a Start call sets
 * the direction, and the tests call the steps themselves. Results are read from the object's
 * variables, the value text and the visibility of the buttons.
 */
#include "gui/GuiKinds.h"
#include "gui/GuiTestSupport.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Text.h"
#include "objects/GameObjectManager.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/SpinControlScaleMinSpeed.h"
#include "screens/widgets/SpinControlStartCredits.h"
#include "screens/widgets/SpinControlUpdateFee.h"
#include "support/FakeParkServices.h"

using gui::SpinControl;

namespace {

class SpinControlTest : public guitest::GuiTest
{
protected:
    FakeParkServices fakes;
    // The widgets are made anew in SetUp for each test; the text and buttons are children of the
    // screen, which hangs below the GUI root.
    gui::Container* screen = nullptr;
    gui::Text* value = nullptr;
    gui::Button* increase = nullptr;
    gui::Button* decrease = nullptr;

    void SetUp() override
    {
        GuiTest::SetUp();
        screen = new gui::Container(&Gui());
        value = new gui::Text(screen);
        increase = new gui::Button(screen);
        increase->SetName(u"up");
        decrease = new gui::Button(screen);
        decrease->SetName(u"down");
    }
    void TearDown() override
    {
        // The object manager is shared by the tests, so it is emptied to let the next one use the
        // same ids, such as 7 for two of the rides.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GuiTest::TearDown();
    }

    // The id is set before the object is added, as the controls are later given nothing but this
    // id to find it. Callers may add variables afterwards through the returned pointer.
    static GameObjectPtr MakeSpinObject(uint32_t id)
    {
        GameObjectPtr object(new GameObject(u"thing", u"test"));
        object->id = id;
        EXPECT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
        return object;
    }
    // The buttons are found by name, the decreasing one first. They are bound before the object is
    // set, so the control is complete when it receives its id.
    template <typename Control> Control* MakeControl(uint32_t objectId)
    {
        auto* control = new Control(screen, value, nullptr);
        EXPECT_TRUE(BindSpinButtons(control, screen, u"down", u"up"));
        control->SetObject(objectId);
        return control;
    }
};

TEST_F(SpinControlTest, HeldIncreaseStepsTheFeeByOneThenFiveUpToMaxFee)
{
    const GameObjectPtr ride = MakeSpinObject(7);
    ride->AddVariable<int32_t>("fee", 0);
    ride->AddVariable<int32_t>("maxfee", 40);
    auto* control = MakeControl<gui::SpinControlUpdateFee>(7);
    control->SetVisible(true);
    EXPECT_FALSE(decrease->IsVisible()) << "a fee of 0 cannot decrease";

    increase->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    std::vector<int32_t> fees;
    // The loop ends because the control itself drops the Increasing bit once the fee reaches
    // maxfee; the last step still returns true.
    while (control->GetDirection() & SpinControl::Increasing)
    {
        EXPECT_TRUE(control->Step());
        fees.push_back(ride->GetVariable<int32_t>(FEE));
    }
    // Ten steps of 1 lead to 10, then six steps of 5 lead to 40.
    EXPECT_EQ(fees, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40}));
    EXPECT_FALSE(increase->IsVisible());
    EXPECT_TRUE(decrease->IsVisible());
    EXPECT_EQ(value->GetText(), u"40");
}

TEST_F(SpinControlTest, DecreasingNeverGoesBelowZeroAndAClickStepsOnce)
{
    const GameObjectPtr ride = MakeSpinObject(7);
    bool added = false;
    // The reference points at the stored variable, so the test can set and read the fee without
    // another lookup.
    int32_t& fee = ride->AddVariableRef<int32_t>("fee", added);
    ride->AddVariable<int32_t>("maxfee", 40);
    auto* control = MakeControl<gui::SpinControlUpdateFee>(7);

    fee = 20;
    // No Step runs between press and click, so the click has to carry out the one step still due:
    // 20 becomes 19.
    decrease->FireEvent(gui::EventOf(gui::GuiEvent::Press));
    decrease->FireEvent(gui::EventOf(gui::GuiEvent::ButtonClicked));
    EXPECT_EQ(fee, 19) << "the pending step of a click";
    EXPECT_EQ(control->GetDirection(), 0);

    // Ten steps of 1 take 13 down to 3. The eleventh is a step of 5 and would give -2, so the fee
    // is held at 0.
    fee = 13;
    control->StartDecrease();
    for (int i = 0; i < 10; ++i)
    {
        control->Step();
    }
    ASSERT_EQ(fee, 3);
    EXPECT_TRUE(control->Step()) << "a step of 5 from 3";
    EXPECT_EQ(fee, 0);
    EXPECT_FALSE(decrease->IsVisible());
    EXPECT_EQ(control->GetDirection() & SpinControl::Decreasing, 0);

    // Leaving the button clears the step count, so the next hold starts with small steps again.
    decrease->FireEvent(gui::EventOf(gui::GuiEvent::MouseLeave));
    EXPECT_EQ(control->GetStepCount(), 0);
}

TEST_F(SpinControlTest, AMissingObjectOrFeeChangesNothing)
{
    MakeSpinObject(8);
    // Object 8 exists but has no fee, and 99 was never added; both must end in a refused step and
    // an empty text.
    for (const uint32_t id : {8u, 99u})
    {
        auto* control = MakeControl<gui::SpinControlUpdateFee>(id);
        control->StartIncrease();
        EXPECT_FALSE(control->Step()) << id;
        EXPECT_TRUE(value->GetText().empty());
    }
}

TEST_F(SpinControlTest, StartCreditsGrowAfterTenStepsAndStayWithinTheirLimits)
{
    auto* control = MakeControl<gui::SpinControlStartCredits>(0);
    int64_t credits = 0;
    control->StartIncrease();
    for (int i = 0; i < 12; ++i)
    {
        credits = control->StepCredits(credits);
    }
    EXPECT_EQ(credits, 300000);
    // The count of steps carries over from the loop, so the larger step still applies; from here
    // it reaches the limit of 10000000 and goes no further.
    credits = 9950000;
    EXPECT_EQ(control->StepCredits(credits), 10000000);
    control->StartDecrease();
    // The step is larger than the 5000 left, so the result is held at 0 instead of turning
    // negative.
    EXPECT_EQ(control->StepCredits(5000), 0);
    control->SetObject(3);
    EXPECT_EQ(control->StepCredits(5000), 5000) << "binding another map clears the direction";
}

TEST_F(SpinControlTest, TheMinSpeedScaleIsBoundByOpenUpgradeItems)
{
    const GameObjectPtr ride = MakeSpinObject(10);
    ride->AddVariable<float>("scaleminspeed", 1.0f);
    ride->AddVariable<float>("maxmountedvelocity", 7.0f);
    ride->AddVariable<STDvector<uint32_t>>("inventorylist", {});
    // Item 11 alone sets the limit of 1.5, being open and not a vehicle. The closed item 12 and
    // the vehicle 13 have higher values, 3.0 and 4.0, so counting either would show at once.
    const struct
    {
        uint32_t id;
        float acceleration;
        bool open;
        bool vehicle;
    } items[] = {{11, 1.5f, true, false}, {12, 3.0f, false, false}, {13, 4.0f, true, true}};
    for (const auto& entry : items)
    {
        const GameObjectPtr item = MakeSpinObject(entry.id);
        item->AddVariable<float>("maxacceleration", entry.acceleration);
        item->AddVariable<bool>("open", entry.open);
        item->AddVariable<bool>("vehicle", entry.vehicle);
        // The key 10 is the ride's id, which places the items in that ride's inventory.
        fakes.inventory.items[10].push_back(entry.id);
    }
    auto* control = MakeControl<gui::SpinControlScaleMinSpeed>(10);
    EXPECT_FLOAT_EQ(control->GetUpperLimit(), 1.5f);

    // Here the start call changes the value by itself, with no Step: the scale goes from 1.0
    // straight to the limit of 1.5.
    control->StartIncrease();
    EXPECT_FLOAT_EQ(ride->GetVariable<float>(SCALEMINSPEED), 1.5f);
    EXPECT_EQ(value->GetText(), u"1.5x");
    // Changing the scale also resets the mounted velocity, which began at 7.
    EXPECT_FLOAT_EQ(ride->GetVariable<float>(MAXMOUNTEDVELOCITY), 0.0f);
    control->StartDecrease();
    EXPECT_FLOAT_EQ(ride->GetVariable<float>(SCALEMINSPEED), 1.0f);

    control->SetVisible(true);
    EXPECT_FALSE(increase->IsVisible());
    EXPECT_FALSE(decrease->IsVisible());
    EXPECT_TRUE(value->IsVisible());

    // The fake inventory still holds the items, so the fall to 1.0 comes from the missing variable
    // alone.
    ride->RemoveVariable<STDvector<uint32_t>>(INVENTORYLIST);
    EXPECT_FLOAT_EQ(control->GetUpperLimit(), 1.0f) << "no inventory list";
}

TEST_F(SpinControlTest, EnablingShowsOnlyTheButtons)
{
    auto* control = MakeControl<gui::SpinControlStartCredits>(0);
    control->SetVisible(false);
    // Everything was hidden just before, so whatever is visible now was shown by SetEnabled.
    control->SetEnabled(true);
    EXPECT_TRUE(increase->IsVisible());
    EXPECT_TRUE(decrease->IsVisible());
    EXPECT_FALSE(value->IsVisible());
    // Without a screen to search, binding reports failure.
    EXPECT_FALSE(BindSpinButtons(control, nullptr, u"down", u"up"));
}

} // namespace
