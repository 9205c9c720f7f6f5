// The developer tools' world over the real services: the visitor controller's requests, the
// way names, and the session recording of the application's role.
#include "game/input/developer/GameDeveloperWorld.h"
#include "ParkFileFixture.h"
#include "actors/actor/ActorController.h"
#include "ai/AISystemImpl.h"
#include "ai/controllers/AIControllerPtr.h"
#include "app/BaseApplication.h"
#include "economy/WayManager.h"
#include "game/recording/GameNetRecording.h"
#include "objects/Keywords.h"
#include "online/messages/NetworkPing.h"
#include "online/recording/NetRecordWriter.h"
#include "online/transport/NetConnection.h"
#include "park/ParkServices.h"
#include "support/InstalledService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A visitor controller that serves one target and notes the requests it answers.
class RequestController final : public ActorController
{
public:
    AnimCode ChooseNeed(GameObjectPtr, GameObjectPtr target, float& urgency) override
    {
        // A negative urgency together with ANIM_NONE stands for a target that serves no need; the
        // served one gets 0.5 and ANIM_TAKE.
        urgency = target->id == served ? 0.5f : -1.0f;
        return target->id == served ? ANIM_TAKE : ANIM_NONE;
    }
    bool GoToObject(GameObjectPtr, GameObjectPtr target, AnimCode code) override
    {
        // The call is noted before the answer is given, so a walk refused because reachable is
        // false still appears in calls.
        calls.push_back("go " + std::to_string(target->id) + " for " + std::to_string(code));
        return reachable;
    }
    bool UseInteractorIndoor(GameObjectPtr, GameObjectPtr interactor) override
    {
        calls.push_back("indoor " + std::to_string(interactor->id));
        return true;
    }
    bool CanJoinObject(GameObjectPtr, GameObjectPtr other) override
    {
        calls.push_back("join " + std::to_string(other->id));
        return true;
    }

    uint32_t served = 0;
    bool reachable = true;
    std::vector<std::string> calls;
};

class GameDeveloperWorldTest : public ParkFileFixture
{
protected:
    GameDeveloperWorldTest() { GAMEOBJECTMANAGER().AddCategoryFlag(WAY); }
    ~GameDeveloperWorldTest() override
    {
        // The AI system and the object manager outlive the fixture. Without this cleanup a
        // controller, objects or category flags from one test would still be there in the next.
        Singleton<AISystemImpl>::Destroy();
        GAMEOBJECTMANAGER().RemoveAllObjects();
        GAMEOBJECTMANAGER().ClearCategoryFlags();
    }

    InstalledService<WayManager, &ParkServices::ways> wayManager;
    GameDeveloperWorld world;
};

TEST_F(GameDeveloperWorldTest, VisitorRequestsGoToTheVisitorController)
{
    const GameObjectPtr visitor = Make(u"visitor", u"people");
    const GameObjectPtr bench = Make(u"bench", u"deco");
    const GameObjectPtr flower = Make(u"flower", u"deco");
    // With no controller registered under kVisitorController each of the four requests must fail
    // by returning false.
    EXPECT_FALSE(world.UseObject(*visitor, *bench)) << "no visitor controller registered";
    EXPECT_FALSE(world.SendIntoBuilding(*visitor, *bench));
    EXPECT_FALSE(world.QueueAction(*visitor, *bench, 39));
    EXPECT_FALSE(world.AcceptRide(*visitor, *bench));

    auto* controller = new RequestController;
    const AIControllerPtr held(controller);
    AISYSTEM().AddController(GameDeveloperWorld::kVisitorController, controller, 0);
    // Only the bench is served from here on; the flower gets ANIM_NONE from ChooseNeed.
    controller->served = bench->id;
    const std::string benchId = std::to_string(bench->id);

    // Using an object walks there for the need it serves; one that serves none is not walked to.
    EXPECT_FALSE(world.UseObject(*visitor, *flower));
    // The refusal has to come from ChooseNeed alone: an entry here would mean the visitor was sent
    // towards an object of no use to it.
    EXPECT_TRUE(controller->calls.empty());
    EXPECT_TRUE(world.UseObject(*visitor, *bench));
    controller->reachable = false;
    EXPECT_FALSE(world.UseObject(*visitor, *bench)) << "no path to the object";
    // QueueAction hands its own code 39 to GoToObject and returns the answer, which is false
    // because reachable is still off.
    EXPECT_FALSE(world.QueueAction(*visitor, *bench, 39));
    // Going indoors and joining a ride use other controller methods than GoToObject, so they
    // succeed although reachable is still false.
    EXPECT_TRUE(world.SendIntoBuilding(*visitor, *bench));
    EXPECT_TRUE(world.AcceptRide(*visitor, *bench));
    const std::string take = std::to_string(ANIM_TAKE);
    // The exact list also checks order and count: two walks to the bench with the chosen need, one
    // of them refused, then the queued code, the indoor request and the join. The flower and the
    // requests made before registration leave no entry.
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{
                  "go " + benchId + " for " + take, "go " + benchId + " for " + take,
                  "go " + benchId + " for 39", "indoor " + benchId, "join " + benchId}));
}

TEST_F(GameDeveloperWorldTest, WaysTakeTheFirstFreeNameOfTheirType)
{
    std::vector<uint32_t> ways;
    for (int i = 0; i < 3; ++i)
    {
        // The same name is asked for three times. The first way gets it plain, and the later ones
        // get the first free number, giving voltige, voltige_1 and voltige_2.
        ways.push_back(world.CreateWay(u"voltige"));
        ASSERT_NE(ways.back(), 0u) << i;
    }
    const WayManager& manager = wayManager;
    EXPECT_EQ(manager.FindWay(u"voltige"), ways[0]);
    EXPECT_EQ(manager.FindWay(u"voltige_1"), ways[1]);
    EXPECT_EQ(manager.FindWay(u"voltige_2"), ways[2]);
    // The number belongs to the name only: voltige_2 still has the way type that GetWayType gives
    // for voltige.
    EXPECT_TRUE(manager.IsWayOfType(*GAMEOBJECTMANAGER().FindObject(ways[2]),
                                    WayManager::GetWayType(u"voltige")));

    const uint32_t waypoint = world.CreateWaypoint(ways[1], NiPoint3(10.0f, 20.0f, 0.0f));
    ASSERT_NE(waypoint, 0u);
    EXPECT_EQ(manager.GetWaypointList(ways[1]), STDvector<uint32_t>{waypoint});
    // The parent must be a way. Passing the id of the waypoint just made yields 0, the same value
    // that the checks above treat as failure.
    EXPECT_EQ(world.CreateWaypoint(waypoint, NiPoint3()), 0u) << "a waypoint is no way";
}

// Each role opens the recording of its own connection; the stand-alone game and a role
// whose manager has no connection open none.
TEST_F(GameDeveloperWorldTest, TheRecordingFollowsTheRole)
{
    {
        // A recording to replay, with a single ping.
        NetRecordWriter writer;
        // The inner block destroys the writer before any case opens the file for replay. Both
        // replaying cases read this one recording.
        ASSERT_TRUE(writer.Open(PathOf("net_replay")));
        NetworkPing ping;
        ASSERT_TRUE(writer.Write(0, ping));
    }
    // The last two flags say which connection must be opened; both are false for the stand-alone
    // role.
    struct Case
    {
        const char* name;
        uint32_t role;
        bool replay;
        bool clientOpens;
        bool serverOpens;
    };
    const Case cases[] = {
        {"client records", BaseApplication::kRoleClient, false, true, false},
        {"client replays", BaseApplication::kRoleClient, true, true, false},
        {"server records", BaseApplication::kRoleServer, false, false, true},
        {"server replays", BaseApplication::kRoleServer, true, false, true},
        {"stand-alone", BaseApplication::kRoleStandAlone, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BaseApplication application;
        application.SetNetworkRole(c.role);
        NetConnection client;
        NetConnection server;
        // The recording gets its connections through a callback. Both are offered in each case, so
        // it is the role alone that decides which one is opened.
        const GameNetRecording recording(application, [&] {
            return GameNetRecording::Connections{&client, &server};
        });
        recording.Open(PathOf(c.replay ? "net_replay" : "net_record"), c.replay);
        // What counts as opened depends on the case: a replaying connection when replay is set, a
        // recording one otherwise.
        const auto opened = [&c](const NetConnection& connection) {
            return c.replay ? connection.IsReplaying() : connection.IsRecording();
        };
        EXPECT_EQ(opened(client), c.clientOpens);
        EXPECT_EQ(opened(server), c.serverOpens);
        // Neither connection may run in the other direction, so a replay must not record as well,
        // nor a recording replay.
        EXPECT_FALSE(c.replay ? client.IsRecording() || server.IsRecording()
                              : client.IsReplaying() || server.IsReplaying());
    }

    BaseApplication application;
    application.SetNetworkRole(BaseApplication::kRoleClient);
    // An empty Connections holds no client, although the role asks for one.
    const GameNetRecording withoutConnection(application,
                                             [] { return GameNetRecording::Connections{}; });
    withoutConnection.Open(PathOf("net_none"), false);
    // There is no connection to ask here, so the missing file is the proof that nothing was
    // opened.
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "net_none"));
}

} // namespace
