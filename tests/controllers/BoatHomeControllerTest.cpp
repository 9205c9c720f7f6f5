/*
 * Runs the boat home's update on a home with id 1 and checks which boats it lets out and takes
 * back. The constructor registers the home, and MakeBoat then lists each boat's id in the home's
 * entry of the fake inventory, so the home has to exist first. A test changes the variables of
 * home or boats between updates and reads back the boats' position, interactor, animation and
 * links. The gate search is tested apart from the updates, on a chain of links from the home to a
 * fence and on to its jambs.
 */
#include "controllers/vehicles/BoatHomeController.h"
#include "FacilityFixture.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

namespace {
class BoatHomeControllerTest : public FacilityFixture
{
protected:
    BoatHomeControllerTest()
    {
        home = Make(1);
        Set(home, "open", true);
        // Position and rotation differ from those MakeBoat sets, so a boat that was placed at the
        // gate can be told from one left where it was.
        Set(home, "translation", NiPoint3(800.0f, 600.0f, 0.0f));
        Set(home, "rotation", NiPoint3(0.0f, 0.0f, 2.0f));
        Set(home, "linkedobjects", STDvector<uint32_t>{});
    }
    // Boats are listed in the order of the calls, which is the order they leave in. Each starts
    // inactive, walking and without an interactor, so a release shows in all three values.
    GameObjectPtr MakeBoat(uint32_t id)
    {
        GameObjectPtr boat = Make(id);
        Set(boat, "vehicle", true);
        Set(boat, "actor", true);
        Set(boat, "active", false);
        Set(boat, "open", true);
        Set(boat, "indoor", false);
        Set(boat, "translation", NiPoint3(100.0f, 100.0f, 0.0f));
        Set(boat, "rotation", NiPoint3(0.0f, 0.0f, 0.0f));
        Set(boat, "targetanim", ANIM_WALK);
        Set(boat, "interactorid", uint32_t{0});
        Set(boat, "linkedobjects", STDvector<uint32_t>{});
        fakes.inventory.items[home->id].push_back(id);
        return boat;
    }
    // A linked object of the home or fence with the flags set.
    GameObjectPtr MakeLinked(uint32_t id, GameObjectPtr& to,
                             std::initializer_list<const char*> flags)
    {
        GameObjectPtr object = Make(id);
        Set(object, "linkedobjects", STDvector<uint32_t>{});
        for (const char* flag : flags)
        {
            Set(object, flag, true);
        }
        LinkObjects(to, object);
        return object;
    }
    static bool Active(const GameObjectPtr& boat) { return AppGameObject::IsObjectActive(boat); }

    BoatHomeController homes;
    GameObjectPtr home;
};
} // namespace

TEST_F(BoatHomeControllerTest, OpenBoatsLeaveOneAtATimeThroughTheGate)
{
    GameObjectPtr first = MakeBoat(2);
    GameObjectPtr second = MakeBoat(3);
    // No object has id 99. The list becomes 99, 2, 3, so the update has to get past the unknown id
    // to reach boat 2.
    fakes.inventory.items[home->id].insert(fakes.inventory.items[home->id].begin(), 99);
    homes.Update(home);
    ASSERT_TRUE(Active(first)) << "an unknown inventory id is skipped";
    EXPECT_FALSE(Active(second)) << "the first still has the gate as its interactor";
    EXPECT_EQ(first->GetVariable<NiPoint3>(TRANSLATION), NiPoint3(800.0f, 600.0f, 0.0f));
    EXPECT_FLOAT_EQ(first->GetVariable<NiPoint3>(ROTATION).z, 2.0f);
    EXPECT_TRUE(first->GetVariable<bool>(INDOOR));
    EXPECT_EQ(first->GetVariable<uint32_t>(INTERACTORID), home->id);
    EXPECT_EQ(first->GetVariable<AnimCode>(TARGETANIM), ANIM_STAND);
    EXPECT_EQ(GetLinkedObjectId(first, 0), home->id);

    // Out of the gate (another interactor): the second follows.
    first->GetVariable<uint32_t>(INTERACTORID) = 0;
    // The interactor id is the one value the test changed since the last update, so it is what
    // held boat 3 back.
    homes.Update(home);
    EXPECT_TRUE(Active(second));
}

TEST_F(BoatHomeControllerTest, AClosedBoatIsParkedAtTheGateOnceNobodyIsOnBoard)
{
    GameObjectPtr carrying = MakeBoat(2);
    GameObjectPtr empty = MakeBoat(3);
    homes.Update(home);
    // It is the home that closes here; the boats keep their own open flag set.
    home->GetVariable<bool>(OPEN) = false;
    // The first update let out boat 2 only, as boat 3 waits for the gate. Activating and moving
    // both by hand gives them the same start, so that the people on board decide.
    for (GameObjectPtr* boat : {&carrying, &empty})
    {
        AppGameObject::ActivateObject(*boat, true);
        (*boat)->GetVariable<NiPoint3>(TRANSLATION) = NiPoint3(300.0f, 200.0f, 0.0f);
    }
    // The counts go with the names by index: nobody at the bow, one at the stern. The zero in
    // front shows that one look at the first count is not enough.
    Set(carrying, "mountnodecountlist", STDvector<int32_t>{0, 1});
    Set(carrying, "mountnodenamelist", STDvector<String>{"bow", "stern"});
    // Both lists present and empty: nobody on board.
    Set(empty, "mountnodecountlist", STDvector<int32_t>{});
    Set(empty, "mountnodenamelist", STDvector<String>{});
    homes.Update(home);
    EXPECT_TRUE(Active(carrying));
    EXPECT_FALSE(Active(empty));
    EXPECT_EQ(empty->GetVariable<NiPoint3>(TRANSLATION), NiPoint3(800.0f, 600.0f, 0.0f));
    EXPECT_EQ(GetLinkedObjectId(empty, 0), 0u) << "unlinked";

    // The counts are now 0 and 0, so a list of zeros means an empty boat just as an empty list
    // does.
    carrying->GetVariable<STDvector<int32_t>>(MOUNTNODECOUNTLIST)[1] = 0;
    homes.Update(home);
    EXPECT_FALSE(Active(carrying));
    EXPECT_EQ(carrying->GetVariable<NiPoint3>(TRANSLATION), NiPoint3(800.0f, 600.0f, 0.0f));
}

TEST_F(BoatHomeControllerTest, ACatwalkHomesGateIsAJambOfItsFenceThatIsNoBuilding)
{
    struct Case
    {
        const char* name;
        bool fenceIsCatwalk;
        bool firstIsBuilding;
        bool secondJamb;
        // Expected id: 11 or 12 for a jamb, 1 for the home itself, which serves when the fence is
        // no catwalk. A building is still taken when it is the only jamb.
        uint32_t gate;
    };
    for (const Case& c : {Case{"first jamb", true, false, true, 11},
                          Case{"building, second jamb", true, true, true, 12},
                          Case{"building, no second", true, true, false, 11},
                          Case{"fence no catwalk", false, false, true, 1}})
    {
        SCOPED_TRACE(c.name);
        Set(home, "catwalk", true);
        GameObjectPtr fence = MakeLinked(10, home, {"fence"});
        Set(fence, "catwalk", c.fenceIsCatwalk);
        GameObjectPtr first = MakeLinked(11, fence, {"jamb"});
        Set(first, "building", c.firstIsBuilding);
        if (c.secondJamb)
        {
            MakeLinked(12, fence, {"jamb"});
        }
        EXPECT_EQ(BoatHomeController::FindGate(home)->id, c.gate);
        // The home lives through all the cases, so its link to the old fence is cut and the ids
        // are given up before the next case uses them again.
        UnlinkAllObjects(home);
        for (const uint32_t id : {10u, 11u, 12u})
        {
            GAMEOBJECTMANAGER().RemoveObject(id);
        }
    }
    home->GetVariable<bool>(CATWALK) = false;
    EXPECT_EQ(BoatHomeController::FindGate(home), home);
}
