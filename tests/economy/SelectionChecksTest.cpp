/*
 * Checks two yes-or-no questions about objects: whether one counts as non-colliding, and whether
 * it stands in a valid place. The first is answered from the object's own variables, the second by
 * looking up the id and passing the object to the build system, which is faked here.
 */
#include "EconomyFixtures.h"

#include "economy/SelectionChecks.h"
#include "objects/GameObjectManager.h"
#include "support/FakeParkServices.h"

namespace {
TEST(SelectionChecks, NonCollidingObjectsAreNeitherActorsNorColliders)
{
    const struct
    {
        const char* name;
        bool actor;
        bool radius;
        bool expected;
    } cases[] = {{"actor", true, false, false},
                 {"decoration with radius", false, true, false},
                 {"decoration", false, false, true}};
    for (const auto& entry : cases)
    {
        const GameObjectPtr object = MakeEconomyObject();
        SetVariable<bool>(*object, "actor", entry.actor);
        // The radius is added only where the case needs it, so the other objects lack the variable
        // altogether. Either being an actor or having a radius is enough for the answer false.
        if (entry.radius)
        {
            SetVariable<float>(*object, "collisionradius", 2.0f);
        }
        EXPECT_EQ(IsNonCollidingObject(object), entry.expected) << entry.name;
    }
    // A null pointer gives false, although it is neither an actor nor a collider.
    EXPECT_FALSE(IsNonCollidingObject(GameObjectPtr()));
}

TEST(SelectionChecks, PlacementIsTheBuildSystemsCheckOfAnExistingObject)
{
    UseFixtureRecords();
    FakeParkServices fakes;
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    const GameObjectPtr placed = manager.RegisterObject(u"marketing", u"poster", 0);
    ASSERT_TRUE(placed);
    EXPECT_TRUE(IsPlacementValid(placed->id));
    fakes.build.badPlacements.insert(placed->id);
    EXPECT_FALSE(IsPlacementValid(placed->id));

    // The calls above have logged placement checks; clearing them lets the last check prove that
    // an unknown id is refused before the build system is asked.
    fakes.log.Clear();
    EXPECT_FALSE(IsPlacementValid(placed->id + 1000));
    EXPECT_TRUE(fakes.log.Starting("BuildSystem::CheckPlacement").empty());
    // The manager is shared by all tests, so the object must not be left behind in it.
    manager.RemoveObject(placed->id);
}
} // namespace
