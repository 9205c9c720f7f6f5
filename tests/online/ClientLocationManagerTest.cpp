// The client's location: what it builds from the location service's messages, what it
// sends, and leaving or losing the location.
#include "online/client/ClientLocationManager.h"
#include "FakeTransport.h"
#include "PackingFixture.h"
#include "RecordedScenery.h"
#include "RecordingOnlineLinks.h"
#include "TestAccounts.h"
#include "actors/actor/ActorController.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/NeedCodes.h"
#include "core/Singleton.h"
#include "objects/Keywords.h"
#include "online/GroundUpdateSender.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManager.h"
#include "online/messages/client/ClientCreateLocation.h"
#include "online/messages/client/ClientCreateLocationFinished.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/messages/client/ClientDestroyLocation.h"
#include "online/messages/client/ClientLocationObjectOperation.h"
#include "online/messages/client/ClientLoginData.h"
#include "online/messages/client/ClientUpdateLocationGround.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/messages/client/ClientUpdateLocationWater.h"
#include "online/messages/locationservice/LocationServiceDestroyObject.h"
#include "online/messages/locationservice/LocationServiceUpdateLocationGround.h"
#include "online/messages/objectservice/ObjectServiceLeaveLocation.h"
#include "online/transport/NetStream.h"
#include "support/FakeParkServices.h"
#include "support/InstalledService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Logs a client in over a FakeTransport, so that a test starts just before entering a location.
// Messages of the services go in through Deliver. What the client does shows in transport->sent,
// in links.calls, in scenery, in the terrain and in the logs.
class ClientLocation : public PackingFixture
{
protected:
    ClientLocation()
    {
        // A terrain without the water simulation, as the location's terrain is made here.
        Singleton<TerrainImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
        links.Install();
        ONLINESERVICES().scenery = &scenery;
        ClientConnectionManager& client = session;
        client.SetLocationEntry(&location);
        EXPECT_TRUE(client.Initialize());
        // The connection takes ownership of the transport, so the fixture keeps a plain pointer,
        // which holds only as long as the connection keeps this transport.
        auto fake = std::make_unique<FakeTransport>();
        transport = fake.get();
        client.GetConnection()->SetTransport(std::move(fake));
        // Login must have sent its first step before AnswerLogin runs, because AnswerLogin looks
        // for that request among the sent messages. The TimedUpdate passed as poll lets the client
        // take the challenge and send its proof, which is then checked against the verifier.
        EXPECT_TRUE(client.Login("anna", "secret"));
        static const LoginVerifier anna = TestVerifier("secret");
        EXPECT_TRUE(transport->AnswerLogin(anna, [this] { session.TimedUpdate(EventData{}); }));
        // Role 7 and port 34567 come back in the tests: as the user id of a leave message, as the
        // owner of the client's avatar, and as the port that messages to the location service go
        // to.
        ClientLoginData data;
        data.roleId = 7;
        data.port = 34567;
        data.address = "127.0.0.1";
        Deliver(data);
        // Drops the calls made while logging in, since the tests compare the whole list with the
        // calls of their own steps.
        links.calls.clear();
    }
    ~ClientLocation() override
    {
        // This body runs before the members are destroyed, so the service table lets go of scenery
        // while scenery still exists.
        Singleton<ClientLocationManager>::Destroy();
        ONLINESERVICES() = OnlineServices{};
    }

    // Hands the message object straight to the connection's handlers, so a test sets the fields
    // directly and needs no wire bytes.
    void Deliver(NetMessage& message) { session.GetConnection()->Dispatch(message); }
    void CreateLocation(uint32_t id, int32_t tiles)
    {
        ClientCreateLocation create;
        create.locationId = id;
        create.locationName = "zoo";
        create.terrainTiles = tiles;
        create.terrainCellsPerTile = 2;
        create.terrainCellSize = 1.0f;
        create.aiTime = 500;
        Deliver(create);
    }

    FakeParkServices park;
    RecordingOnlineLinks links;
    RecordedScenery scenery;
    // Null until the constructor body has made the transport.
    FakeTransport* transport = nullptr;
    ClientLocationManager& location = Singleton<ClientLocationManager>::Instance();
    InstalledService<ClientConnectionManager, &OnlineServices::clientConnection> session;
};

// The order matters: the location comes first, then its objects, then their state, then the
// finish.
TEST_F(ClientLocation, BuildsTheLocationAndSwitchesToTheClientStateWhenFinished)
{
    CreateLocation(5, 4);
    EXPECT_EQ(location.GetCurrentLocationId(), 5u);
    EXPECT_EQ(location.GetCurrentLocation(), "zoo");
    EXPECT_EQ(TERRAIN().GetTiles(), 4);
    ClientCreateLocationObject object;
    object.objectId = 900;
    object.recordName = u"avatar";
    object.folderName = u"test";
    Deliver(object);
    GameObjectPtr avatar = GAMEOBJECTMANAGER().FindObject(900);
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->GetVariable<bool>(AVATAR));
    // The state of the client's own avatar names it as such.
    avatar->AddVariable<uint32_t>("userid", 7);
    // The object's userid of 7 equals the role id from the login, and with this update the client
    // takes object 900 as its own avatar.
    ClientUpdateLocationObject update(900, 5);
    Deliver(update);
    EXPECT_EQ(location.GetOwnAvatarId(), 900u);

    ClientCreateLocationFinished finished;
    Deliver(finished);
    // The list is compared as a whole, so a state change already made by the creation or the
    // update would fail here too.
    EXPECT_EQ(links.calls, std::vector<std::string>{"SetLocationState client"});
    EXPECT_EQ(session.GetEnteringLocationId(), 0u);
}

// Sends the same two messages for location 6, which must change nothing, and then for location 5,
// which the client is in.
TEST_F(ClientLocation, GroundAndWaterOfTheCurrentLocationApplyAndRefreshOnlyTheEditedCells)
{
    CreateLocation(5, 2);
    // A reference into the terrain's own grid, so it holds only while the terrain isn't built
    // anew.
    float& height = TERRAIN().GetGroundGrid().Heights().GetCell(3);
    height = 2.5f;
    ClientUpdateLocationGround edit;
    edit.ground.cells = {3, 0};
    NetStream out(std::make_unique<BitStream>(), false);
    // Writing takes the height along from the terrain, so the cell has to be 2.5 at this point. It
    // is set back to 0 afterwards, so that a 2.5 found later can only come from the delivered
    // edit.
    edit.ground.Write(out);
    height = 0.0f;
    ClientUpdateLocationWater water;
    water.waterHeight = 9.0f;
    const auto deliverFor = [&](uint32_t locationId) {
        edit.locationId = locationId;
        water.locationId = locationId;
        Deliver(edit);
        Deliver(water);
    };

    deliverFor(6);
    EXPECT_EQ(height, 0.0f);
    EXPECT_NE(TERRAIN().GetWaterLevel(), 9.0f);
    EXPECT_TRUE(park.log.Starting("AppTerrain::RefreshCells").empty());
    // Two entries, one for the ground message and one for the water message.
    EXPECT_EQ(std::count_if(log.debugs.begin(), log.debugs.end(),
                            [](const std::string& entry) {
                                return entry.find("of location 6 dropped") != std::string::npos;
                            }),
              2);

    EXPECT_TRUE(scenery.waterHeights.empty());

    deliverFor(5);
    EXPECT_EQ(height, 2.5f);
    EXPECT_EQ(TERRAIN().GetWaterLevel(), 9.0f);
    EXPECT_EQ(scenery.waterHeights, std::vector<float>{9.0f}) << "mirror and ground tiles follow";
    // The edit names the cells as 3 and 0. They are logged as 0 3, in a single refresh.
    EXPECT_EQ(park.log.Starting("AppTerrain::RefreshCells"),
              std::vector<std::string>{"AppTerrain::RefreshCells 0 3"});
}

// NaN and both infinities must leave the water level and the scenery alone and log one refusal
// each.
TEST_F(ClientLocation, AWaterHeightThatIsNoNumberIsRefused)
{
    CreateLocation(5, 2);
    // A known level to compare with; each refused value has to leave it at 1.5.
    TERRAIN().SetWaterLevel(1.5f);
    for (const float bad : {std::nanf(""), INFINITY, -INFINITY})
    {
        // Cleared in each pass, so the count of one below belongs to this value alone.
        log.Clear();
        ClientUpdateLocationWater water;
        water.locationId = 5;
        water.waterHeight = bad;
        Deliver(water);
        EXPECT_EQ(TERRAIN().GetWaterLevel(), 1.5f) << bad;
        ASSERT_EQ(log.console.size(), 1u) << bad;
        EXPECT_NE(log.console[0].find("refused"), std::string::npos) << log.console[0];
    }
    EXPECT_TRUE(scenery.waterHeights.empty());
}

// An actor controller that records the need changes it is told of, amounts in hundredths.
class NeedRecordingController final : public ActorController
{
public:
    // Keeps a reference, so the vector has to outlive the controller.
    explicit NeedRecordingController(std::vector<std::string>& told) : m_told(told) {}
    bool ShowActionFeedback(GameObjectPtr, NeedCode need) override
    {
        m_told.push_back("filled " + std::to_string(need));
        return true;
    }
    void ProgressSkills(GameObjectPtr, NeedCode need, float amount) override
    {
        m_told.push_back("raised " + std::to_string(need) + " " + Hundredths(amount));
    }
    void NoteNeedDecrease(const GameObjectPtr&, NeedCode need, float amount) override
    {
        m_told.push_back("lowered " + std::to_string(need) + " " + Hundredths(amount));
    }

private:
    static std::string Hundredths(float amount)
    {
        // Rounds to whole hundredths, so a float difference such as 0.5 - 0.4, which isn't exactly
        // 0.1, still reads as 10.
        return std::to_string(std::lround(amount * 100));
    }
    std::vector<std::string>& m_told;
};

TEST_F(ClientLocation, ANeedOperationTellsTheActorControllerWhatChanged)
{
    // Has to come before SatKey and MakeSatName are used below.
    NeedCodes::Build();
    std::vector<std::string> told;
    // The name under which the controller is added has to match the object's controllerName, as
    // that is how the operation finds it.
    AISYSTEM().AddController("actor", new NeedRecordingController(told), 0);
    const GameObjectPtr zebra = MakeObject(40);
    zebra->controllerName = "actor";
    // The service sends the satisfaction key, as the need controller does.
    const HashKey work = NeedCodes::SatKey[NEED_WORK];
    zebra->AddVariable<float>(MakeSatName(NEED_WORK), 0.0f);
    zebra->AddVariable<float>("speed", 0.0f);
    struct Case
    {
        HashKey key;
        uint8_t operatorCode;
        float operand;
        std::vector<std::string> told;
    };
    const std::string need = std::to_string(NEED_WORK);
    const Case cases[] = {
        {work, 1, 0.6f, {"filled " + need}},
        {work, 1, 0.1f, {"raised " + need + " 10"}},
        {work, 2, 0.3f, {"lowered " + need + " 30"}},
        {work, 2, -0.2f, {}},
        {work, 5, 0.9f, {}},
        {Key("speed"), 1, 0.6f, {}},
    };
    for (const Case& c : cases)
    {
        // Set back before each case, because the operations change the stored value.
        zebra->GetVariable<float>(work) = 0.4f;
        told.clear();
        ClientLocationObjectOperation operation;
        operation.objectId = zebra->id;
        operation.SetOperation(c.operand, c.operatorCode, c.key);
        Deliver(operation);
        EXPECT_EQ(told, c.told) << int(c.operatorCode) << " " << c.operand;
    }

    // Without the object's controller the operation still applies.
    zebra->controllerName = "visitorai";
    // The last case changed speed, so the satisfaction is still 0.4 here, and adding 0.6 gives the
    // 1.0 expected below.
    ClientLocationObjectOperation operation;
    operation.objectId = zebra->id;
    operation.SetOperation(0.6f, 1, work);
    Deliver(operation);
    EXPECT_FLOAT_EQ(zebra->GetVariable<float>(work), 1.0f);
    EXPECT_TRUE(told.empty());
    // Takes the registered controller out of reach of later tests, as its reference to told ends
    // with this test.
    Singleton<AISystemImpl>::Destroy();
    NeedCodes::Release();
}

// 1 << 20 is 1048576 tiles along one side, which makes 2^40 tiles in all, more than a 32-bit count
// can hold. The client then stays in no location, with the id 0.
TEST_F(ClientLocation, ATerrainTooLargeToHoldIsRefused)
{
    CreateLocation(5, 1 << 20);
    EXPECT_EQ(location.GetCurrentLocationId(), 0u);
}

// Outside a location SendMessage leaves the message unaddressed. Inside, it fills in the location
// id as role id and the port from the login data.
TEST_F(ClientLocation, SendsOnlyFromInsideALocationAndLeavesOnce)
{
    LocationServiceDestroyObject destroy;
    destroy.objectId = 3;
    location.SendMessage(destroy);
    EXPECT_EQ(destroy.roleId, 0u);
    EXPECT_EQ(destroy.destinationPort, 0u);

    CreateLocation(5, 1);
    location.SendMessage(destroy);
    EXPECT_EQ(destroy.roleId, 5u);
    EXPECT_EQ(destroy.destinationPort, 34567u);

    location.LeaveLocation();
    // The second call finds no current location and must send nothing.
    location.LeaveLocation();
    EXPECT_EQ(location.GetCurrentLocationId(), 0u);
    const auto leave = transport->Last<ObjectServiceLeaveLocation>(MID_OBJECTSERVICE_LEAVELOCATION);
    ASSERT_TRUE(leave);
    EXPECT_EQ(leave->locationId, 5u);
    EXPECT_EQ(leave->userId, 7u);
    size_t leaves = 0;
    // Last finds just the newest leave message and can't tell one from two, so they are counted
    // here.
    for (const auto& sent : transport->sent)
    {
        leaves += sent.id == MID_OBJECTSERVICE_LEAVELOCATION;
    }
    EXPECT_EQ(leaves, 1u);
}

TEST_F(ClientLocation, AGroundEditReachesTheLocationServiceOnlyFromInsideALocation)
{
    GroundUpdateSender sender;
    // Counts over everything sent since the login, so an unchanged count after leaving means that
    // no further edit went out.
    const auto sentEdits = [&] {
        return std::count_if(transport->sent.begin(), transport->sent.end(), [](const auto& sent) {
            return sent.id == MID_LOCATIONSERVICE_UPDATEGROUND;
        });
    };
    sender.SendToLocationService({0, 1});
    EXPECT_EQ(sentEdits(), 0) << "in no location";

    CreateLocation(5, 1);
    sender.SendToLocationService({2, 3});
    ASSERT_EQ(sentEdits(), 1);
    EXPECT_EQ(transport->sent.back().port, 34567u);
    const auto edit =
        transport->Last<LocationServiceUpdateLocationGround>(MID_LOCATIONSERVICE_UPDATEGROUND);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->roleId, 5u);
    EXPECT_EQ(edit->ground.cells, (std::vector<int32_t>{2, 3}));

    location.LeaveLocation();
    sender.SendToLocationService({2, 3});
    EXPECT_EQ(sentEdits(), 1) << "after leaving the location";
}

// A destruction for location 7 leaves the client in location 5 with just a debug entry. The one
// for location 5 resets the id, shows the login and reports the lost connection.
TEST_F(ClientLocation, OnlyTheCurrentLocationsDestructionAborts)
{
    CreateLocation(5, 1);
    ClientDestroyLocation other;
    other.locationId = 7;
    Deliver(other);
    EXPECT_TRUE(log.debugs.end() != std::find(log.debugs.begin(), log.debugs.end(),
                                              "Received -DestroyLocation- for an other Location"));
    EXPECT_EQ(location.GetCurrentLocationId(), 5u);
    EXPECT_TRUE(links.calls.empty());

    ClientDestroyLocation current;
    current.locationId = 5;
    Deliver(current);
    EXPECT_EQ(location.GetCurrentLocationId(), 0u);
    EXPECT_EQ(links.calls, std::vector<std::string>{"ShowLogin"});
    EXPECT_EQ(park.log
                  .Starting("GuiManager::ShowMessageBox LoginError Lost connection to "
                            "LocationService")
                  .size(),
              1u);
}

} // namespace
