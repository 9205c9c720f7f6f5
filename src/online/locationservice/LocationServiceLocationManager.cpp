/*
 * Runs the location on the service side. RegisterCallbacks ties message ids to the On... handlers.
 * A handler for client requests first passes its message through IsClientSender, directly or by
 * way of MayChange, and only then touches the world. Outgoing traffic ends in SendMessage, which
 * addresses it from m_clients. A client has to enter before it can send requests: OnEnterAvatar
 * makes its table entry with avatar 0 and starts TransmitLocation, OnCreateObject later fills in
 * the avatar id, and OnLeaveAvatar drops the entry and removes the avatar.
 */
#include "online/locationservice/LocationServiceLocationManager.h"

#include "actors/motion/TargetHelpers.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/events/EventSystem.h"
#include "app/events/JobManager.h"
#include "core/Callback1Param.h"
#include "core/ErrorImpl.h"
#include "core/records/DataImpl.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "online/ObjectUpdateReactions.h"
#include "online/locationservice/LocationServiceConnectionManager.h"
#include "online/locationservice/LocationSnapshot.h"
#include "online/locationservice/ObjectDatabase.h"
#include "online/locationservice/TransmitLocationJob.h"
#include "online/messages/FullObjectState.h"
#include "online/messages/client/ClientCreateLocation.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/messages/client/ClientDestroyLocationObject.h"
#include "online/messages/client/ClientLocationObjectOperation.h"
#include "online/messages/client/ClientUpdateLocationGround.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/messages/client/ClientUpdateLocationWater.h"
#include "online/messages/locationservice/LocationServiceCreateObject.h"
#include "online/messages/locationservice/LocationServiceCreateUserObject.h"
#include "online/messages/locationservice/LocationServiceDestroyObject.h"
#include "online/messages/locationservice/LocationServiceEnterAvatar.h"
#include "online/messages/locationservice/LocationServiceLeaveAvatar.h"
#include "online/messages/locationservice/LocationServiceMoveObject.h"
#include "online/messages/locationservice/LocationServiceUpdateLocationGround.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"
#include "online/transport/NetConnection.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/online/LocationObjectMessage.h"
#include "parkdata/AppGameObject.h"

#include <algorithm>

namespace {

// A missing flag counts as false, so objects whose records never define CAMERA or AVATAR are
// treated as ordinary ones.
bool IsFlagTrue(const GameObject& object, HashKey flag)
{
    const bool* value = object.FindVariableQuiet<bool>(flag);
    return value && *value;
}

// An object without the list holds nothing, so Owns can ask for all three part lists without
// knowing which of them an avatar has.
bool ListHolds(const GameObject& object, HashKey list, uint32_t id)
{
    const auto* ids = object.FindVariableQuiet<STDvector<uint32_t>>(list);
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// The lists that decide what an avatar owns, and the owner itself: never written by clients.
bool IsOwnershipKey(HashKey key)
{
    // These are exactly the four variables Owns reads. If OnUpdateObject let them through, a
    // client could add any object id to its avatar's CHILDIDLIST and then pass the ownership test
    // for that object.
    return key == USERID || key == LIMBIDLIST || key == CHILDIDLIST || key == LAYERIDLIST;
}

bool RecordExists(const WString& recordName, const WString& folderName)
{
    return DataRef(recordName, folderName).GetObject() != nullptr;
}

} // namespace

LocationServiceLocationManager::LocationServiceLocationManager()
    : m_database(std::make_unique<ObjectDatabase>())
{
}

LocationServiceLocationManager::~LocationServiceLocationManager()
{
    // Shutdown has to run before the database is destroyed, because it waits for a worker thread
    // while the database's own destructor only detaches one.
    DropObjectDatabase();
    m_clients.clear();
}

void LocationServiceLocationManager::InitializeObjectDatabase()
{
    // After a drop the pointer is null, so calling this again does nothing and the location stays
    // without a database.
    if (m_database && !m_database->Initialize())
    {
        DropObjectDatabase();
    }
}

void LocationServiceLocationManager::DropObjectDatabase()
{
    if (m_database)
    {
        m_database->Shutdown();
        m_database.reset();
    }
}

bool LocationServiceLocationManager::RegisterCallbacks(NetConnection* connection)
{
    if (!connection)
    {
        ERRORLOG().At(kLogSource, 98).Console("Failed because netCon was 0");
        return false;
    }
    using Manager = LocationServiceLocationManager;
    using Callback = MemberCallback1Param<Manager, NetMessage*>;
    // Each row pairs a message id with the member that handles it. The handlers take the base
    // NetMessage and cast it themselves, so a row with the wrong pairing still compiles, but the
    // cast yields null and the message is dropped silently.
    const std::pair<uint8_t, Callback::Method> handlers[] = {
        {MID_LOCATIONSERVICE_CREATEOBJECT, &Manager::OnCreateObject},
        {MID_LOCATIONSERVICE_DESTROYOBJECT, &Manager::OnDestroyObject},
        {MID_LOCATIONSERVICE_UPDATEOBJECT, &Manager::OnUpdateObject},
        {MID_LOCATIONSERVICE_OBJECTOPERATION, &Manager::OnObjectOperation},
        {MID_LOCATIONSERVICE_UPDATEGROUND, &Manager::OnUpdateLocationGround},
        {MID_LOCATIONSERVICE_ENTERAVATAR, &Manager::OnEnterAvatar},
        {MID_LOCATIONSERVICE_LEAVEAVATAR, &Manager::OnLeaveAvatar},
        {MID_LOCATIONSERVICE_MOVEOBJECT, &Manager::OnMoveObject},
        {MID_LOCATIONSERVICE_CREATEUSEROBJECT, &Manager::OnCreateUserObject},
    };
    for (const auto& [id, method] : handlers)
    {
        // The callback keeps a plain pointer to this manager, so the manager must outlive the
        // handlers installed on the connection.
        connection->SetHandler(id, std::make_unique<Callback>(this, method));
    }
    return true;
}

uint32_t LocationServiceLocationManager::GetServerId() const
{
    return LOCATIONSERVICECONNECTIONMANAGER().GetLocationId();
}

// The meaning of clientId depends on toAll: it is the only receiver when toAll is false and the
// one client left out when it is true. With clients 3, 5 and 8 in the table, (true, 5) addresses 3
// and 8, while (false, 5) addresses 5 alone, without looking it up in the table.
void LocationServiceLocationManager::SendMessage(NetMessage& message, bool toAll, uint32_t clientId)
{
    LocationServiceConnectionManager& service = LOCATIONSERVICECONNECTIONMANAGER();
    // Only messages derived from ClientNetMessage carry a receiver. For any other type the cast
    // gives null and the message is handed over unaddressed, once per receiver.
    auto* toClient = dynamic_cast<ClientNetMessage*>(&message);
    // The object service shares this process and addresses each client itself.
    const auto addressTo = [&](uint32_t id) {
        if (toClient)
        {
            // One message object serves all receivers and its roleId is overwritten before each
            // hand-over, so after a broadcast the caller's message holds the last id addressed.
            toClient->roleId = id;
        }
        service.SendToObjectService(message);
    };
    if (!toAll)
    {
        addressTo(clientId);
        return;
    }
    for (const auto& [id, avatar] : m_clients)
    {
        if (id != clientId)
        {
            addressTo(id);
        }
    }
}

// Creation goes out before the state, because the state update refers to the object only by id and
// a client must know that id first. A missing object is skipped quietly, so callers may pass ids
// that have since been removed.
void LocationServiceLocationManager::SendObject(uint32_t objectId, uint32_t clientId)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    if (!object || IsFlagTrue(*object, CAMERA))
    {
        return;
    }
    ClientCreateLocationObject create;
    create.locationId = GetServerId();
    create.objectId = objectId;
    create.recordName = object->recordName;
    create.folderName = object->folderName;
    // Client 0 turns into toAll with nobody excluded; any other id becomes the single receiver.
    SendMessage(create, clientId == 0, clientId);
    SendObjectState(objectId, clientId);
}

// Repeats the lookup and the camera test because it can also be called without SendObject.
void LocationServiceLocationManager::SendObjectState(uint32_t objectId, uint32_t clientId)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    if (!object || IsFlagTrue(*object, CAMERA))
    {
        return;
    }
    ClientUpdateLocationObject update(objectId, GetServerId());
    update.update.entries = FullObjectState(*object);
    SendMessage(update, clientId == 0, clientId);
}

// The creation message is sent first, since the water, ground and objects that follow belong to
// the location it sets up. Ground and objects may be numerous, so they are only listed here and
// left to a queued job.
void LocationServiceLocationManager::TransmitLocation(uint32_t clientId)
{
    const bool toAll = clientId == 0;
    TerrainImpl& terrain = TERRAIN();
    ClientCreateLocation create;
    create.locationId = GetServerId();
    create.terrainTiles = terrain.GetTiles();
    create.terrainCellsPerTile = terrain.GetCellsPerTileSide();
    create.terrainCellSize = terrain.GetCellSize();
    create.locationName = LOCATIONSERVICECONNECTIONMANAGER().GetLocationName();
    LocationSnapshot::Fill(create);
    SendMessage(create, toAll, clientId);

    ClientUpdateLocationWater water;
    water.locationId = GetServerId();
    water.waterHeight = terrain.GetWaterLevel();
    SendMessage(water, toAll, clientId);

    // Every ground cell, last first; objects in id order, so a transmission is repeatable.
    GroundGrid& grid = terrain.GetGroundGrid();
    // Heights and surfaces are separate arrays; taking the smaller size keeps every listed index
    // valid in both.
    const size_t cellCount = std::min(grid.Heights().GetSize(), grid.Surfaces().GetSize());
    std::vector<int32_t> cells(cellCount);
    for (size_t i = 0; i < cellCount; ++i)
    {
        // Counts down: with 4 cells the list becomes 3, 2, 1, 0.
        cells[i] = int32_t(cellCount - 1 - i);
    }
    std::vector<uint32_t> objects;
    for (const auto& [id, object] : GAMEOBJECTMANAGER().GetObjects())
    {
        objects.push_back(id);
    }
    std::sort(objects.begin(), objects.end());
    // The job gets a reference to this manager, which must therefore outlive it, and an id list
    // fixed at this moment. An object a client creates afterwards is not in the list but reaches
    // the entering client through the broadcast in OnCreateObject.
    JOBMANAGER().QueueJob(std::make_unique<TransmitLocationJob>(
        *this, std::move(cells), std::move(objects), GetServerId(), clientId,
        EVENTSYSTEM().GetCurrentTime()));
}

// Translates the park code's neutral message into the matching network message. Despite its name,
// excludedClientId is passed on as the only receiver when broadcast is false.
void LocationServiceLocationManager::SendMessage(const LocationObjectMessage& message,
                                                 bool broadcast, uint32_t excludedClientId)
{
    using Kind = LocationObjectMessage::Kind;
    if (message.kind == Kind::ClientUpdateLocationObject)
    {
        ClientUpdateLocationObject update(message.objectId, message.serverId);
        for (const LocationObjectMessage::Entry& entry : message.entries)
        {
            update.AddEntry(entry.type, entry.key);
        }
        SendMessage(update, broadcast, excludedClientId);
    }
    else if (message.kind == Kind::ClientDestroyLocationObject)
    {
        ClientDestroyLocationObject destroy;
        destroy.locationId = message.serverId;
        destroy.objectId = message.objectId;
        SendMessage(destroy, broadcast, excludedClientId);
    }
    // The other kinds travel from clients to the location service.
}

// Announces the level only; the terrain's own water level is not changed here.
void LocationServiceLocationManager::SendLocationWater(float level)
{
    ClientUpdateLocationWater water;
    water.locationId = GetServerId();
    water.waterHeight = level;
    SendMessage(water, true, 0);
}

void LocationServiceLocationManager::SendObjectOperation(uint32_t objectId, uint8_t operation,
                                                         HashKey key, float value)
{
    ClientLocationObjectOperation message;
    message.objectId = objectId;
    message.SetOperation(value, operation, key);
    // Goes to every client in the table, as no client has the operation's result ahead of the
    // others from this call.
    SendMessage(message, true, 0);
}

// Only writes the log entry. The caller must still return without applying the message.
void LocationServiceLocationManager::Refuse(const LocationServiceNetMessage& message,
                                            std::string_view reason)
{
    ERRORLOG()
        .At(kLogSource, __LINE__)
        .Console("refused # from client #: #", MessageIdName(message.messageId), message.roleId,
                 String(reason));
}

bool LocationServiceLocationManager::IsClientSender(const LocationServiceNetMessage& message)
{
    // Id 0 is rejected before the lookup because 0 stands for "all clients" or "nobody excluded"
    // in the send methods. Handlers that pass this test can index m_clients with the role id
    // without creating a new entry by accident.
    if (message.roleId == 0 || !m_clients.contains(message.roleId))
    {
        Refuse(message, "not a client of this location");
        return false;
    }
    return true;
}

// Compares the id written in the body with the role id the message came under: a body naming user
// 9 in a message from client 7 is refused.
bool LocationServiceLocationManager::NamesSender(const LocationServiceNetMessage& message,
                                                 uint32_t userId)
{
    if (userId != message.roleId)
    {
        Refuse(message, "the body names client " + ToString(userId));
        return false;
    }
    return true;
}

// Tries the object's own USERID first, then the sender's avatar and its parts. For example, if
// client 7 has avatar 40 and that avatar's LIMBIDLIST holds 41, client 7 owns 41 even when 41
// carries no USERID.
bool LocationServiceLocationManager::Owns(uint32_t clientId, const GameObject& object) const
{
    const uint32_t* owner = object.FindVariableQuiet<uint32_t>(USERID);
    if (owner && *owner == clientId)
    {
        return true;
    }
    const auto client = m_clients.find(clientId);
    // Avatar 0 means the client has entered but has not created its avatar yet, so there are no
    // parts to search.
    if (client == m_clients.end() || client->second == 0)
    {
        return false;
    }
    const uint32_t avatarId = client->second;
    if (object.id == avatarId)
    {
        return true;
    }
    const GameObjectPtr avatar = GAMEOBJECTMANAGER().FindObject(avatarId);
    return avatar && (ListHolds(*avatar, LIMBIDLIST, object.id) ||
                      ListHolds(*avatar, CHILDIDLIST, object.id) ||
                      ListHolds(*avatar, LAYERIDLIST, object.id));
}

// The sender is checked before the object, so a stranger learns nothing about which objects exist
// and the log names the first reason that applies.
bool LocationServiceLocationManager::MayChange(const LocationServiceNetMessage& message,
                                               uint32_t objectId)
{
    if (!IsClientSender(message))
    {
        return false;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    // Not logged as a refusal: an object can be removed while a client's message about it is still
    // on the way.
    if (!object)
    {
        return false;
    }
    if (!Owns(message.roleId, *object))
    {
        Refuse(message, "object " + ToString(objectId) + " belongs to another client");
        return false;
    }
    return true;
}

void LocationServiceLocationManager::OnCreateObject(NetMessage* message)
{
    auto* create = dynamic_cast<LocationServiceCreateObject*>(message);
    // The checks run left to right: the cast must succeed before the message is read, and the
    // sender must be in the table before its body is compared.
    if (!create || !IsClientSender(*create) || !NamesSender(*create, create->userId))
    {
        return;
    }
    // A fresh id, whatever the client asked for; the object belongs to its creator.
    GameObjectPtr object =
        GAMEOBJECTMANAGER().RegisterObject(create->folderName, create->recordName, 0);
    if (!object)
    {
        return;
    }
    if (!DATA().CopyRecordToObject(create->recordName, *object, create->folderName))
    {
        // The object is already registered at this point, so a failed copy has to take it out
        // again or an empty object would stay in the world.
        GAMEOBJECTMANAGER().RemoveObject(object->id);
        return;
    }
    // The owner is always the checked sender, replacing any value the record brought along. The
    // variable is added only when no variable uses the key at all; a USERID of another type is
    // left as it is.
    if (object->HasVariable<uint32_t>(USERID))
    {
        object->GetVariable<uint32_t>(USERID) = create->roleId;
    }
    else if (!object->HasVariableKey(USERID))
    {
        object->AddVariable<uint32_t>("userid", create->roleId);
    }
    uint32_t& avatar = m_clients[create->roleId];
    // Only the first object flagged AVATAR becomes the client's avatar. Later ones are still
    // created and owned through USERID, but the table keeps the first id.
    if (avatar == 0 && IsFlagTrue(*object, AVATAR))
    {
        avatar = object->id;
    }
    // Client 0 includes the creator, which needs this message to learn the id the service chose.
    SendObject(object->id, 0);
}

void LocationServiceLocationManager::OnDestroyObject(NetMessage* message)
{
    auto* destroy = dynamic_cast<LocationServiceDestroyObject*>(message);
    // MayChange comes first, so a request for an object that no longer exists ends without a log
    // entry even if its body names another client.
    if (!destroy || !MayChange(*destroy, destroy->objectId) ||
        !NamesSender(*destroy, destroy->userId))
    {
        return;
    }
    AppGameObject::RemoveObject(destroy->objectId, false, 0, true);
}

void LocationServiceLocationManager::OnUpdateObject(NetMessage* message)
{
    auto* update = dynamic_cast<LocationServiceUpdateObject*>(message);
    if (!update || !MayChange(*update, update->update.objectId))
    {
        return;
    }
    // All entries are checked before the first is applied, so one forbidden key rejects the whole
    // update instead of leaving the object half changed.
    for (const DataEntry& entry : update->update.entries)
    {
        if (IsOwnershipKey(entry.key))
        {
            Refuse(*update, "owners and an avatar's parts are not set by clients");
            return;
        }
    }
    if (!update->update.Apply())
    {
        Refuse(*update, "the values do not fit object " + ToString(update->update.objectId));
        return;
    }
    // MayChange reports only yes or no, so the object is fetched here for the reactions and the
    // relay.
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(update->update.objectId);
    if (!object)
    {
        return;
    }
    // Runs after the new values are in place, with the message's delay passed along.
    ObjectUpdateReactions::Apply(object, update->GetDelay());
    ClientUpdateLocationObject relay(object->id, GetServerId());
    relay.update.entries = update->update.entries;
    const uint32_t* owner = object->FindVariableQuiet<uint32_t>(USERID);
    // The client left out is the object's owner as stored in USERID. If client 7 updates its own
    // object, the others get the relay and 7 does not. For an object without USERID, such as a
    // limb owned through the avatar's list, the excluded id is 0 and the sender receives its own
    // change too.
    SendMessage(relay, true, owner ? *owner : 0);
}

void LocationServiceLocationManager::OnUpdateLocationGround(NetMessage* message)
{
    auto* ground = dynamic_cast<LocationServiceUpdateLocationGround*>(message);
    // Ground has no owner, so any client in the table may change it and no MayChange test applies.
    if (!ground || !IsClientSender(*ground))
    {
        return;
    }
    if (!ground->ground.Apply())
    {
        Refuse(*ground, "the ground cells do not fit the terrain");
        return;
    }
    // Must follow Apply, so that the terrain is refreshed from the new cells.
    ground->ground.RefreshTerrain();
    ClientUpdateLocationGround relay;
    relay.locationId = GetServerId();
    relay.ground.cells = ground->ground.cells;
    // The sender is left out, since the change came from it.
    SendMessage(relay, true, ground->roleId);
}

void LocationServiceLocationManager::OnEnterAvatar(NetMessage* message)
{
    auto* enter = dynamic_cast<LocationServiceEnterAvatar*>(message);
    if (!enter)
    {
        return;
    }
    // From here on the client passes IsClientSender and receives broadcasts, even while its
    // transmission is still queued. Entering again under the same id sets the avatar back to 0.
    m_clients[enter->clientId] = 0;
    TransmitLocation(enter->clientId);
}

void LocationServiceLocationManager::OnLeaveAvatar(NetMessage* message)
{
    auto* leave = dynamic_cast<LocationServiceLeaveAvatar*>(message);
    if (!leave)
    {
        return;
    }
    const auto client = m_clients.find(leave->clientId);
    if (client == m_clients.end())
    {
        return;
    }
    // The id is copied first because erasing invalidates the iterator. With the entry gone,
    // broadcasts made during the removal below no longer address the client that left.
    const uint32_t avatarId = client->second;
    m_clients.erase(client);
    // RemoveAvatar relies on this test, as it uses the avatar without checking it. A client that
    // never created an avatar, or whose avatar is already gone, needs no further work.
    if (!GAMEOBJECTMANAGER().FindObject(avatarId))
    {
        return;
    }
    if (m_database && leave->save)
    {
        ERRORLOG().At(kLogSource, 723).Console("Could not save avatar to database");
    }
    RemoveAvatar(avatarId);
}

void LocationServiceLocationManager::RemoveAvatar(uint32_t avatarId)
{
    const GameObjectPtr avatar = GAMEOBJECTMANAGER().FindObject(avatarId);
    // The id must name an existing object. One without the AVATAR flag is removed alone and its
    // lists are not followed.
    if (IsFlagTrue(*avatar, AVATAR))
    {
        for (const HashKey list : {LIMBIDLIST, CHILDIDLIST, LAYERIDLIST})
        {
            // A copy: each removal may change the avatar's lists.
            if (const auto* ids = avatar->FindVariableQuiet<STDvector<uint32_t>>(list))
            {
                const std::vector<uint32_t> parts(ids->begin(), ids->end());
                for (const uint32_t id : parts)
                {
                    AppGameObject::RemoveObject(id, false, 0, true);
                }
            }
        }
    }
    // The avatar goes last because its lists are what lead to the parts.
    AppGameObject::RemoveObject(avatarId, false, 0, true);
}

void LocationServiceLocationManager::OnMoveObject(NetMessage* message)
{
    auto* move = dynamic_cast<LocationServiceMoveObject*>(message);
    if (!move || !MayChange(*move, move->move.objectId))
    {
        return;
    }
    // Sets the target on the service's own object; this handler sends no relay itself.
    SetActorMoveTarget(GAMEOBJECTMANAGER().FindObject(move->move.objectId), move->move.firstPoint,
                       move->move.secondPoint, AnimCode(move->move.code));
}

void LocationServiceLocationManager::OnCreateUserObject(NetMessage* message)
{
    auto* create = dynamic_cast<LocationServiceCreateUserObject*>(message);
    if (!create || !IsClientSender(*create) || !NamesSender(*create, create->userId))
    {
        return;
    }
    // Record and folder names come from the client, so an unknown pair is dropped before anything
    // is created.
    if (!RecordExists(create->recordName, create->folderName))
    {
        return;
    }
    const GameObjectPtr object =
        AppGameObject::CreateObject(create->recordName, create->folderName, NiPoint3(0, 0, 0),
                                    AppGameObject::kDefaultRotation, true, 0, 0, 0);
    // NamesSender has shown userId to equal the checked role id, so this finds the existing entry.
    // An avatar id of 0 means there is no inventory to put the object into.
    const uint32_t avatarId = m_clients[create->userId];
    if (!object || avatarId == 0 || !create->inventory)
    {
        return;
    }
    if (InventoryLink* inventory = PARKSERVICES().inventory)
    {
        inventory->AddItem(avatarId, object->id, true);
    }
    AppGameObject::DeactivateObject(object, true);
}
