// The location service's settings, callbacks and announcement at the object service.
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/ObjectServiceLink.h"
#include "online/messages/objectservice/ObjectServiceConnectLocationService.h"
#include "online/transport/NetConnection.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the object service and keeps the message ids in order of arrival, so a test can
// check that the announcement comes before the withdrawal.
class RecordingObjectService final : public ObjectServiceLink
{
public:
    std::vector<uint8_t> ids;
    String announcedName;
    void Receive(NetMessage& message) override
    {
        ids.push_back(message.messageId);
        // Just the announcement carries the location's name; for other messages the cast gives
        // null and the name stays as it was.
        if (auto* connect = dynamic_cast<ObjectServiceConnectLocationService*>(&message))
        {
            announcedName = connect->locationName;
        }
    }
};

class LocationServiceSession : public ::testing::Test
{
protected:
    // The fixture records have to be in place before Initialize reads the settings.
    LocationServiceSession() { UseFixtureRecords(); }
    ~LocationServiceSession() override
    {
        // Withdraws while the manager still exists. An object service set by a test is already
        // gone by now, so the test has to unset it first.
        LOCATIONSERVICECONNECTIONMANAGER().Disconnect();
        Singleton<LocationServiceConnectionManager>::Destroy();
    }

    CapturedLog log;
    FakeParkServices park;
};

// The records name the host 'parkhost', which is no dotted address. Initialize logs that, still
// succeeds and keeps 127.0.0.1.
TEST_F(LocationServiceSession, AHostNameIsRefusedAndTheDottedAddressKept)
{
    LocationServiceConnectionManager& manager = LOCATIONSERVICECONNECTIONMANAGER();
    EXPECT_FALSE(manager.RegisterCallbacks(nullptr));
    // Stops the test here if nothing was logged, as the next checks index into the lists.
    ASSERT_EQ(log.console.size(), 1u);
    EXPECT_EQ(log.console[0], "Failed because netCon was 0");
    EXPECT_EQ(log.consoleLines[0], 91u);
    // Without a connection, withdrawing does nothing.
    manager.Disconnect();

    ASSERT_TRUE(manager.Initialize());
    EXPECT_EQ(manager.GetObjectServiceAddressText(), "127.0.0.1");
    EXPECT_NE(std::find(log.console.begin(), log.console.end(),
                        "netserverip 'parkhost' is no IPv4 address"),
              log.console.end());
    EXPECT_EQ(manager.GetLocationId(), 3u);
    EXPECT_EQ(manager.GetLocationName(), "zoo");
    EXPECT_NE(manager.GetObjectServicePort(), 0) << "the port the host listens on";
}

TEST_F(LocationServiceSession, AnnouncesAndWithdrawsTheLocation)
{
    LocationServiceConnectionManager& manager = LOCATIONSERVICECONNECTIONMANAGER();
    ASSERT_TRUE(manager.Initialize());
    // Without an object service the warning shows and the location is withdrawn.
    manager.ConnectObjectService();
    const auto boxes = park.log.Starting("GuiManager::ShowMessageBox Warning "
                                         "LocationService could not connect to ObjectService");
    EXPECT_EQ(boxes.size(), 1u);

    RecordingObjectService service;
    manager.SetObjectService(&service);
    manager.ConnectObjectService();
    EXPECT_EQ(service.announcedName, "zoo");
    manager.Disconnect();
    // Exactly two ids: the attempt before the service was set left no message behind for it.
    EXPECT_EQ(service.ids, (std::vector<uint8_t>{MID_OBJECTSERVICE_CONNECTLOCATIONSERVICE,
                                                 MID_OBJECTSERVICE_DISCONNECTLOCATIONSERVICE}));
    // Disconnect withdraws the location but keeps the connection with its handlers.
    EXPECT_TRUE(manager.GetConnection()->HasHandler(MID_NETWORK_PING));
    // The service is local to this test, and the fixture's destructor calls Disconnect again,
    // which would otherwise reach a destroyed object.
    manager.SetObjectService(nullptr);
}

} // namespace
