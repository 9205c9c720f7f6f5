#pragma once
// The location service's authoritative location: the table of clients in it (client id to
// the object id of the client's avatar), sending each entering client the whole location,
// applying what clients send and relaying every change to the other clients. Messages to
// clients go to the object service, which carries each to the client named by its role id.
//
// A client may change only what it owns: objects whose USERID is the client's id, its avatar,
// and the avatar's limbs, children and layers. A message from a sender outside the client
// table, or about an object the sender does not own, or with a body that names another
// client, is refused with a log entry and changes nothing.

#include "online/locationservice/LocationServiceEntry.h"
#include "park/online/LocationServiceLocationManagerLink.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

class GameObject;
class LocationServiceNetMessage;
class NetConnection;
class NetMessage;
class ObjectDatabase;

class LocationServiceLocationManager final : public LocationServiceEntry,
                                             public LocationServiceLocationManagerLink
{
public:
    static constexpr char kLogSource[] = "Source\\LocationServiceLocationManager";
    // Objects and ground cells sent per run of a transmission.
    static constexpr size_t kObjectsPerRun = 20;
    static constexpr size_t kCellsPerRun = 32;

    LocationServiceLocationManager();
    ~LocationServiceLocationManager() override;

    bool RegisterCallbacks(NetConnection* connection);

    // LocationServiceEntry.
    void BindCallbacks(NetConnection& connection) override { RegisterCallbacks(&connection); }
    void ClearClients() override { m_clients.clear(); }
    void InitializeObjectDatabase() override;

    // Addresses the message to one client, or with toAll to every client but the given one,
    // and hands each addressing to the object service.
    void SendMessage(NetMessage& message, bool toAll, uint32_t clientId);
    // Creation and full state of one object to one client, or to all for client 0; cameras
    // are never sent.
    void SendObject(uint32_t objectId, uint32_t clientId);
    void SendObjectState(uint32_t objectId, uint32_t clientId);
    // The world state and water now, the ground and objects in runs of the job manager.
    void TransmitLocation(uint32_t clientId);

    // LocationServiceLocationManagerLink.
    uint32_t GetServerId() const override;
    void SendMessage(const LocationObjectMessage& message, bool broadcast,
                     uint32_t excludedClientId) override;
    void SendCreateObject(uint32_t objectId, uint32_t clientId) override
    {
        SendObject(objectId, clientId);
    }
    void SendLocationWater(float level) override;
    void SendObjectOperation(uint32_t objectId, uint8_t operation, HashKey key,
                             float value) override;

    // Handlers of the connection.
    void OnCreateObject(NetMessage* message);
    void OnDestroyObject(NetMessage* message);
    void OnUpdateObject(NetMessage* message);
    void OnObjectOperation(NetMessage*) {}
    void OnUpdateLocationGround(NetMessage* message);
    void OnEnterAvatar(NetMessage* message);
    void OnLeaveAvatar(NetMessage* message);
    void OnMoveObject(NetMessage* message);
    void OnCreateUserObject(NetMessage* message);

    const std::unordered_map<uint32_t, uint32_t>& GetClients() const { return m_clients; }
    ObjectDatabase* GetObjectDatabase() const { return m_database.get(); }
    // After a failed initialisation the location runs without a database.
    void DropObjectDatabase();

private:
    // Whether the sender is a client in the location; logs the refusal otherwise.
    bool IsClientSender(const LocationServiceNetMessage& message);
    // Whether the message body names its sender as the client; logs the refusal otherwise.
    bool NamesSender(const LocationServiceNetMessage& message, uint32_t userId);
    // Whether the client may change the object; logs the refusal otherwise.
    bool MayChange(const LocationServiceNetMessage& message, uint32_t objectId);
    bool Owns(uint32_t clientId, const GameObject& object) const;
    void Refuse(const LocationServiceNetMessage& message, std::string_view reason);
    // Removes the avatar's limbs, children and layers, then the avatar.
    void RemoveAvatar(uint32_t avatarId);

    std::unordered_map<uint32_t, uint32_t> m_clients;
    std::unique_ptr<ObjectDatabase> m_database;
};
