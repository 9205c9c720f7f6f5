// The recursive removal of park objects, the release of an actor's place at
// its interactor and the clearing of an object's location state.

#include "LifecycleFixture.h"

#include "ai/codes/NeedCodes.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using IdList = STDvector<uint32_t>;

// Base fixture for the removal tests. InteractionRelease derives from it and gets the same set-up,
// while LocationStateClearing builds on LifecycleFixture directly and does not run this
// constructor.
class ObjectRemoval : public LifecycleFixture
{
protected:
    // GoogleTest builds a new fixture object for every test, so the hooks are installed again
    // before each test body starts.
    ObjectRemoval() { AppGameObject::InstallLifecycleHooks(); }

    // An object that links can be made with.
    static GameObjectPtr MakeLinkable(uint32_t id, std::initializer_list<HashKey> flags = {})
    {
        GameObjectPtr object = Make(id, flags);
        // The list is set even though it is empty, which is the difference from a plain Make.
        // Objects on either side of LinkObjects come from this helper or get the same empty list
        // by hand.
        Set<IdList>(*object, LINKEDOBJECTS, {});
        return object;
    }

    // Each line is logged, in this order.
    void ExpectInOrder(const std::vector<std::string>& lines)
    {
        // Starting at 0 lets the first line stand anywhere in the log, since no index is below 0.
        size_t previous = 0;
        for (const std::string& line : lines)
        {
            const size_t index = services.log.IndexOf(line);
            // An index at or past the number of logged calls counts as not found. ASSERT_LT
            // returns from this helper alone, which is why the helper returns void, and the
            // calling test still goes on to its later checks.
            ASSERT_LT(index, Calls().size()) << "missing: " << line;
            // Other calls may stand between the lines; just the relative order counts. Indices 4,
            // 9, 12 pass, while 4, 9, 7 fail at the third line because 7 is below 9. Equal indices
            // pass, so a line may be listed twice in a row.
            EXPECT_GE(index, previous) << "out of order: " << line;
            previous = index;
        }
    }
};

TEST_F(ObjectRemoval, ASecondRemovalReturnsFalseAndDoesNothing)
{
    Make(1);
    EXPECT_TRUE(AppGameObject::RemoveObject(1, true, 10, true));
    EXPECT_FALSE(Exists(1));
    // From here the log holds nothing but what the two refused calls add, so the last check proves
    // that a refusal reaches none of the logged services.
    services.log.Clear();

    EXPECT_FALSE(AppGameObject::RemoveObject(1, true, 10, true));
    // Id 404 never existed, in contrast to id 1, which was removed above. Both must be refused
    // alike.
    EXPECT_FALSE(AppGameObject::RemoveObject(404, false, 0, false));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ObjectRemoval, SaleBooksByKindAndSoundsUnlessVisitorOrStaff)
{
    // A value books that amount; 0 books the object's own value, its price
    // when the values are swapped (the undo of a placement).
    const struct
    {
        const char* name;
        HashKey kind;
        bool sold;
        int32_t value;
        bool swap;
        // The exact booking line that a row expects, or nullptr when the object leaves without a
        // booking.
        const char* booking;
        bool sound;
    } cases[] = {
        {"animal", ANIMAL, true, 25, false, "EcoSim::Book animalsale 25 1 false false", true},
        {"facility", BUILDING, true, 25, false, "EcoSim::Book facilitysale 25 1 false false", true},
        {"visitor", VISITOR, true, 25, false, "EcoSim::Book facilitysale 25 1 false false", false},
        {"staff", STAFF, true, 25, false, "EcoSim::Book facilitysale 25 1 false false", false},
        {"own value", ANIMAL, true, 0, false, "EcoSim::BookObjectFee 1 animalsale false false 1",
         true},
        {"undo", BUILDING, true, 0, true, "EcoSim::BookObjectFee 1 facilitysale false true 1",
         true},
        {"unsold", ANIMAL, false, 25, false, nullptr, false}};
    // Id 1 can be made again in each row because the row before has removed it.
    for (const auto& entry : cases)
    {
        services.log.Clear();
        Make(1, {entry.kind});
        AppGameObject::RemoveObject(1, entry.sold, entry.value, false, entry.swap);
        // The prefix matches both EcoSim::Book and EcoSim::BookObjectFee, so comparing the whole
        // result also proves that a row does not book twice or in both ways.
        EXPECT_EQ(services.log.Starting("EcoSim::Book"),
                  entry.booking ? std::vector<std::string>{entry.booking}
                                : std::vector<std::string>{})
            << entry.name;
        // Comparing with entry.sound checks the silent rows as well: a sold visitor is booked but
        // makes no sound, and an unsold animal gives neither booking nor sound.
        EXPECT_EQ(services.log.Has("AudioSystem::PlayOneShotSound 7 false false 1"), entry.sound)
            << entry.name;
        // The fourth argument of RemoveObject was false, so no undo record may appear, not even in
        // the row that swaps the values.
        EXPECT_TRUE(services.log.Starting("UndoSystem::AddRemovedObject").empty()) << entry.name;
    }
}

// One avatar carries a child, an inventory item, a quest and KONTOR entries, so a single removal
// passes through many steps and their order can be read from one log.
TEST_F(ObjectRemoval, StepsRunInOrderAndPartsGoBeforeTheObject)
{
    // The last line expected below is a message of the LocationServiceLocationManager, so the role
    // has to be set before the removal.
    SetRole(kLocationService);
    const GameObjectPtr avatar = Make(10, {ANIMAL, AVATAR, INVENTORY});
    Set<WString>(*avatar, OBJECTMARKER, WString(u"m1"));
    Set<IdList>(*avatar, INVENTORYLIST, {11});
    Set<IdList>(*avatar, CHILDIDLIST, {12});
    Set<IdList>(*avatar, QUESTIDLIST, {500});
    Set<STDvector<String>>(*avatar, KONTOR, {String("apple")});
    Make(11);
    Make(12);
    // Object 10 stands first in the focus list and is also the kontor's object, which makes both
    // the focus release and the Kontor lines below due.
    services.focus.focused = {10, 3};
    services.kontor.objectId = 10;

    EXPECT_TRUE(AppGameObject::RemoveObject(10, true, 50, true));

    // Focus, sale, sound and the avatar's own undo record come first. Child 12 and then item 11
    // leave next, and the avatar's graphics go after both. The undo records differ in their last
    // value: true for the avatar, false for its parts.
    ExpectInOrder(
        {"FocusSystem::ReleaseFocus", "EcoSim::Book animalsale 50 1 false false",
         "AudioSystem::PlayOneShotSound 7 false false 1", "UndoSystem::AddRemovedObject 10 true",
         "QuestSystem::NotifyObjective 418 bare none m1", "UserManager::RemoveUserActor 0 10",
         "UndoSystem::AddRemovedObject 12 false", "GraphicSystem::RemoveObject 12",
         "UndoSystem::AddRemovedObject 11 false", "GraphicSystem::RemoveObject 11",
         "Inventory::RemoveItem 0 10", "QuestSystem::RemoveQuest 500", "Kontor::SetObjectId 0",
         "Kontor::ClearOffers", "Kontor::UpdateOffers false", "GraphicSystem::RemoveObject 10",
         "LocationServiceLocationManager::SendMessage 2 10 77 0 true 0"});
    // Ties the numbers of the last log line to a named kind of message, which must also be the
    // last one sent.
    EXPECT_EQ(services.locationService.sent.back().kind,
              LocationObjectMessage::Kind::ClientDestroyLocationObject);
    // Parts are removed without a sale and with an undo record.
    EXPECT_EQ(services.log.Starting("EcoSim::Book").size(), 1u);
    // The parts must be gone from the object manager too, not just from the graphics.
    for (const uint32_t id : {10u, 11u, 12u})
    {
        EXPECT_FALSE(Exists(id)) << id;
    }
}

TEST_F(ObjectRemoval, AnUnfocusedObjectLeavesTheFocusAlone)
{
    Make(10);
    // Being in the list is not enough. Object 10 stands second here and the focus stays, whereas
    // {10, 3} in the ordering test releases it.
    services.focus.focused = {3, 10};
    AppGameObject::RemoveObject(10, false, 0, false);
    EXPECT_FALSE(services.log.Has("FocusSystem::ReleaseFocus"));
}

TEST_F(ObjectRemoval, AUserActorLeavesTheAvatarsList)
{
    // The avatar's id is the first number in both log lines expected below, 1 here. The ordering
    // test sets no avatar in the user service and expects 0 in the same place.
    services.users.avatar = Make(1, {AVATAR});
    services.users.userActors = {5};
    Make(5);
    AppGameObject::RemoveObject(5, false, 0, false);
    EXPECT_TRUE(services.log.Has("UserManager::RemoveUserActor 1 5"));
    EXPECT_TRUE(services.log.Has("Inventory::RemoveItem 1 5"));
}

// The same owner with animals 2 and 3 is removed under three roles. In single play the animals go
// with the owner, under the location service they stay but leave the user actors, and on a client
// neither happens.
TEST_F(ObjectRemoval, AnimalsOfAnOwnerGoByRole)
{
    const struct
    {
        const char* name;
        uint32_t role;
        bool animalsRemoved;
        bool unregistered;
    } cases[] = {{"single play", kSinglePlay, true, false},
                 {"location service", kLocationService, false, true},
                 {"client", kClient, false, false}};
    for (const auto& entry : cases)
    {
        SetRole(entry.role);
        services.log.Clear();
        const GameObjectPtr owner = Make(1, {ANIMALOWNER});
        Set<IdList>(*owner, USERACTORLIST, {2, 3});
        Make(2);
        Make(3);

        AppGameObject::RemoveObject(1, false, 0, false);

        EXPECT_EQ(!Exists(2) && !Exists(3), entry.animalsRemoved) << entry.name;
        EXPECT_EQ(services.log.Has("UserManager::RemoveUserActor 1 2") &&
                      services.log.Has("UserManager::RemoveUserActor 1 3"),
                  entry.unregistered)
            << entry.name;
        // Two of the rows leave animals 2 and 3 alive, so the manager is emptied before the next
        // row makes the same ids again.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

// Objects 2 and 3 each have two links and lose the one to object 1. One link remains, which is
// below the minimum of 2 for object 2, so it goes, and equal to the minimum of 1 for object 3, so
// it stays.
TEST_F(ObjectRemoval, LinkedObjectsBelowTheirMinimumGoWithTheCallersArguments)
{
    const GameObjectPtr removed = MakeLinkable(1);
    const GameObjectPtr needy = MakeLinkable(2);
    Set<uint32_t>(*needy, MINNUMLINKS, 2);
    const GameObjectPtr content = MakeLinkable(3);
    Set<uint32_t>(*content, MINNUMLINKS, 1);
    const GameObjectPtr other = MakeLinkable(4);
    LinkObjects(removed, needy);
    LinkObjects(removed, content);
    LinkObjects(needy, other);
    LinkObjects(content, other);

    AppGameObject::RemoveObject(1, true, 30, true);

    EXPECT_FALSE(Exists(2));
    EXPECT_TRUE(Exists(3));
    // None of these objects has the ANIMAL flag, so the sale is booked as facilitysale.
    EXPECT_TRUE(services.log.Has("EcoSim::Book facilitysale 30 1 false false"));
    // The id in this line shows that the undo argument reached object 2 and not just the object
    // the caller named.
    EXPECT_TRUE(services.log.Has("UndoSystem::AddRemovedObject 2 true"));
    // Object 4 was linked to both 2 and 3. Removing 2 must also take its id out of the list at the
    // far end.
    EXPECT_EQ(Get<IdList>(*other, LINKEDOBJECTS), IdList{3});
}

// The gate and the house differ in the GATE flag alone, so that flag decides which one goes.
// Neither has MINNUMLINKS, which keeps the rule about minimum links out of this test.
TEST_F(ObjectRemoval, AJamblessRailTakesItsRailGatesAlong)
{
    const GameObjectPtr rail = MakeLinkable(1, {JAMBLESSRAIL});
    const GameObjectPtr gate = MakeLinkable(2, {RAIL, BUILDING, GATE});
    const GameObjectPtr house = MakeLinkable(3, {RAIL, BUILDING});
    LinkObjects(rail, gate);
    LinkObjects(rail, house);

    AppGameObject::RemoveObject(1, false, 0, false);

    EXPECT_TRUE(services.log.Has("BuildSystem::DetachRailSegment 1"));
    EXPECT_FALSE(Exists(2));
    EXPECT_TRUE(Exists(3));
}

// The remaining fence stands at the origin with direction 1.0. A jamb at x 10 takes that direction
// as it is, and a jamb at x -10 takes the opposite one, 1.0 + Pi or about 4.14.
TEST_F(ObjectRemoval, AJambTurnsToFaceTheRemainingFence)
{
    const struct
    {
        const char* name;
        float jambX;
        float direction;
    } cases[] = {{"in front", 10.0f, 1.0f}, {"behind", -10.0f, 1.0f + Pi}};
    for (const auto& entry : cases)
    {
        // Both rows use id 3 for the jamb, so lines left from the first row could satisfy the
        // order check of the second.
        services.log.Clear();
        const GameObjectPtr removed = MakeLinkable(1, {FENCE});
        const GameObjectPtr remaining = MakeLinkable(2, {FENCE});
        Set<NiPoint3>(*remaining, ROTATION, NiPoint3(0, 0, 1.0f));
        Set<NiPoint3>(*remaining, TRANSLATION, NiPoint3(0, 0, 0));
        const GameObjectPtr jamb = MakeLinkable(3, {JAMB});
        Set<NiPoint3>(*jamb, ROTATION, NiPoint3(0, 0, 0));
        Set<NiPoint3>(*jamb, TRANSLATION, NiPoint3(entry.jambX, 0, 0));
        LinkObjects(removed, jamb);
        LinkObjects(remaining, jamb);

        AppGameObject::RemoveObject(1, false, 0, false);

        // The expected value of the second row is a rounded float sum, hence the comparison with a
        // tolerance.
        EXPECT_FLOAT_EQ(Get<NiPoint3>(*jamb, ROTATION).z, entry.direction) << entry.name;
        // Taken out of the systems and put back after the turn.
        EXPECT_LT(services.log.IndexOf("GraphicSystem::RemoveObject 3"),
                  services.log.IndexOf("GraphicSystem::AddObject 3"))
            << entry.name;
        // The fence and the jamb outlive the removal, so they are cleared before the next row
        // reuses their ids.
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
}

TEST_F(ObjectRemoval, AJambThatFailsItsLinkTestStaysAsItIs)
{
    const GameObjectPtr removed = MakeLinkable(1, {GATE});
    const GameObjectPtr remaining = MakeLinkable(2, {FENCE});
    Set<NiPoint3>(*remaining, ROTATION, NiPoint3(0, 0, 1.0f));
    const GameObjectPtr jamb = MakeLinkable(3, {JAMB});
    Set<NiPoint3>(*jamb, ROTATION, NiPoint3(0, 0, 0.25f));
    LinkObjects(removed, jamb);
    LinkObjects(remaining, jamb);
    // Marks the jamb as failing its link test in the build service. Its starting direction of 0.25
    // differs from the 1.0 of the fence, so a turn would show.
    services.build.badJambLinks = {3};

    AppGameObject::RemoveObject(1, false, 0, false);

    EXPECT_EQ(Get<NiPoint3>(*jamb, ROTATION).z, 0.25f);
    // A jamb that is not turned is not put back into the graphics either, unlike in the test
    // above.
    EXPECT_FALSE(services.log.Has("GraphicSystem::AddObject 3"));
}

TEST_F(ObjectRemoval, ADecorationIsNoLongerAWaypointTarget)
{
    GAMEOBJECTMANAGER().AddCategoryFlag(WAY);
    Make(1, {WAY});
    const GameObjectPtr aimed = Make(2);
    Set<uint32_t>(*aimed, WAYPOINTTARGETOBJECTID, 9);
    const GameObjectPtr elsewhere = Make(3);
    Set<uint32_t>(*elsewhere, WAYPOINTTARGETOBJECTID, 8);
    // The way service supplies the waypoints here, not a WAYPOINTLIST. Id 404 has no object behind
    // it, so the search has to get past a missing waypoint.
    services.ways.waypoints[1] = {2, 3, 404};
    Make(9, {DECORATION});

    AppGameObject::RemoveObject(9, false, 0, false);

    // The waypoint that aimed at object 9 falls back to 0, while the one that aims at 8 must keep
    // its target.
    EXPECT_EQ(Get<uint32_t>(*aimed, WAYPOINTTARGETOBJECTID), 0u);
    EXPECT_EQ(Get<uint32_t>(*elsewhere, WAYPOINTTARGETOBJECTID), 8u);
    EXPECT_TRUE(services.log.Has("DialogSystemLink::RefreshTargetObjects"));
}

TEST_F(ObjectRemoval, AWayTakesItsWaypointsAlong)
{
    const GameObjectPtr way = Make(1, {WAY});
    Set<IdList>(*way, WAYPOINTLIST, {2, 3});
    Make(2, {WAYPOINT});
    Make(3, {WAYPOINT});

    AppGameObject::RemoveObject(1, false, 0, false);

    // Each waypoint is detached twice, first with false and then with true. Waypoint 2 is finished
    // before 3 begins, and both are done before the way leaves the graphics.
    ExpectInOrder({"WayManager::DetachWaypoint 2 false", "WayManager::DetachWaypoint 2 true",
                   "WayManager::DetachWaypoint 3 false", "WayManager::DetachWaypoint 3 true",
                   "GraphicSystem::RemoveObject 1"});
    EXPECT_FALSE(Exists(2));
    EXPECT_FALSE(Exists(3));
}

TEST_F(ObjectRemoval, AnObjectSetRemovesItsObjects)
{
    Make(1, {OBJECTSET});
    AppGameObject::RemoveObject(1, false, 0, false);
    EXPECT_TRUE(services.log.Has("ObjectSetManager::RemoveObjectSet 1"));
}

// Object 1 lists 2 as a child and 2 lists 1 as a limb. Following both lists without noticing that
// 1 is already being removed would go 1, 2, 1, 2 without end.
TEST_F(ObjectRemoval, HierarchyListsThatLeadBackEndTheRemoval)
{
    const GameObjectPtr parent = Make(1);
    const GameObjectPtr child = Make(2);
    Set<IdList>(*parent, CHILDIDLIST, {2});
    Set<IdList>(*child, LIMBIDLIST, {1});

    EXPECT_TRUE(AppGameObject::RemoveObject(1, false, 0, false));
    EXPECT_FALSE(Exists(1));
    EXPECT_FALSE(Exists(2));
}

// Starts with actor 1 at interactor 2 on node "seat2", with a count of 5. Indoor, seated and mount
// lists are left out, so each test adds the conditions it needs.
class InteractionRelease : public ObjectRemoval
{
protected:
    InteractionRelease()
    {
        actor = Make(1);
        Set<String>(*actor, INTERACTORNODENAME, String("seat2"));
        interactor = Make(2);
        Set<IdList>(*interactor, LINKEDOBJECTS, {});
        Set<int32_t>(*interactor, INTERACTORCOUNT, 5);
        // The actor waits twice, so {7, 1} after a release shows that one entry was taken out and
        // not every match.
        Set<IdList>(*interactor, WAITLIST, {7, 1, 1});
        // Keyed by the actor's id: this is how the actor service finds the interactor.
        services.actors.interactors[1] = interactor;
    }

    void AddMountLists()
    {
        // "seat2" stands at both index 1 and index 2, so a test can tell which of two equal names
        // is freed.
        Set<STDvector<String>>(*interactor, MOUNTNODENAMELIST,
                               {String("seat1"), String("seat2"), String("seat2")});
        Set<STDvector<int32_t>>(*interactor, MOUNTNODECOUNTLIST, {1, 1, 1});
    }

    GameObjectPtr actor;
    GameObjectPtr interactor;
};

// The interactor is neither a door nor a catwalk here. Its own count drops from 5 to 4 and the
// count of the parent named by PARENTID drops from 2 to 1.
TEST_F(InteractionRelease, IndoorAtARideFreesItsPlaceAndItsParentsCount)
{
    Set<bool>(*actor, INDOOR, true);
    const GameObjectPtr parent = Make(3);
    Set<int32_t>(*parent, INTERACTORCOUNT, 2);
    Set<uint32_t>(*interactor, PARENTID, 3);

    AppGameObject::ReleaseInteraction(actor);

    EXPECT_EQ(Get<int32_t>(*interactor, INTERACTORCOUNT), 4);
    EXPECT_EQ(Get<int32_t>(*parent, INTERACTORCOUNT), 1);
    // Without mount lists the actor still leaves the waiting list, once.
    EXPECT_EQ(Get<IdList>(*interactor, WAITLIST), (IdList{7, 1}));
}

// At a door or a catwalk the building is the place that is left, so its count drops from 2 to 1 to
// 0 over the two halves while the interactor keeps its 5.
TEST_F(InteractionRelease, IndoorAtADoorOrCatwalkLowersTheBuildingsCount)
{
    Set<bool>(*actor, INDOOR, true);
    const GameObjectPtr building = MakeLinkable(3, {BUILDING});
    Set<int32_t>(*building, INTERACTORCOUNT, 2);

    Set<bool>(*interactor, DOOR, true);
    LinkObjects(interactor, building);
    AppGameObject::ReleaseInteraction(actor);
    EXPECT_EQ(Get<int32_t>(*building, INTERACTORCOUNT), 1);
    EXPECT_EQ(Get<int32_t>(*interactor, INTERACTORCOUNT), 5);

    // A catwalk reaches the building through its fence.
    Set<bool>(*interactor, DOOR, false);
    Set<bool>(*interactor, CATWALK, true);
    // Without this the catwalk would still be linked to the building directly, and the way through
    // the fence would not be tested.
    UnlinkAllObjects(interactor);
    const GameObjectPtr fence = MakeLinkable(4, {FENCE});
    LinkObjects(interactor, fence);
    LinkObjects(fence, building);
    AppGameObject::ReleaseInteraction(actor);
    EXPECT_EQ(Get<int32_t>(*building, INTERACTORCOUNT), 0);
    // Neither release touches the waiting list, in contrast to the ride above.
    EXPECT_EQ(Get<IdList>(*interactor, WAITLIST), (IdList{7, 1, 1}));
}

TEST_F(InteractionRelease, ASeatedActorFreesItsMountNode)
{
    AddMountLists();
    Set<AnimCode>(*interactor, ANIMATION, static_cast<AnimCode>(410));
    services.actors.seated.insert(1);

    AppGameObject::ReleaseInteraction(actor);

    EXPECT_EQ(Get<int32_t>(*interactor, INTERACTORCOUNT), 4);
    // The actor's node "seat2" first matches at index 1, so that count goes from 1 to 0 and the
    // equal name at index 2 keeps its own.
    EXPECT_EQ(Get<STDvector<int32_t>>(*interactor, MOUNTNODECOUNTLIST),
              (STDvector<int32_t>{1, 0, 1}));
    EXPECT_EQ(Get<IdList>(*interactor, WAITLIST), (IdList{7, 1}));
    EXPECT_TRUE(services.log.Has("ActorActions::SetActorInteractorTarget 2 110"));
}

TEST_F(InteractionRelease, NothingForStaffStandingActorsOrAShortCountList)
{
    AddMountLists();
    AppGameObject::ReleaseInteraction(actor); // not seated
    Set<bool>(*actor, STAFF, true);
    // The actor is seated from here on, so in the next release the STAFF flag is what holds it
    // back.
    services.actors.seated.insert(1);
    AppGameObject::ReleaseInteraction(actor);
    EXPECT_EQ(Get<int32_t>(*interactor, INTERACTORCOUNT), 5);

    // A count list shorter than the name list is left alone.
    Set<bool>(*actor, STAFF, false);
    // "seat2" has index 1 but the list now has one entry, index 0, so there is no count to lower.
    Set<STDvector<int32_t>>(*interactor, MOUNTNODECOUNTLIST, {1});
    AppGameObject::ReleaseInteraction(actor);
    EXPECT_EQ(Get<STDvector<int32_t>>(*interactor, MOUNTNODECOUNTLIST), STDvector<int32_t>{1});
    // The log is not cleared in this test, so the check covers all three releases.
    EXPECT_TRUE(Calls().empty());
}

class LocationStateClearing : public LifecycleFixture
{
protected:
    // Stores a list with a single entry, so a cleared list and a kept one can be told apart.
    template <typename T> static void SetList(GameObject& object, HashKey key, const T& entry)
    {
        Set<STDvector<T>>(object, key, {entry});
    }
};

// The object has no flags. Position, parent and the child, limb and link lists are reset anyway;
// the other lists and the interactor id stay because the flags that go with them are absent.
TEST_F(LocationStateClearing, APlainObjectKeepsAllButTheAlwaysRows)
{
    const GameObjectPtr object = Make(1);
    Set<GameInt>(*object, CELL, 12);
    Set<cPosition>(*object, POSITION, cPosition{3, 4, 12});
    Set<uint32_t>(*object, PARENTID, 9);
    for (const HashKey list :
         {CHILDIDLIST, LIMBIDLIST, LINKEDOBJECTS, LAYERIDLIST, INVENTORYLIST, WAYPOINTLIST})
    {
        SetList<uint32_t>(*object, list, 5);
    }
    Set<uint32_t>(*object, INTERACTORID, 6);

    AppGameObject::ClearLocationState(object);

    EXPECT_EQ(Get<GameInt>(*object, CELL), -1);
    EXPECT_EQ(Get<cPosition>(*object, POSITION), cPosition{});
    EXPECT_EQ(Get<uint32_t>(*object, PARENTID), 0u);
    for (const HashKey list : {CHILDIDLIST, LIMBIDLIST, LINKEDOBJECTS})
    {
        EXPECT_TRUE(Get<IdList>(*object, list).empty()) << HashKeyCache::GetName(list);
    }
    for (const HashKey list : {LAYERIDLIST, INVENTORYLIST, WAYPOINTLIST})
    {
        EXPECT_EQ(Get<IdList>(*object, list), IdList{5}) << HashKeyCache::GetName(list);
    }
    EXPECT_EQ(Get<uint32_t>(*object, INTERACTORID), 6u);
    // Clearing must not create a variable that the object did not have.
    EXPECT_FALSE(object->HasVariable<STDvector<bool>>(LINKEDDIRECTIONS));
    EXPECT_TRUE(Calls().empty());
    // An empty pointer must be accepted; the check is that the call returns.
    AppGameObject::ClearLocationState(GameObjectPtr());
}

TEST_F(LocationStateClearing, AVisitorLosesItsTargetsNeedListsAndCandidates)
{
    const GameObjectPtr visitor = Make(1, {ACTOR, VISITOR});
    Set<uint32_t>(*visitor, INTERACTORID, 6);
    Set<uint16_t>(*visitor, WAYCURRENTWAYPOINT, 3);
    Set<cPosition>(*visitor, TARGETPOS, cPosition{1, 1, 1});
    Set<GameInt>(*visitor, OBJECTSCANCENTER, 40);
    Set<uint32_t>(*visitor, NEEDLISTPOS, 2);
    // List needs with one and two extra lists and with an extra list alone, a
    // place need, the ride need, and a listed need that the visitor lacks.
    ASSERT_TRUE(NeedCodes::IsFlagSet(NEED_EAT));
    // Eat stands for the needs that keep a list and a list position, preen for those that keep a
    // place. The checks below use ListKey and ListPosKey for the first and PosKey for the second.
    ASSERT_FALSE(NeedCodes::IsFlagSet(NEED_PREEN));
    for (const NeedCode need : {NEED_EAT, NEED_WATER, NEED_PARENT, NEED_PREEN, NEED_RIDE})
    {
        Set<float>(*visitor, NeedCodes::NeedKey[need], 0.5f);
    }
    // Fish is listed without having its need variable, and ride has the variable without being
    // listed. The fish list stays while the ride lists are cleared.
    Set<STDvector<NeedCode>>(*visitor, NEEDLIST,
                             {NEED_EAT, NEED_WATER, NEED_PARENT, NEED_PREEN, NEED_FISH});
    SetList<uint32_t>(*visitor, NeedCodes::ListKey[NEED_EAT], 8);
    Set<uint32_t>(*visitor, NeedCodes::ListPosKey[NEED_EAT], 1);
    SetList<uint32_t>(*visitor, LISTEATACTOR, 8);
    Set<cPosition>(*visitor, NeedCodes::PosKey[NEED_PREEN], cPosition{2, 2, 2});
    SetList<uint32_t>(*visitor, LISTPARENTACTOR, 4);
    SetList<uint32_t>(*visitor, LISTFISHACTOR, 4); // fish is listed but missing: kept
    SetList<GameInt>(*visitor, LISTWATERSIDE, 17);
    SetList<uint32_t>(*visitor, LISTWATERACTOR, 4);
    SetList<uint32_t>(*visitor, LISTRIDEACTOR, 3);
    SetList<float>(*visitor, LISTRIDEACTORVALUE, 0.5f);
    SetList<uint32_t>(*visitor, LISTWATCHACTOR, 3); // no watch need: kept
    SetList<GameInt>(*visitor, LISTWAYSIDE, 11);
    Set<GameInt>(*visitor, LASTWAYCELL, 11);
    SetList<uint32_t>(*visitor, LISTFENCE, 3); // not a rioter: kept

    AppGameObject::ClearLocationState(visitor);

    EXPECT_TRUE(services.log.Has("ActorActions::StopActor 1"));
    EXPECT_EQ(Get<uint32_t>(*visitor, INTERACTORID), 0u);
    // 65535 and the -1 values are the start values that OldVariableSchema::AddActor and AddVisitor
    // give these variables.
    EXPECT_EQ(Get<uint16_t>(*visitor, WAYCURRENTWAYPOINT), 65535);
    EXPECT_EQ(Get<cPosition>(*visitor, TARGETPOS), cPosition{});
    EXPECT_EQ(Get<GameInt>(*visitor, OBJECTSCANCENTER), -1);
    EXPECT_EQ(Get<uint32_t>(*visitor, NEEDLISTPOS), 0u);
    EXPECT_TRUE(Get<IdList>(*visitor, NeedCodes::ListKey[NEED_EAT]).empty());
    EXPECT_EQ(Get<uint32_t>(*visitor, NeedCodes::ListPosKey[NEED_EAT]), 0u);
    EXPECT_TRUE(Get<IdList>(*visitor, LISTEATACTOR).empty());
    EXPECT_EQ(Get<cPosition>(*visitor, NeedCodes::PosKey[NEED_PREEN]), cPosition{});
    EXPECT_TRUE(Get<IdList>(*visitor, LISTPARENTACTOR).empty());
    EXPECT_EQ(Get<IdList>(*visitor, LISTFISHACTOR), IdList{4});
    EXPECT_TRUE(Get<STDvector<GameInt>>(*visitor, LISTWATERSIDE).empty());
    EXPECT_TRUE(Get<IdList>(*visitor, LISTWATERACTOR).empty());
    EXPECT_TRUE(Get<IdList>(*visitor, LISTRIDEACTOR).empty());
    EXPECT_TRUE(Get<STDvector<float>>(*visitor, LISTRIDEACTORVALUE).empty());
    EXPECT_EQ(Get<IdList>(*visitor, LISTWATCHACTOR), IdList{3});
    EXPECT_TRUE(Get<STDvector<GameInt>>(*visitor, LISTWAYSIDE).empty());
    EXPECT_EQ(Get<GameInt>(*visitor, LASTWAYCELL), -1);
    EXPECT_EQ(Get<IdList>(*visitor, LISTFENCE), IdList{3});

    // The fence list still holds its entry from the first call, so this flag alone accounts for it
    // being cleared by the second.
    Set<bool>(*visitor, RIOTER, true);
    AppGameObject::ClearLocationState(visitor);
    EXPECT_TRUE(Get<IdList>(*visitor, LISTFENCE).empty());
}

// One object carries all the flags at once. The lists and ids that a plain object keeps are reset
// here because the matching flag is present.
TEST_F(LocationStateClearing, OwnFlagsClearTheirLists)
{
    const GameObjectPtr object =
        Make(1, {INVENTORY, ANIMALOWNER, WAY, WAYPOINT, AVATAR, RAILVEHICLE});
    for (const HashKey list : {INVENTORYLIST, USERACTORLIST, WAYPOINTLIST, QUESTIDLIST})
    {
        SetList<uint32_t>(*object, list, 5);
    }
    Set<uint32_t>(*object, WAYPARENTID, 4);
    Set<uint32_t>(*object, FRONTINTERACTOR, 4);
    Set<uint32_t>(*object, BACKINTERACTOR, 4);
    SetList<bool>(*object, LINKEDDIRECTIONS, true);

    AppGameObject::ClearLocationState(object);

    for (const HashKey list : {INVENTORYLIST, USERACTORLIST, WAYPOINTLIST, QUESTIDLIST})
    {
        EXPECT_TRUE(Get<IdList>(*object, list).empty()) << HashKeyCache::GetName(list);
    }
    for (const HashKey id : {WAYPARENTID, FRONTINTERACTOR, BACKINTERACTOR})
    {
        EXPECT_EQ(Get<uint32_t>(*object, id), 0u) << HashKeyCache::GetName(id);
    }
    // The object is no JAMBLESSRAIL. The directions are cleared because the variable is there.
    EXPECT_TRUE(Get<STDvector<bool>>(*object, LINKEDDIRECTIONS).empty());
}
} // namespace
