#include "actors/actor/ObjectActionQueries.h"
#include "actors/actor/ActorController.h"
#include "ai/AIFixture.h"
#include "ai/AISystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A staff controller that would send the member with the given id (0: none)
// to any target, and remembers the events it was told of.
class AnsweringStaffController : public ActorController
{
public:
    explicit AnsweringStaffController(uint32_t member) : m_uiMember(member) {}

    GameObjectPtr FindObjectFor(GameObjectPtr /*target*/, AnimCode /*code*/) override
    {
        // Member 0 gives a null pointer, which stands for a controller that exists but has nobody
        // for the job.
        return m_uiMember ? GAMEOBJECTMANAGER().FindObject(m_uiMember) : GameObjectPtr();
    }
    bool HandleState(const GameObjectPtr& object, int32_t event, ActorMessage* /*message*/,
                     int32_t /*state*/) override
    {
        // Logs object id and event as one string, such as "7:42", so a single comparison covers
        // both.
        events.push_back(std::to_string(object->id) + ":" + std::to_string(event));
        return true;
    }

    std::vector<std::string> events;

private:
    uint32_t m_uiMember;
};

class ObjectActionQueriesTest : public AIFixture
{
protected:
    // Uses EXPECT because the fatal ASSERT macros return from the function and cannot be used in a
    // constructor.
    ObjectActionQueriesTest() { EXPECT_TRUE(AISYSTEM().Initialize()); }
};

TEST_F(ObjectActionQueriesTest, TheFirstStaffControllerWithAMemberForTheJobAnswers)
{
    MakeObjects({1, 21, 22, 23, 24});
    GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(1);
    const struct
    {
        const char* what;
        // A map is walked in name order, whatever order the case lists. "gardenerai" is thus
        // registered before "keeperai", yet keepers must win, so the priority cannot come from the
        // order of registration.
        std::map<std::string, uint32_t> members;
        uint32_t expected;
    } cases[] = {
        {"no staff controllers", {}, 0},
        {"none can do the job", {{"keeperai", 0}, {"gardenerai", 0}}, 0},
        {"keepers before gardeners", {{"gardenerai", 22}, {"keeperai", 21}}, 21},
        {"gardeners before vets", {{"veterinaryai", 23}, {"gardenerai", 22}}, 22},
        {"vets before garbagemen", {{"garbagemanai", 24}, {"veterinaryai", 23}}, 23},
        {"a garbageman when nobody else", {{"keeperai", 0}, {"garbagemanai", 24}}, 24},
        {"other controllers are not asked", {{"visitorai", 21}}, 0},
    };
    for (const auto& c : cases)
    {
        // Starts the AI system afresh, so that controllers added for the previous case cannot
        // answer in this one.
        AISYSTEM().Release();
        ASSERT_TRUE(AISYSTEM().Initialize());
        for (const auto& [name, member] : c.members)
        {
            AISYSTEM().AddController(name, new AnsweringStaffController(member), 0);
        }
        GameObjectPtr staff = FindStaffForJob(target, ANIM_NONE);
        // Maps a null result to 0, the value the table uses for nobody.
        EXPECT_EQ(staff ? staff->id : 0u, c.expected) << c.what;
    }
}

TEST_F(ObjectActionQueriesTest, ANotificationReachesOnlyTheObjectsOwnController)
{
    // The raw pointers are kept to read the event logs after the controllers have been handed to
    // the AI system.
    auto* own = new AnsweringStaffController(0);
    auto* other = new AnsweringStaffController(0);
    AISYSTEM().AddController("door", own, 0);
    AISYSTEM().AddController("gate", other, 0);
    GameObjectPtr object = MakeObject(7);
    object->AddVariable<int32_t>("aistate", 0);
    object->AddVariable<int32_t>("aistatetarget", 0);
    object->AddVariable<bool>("aistatechange", false);
    object->controllerName = "door";

    EXPECT_TRUE(NotifyController(object, 42));
    EXPECT_EQ(own->events, std::vector<std::string>{"7:42"});
    EXPECT_TRUE(other->events.empty());

    // A name without a controller and a null object both give false, and the log of the earlier
    // controller must stay at one event.
    object->controllerName = "missing";
    EXPECT_FALSE(NotifyController(object, 42));
    EXPECT_FALSE(NotifyController(nullptr, 42));
    EXPECT_EQ(own->events.size(), 1u);
}

TEST_F(ObjectActionQueriesTest, AReachTestLeavesTheObjectQueriesUnlimited)
{
    GameObjectPtr object = MakeObject(7);
    object->AddVariable<cPosition>("position", cPosition{300, 400, 0});
    object->AddVariable<float>("influenceradius", 250.0f);
    GameObjectPtr actor = MakeObject(8);
    // Range 0 means no bound, so this is the state the reach test has to restore.
    COLLISIONSYSTEM().SetQueryRange(0);

    TestActorReach(object, actor, ANIM_NONE);
    EXPECT_EQ(COLLISIONSYSTEM().GetQueryRange(), 0);
    // The centre stays at the object's position, a trace that the search was set up around it.
    // With range 0 it no longer limits later queries.
    EXPECT_EQ(COLLISIONSYSTEM().GetQueryCentre(), (cPosition{300, 400, 0}));
    EXPECT_FALSE(TestActorReach(nullptr, actor, ANIM_NONE));
    EXPECT_FALSE(TestActorReach(object, nullptr, ANIM_NONE));
}

} // namespace
