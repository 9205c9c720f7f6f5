// The client role's session as the online installer runs it.
#include "online/OnlineInstaller.h"
#include "app/FrameServices.h"
#include "app/ServiceLink.h"
#include "buildmode/TerraformSystem.h"
#include "core/Singleton.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManagerLink.h"
#include "online/client/ClientLocationManager.h"
#include "park/ParkServices.h"
#include "support/FixtureRecords.h"

#include <gtest/gtest.h>

// The session is there from the role's start to its stop, and a stopped role starts again with
// a new session: the stopped one keeps no connection that would refuse the next start.
TEST(OnlineInstallerTest, TheClientSessionLivesFromTheRolesStartToItsStop)
{
    UseFixtureRecords();
    TerraformSystem terraform;
    OnlineInstaller::Install(terraform);
    ServiceLink* role = FRAMESERVICES().FindService("CLIENTCONNECTION");
    ASSERT_NE(role, nullptr);
    OnlineServices& online = ONLINESERVICES();
    role->Shutdown();
    EXPECT_EQ(online.clientConnection, nullptr) << "a stop without a start stops nothing";

    for (int start = 0; start < 2; ++start)
    {
        ASSERT_TRUE(role->Initialize()) << start;
        ASSERT_NE(online.clientConnection, nullptr);
        EXPECT_NE(online.clientConnection->GetConnection(), nullptr);
        EXPECT_NE(PARKSERVICES().client, nullptr);
        role->Shutdown();
        EXPECT_EQ(online.clientConnection, nullptr);
        EXPECT_EQ(PARKSERVICES().client, nullptr);
    }
    FRAMESERVICES().services.clear();
    Singleton<ClientLocationManager>::Destroy();
}
