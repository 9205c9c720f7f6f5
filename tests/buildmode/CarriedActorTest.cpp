// Putting a carried actor down: by a press or by the release of the button.

#include "BuildModeFixture.h"

#include "ai/controllers/StateMachine.h"
#include "objects/Keywords.h"

#include <string>
#include <vector>

namespace {

// Supplies a warden that is being carried and whose target state is 0, so that what a test reads
// afterwards stems from DropCarried.
class CarriedActorTest : public BuildModeFixture
{
protected:
    CarriedActorTest()
    {
        Record(u"warden", [](GameObject& o) {
            o.AddVariable<bool>("actor", true);
            o.AddVariable<bool>("staff", true);
        });
    }

    // The warden carried from (400, 400), with the calls of its pick-up forgotten.
    GameObjectPtr Carried()
    {
        const GameObjectPtr warden = PlaceAt(u"warden", 400.0f, 400.0f);
        // A function that returns a value cannot use ASSERT, hence the soft check followed by a
        // null return, which the tests then assert on.
        EXPECT_TRUE(warden);
        if (!warden)
        {
            return nullptr;
        }
        EXPECT_TRUE(build.PickUpActor(warden->id));
        // The drop has to set state 2, and starting from 0 makes sure that this value is not left
        // over from the pick-up.
        StateMachine::SetTargetState(warden, 0);
        m_fakes.log.Clear();
        return warden;
    }
};

TEST_F(CarriedActorTest, APressSetsAStaffMemberToWorkAndAReleaseOnlyPutsItDown)
{
    struct Case
    {
        bool released;
        std::vector<std::string> calls;
    };
    // Only the press triggers the emitter and refreshes the position; both ways set the gravity
    // mode first and end with StopActor.
    const Case cases[] = {
        {false,
         {"ActorActions::SetGravityMode # true", "ActorActions::TriggerEmitter #",
          "ActorActions::RefreshObjectPosition #", "ActorActions::StopActor #"}},
        {true, {"ActorActions::SetGravityMode # true", "ActorActions::StopActor #"}},
    };
    for (const Case& c : cases)
    {
        const GameObjectPtr warden = Carried();
        ASSERT_TRUE(warden) << c.released;
        ASSERT_TRUE(build.DropCarried(c.released)) << c.released;
        std::vector<std::string> expected;
        for (std::string call : c.calls)
        {
            // The id is known only at run time, so the expected calls carry # in its place.
            expected.push_back(call.replace(call.find('#'), 1, std::to_string(warden->id)));
        }
        EXPECT_EQ(m_fakes.log.Starting("ActorActions::"), expected) << c.released;
        EXPECT_EQ(StateMachine::GetTargetState(warden), 2) << c.released;
        EXPECT_EQ(build.GetCarriedActor(), 0u) << c.released;
    }
}

TEST_F(CarriedActorTest, WithoutTheActorHelpersTheDroppedActorStillGetsItsTargetState)
{
    const GameObjectPtr warden = Carried();
    ASSERT_TRUE(warden);
    // The helpers are removed after the pick-up, so only the drop runs without them.
    PARKSERVICES().actors = nullptr;
    ASSERT_TRUE(build.DropCarried(true));
    EXPECT_EQ(StateMachine::GetTargetState(warden), 2);
    EXPECT_EQ(build.GetCarriedActor(), 0u);
}

} // namespace
