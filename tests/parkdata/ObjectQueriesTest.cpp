// The small object queries and the opening and closing of facilities.

#include "LifecycleFixture.h"

#include "ai/codes/AnimCodes.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
using IdList = STDvector<uint32_t>;

// Helpers that build registered objects holding little more than the variables a query reads. The
// queries follow ids through the object manager, so an id that was never made stands for an object
// that is gone.
class ObjectQueries : public LifecycleFixture
{
protected:
    static GameObjectPtr MakeAt(uint32_t id, float x, float y, float z)
    {
        GameObjectPtr object = Make(id);
        Set<NiPoint3>(*object, TRANSLATION, NiPoint3(x, y, z));
        return object;
    }

    // An item with ACTIVE and, when wanted, an ACTORANIM and a slot list.
    static GameObjectPtr MakeItem(uint32_t id, bool active, bool actorAnim, const char* slot)
    {
        GameObjectPtr item = Make(id);
        Set<bool>(*item, ACTIVE, active);
        if (actorAnim)
        {
            Set<uint32_t>(*item, ACTORANIM, 5);
        }
        // A null slot leaves PARENTSLOTLIST out altogether instead of adding an empty list.
        if (slot)
        {
            Set<STDvector<String>>(*item, PARENTSLOTLIST, {String(slot)});
        }
        return item;
    }
};

TEST_F(ObjectQueries, PlanarDistanceUsesTheGroundPlaneOnly)
{
    // From low to far the steps are 3 in x and 4 in y, which gives 5. The heights 0, 50 and -3
    // must not enter the result.
    const GameObjectPtr low = MakeAt(1, 1.0f, 2.0f, 0.0f);
    const GameObjectPtr high = MakeAt(2, 1.0f, 2.0f, 50.0f);
    const GameObjectPtr far = MakeAt(3, 4.0f, 6.0f, -3.0f);

    EXPECT_EQ(AppGameObject::PlanarDistance(low, high), 0.0f);
    EXPECT_EQ(AppGameObject::PlanarDistance(low, far), 5.0f);
    EXPECT_EQ(AppGameObject::PlanarDistanceToPoint(far, NiPoint3(1.0f, 2.0f, 99.0f)), 5.0f);
    // A missing object gives -1, which cannot be mistaken for a distance, as those are never
    // negative.
    EXPECT_EQ(AppGameObject::PlanarDistance(low, GameObjectPtr()), -1.0f);
    EXPECT_EQ(AppGameObject::PlanarDistance(GameObjectPtr(), low), -1.0f);
    EXPECT_EQ(AppGameObject::PlanarDistanceToPoint(GameObjectPtr(), NiPoint3(0, 0, 0)), -1.0f);
    // Without a TRANSLATION the object stands at the origin.
    EXPECT_EQ(AppGameObject::PlanarDistance(Make(4), far), std::sqrt(52.0f));
}

TEST_F(ObjectQueries, FindEquippedItemTakesActiveItemsOfTheSlotOrWithActorAnimation)
{
    const GameObjectPtr owner = Make(1);
    MakeItem(10, false, true, "hand"); // inactive: never returned
    MakeItem(11, true, false, "head"); // other slot
    MakeItem(12, true, false, "hand");
    MakeItem(13, true, true, "feet"); // actor animation: any slot
    // The list is searched in order and 99 has no object. For "hand", 10 is inactive and 11 sits
    // elsewhere, so 12 is found before 13. For "back" no slot fits and 13 is taken for its actor
    // animation.
    services.inventory.equipped[1] = {99, 10, 11, 12, 13};

    EXPECT_EQ(AppGameObject::FindEquippedItem(owner, "hand", false)->id, 12u);
    EXPECT_EQ(AppGameObject::FindEquippedItem(owner, "back", false)->id, 13u);
    services.inventory.equipped[1] = {10, 11};
    EXPECT_FALSE(AppGameObject::FindEquippedItem(owner, "hand", false));
    EXPECT_FALSE(AppGameObject::FindEquippedItem(GameObjectPtr(), "hand", true));
}

// The slot is no reason to take an item that is merely carried: 20 is active and fits the hand but
// has no actor animation. 98 has no object and 21 is inactive, which leaves 22.
TEST_F(ObjectQueries, FindEquippedItemSearchesTheInventoryForActorAnimationsOnRequest)
{
    const GameObjectPtr owner = Make(1);
    MakeItem(20, true, false, "hand");
    MakeItem(21, false, true, nullptr);
    MakeItem(22, true, true, nullptr);
    services.inventory.items[1] = {20, 98, 21, 22};

    EXPECT_FALSE(AppGameObject::FindEquippedItem(owner, "hand", false));
    EXPECT_EQ(AppGameObject::FindEquippedItem(owner, "hand", true)->id, 22u);
}

// Two conditions have to hold together: the avatar is seated, and its interactor is the object
// asked about. The steps below take away one at a time.
TEST_F(ObjectQueries, SeatedAvatarMustSitOnThisObject)
{
    const GameObjectPtr bench = Make(1);
    const GameObjectPtr other = Make(2);
    const GameObjectPtr avatar = Make(3);
    services.users.avatar = avatar;
    // Set before the avatar is seated, so the first check fails on the missing seat alone.
    services.actors.interactors[3] = bench;

    EXPECT_FALSE(AppGameObject::GetSeatedAvatar(bench)) << "standing";
    services.actors.seated.insert(3);
    EXPECT_EQ(AppGameObject::GetSeatedAvatar(bench), avatar);
    EXPECT_FALSE(AppGameObject::GetSeatedAvatar(other));
    services.actors.interactors.clear();
    EXPECT_FALSE(AppGameObject::GetSeatedAvatar(bench)) << "no interactor";
}

TEST_F(ObjectQueries, CopyAnimationMovesAddsAndOverwritesMovePoints)
{
    const AnimCode walk = AnimCodes::FindCode("walk");
    const AnimCode sit = AnimCodes::FindCode("sit");
    // The codes index the key arrays below, and 0 is what FindCode gives for a name it does not
    // know. The test has to stop here rather than work with the wrong key.
    ASSERT_NE(walk, 0);
    ASSERT_NE(sit, 0);
    const GameObjectPtr source = Make(1);
    const GameObjectPtr target = Make(2);
    Set<NiPoint3>(*source, AnimCodes::MoveKey[walk], NiPoint3(1, 2, 3));
    Set<NiPoint3>(*source, AnimCodes::MoveKey[sit], NiPoint3(4, 5, 6));
    // The target already has a sit move but no walk move, so one copy exercises both overwriting
    // and adding.
    Set<NiPoint3>(*target, AnimCodes::MoveKey[sit], NiPoint3(0, 0, 0));

    AppGameObject::CopyAnimationMoves(source, target);

    // Looks the variable up by its text name, which shows that it was added under the right name
    // and not only under a matching key.
    EXPECT_TRUE(HasVariableByName<NiPoint3>(*target, "movewalk"));
    EXPECT_EQ(Get<NiPoint3>(*target, AnimCodes::MoveKey[walk]), NiPoint3(1, 2, 3));
    EXPECT_EQ(Get<NiPoint3>(*target, AnimCodes::MoveKey[sit]), NiPoint3(4, 5, 6));
    // There is nothing to compare for a null target; the call only has to return.
    AppGameObject::CopyAnimationMoves(source, GameObjectPtr());
}

TEST_F(ObjectQueries, CopyAnimationTimesCopiesBothFamiliesButNotStand)
{
    const AnimCode walk = AnimCodes::FindCode("walk");
    const GameObjectPtr source = Make(1);
    const GameObjectPtr target = Make(2);
    Set<float>(*source, AnimCodes::TimeFromStandKey[walk], 0.5f);
    Set<float>(*source, AnimCodes::TimeToStandKey[walk], 0.75f);
    // "timestand2stand" and "timestand2stand" are one name for the stand code.
    Set<float>(*source, AnimCodes::TimeFromStandKey[ANIM_STAND], 2.0f);

    AppGameObject::CopyAnimationTimes(source, target);

    EXPECT_EQ(Get<float>(*target, HashKeyCache::LookupOrAdd("timestand2walk")), 0.5f);
    EXPECT_EQ(Get<float>(*target, HashKeyCache::LookupOrAdd("timewalk2stand")), 0.75f);
    EXPECT_FALSE(target->HasVariable<float>(AnimCodes::TimeFromStandKey[ANIM_STAND]));
}

// Either variable alone is enough; an object with neither is not a graphic attachment.
TEST_F(ObjectQueries, GraphicAttachmentsAreLayersAndNodeChildren)
{
    const GameObjectPtr layer = Make(1);
    Set<String>(*layer, TEXTURELAYER, String("dirt"));
    const GameObjectPtr nodeChild = Make(2);
    Set<String>(*nodeChild, PARENTNODENAME, String("hat"));
    EXPECT_TRUE(AppGameObject::IsGraphicAttachment(layer));
    EXPECT_TRUE(AppGameObject::IsGraphicAttachment(nodeChild));
    EXPECT_FALSE(AppGameObject::IsGraphicAttachment(Make(3)));
}

// Three cases end without a logged call: the value is already set, the object has no OPEN
// variable, and there is no object.
TEST_F(ObjectQueries, SetOpenWithTheCurrentValueDoesNothing)
{
    const GameObjectPtr facility = Make(1, {OPEN});
    AppGameObject::SetOpen(facility, true);
    AppGameObject::SetOpen(Make(2), false); // no OPEN
    AppGameObject::SetOpen(GameObjectPtr(), false);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ObjectQueries, ClosingStopsTheFacilityAndItsSubordinatesAndShowsClosed)
{
    const GameObjectPtr facility = Make(1, {OPEN, HEATRADIATOR});
    Set<WString>(*facility, INDICATIONOBJECTVISUALISATION, WString());
    // The ids are out of order and 404 has no object. Subordinates are expected in ascending
    // order, 5, 6, 7, children and limbs merged, with the unknown id passed over.
    Set<IdList>(*facility, CHILDIDLIST, {7, 5});
    Set<IdList>(*facility, LIMBIDLIST, {6, 404});
    Make(5);
    Make(6);
    Make(7);

    AppGameObject::SetOpen(facility, false);

    EXPECT_FALSE(Get<bool>(*facility, OPEN));
    EXPECT_EQ(Get<WString>(*facility, INDICATIONOBJECTVISUALISATION), u"closed");
    // The order is part of the check: first the facility itself, then the influence area, and the
    // subordinates last.
    const std::vector<std::string> expected = {
        "ObjectSync::StopObjectSyncedById 1", "AppTerrain::UpdateInfluenceArea 1 false",
        "ObjectSync::StopObjectSynced 5", "ObjectSync::StopObjectSynced 6",
        "ObjectSync::StopObjectSynced 7"};
    EXPECT_EQ(Calls(), expected);

    // Without clearing, front() would still return the first line of the closing.
    services.log.Clear();
    AppGameObject::SetOpen(facility, true);
    EXPECT_EQ(Get<WString>(*facility, INDICATIONOBJECTVISUALISATION), u"");
    EXPECT_EQ(Calls().front(), "ObjectSync::StartObjectSyncedById 1");
    EXPECT_EQ(Calls().back(), "ObjectSync::StartObjectSynced 7");
}

TEST_F(ObjectQueries, CountObjectsOfKindComparesKindsExactly)
{
    GAMEOBJECTMANAGER().AddCategoryFlag(ANIMAL);
    const struct
    {
        uint32_t id;
        const char* kind;
        bool animal;
    } objects[] = {{1, "zebra", true}, {2, "Zebra", true}, {3, "zebra", false},
                   {4, "zebra", true}, {5, "", true},      {6, "zebras", true}};
    for (const auto& entry : objects)
    {
        // Not made with Make, which registers the object at once with its flags alone. Here ANIMAL
        // and KIND have their values before AddObject sees the object.
        const GameObjectPtr object = GameObjectPtr(NewGameObject(u"bare", u"none"));
        object->id = entry.id;
        Set<bool>(*object, ANIMAL, entry.animal);
        Set<String>(*object, KIND, String(entry.kind));
        GAMEOBJECTMANAGER().AddObject(object);
    }
    // Objects 1 and 4 count. 2 differs in case, 3 has ANIMAL set to false, and 6 only begins with
    // the same letters.
    EXPECT_EQ(AppGameObject::CountObjectsOfKind("zebra", ANIMAL), 2);
    // An empty kind matches nothing, not even object 5, whose kind is empty too.
    EXPECT_EQ(AppGameObject::CountObjectsOfKind("", ANIMAL), 0);
    EXPECT_EQ(AppGameObject::CountObjectsOfKind("zebra", STAFF), 0);
}

TEST_F(ObjectQueries, CountInteractorsPrefersTheCountToTheMountNodes)
{
    const GameObjectPtr both = Make(1);
    Set<int32_t>(*both, INTERACTORCOUNT, 3);
    Set<STDvector<int32_t>>(*both, MOUNTNODECOUNTLIST, {1, 1});
    const GameObjectPtr mounts = Make(2);
    Set<STDvector<int32_t>>(*mounts, MOUNTNODECOUNTLIST, {1, 0, 2});

    // The mount nodes would add up to 2, so 3 shows that INTERACTORCOUNT is used and the two are
    // not summed.
    EXPECT_EQ(AppGameObject::CountInteractors(both), 3);
    EXPECT_EQ(AppGameObject::CountInteractors(mounts), 3);
    EXPECT_EQ(AppGameObject::CountInteractors(Make(3)), 0);
    EXPECT_EQ(AppGameObject::CountInteractors(GameObjectPtr()), 0);
}

// Each count is a different power of ten, so the digits of the sum tell which objects were counted
// and how often.
TEST_F(ObjectQueries, CountInteractorsAddsVehiclesOnceAndTrailersOfVehicles)
{
    const GameObjectPtr ride = Make(1);
    Set<int32_t>(*ride, INTERACTORCOUNT, 1);
    Set<IdList>(*ride, CHILDIDLIST, {2, 3});
    Set<IdList>(*ride, LIMBIDLIST, {});
    const GameObjectPtr car = Make(2, {VEHICLE});
    Set<int32_t>(*car, INTERACTORCOUNT, 10);
    const GameObjectPtr seat = Make(3); // not a vehicle
    Set<int32_t>(*seat, INTERACTORCOUNT, 1000);
    const GameObjectPtr boat = Make(4, {VEHICLE});
    Set<int32_t>(*boat, INTERACTORCOUNT, 100);
    // The car is a child and an inventory item; the boat only an item.
    services.inventory.items[1] = {2, 4};

    // 1 for the ride, 10 for the car and 100 for the boat. The car is reached twice but counted
    // once, and the seat's 1000 is missing because it is no vehicle.
    EXPECT_EQ(AppGameObject::CountInteractors(ride), 111);

    // A trailer counts for a vehicle, not for a ride that is none.
    const GameObjectPtr trailer = Make(5);
    // The value is false and the trailer is still counted below: having the variable is what marks
    // it.
    Set<bool>(*trailer, TRAILER, false);
    Set<int32_t>(*trailer, INTERACTORCOUNT, 10000);
    Set<IdList>(*trailer, LINKEDOBJECTS, {});
    Set<IdList>(*boat, LINKEDOBJECTS, {});
    Set<IdList>(*ride, LINKEDOBJECTS, {});
    LinkObjects(boat, trailer);
    LinkObjects(ride, trailer);
    EXPECT_EQ(AppGameObject::CountInteractors(boat), 10100);
    // 1 + 10 + 10100. The trailer's 10000 arrives once, through the boat; counting the ride's own
    // link as well would give 20111.
    EXPECT_EQ(AppGameObject::CountInteractors(ride), 10111);
}

// Both objects lead back to each other as trailers and as children, and one also through the
// inventory. Following the links without remembering the objects already visited would never end.
TEST_F(ObjectQueries, CountInteractorsEndsOnLinksThatLeadBack)
{
    // Two vehicles that are each other's trailer and child.
    const GameObjectPtr front = Make(1, {VEHICLE, TRAILER});
    const GameObjectPtr back = Make(2, {VEHICLE, TRAILER});
    for (const GameObjectPtr& object : {front, back})
    {
        Set<int32_t>(*object, INTERACTORCOUNT, 2);
        Set<IdList>(*object, LINKEDOBJECTS, {});
    }
    LinkObjects(front, back);
    Set<IdList>(*front, CHILDIDLIST, {2});
    Set<IdList>(*back, CHILDIDLIST, {1});
    services.inventory.items[2] = {1};

    // 2 for each vehicle, however many ways lead to it.
    EXPECT_EQ(AppGameObject::CountInteractors(front), 4);
}
} // namespace
