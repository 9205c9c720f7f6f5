/*
 * Asks objects for position and influence radius and checks who answers: the object's own
 * variables, the first object linked to a staff object, or a controller found by name. The fixture
 * registers FindController as the lookup for controller names, and the globals behind it let a
 * test swap the controller and count lookups. Controller answers differ from the objects' own
 * values, so each expectation shows which source was used.
 */
#include "ManagedObjects.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/world/ObjectInfluence.h"

#include <gtest/gtest.h>

namespace {
// A controller that answers every question with its own fixed values.
class FakeController : public ObjectInfluence
{
public:
    // False on purpose: an object that has a radius of its own must still report none while this
    // controller answers for it.
    bool HasInfluenceRadius(GameObjectPtr) override { return false; }
    cPosition GetPosition(GameObjectPtr) override { return {7, 8, 9}; }
    float GetInfluenceRadius(GameObjectPtr) override { return 42.0f; }
    void SetInfluenceRadius(GameObjectPtr, float radius) override { setRadius = radius; }
    float GetMaxInfluenceRadius(GameObjectPtr) override { return 99.0f; }
    bool IsInInfluenceRange(GameObjectPtr, const cPosition&) override { return true; }

    // Keeps the radius last passed in, so a test can see that the call arrived here and not at the
    // object.
    float setRadius = 0.0f;
};

// What FindController returns for "keeper"; setting it to null makes that name unknown as well.
FakeController* g_controller = nullptr;
int g_lookups = 0;

ObjectInfluence* FindController(const String& name)
{
    // Counted before the name is compared, so lookups that find nothing count too.
    ++g_lookups;
    return name == "keeper" ? g_controller : nullptr;
}

class InfluenceQueriesTest : public ManagedObjectsTest
{
protected:
    InfluenceQueriesTest()
    {
        g_controller = &controller;
        g_lookups = 0;
        ObjectInfluence::SetRegistry(&FindController);
    }
    ~InfluenceQueriesTest() override
    {
        // The registry goes first, so no lookup can run while the pointer is being cleared. The
        // controller member is destroyed only after this body, and the base class then removes the
        // objects with no registry set.
        ObjectInfluence::SetRegistry(nullptr);
        g_controller = nullptr;
    }

    // A negative radius leaves the variable out altogether, which differs from a radius of 0.
    static GameObjectPtr MakeAt(cPosition position, float radius)
    {
        GameObjectPtr object = MakeLinkable();
        object->AddVariable<cPosition>("position", position);
        if (radius >= 0)
        {
            object->AddVariable<float>("influenceradius", radius);
        }
        return object;
    }

    FakeController controller;
};
} // namespace

TEST_F(InfluenceQueriesTest, SquareRange)
{
    const GameObjectPtr hut = MakeAt({100, 200, 5}, 3.0f);
    struct Case
    {
        int32_t dx, dy;
        bool inRange;
    };
    // The range is a square with its edge included: (3, 3) is about 4.24 away in a straight line,
    // yet in range for radius 3. Height does not count, as the hut stands at z 5 and the positions
    // asked about are at z 0.
    const Case cases[] = {
        {3, 3, true}, {-3, 0, true}, {0, -3, true}, {4, 0, false}, {2, -4, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(GameObject::IsInInfluenceRange(hut, {100 + c.dx, 200 + c.dy, 0}), c.inRange)
            << c.dx << "," << c.dy;
    }
    const GameObjectPtr visitor = MakeAt({103, 197, 0}, -1);
    EXPECT_TRUE(GameObject::IsObjectInInfluenceRange(hut, visitor));
}

TEST_F(InfluenceQueriesTest, FarPositionsDoNotOverflow)
{
    // 49,600 squared does not fit in 32 bits.
    const GameObjectPtr hut = MakeAt({0, 0, 0}, 100.0f);
    // 49,600 squared is 2,460,160,000; wrapped to a signed 32-bit value it would be negative and
    // pass as close by.
    EXPECT_FALSE(GameObject::IsInInfluenceRange(hut, {49600, 0, 0}));
    EXPECT_FALSE(GameObject::IsInInfluenceRange(hut, {0, -49600, 0}));
    // The difference is 4,294,967,295, which wraps to -1 in 32 bits and would then fall within
    // radius 1.
    EXPECT_FALSE(
        GameObject::IsInInfluenceRange(MakeAt({INT32_MIN, 0, 0}, 1.0f), {INT32_MAX, 0, 0}));
    EXPECT_TRUE(GameObject::IsInInfluenceRange(MakeAt({0, 0, 0}, 50000.0f), {49600, 49600, 0}));
}

TEST_F(InfluenceQueriesTest, StaffUsesItsFirstLinkedObject)
{
    const GameObjectPtr hut = MakeAt({0, 0, 0}, 10.0f);
    const GameObjectPtr gardener = MakeAt({5, 5, 0}, -1);
    SetFlags(gardener, {"staff"});
    // Without a link there is nobody to take a radius from, so the answers are false and 0.
    EXPECT_FALSE(GameObject::HasInfluenceRadius(gardener));
    EXPECT_EQ(GameObject::GetInfluenceRadius(gardener), 0.0f);
    LinkObjects(gardener, hut);
    EXPECT_TRUE(GameObject::HasInfluenceRadius(gardener));
    EXPECT_EQ(GameObject::GetInfluenceRadius(gardener), 10.0f);
    // Setting and the maximum have no staff rule.
    GameObject::SetInfluenceRadius(gardener, 4.0f);
    EXPECT_EQ(hut->GetVariable<float>(INFLUENCERADIUS), 10.0f);
    EXPECT_EQ(GameObject::GetMaxInfluenceRadius(gardener), 0.0f);
    // The radius is read through the link at each query and not copied when linking, so a change
    // to the hut shows at the gardener at once.
    GameObject::SetInfluenceRadius(hut, 4.0f);
    EXPECT_EQ(GameObject::GetInfluenceRadius(gardener), 4.0f);
}

TEST_F(InfluenceQueriesTest, StaffLinkedToStaffEnds)
{
    const GameObjectPtr a = MakeAt({0, 0, 0}, -1);
    const GameObjectPtr b = MakeAt({0, 0, 0}, -1);
    SetFlags(a, {"staff"});
    SetFlags(b, {"staff"});
    // Each is staff, so passing the question on from one to the other might never end; the
    // expected answer is no radius.
    LinkObjects(a, b);
    EXPECT_FALSE(GameObject::HasInfluenceRadius(a));
    EXPECT_EQ(GameObject::GetInfluenceRadius(b), 0.0f);
    // Radius 0: only the object's own square is in range.
    EXPECT_TRUE(GameObject::IsInInfluenceRange(a, {0, 0, 0}));
    EXPECT_FALSE(GameObject::IsInInfluenceRange(a, {1, 0, 0}));
}

TEST_F(InfluenceQueriesTest, ControllerAnswersForItsObject)
{
    const GameObjectPtr keeper = MakeAt({1, 2, 3}, 5.0f);
    keeper->AddVariable<float>("maxinfluenceradius", 6.0f);
    keeper->controllerName = "keeper";
    EXPECT_FALSE(GameObject::HasInfluenceRadius(keeper));
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{7, 8, 9}));
    EXPECT_EQ(GameObject::GetInfluenceRadius(keeper), 42.0f);
    EXPECT_EQ(GameObject::GetMaxInfluenceRadius(keeper), 99.0f);
    // The position is far outside a radius of 42 around (7, 8), so true can only come from the
    // controller's own range check.
    EXPECT_TRUE(GameObject::IsInInfluenceRange(keeper, {1000, 1000, 0}));
    GameObject::SetInfluenceRadius(keeper, 3.0f);
    EXPECT_EQ(controller.setRadius, 3.0f);
    EXPECT_EQ(keeper->GetVariable<float>(INFLUENCERADIUS), 5.0f);

    // A name the AI system does not know: the object answers itself.
    keeper->controllerName = "nobody";
    EXPECT_TRUE(GameObject::HasInfluenceRadius(keeper));
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{1, 2, 3}));
    EXPECT_EQ(GameObject::GetMaxInfluenceRadius(keeper), 6.0f);
}

// The answer found for a name is kept with it: it is asked for again only once
// the name is assigned, answers are forgotten or the registry is replaced.
TEST_F(InfluenceQueriesTest, KeptAnswerHoldsUntilNameOrRegistryChanges)
{
    const GameObjectPtr keeper = MakeAt({1, 2, 3}, 5.0f);
    keeper->controllerName = "keeper";
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{7, 8, 9}));
    EXPECT_EQ(GameObject::GetInfluenceRadius(keeper), 42.0f);
    // Two queries, one lookup: the second used the answer kept with the name.
    EXPECT_EQ(g_lookups, 1);

    // Nothing tells the kept answer about this change, so the next query still reaches the old
    // controller, which is alive as a member of the fixture.
    g_controller = nullptr;
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{7, 8, 9}));
    ObjectInfluence::ForgetAnswers();
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{1, 2, 3}));
    EXPECT_EQ(g_lookups, 2);

    g_controller = &controller;
    // Assigning the same text is enough to have the name looked up again.
    keeper->controllerName = "keeper";
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{7, 8, 9}));
    EXPECT_EQ(g_lookups, 3);

    // A copy of the name carries its answer.
    const GameObjectPtr twin = MakeAt({4, 5, 6}, 5.0f);
    twin->controllerName = keeper->controllerName;
    EXPECT_EQ(GameObject::GetPosition(twin), (cPosition{7, 8, 9}));
    EXPECT_EQ(g_lookups, 3);

    // Replacing the registry drops kept answers, and with none set the object answers without a
    // lookup.
    ObjectInfluence::SetRegistry(nullptr);
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{1, 2, 3}));
    keeper->controllerName.clear();
    ObjectInfluence::SetRegistry(&FindController);
    // An empty name is not looked up even with the registry back, so the count stays at 3.
    EXPECT_EQ(GameObject::GetPosition(keeper), (cPosition{1, 2, 3}));
    EXPECT_EQ(g_lookups, 3);
}
