/*
 * Registers a start and a stop routine for each online role. A start publishes the role's managers
 * through the service tables and directs terrain edits to its peers; a stop withdraws those
 * pointers before the object behind them is freed. The client, the host and the ground sender are
 * static locals, so they outlive Install and the routines share them without capturing them.
 */
#include "online/OnlineInstaller.h"

#include "app/services/ServiceInstaller.h"
#include "buildmode/TerraformSystem.h"
#include "core/ErrorImpl.h"
#include "core/Singleton.h"
#include "core/StringConvert.h"
#include "core/files/UserFolders.h"
#include "online/GroundUpdateSender.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManager.h"
#include "online/client/ClientLocationManager.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/LocationServiceLocationManager.h"
#include "online/locationservice/ServiceHost.h"
#include "online/login/AccountBook.h"
#include "online/transport/NetConnection.h"
#include "park/ParkServices.h"
#include "platform/win32/FileSystem.h"
#include "platform/winsock/Winsock.h"

#include <filesystem>
#include <memory>
#include <utility>

void OnlineInstaller::Install(TerraformSystem& terraform)
{
    // Both roles hand out this one sender; being static, it stays valid for as long as the terrain
    // system holds the pointer.
    static GroundUpdateSender groundUpdates;
    // The client's session lives from the start of the client role to its stop.
    static std::unique_ptr<ClientConnectionManager> client;
    // The routines keep terraform by reference, so it must outlive the last stop.
    ServiceInstaller::Install(
        "CLIENTCONNECTION",
        [&terraform] {
            // Starting again without a stop keeps the existing session object.
            if (!client)
            {
                client = std::make_unique<ClientConnectionManager>();
            }
            ClientLocationManager& location = Singleton<ClientLocationManager>::Instance();
            client->SetLocationEntry(&location);
            ONLINESERVICES().clientConnection = client.get();
            PARKSERVICES().client = &location;
            terraform.SetGroundUpdates(&groundUpdates);
            return client->Initialize();
        },
        [&terraform] {
            // Edits are cut off first, so none is sent through a client that is shutting down.
            terraform.SetGroundUpdates(nullptr);
            if (client)
            {
                // Shutdown still runs with the service pointers in place; they are cleared
                // afterwards, before reset frees the client they lead to.
                client->Shutdown();
            }
            ONLINESERVICES().clientConnection = nullptr;
            PARKSERVICES().client = nullptr;
            client.reset();
        });
    static std::unique_ptr<ServiceHost> host;
    ServiceInstaller::Install(
        "LOCATIONSERVICECONNECTION",
        [&terraform] {
            AccountBook accounts;
            const std::filesystem::path folder(platform::ToHostPath(GetAppDataFolder()));
            if (!accounts.Load(folder / "server" / "accounts"))
            {
                // The host reads the console log first: why nobody can log in belongs there.
                ERRORLOG()
                    .At(u"Source\\Application", __LINE__)
                    .Console("No player can log in: #", accounts.GetRefusal());
            }
            // The accounts move into the host here, which is why the refusal text is read before
            // this point.
            host = std::make_unique<ServiceHost>(std::move(accounts));
            LocationServiceConnectionManager& service = LOCATIONSERVICECONNECTIONMANAGER();
            // The service gets a plain pointer while the static keeps ownership, so the stop
            // routine has to clear it before freeing the host.
            service.SetObjectService(host.get());
            LocationServiceLocationManager& location =
                Singleton<LocationServiceLocationManager>::Instance();
            service.SetLocationEntry(&location);
            PARKSERVICES().locationService = &location;
            terraform.SetGroundUpdates(&groundUpdates);
            if (!service.Initialize())
            {
                return false;
            }
            // inet_addr gives the address in network byte order; the host turns it back into text
            // for the login data it sends.
            const uint32_t address =
                winsock::inet_addr(service.GetObjectServiceAddressText().c_str());
            host->Attach(*service.GetConnection(), address, service.GetObjectServicePort());
            // The port the host listens on, for the client's "netserverport".
            ERRORLOG()
                .At(u"Source\\Application", __LINE__)
                .Console("LocationService listens on #",
                         service.GetObjectServiceAddressText() + ":" +
                             ToString(service.GetObjectServicePort()));
            // The location-service state connects the object service once its location loaded.
            return true;
        },
        [&terraform] {
            terraform.SetGroundUpdates(nullptr);
            // The service disconnects while the host is still set and alive; only then is the
            // pointer cleared and the host freed.
            LOCATIONSERVICECONNECTIONMANAGER().Disconnect();
            LOCATIONSERVICECONNECTIONMANAGER().SetObjectService(nullptr);
            PARKSERVICES().locationService = nullptr;
            host.reset();
        });
}
