// The client's location: what it builds from the location service's messages, what it
// sends, and leaving or losing the location.
#include "online/ClientLocationManager.h"
#include "FakeTransport.h"
#include "PackingFixture.h"
#include "RecordingOnlineLinks.h"
#include "objects/Keywords.h"
#include "online/ClientConnectionManager.h"
#include "online/ClientCreateLocation.h"
#include "online/ClientCreateLocationFinished.h"
#include "online/ClientCreateLocationObject.h"
#include "online/ClientDestroyLocation.h"
#include "online/ClientLoginData.h"
#include "online/ClientUpdateLocationGround.h"
#include "online/ClientUpdateLocationObject.h"
#include "online/LocationServiceDestroyObject.h"
#include "online/ObjectServiceLeaveLocation.h"
#include "online/OnlineServices.h"
#include "support/FakeParkServices.h"

namespace {

class ClientLocation : public PackingFixture
{
protected:
    ClientLocation()
    {
        // A terrain without the water simulation, as the location's terrain is made here.
        Singleton<TerrainImpl>::Destroy();
        TERRAIN().SetWaterUnavailable(false);
        links.Install();
        ClientConnectionManager& client = CLIENTCONNECTIONMANAGER();
        client.SetLocationEntry(&location);
        EXPECT_TRUE(client.Initialize());
        auto fake = std::make_unique<FakeTransport>();
        transport = fake.get();
        client.GetConnection()->SetTransport(std::move(fake));
        EXPECT_TRUE(client.Login("anna", "secret"));
        ClientLoginData data;
        data.roleId = 7;
        data.port = 34567;
        data.address = "127.0.0.1";
        Deliver(data);
        links.calls.clear();
    }
    ~ClientLocation() override
    {
        Singleton<ClientLocationManager>::Destroy();
        Singleton<ClientConnectionManager>::Destroy();
        ONLINESERVICES() = OnlineServices{};
    }

    void Deliver(NetMessage& message)
    {
        CLIENTCONNECTIONMANAGER().GetConnection()->Dispatch(message);
    }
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
    FakeTransport* transport = nullptr;
    ClientLocationManager& location = CLIENTLOCATIONMANAGER();
};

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
    ClientUpdateLocationObject update(900, 5);
    Deliver(update);
    EXPECT_EQ(location.GetOwnAvatarId(), 900u);

    ClientCreateLocationFinished finished;
    Deliver(finished);
    EXPECT_EQ(links.calls, std::vector<std::string>{"SetLocationState client"});
    EXPECT_EQ(CLIENTCONNECTIONMANAGER().GetEnteringLocationId(), 0u);
}

TEST_F(ClientLocation, AGroundEditRefreshesTheTerrainsCells)
{
    ClientUpdateLocationGround ground;
    ground.ground.cells = {0};
    Deliver(ground);
    EXPECT_EQ(
        park.log.Starting("AppTerrain::RefreshAllCells"),
        (std::vector<std::string>{"AppTerrain::RefreshAllCells 1", "AppTerrain::RefreshAllCells 4",
                                  "AppTerrain::RefreshAllCells 0"}));
}

TEST_F(ClientLocation, ATerrainTooLargeToHoldIsRefused)
{
    CreateLocation(5, 1 << 20);
    EXPECT_EQ(location.GetCurrentLocationId(), 0u);
}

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
    location.LeaveLocation();
    EXPECT_EQ(location.GetCurrentLocationId(), 0u);
    const auto leave = transport->Last<ObjectServiceLeaveLocation>(MID_OBJECTSERVICE_LEAVELOCATION);
    ASSERT_TRUE(leave);
    EXPECT_EQ(leave->locationId, 5u);
    EXPECT_EQ(leave->userId, 7u);
    size_t leaves = 0;
    for (const auto& sent : transport->sent)
    {
        leaves += sent.id == MID_OBJECTSERVICE_LEAVELOCATION;
    }
    EXPECT_EQ(leaves, 1u);
}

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
