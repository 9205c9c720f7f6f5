/*
 * Drives AppGameObject::SelectPortal and ResolveGuideObject against objects registered in the
 * global object manager and checks which object comes back, what is written to the actor and which
 * service calls are logged. The first bool of SelectPortal admits portals and the second admits
 * entrances; with neither, the actor is sent to the park centre. The object manager, terrain and
 * application pointer are global, so the fixture sets them up before a test and takes them down
 * after it. A test first makes an actor, then portals or entrances, then selects and reads the
 * log.
 */
#include "ParkDataFixtures.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ApplicationFlags.h"
#include "core/MTRand.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "parkdata/AppGameObject.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Role bits for m_specialFlags. SetRole stores one of them as the whole word, so the tests run
// with a single role at a time.
constexpr uint32_t kSinglePlay = 1;
constexpr uint32_t kClient = 2;
constexpr uint32_t kLocationService = 4;

// Holds the world of one test: global objects and terrain set up in the constructor, plus the
// fakes whose logs the tests read. The static helpers build objects with just the variables that
// selection and placement are tested on.
class PortalSelectionTest : public ::testing::Test
{
protected:
    // The category flags are added before a test registers its first object, and the float data
    // types are declared before the terrain is initialised.
    PortalSelectionTest()
    {
        UseFixtureRecords();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        for (const HashKey flag : {PORTAL, MULTITARGETPORTAL, LOCATIONENTRANCE, WAYGUIDE})
        {
            GAMEOBJECTMANAGER().AddCategoryFlag(flag);
        }
        SetRole(kSinglePlay);
        ApplicationFlags::s_application = &application;
        // A flat park of 800 by 800 units at the height 2.5 of the "terrain" record.
        for (const char* name : {"autorockcosangle", "defaultterrainheight", "minterrainheight",
                                 "maxterrainheight", "plateaustepheight"})
        {
            DATA().AddDataType<float>(name);
        }
        // Drops a terrain that an earlier test may have left, so that the settings below go to a
        // new one.
        Singleton<TerrainImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
        // ASSERT_TRUE cannot be used in a constructor because it returns from the function. A
        // failure here is therefore recorded, but the test body still runs.
        EXPECT_TRUE(TERRAIN().Initialize(2, 5, 100.0f, 1));
    }
    ~PortalSelectionTest() override
    {
        Singleton<TerrainImpl>::Destroy();
        // The pointer refers to a member of this fixture, so it has to be cleared before the
        // members are destroyed.
        ApplicationFlags::s_application = nullptr;
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
    }

    // Replaces the whole flag word instead of adding a bit: after SetRole(kClient) the single play
    // bit from the constructor is gone.
    void SetRole(uint32_t flags) { application.m_specialFlags = flags; }

    // Sets the variable, adding it when the object lacks it.
    template <typename T> static void Put(GameObject& object, const char* name, const T& value)
    {
        // T is deduced from the value, so callers spell out String, WString or int32_t(0). A bare
        // literal such as "park" would be deduced as a char array.
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (object.HasVariable<T>(key))
        {
            object.GetVariable<T>(key) = value;
        }
        else
        {
            object.AddVariable<T>(name, value);
        }
    }

    // A registered object of the record with the bool flags set.
    static GameObjectPtr Make(uint32_t id, std::initializer_list<const char*> flags,
                              const WString& record = u"thing")
    {
        // The object is not registered yet, which lets callers put more variables on it first. Its
        // id must be unique within a test, because stored portals and RemoveObject refer to
        // objects by id.
        GameObjectPtr object(NewGameObject(record, u"none"));
        object->id = id;
        for (const char* flag : flags)
        {
            // Put also works when creating the object has already given it a variable of this
            // name.
            Put(*object, flag, true);
        }
        return object;
    }
    static void Register(const GameObjectPtr& object) { GAMEOBJECTMANAGER().AddObject(object); }

    // An actor of the record "guest" that left state "park" at location "zoo".
    static GameObjectPtr MakeActor(uint32_t id = 7)
    {
        GameObjectPtr actor = Make(id, {"actor"}, u"guest");
        Put(*actor, "applaststate", String("park"));
        Put(*actor, "applastlocation", WString(u"zoo"));
        // The y component is the depth used for placement: 2 here gives the 3 * 2 in the distance
        // to the portal.
        Put(*actor, "dimension", NiPoint3{1.0f, 2.0f, 3.0f});
        Put(*actor, "aistate", int32_t(0));
        Put(*actor, "aistatetarget", int32_t(0));
        Put(*actor, "aistatechange", false);
        // Starts as true, so a later false proves that the selection wrote it.
        Put(*actor, "indoor", true);
        Register(actor);
        return actor;
    }

    // A single-target portal at (100, 200, 0) of depth 4, turned by the angle.
    static GameObjectPtr MakePortal(uint32_t id, const char* state, const char* location,
                                    float angle = Pi)
    {
        GameObjectPtr portal = Make(id, {"portal"});
        Put(*portal, "targetstate", String(state));
        Put(*portal, "targetlocation", String(location));
        // The z of 0 differs from the ground height 2.5, which shows that a placed actor gets its
        // height from the terrain and not from the portal.
        Put(*portal, "translation", NiPoint3{100.0f, 200.0f, 0.0f});
        Put(*portal, "rotation", NiPoint3{0.0f, 0.0f, angle});
        Put(*portal, "dimension", NiPoint3{1.0f, 4.0f, 1.0f});
        Register(portal);
        return portal;
    }

    // The two lists run in parallel: entry i of the states belongs with entry i of the locations.
    // No translation, rotation or dimension is put here, so a test that places an actor at such a
    // portal has to add them.
    static GameObjectPtr MakeMultiPortal(uint32_t id, const STDvector<String>& states,
                                         const STDvector<String>& locations)
    {
        GameObjectPtr portal = Make(id, {"multitargetportal"});
        Put(*portal, "targetstatelist", states);
        Put(*portal, "targetlocationlist", locations);
        Register(portal);
        return portal;
    }

    // The name is what a caller asks for, and meantFor lists the actor records that the entrance
    // prefers. An entrance with an empty list can still be taken as the fallback.
    static GameObjectPtr MakeEntrance(uint32_t id, const char16_t* name,
                                      const STDvector<WString>& meantFor = {})
    {
        GameObjectPtr entrance = Make(id, {"locationentrance"});
        Put(*entrance, "objectname", WString(name));
        Put(*entrance, "locationentrancefor", meantFor);
        // The id doubles as the x coordinate, so the logged position tells the entrances apart:
        // entrance 50 stands at (50, 5, 6).
        Put(*entrance, "translation", NiPoint3{float(id), 5.0f, 6.0f});
        Put(*entrance, "rotation", NiPoint3{0.0f, 0.0f, 0.5f});
        Register(entrance);
        return entrance;
    }

    // Maps no object to 0, an id that no test gives out, so a failed selection is reported as a
    // plain number.
    static uint32_t IdOf(const GameObjectPtr& object) { return object ? object->id : 0; }

    // The constructor publishes the address of this member through s_application, so the object
    // must live as long as the fixture.
    ApplicationFlags application;
    // Its log keeps one text line per service call in call order, which is how the tests check
    // both the arguments and the sequence.
    FakeParkServices services;
    CapturedLog log;
};
} // namespace

TEST_F(PortalSelectionTest, OnlyActorsAreSelectedFor)
{
    // Has no actor flag. The portal below has the state "park", so a null result comes from the
    // object being refused and not from a lack of portals.
    GameObjectPtr thing = Make(3, {});
    Register(thing);
    MakePortal(20, "park", "");
    EXPECT_EQ(AppGameObject::SelectPortal(thing, true, true, u""), nullptr);
    EXPECT_EQ(AppGameObject::SelectPortal(nullptr, true, true, u""), nullptr);
    // The refusal comes before any service is used; even the lookup of a stored portal id is not
    // made.
    EXPECT_TRUE(services.log.lines.empty());
}

TEST_F(PortalSelectionTest, SinglePlayMatchesStateAndAnEmptyOrEqualLocation)
{
    struct Case
    {
        const char* state;
        const char* location;
        bool matches;
    };
    // The actor has state "park" and location "zoo". In single play both sides must fit:
    // "park/airport" fails on the location and "room/zoo" on the state. "Park" fails because the
    // state is compared with regard to case.
    const Case cases[] = {{"park", "", true},  {"park", "zoo", true},  {"park", "airport", false},
                          {"room", "", false}, {"room", "zoo", false}, {"Park", "", false}};
    for (const Case& c : cases)
    {
        // Each round reuses the ids 7 and 20, so the objects of the round before must go first.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GameObjectPtr actor = MakeActor();
        MakePortal(20, c.state, c.location);
        EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, true, false, u"")), c.matches ? 20u : 0u)
            << c.state << "/" << c.location;
    }
}

TEST_F(PortalSelectionTest, LocationServiceMatchesStateOrLocationAndAClientNeverBySearch)
{
    struct Case
    {
        uint32_t role;
        const char* state;
        const char* location;
        bool matches;
    };
    // For the location service one fitting side is enough: "park/airport" matches by state and
    // "room/zoo" by location, while "room/airport" has neither. A client gets nothing from the
    // search even when both sides are equal.
    const Case cases[] = {{kLocationService, "park", "airport", true},
                          {kLocationService, "room", "zoo", true},
                          {kLocationService, "room", "airport", false},
                          {kClient, "park", "zoo", false},
                          {kClient, "park", "", false}};
    for (const Case& c : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        SetRole(c.role);
        GameObjectPtr actor = MakeActor();
        MakePortal(20, c.state, c.location);
        EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, true, false, u"")), c.matches ? 20u : 0u)
            << c.role << " " << c.state << "/" << c.location;
    }
}

TEST_F(PortalSelectionTest, LastMatchWinsAndMultiTargetPortalsComeAfterSinglePortals)
{
    GameObjectPtr actor = MakeActor();
    // Pair 0 is room/x and does not fit; pair 1 has the actor's state. The portal is registered
    // first and still wins, so the order of the two kinds counts for more than the order of
    // registration.
    MakeMultiPortal(10, {"room", "park"}, {"x", ""});
    MakePortal(20, "park", "");
    MakePortal(30, "park", "zoo");
    MakePortal(40, "room", "");
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, true, false, u"")), 10u);

    GAMEOBJECTMANAGER().RemoveObject(10);
    // Portals 20 and 30 both match and the later one is kept. Portal 40 comes later still but has
    // the wrong state, so it does not replace the match.
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, true, false, u"")), 30u);
}

TEST_F(PortalSelectionTest, MultiTargetPortalReadsOnlyCompletePairs)
{
    GameObjectPtr actor = MakeActor();
    // The second state fits the actor but has no location beside it. Reading stops after the pair
    // room/zoo, which fails on the state, so nothing is found.
    MakeMultiPortal(10, {"room", "park"}, {"zoo"});
    log.Clear();
    EXPECT_EQ(AppGameObject::SelectPortal(actor, true, false, u""), nullptr);
    EXPECT_EQ(log.debugs, (std::vector<std::string>{
                              "portal thing of folder none has 2 target states but 1 target "
                              "locations"}));
}

TEST_F(PortalSelectionTest, StoredPortalIdIsTakenEvenByAClient)
{
    SetRole(kClient);
    GameObjectPtr actor = MakeActor();
    MakePortal(20, "elsewhere", "");
    // The key holds the location first and the state second, the reverse of the argument order of
    // MakePortal. The portal's own target "elsewhere" does not fit, so a stored id skips both the
    // role check and the matching.
    services.locationStates.portals[{u"zoo", "park"}] = 20;
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, true, false, u"")), 20u);
    EXPECT_TRUE(services.log.Has("LocationStates::FindPortalId zoo park"));
}

TEST_F(PortalSelectionTest, StoredIdOfANonPortalIsReportedAndTheSearchGoesOn)
{
    GameObjectPtr actor = MakeActor();
    // The id resolves to a registered object, but one without the portal flag. That costs a
    // console message and not the selection, since the search then finds portal 20.
    Register(Make(15, {}));
    MakePortal(20, "park", "");
    services.locationStates.portals[{u"zoo", "park"}] = 15;
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, true, false, u"")), 20u);
    EXPECT_EQ(log.console, (std::vector<std::string>{"invalid id @ portal selection?"}));
}

TEST_F(PortalSelectionTest, ActorIsPlacedInFrontOfThePortal)
{
    struct Case
    {
        float rotation;
        const char* translation;
        const char* direction;
    };
    // Three times the actor's depth 2 plus the portal's 4 away from (100, 200), on the ground.
    const Case cases[] = {{Pi, "100 190 2.5", "1.5708"}, {0.0f, "100 210 2.5", "4.71239"}};
    for (const Case& c : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        // The whole log is compared below, so lines from the round before would make it fail.
        services.log.Clear();
        GameObjectPtr actor = MakeActor();
        MakePortal(20, "park", "", c.rotation);
        ASSERT_EQ(IdOf(AppGameObject::SelectPortal(actor, true, true, u"")), 20u);
        // Fixes the order as well as the content: the stored id is asked for first, then the actor
        // is moved and turned, and the listener hears of the new target state last.
        EXPECT_EQ(
            services.log.lines,
            (std::vector<std::string>{
                "LocationStates::FindPortalId zoo park",
                std::string("ActorActions::SetObjectTranslation 7 ") + c.translation,
                std::string("ActorActions::SetObjectRotation 7 ") + c.direction,
                "ActorActions::SetGravityMode 7 true", "ActorActions::SetTargetAnimSequence 7 110",
                "TargetStateListener::OnTargetStateChanged 7 2"}))
            << c.rotation;
        EXPECT_FALSE(actor->GetVariable<bool>(INDOOR));
    }
}

TEST_F(PortalSelectionTest, EntranceByNameThenByRecordThenTheFirst)
{
    GameObjectPtr actor = MakeActor();
    MakeEntrance(50, u"gate");
    MakeEntrance(60, u"side", {u"horse", u"guest"});
    GameObjectPtr marked = MakeEntrance(70, u"back");
    // The marker is a second name for the entrance: "north" finds entrance 70 although its
    // objectname is "back".
    Put(*marked, "objectmarker", WString(u"north"));

    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, false, true, u"gate")), 50u);
    EXPECT_TRUE(services.log.Has("ActorActions::SetObjectTranslation 7 50 5 6"));
    EXPECT_TRUE(services.log.Has("ActorActions::SetObjectRotation 7 0.5"));
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, false, true, u"north")), 70u);
    // No entrance has this name, so the choice falls to the one meant for the actor's record:
    // entrance 60 lists "guest".
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, false, true, u"nowhere")), 60u);
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, false, true, u"")), 60u);

    GAMEOBJECTMANAGER().RemoveObject(60);
    // With 60 gone, no entrance names the record "guest", and 50 is taken ahead of 70.
    EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, false, true, u"")), 50u);
    EXPECT_TRUE(services.locationStates.portals.empty());
    EXPECT_TRUE(services.log.Starting("LocationStates::").empty()) << "portals were not asked";
}

TEST_F(PortalSelectionTest, EntranceIsDrawnAmongAllCandidates)
{
    // The fixed seed makes the draws repeatable. If the three gates are equally likely, the chance
    // that 60 draws miss one of them is far below one in a million.
    MTRAND().Seed(5489u);
    GameObjectPtr actor = MakeActor();
    MakeEntrance(50, u"gate");
    MakeEntrance(60, u"gate");
    MakeEntrance(70, u"gate");
    MakeEntrance(80, u"other");
    std::set<uint32_t> drawn;
    for (int i = 0; i < 60; ++i)
    {
        drawn.insert(IdOf(AppGameObject::SelectPortal(actor, false, true, u"gate")));
    }
    // Equality checks both directions: each gate was drawn at least once, and entrance 80 with its
    // other name was not drawn.
    EXPECT_EQ(drawn, (std::set<uint32_t>{50, 60, 70}));
}

TEST_F(PortalSelectionTest, ChosenObjectDecidesHowTheActorIsBound)
{
    struct Case
    {
        const char* kind;
        bool indoor;
        bool interactor;
        int32_t state;
    };
    // A building takes the actor indoors, binds it as interactor and gives the target state 3. A
    // mountable object binds it but leaves it outdoors, and a plain one does neither; both give
    // state 2.
    const Case cases[] = {
        {"building", true, true, 3}, {"mountable", false, true, 2}, {"plain", false, false, 2}};
    for (const Case& c : cases)
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        services.log.Clear();
        GameObjectPtr actor = MakeActor();
        // Starts from the opposite of the expected value, so a selection that leaves the variable
        // alone fails the test.
        Put(*actor, "indoor", !c.indoor);
        GameObjectPtr entrance = MakeEntrance(50, u"gate");
        Put(*entrance, c.kind, true);
        EXPECT_EQ(IdOf(AppGameObject::SelectPortal(actor, false, true, u"")), 50u) << c.kind;
        EXPECT_EQ(actor->GetVariable<bool>(INDOOR), c.indoor) << c.kind;
        EXPECT_EQ(services.log.Has("ActorActions::SetActorInteractor 7 50"), c.interactor)
            << c.kind;
        EXPECT_EQ(actor->GetVariable<int32_t>(AISTATETARGET), c.state) << c.kind;
    }
}

TEST_F(PortalSelectionTest, WithoutPortalsAndEntrancesTheActorGoesToTheParkCentre)
{
    GameObjectPtr actor = MakeActor();
    MakePortal(20, "park", "");
    MakeEntrance(50, u"gate");
    // A usable portal and an entrance of the requested name both exist, so it is the two false
    // arguments that rule them out.
    EXPECT_EQ(AppGameObject::SelectPortal(actor, false, false, u"gate"), nullptr);
    // The centre of the 800 by 800 park is (400, 400). The height is 1500 and not the ground's
    // 2.5, and there is no FindPortalId line because portals were not admitted.
    EXPECT_EQ(services.log.lines,
              (std::vector<std::string>{"ActorActions::SetObjectTranslation 7 400 400 1500",
                                        "ActorActions::SetObjectRotation 7 0",
                                        "ActorActions::SetGravityMode 7 true",
                                        "ActorActions::SetTargetAnimSequence 7 110",
                                        "TargetStateListener::OnTargetStateChanged 7 2"}));
    EXPECT_FALSE(actor->GetVariable<bool>(INDOOR));
}

TEST_F(PortalSelectionTest, GuideObjectStandsForTheObject)
{
    GameObjectPtr visitor = Make(7, {});
    GameObjectPtr horse = Make(8, {"actor"});
    GameObjectPtr bench = Make(9, {});
    GameObjectPtr companion = Make(10, {});
    GameObjectPtr way = Make(11, {});
    for (const auto& object : {visitor, horse, bench, companion, way})
    {
        Register(object);
    }
    // Null comes back as null, and an object with neither a seat nor a guide stands for itself.
    EXPECT_EQ(AppGameObject::ResolveGuideObject(nullptr), nullptr);
    EXPECT_EQ(AppGameObject::ResolveGuideObject(visitor), visitor);

    services.actors.seated.insert(7);
    services.actors.interactors[7] = horse;
    EXPECT_EQ(AppGameObject::ResolveGuideObject(visitor), horse);
    // The visitor is still seated, so only the missing actor flag of the bench changes the answer
    // from the horse back to the visitor.
    services.actors.interactors[7] = bench;
    EXPECT_EQ(AppGameObject::ResolveGuideObject(visitor), visitor) << "a bench is no actor";

    GameObjectPtr guide = Make(12, {"wayguide"});
    Register(guide);
    // The answer depends on a chain: the guide 12 leads to way 11, the type of that way must be 2,
    // and a companion must be present. If a link is missing, the visitor itself is returned.
    services.ways.ways[12] = way;
    services.users.companion = companion;
    services.ways.wayTypes[11] = 1;
    EXPECT_EQ(AppGameObject::ResolveGuideObject(visitor), visitor) << "way of another type";
    services.ways.wayTypes[11] = 2;
    EXPECT_EQ(AppGameObject::ResolveGuideObject(visitor), companion);
    EXPECT_TRUE(services.log.Has("UserManager::GetAvatarCompanion true"));
    services.users.companion = nullptr;
    EXPECT_EQ(AppGameObject::ResolveGuideObject(visitor), visitor);
}
