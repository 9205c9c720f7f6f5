/*
 * Turns the location service's messages into changes of the local world, and the local player's
 * changes into messages addressed to that service. The connection calls the handlers installed by
 * RegisterCallbacks; the sending methods go the other way and end at the same connection. Both
 * directions share the current location id: OnCreateLocation sets it once the terrain and snapshot
 * are in place, LeaveLocation and OnDestroyLocation set it back to 0, and while it is 0 nothing is
 * sent. The session and its connection are looked up on each use, so their absence is handled
 * where they are needed.
 */
#include "online/client/ClientLocationManager.h"

#include "actors/actor/ActorController.h"
#include "actors/actor/ActorVariables.h"
#include "actors/motion/TargetHelpers.h"
#include "ai/AISystemImpl.h"
#include "ai/codes/NeedCodes.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/FrameServices.h"
#include "core/Callback1Param.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"
#include "online/ObjectUpdateReactions.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManagerLink.h"
#include "online/locationservice/LocationSnapshot.h"
#include "online/messages/client/ClientCreateLocation.h"
#include "online/messages/client/ClientCreateLocationObject.h"
#include "online/messages/client/ClientDestroyLocation.h"
#include "online/messages/client/ClientDestroyLocationObject.h"
#include "online/messages/client/ClientLocationObjectOperation.h"
#include "online/messages/client/ClientMoveLocationObject.h"
#include "online/messages/client/ClientUpdateLocationGround.h"
#include "online/messages/client/ClientUpdateLocationObject.h"
#include "online/messages/client/ClientUpdateLocationWater.h"
#include "online/messages/locationservice/LocationServiceCreateObject.h"
#include "online/messages/locationservice/LocationServiceCreateUserObject.h"
#include "online/messages/locationservice/LocationServiceDestroyObject.h"
#include "online/messages/locationservice/LocationServiceUpdateObject.h"
#include "online/messages/objectservice/ObjectServiceLeaveLocation.h"
#include "online/transport/NetConnection.h"
#include "park/ParkServices.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationSceneryLink.h"
#include "park/ui/FocusSystem.h"
#include "parkdata/AppGameObject.h"

#include <cmath>

namespace {
// The client's session: there while the client role runs.
ClientConnectionManagerLink* Session()
{
    // Read anew on each call, so callers test for null instead of keeping a pointer beyond the end
    // of the role.
    return ONLINESERVICES().clientConnection;
}

// The id the login service gave the user; 0 while logged out.
uint32_t OwnUserId()
{
    const ClientConnectionManagerLink* session = Session();
    return session ? session->GetUserId() : 0;
}

// Null without a session and also while the session has not made its connection. A result other
// than null therefore means that Session() is not null either, which SendMessage and LeaveLocation
// rely on when they dereference it.
NetConnection* SessionConnection()
{
    const ClientConnectionManagerLink* session = Session();
    return session ? session->GetConnection() : nullptr;
}
} // namespace

bool ClientLocationManager::RegisterCallbacks(NetConnection* connection)
{
    if (!connection)
    {
        return false;
    }
    using Manager = ClientLocationManager;
    using Callback = MemberCallback1Param<Manager, NetMessage*>;
    // Pairs each message id with its handler; a new message needs a row here as well as its
    // method. The callbacks hold this manager's plain pointer, so the manager has to exist for as
    // long as the connection may dispatch to them.
    const std::pair<uint8_t, Callback::Method> handlers[] = {
        {MID_CLIENT_CREATELOCATION, &Manager::OnCreateLocation},
        {MID_CLIENT_CREATELOCATIONFINISHED, &Manager::OnCreateLocationFinished},
        {MID_CLIENT_CREATELOCATIONFAILED, &Manager::OnCreateLocationFailed},
        {MID_CLIENT_DESTROYLOCATION, &Manager::OnDestroyLocation},
        {MID_CLIENT_UPDATELOCATIONGROUND, &Manager::OnUpdateLocationGround},
        {MID_CLIENT_UPDATELOCATIONWATER, &Manager::OnUpdateLocationWater},
        {MID_CLIENT_UPDATELOCATIONWEATHER, &Manager::OnUpdateLocationWeather},
        {MID_CLIENT_CREATELOCATIONOBJECT, &Manager::OnCreateLocationObject},
        {MID_CLIENT_DESTROYLOCATIONOBJECT, &Manager::OnDestroyLocationObject},
        {MID_CLIENT_UPDATELOCATIONOBJECT, &Manager::OnUpdateLocationObject},
        {MID_CLIENT_LOCATIONOBJECTOPERATION, &Manager::OnLocationObjectOperation},
        {MID_CLIENT_MOVELOCATIONOBJECT, &Manager::OnMoveLocationObject},
    };
    for (const auto& [id, method] : handlers)
    {
        connection->SetHandler(id, std::make_unique<Callback>(this, method));
    }
    return true;
}

// Fills in where the message goes but does not send it. Outside a location the message is left
// untouched, so a caller that sends it itself has to check the location first, as Transmit does.
void ClientLocationManager::SendMessage(NetMessage& message)
{
    if (m_currentLocationId == 0)
    {
        return;
    }
    // Messages of the location service's family also carry the id of the location they are meant
    // for; other messages get the address and port alone.
    if (auto* toLocation = dynamic_cast<LocationServiceNetMessage*>(&message))
    {
        toLocation->roleId = m_currentLocationId;
    }
    if (SessionConnection())
    {
        const ClientConnectionManagerLink& session = *Session();
        message.destinationAddress = session.GetLocationServiceAddress();
        message.destinationPort = session.GetLocationServicePort();
    }
}

void ClientLocationManager::Transmit(NetMessage& message)
{
    SendMessage(message);
    NetConnection* connection = SessionConnection();
    // SendMessage gives no sign of having skipped the addressing, so the location is tested again
    // here; otherwise a message without a destination would go out.
    if (m_currentLocationId != 0 && connection)
    {
        connection->Send(message);
    }
}

// Translates the park's neutral description into the network message of the same kind. The user id
// is added here for creating and destroying, so callers need not know it; an update names just the
// object and its changed entries.
void ClientLocationManager::SendMessage(const LocationObjectMessage& message)
{
    using Kind = LocationObjectMessage::Kind;
    const uint32_t userId = OwnUserId();
    switch (message.kind)
    {
    case Kind::LocationServiceUpdateObject: {
        LocationServiceUpdateObject update(message.objectId);
        // Type and key are all that is handed over for an entry; no value is passed here.
        for (const LocationObjectMessage::Entry& entry : message.entries)
        {
            update.AddEntry(entry.type, entry.key);
        }
        Transmit(update);
        break;
    }
    case Kind::LocationServiceCreateObject: {
        LocationServiceCreateObject create;
        create.recordName = message.recordName;
        create.folderName = message.folderName;
        create.userId = userId;
        Transmit(create);
        break;
    }
    case Kind::LocationServiceDestroyObject: {
        LocationServiceDestroyObject destroy;
        destroy.userId = userId;
        destroy.objectId = message.objectId;
        Transmit(destroy);
        break;
    }
    default:
        // The client kinds travel from the location service to clients.
        break;
    }
}

void ClientLocationManager::SendCreateUserObject(const WString& recordName,
                                                 const WString& folderName, uint8_t flag)
{
    LocationServiceCreateUserObject create;
    create.recordName = recordName;
    create.folderName = folderName;
    create.userId = OwnUserId();
    // Any flag other than 0 counts as true, so 2 gives the same result as 1.
    create.inventory = flag != 0;
    Transmit(create);
}

bool ClientLocationManager::FindLocation(const String& name) const
{
    const ClientConnectionManagerLink* session = Session();
    return session && session->FindLocation(name);
}

// Does nothing outside a location, so a second call sends no second message. The local state is
// cleared even when there is no connection to tell the service over.
void ClientLocationManager::LeaveLocation()
{
    if (m_currentLocationId == 0)
    {
        return;
    }
    ObjectServiceLeaveLocation leave;
    // The id has to be copied before it is cleared below. As Transmit refuses to send once the id
    // is 0, this method fills in the destination and sends by itself.
    leave.locationId = m_currentLocationId;
    leave.userId = OwnUserId();
    m_currentLocationId = 0;
    m_currentLocationName.clear();
    if (NetConnection* connection = SessionConnection())
    {
        const ClientConnectionManagerLink& session = *Session();
        leave.destinationAddress = session.GetLocationServiceAddress();
        leave.destinationPort = session.GetLocationServicePort();
        connection->Send(leave);
    }
}

// Builds the ground of the new location and then enters it. A refused terrain size ends the
// handler before the id and name change, so the client stays in the location it was in, or in
// none.
void ClientLocationManager::OnCreateLocation(NetMessage* message)
{
    auto* create = dynamic_cast<ClientCreateLocation*>(message);
    if (!create)
    {
        return;
    }
    if (LoadBarLink* bar = FRAMESERVICES().GetLoadBar())
    {
        bar->Increment(u"CreatingLocation\"" + NarrowToWide(create->locationName) + u"\"", u"");
    }
    // The size comes from a peer: the terrain refuses one it cannot hold, and so does the client.
    if (!TerrainImpl::IsValidSize(create->terrainTiles, create->terrainCellsPerTile,
                                  create->terrainCellSize) ||
        !TERRAIN().Initialize(create->terrainTiles, create->terrainCellsPerTile,
                              create->terrainCellSize, 1))
    {
        return;
    }
    // The snapshot needs the terrain just initialized. The id is set after it, so until then
    // IsCurrentLocation still answers for the earlier location.
    LocationSnapshot::Apply(*create);
    m_currentLocationId = create->locationId;
    m_currentLocationName = create->locationName;
}

// Ends the entry that OnCreateLocation began: the load bar goes, the game changes its state and
// the session forgets the pending entry. Nothing is read from the message, so a null test is
// enough and no cast is made.
void ClientLocationManager::OnCreateLocationFinished(NetMessage* message)
{
    if (!message)
    {
        return;
    }
    // The bar is touched only if it is still running; the steps after it happen either way.
    if (LoadBarLink* bar = FRAMESERVICES().GetLoadBar(); bar && bar->IsRunning())
    {
        bar->Increment(u"", u"CreateLocationFinished");
        bar->Hide();
    }
    OnlineServices& services = ONLINESERVICES();
    if (OnlineGameLink* game = services.Get(services.game, "Game"))
    {
        game->SetLocationState("client");
    }
    if (ClientConnectionManagerLink* session = Session())
    {
        session->ClearEnteringLocationId();
    }
}

void ClientLocationManager::OnCreateLocationFailed(NetMessage* message)
{
    ClientConnectionManagerLink* session = Session();
    if (message && session)
    {
        session->Abort(u"Connecting to location failed, LocationService started?");
    }
}

void ClientLocationManager::OnDestroyLocation(NetMessage* message)
{
    auto* destroy = dynamic_cast<ClientDestroyLocation*>(message);
    if (!destroy)
    {
        return;
    }
    // A notice about another location must not end this one: with location 7 current, a message
    // for 5 is logged and dropped.
    if (destroy->locationId != m_currentLocationId)
    {
        ERRORLOG().At(kLogSource, 174).Debug("Received -DestroyLocation- for an other Location");
        return;
    }
    // Cleared before Abort, so that a LeaveLocation called on the way back to the login finds the
    // id 0 and sends nothing to a service that has already gone.
    m_currentLocationId = 0;
    m_currentLocationName.clear();
    if (ClientConnectionManagerLink* session = Session())
    {
        session->Abort(u"Lost connection to LocationService");
    }
}

// An id of 0 means no location and never matches. Without the first test, a message carrying 0
// would pass as current while the client is outside every location.
bool ClientLocationManager::IsCurrentLocation(uint32_t locationId, const char* what) const
{
    if (m_currentLocationId != 0 && locationId == m_currentLocationId)
    {
        return true;
    }
    ERRORLOG()
        .At(kLogSource, __LINE__)
        .Debug("# of location # dropped: the current location is #", what, locationId,
               m_currentLocationId);
    return false;
}

void ClientLocationManager::OnUpdateLocationGround(NetMessage* message)
{
    auto* edit = dynamic_cast<ClientUpdateLocationGround*>(message);
    // The order matters: the location is checked before Apply changes the terrain, and the refresh
    // runs only when Apply reports success.
    if (edit && IsCurrentLocation(edit->locationId, "Ground") && edit->ground.Apply())
    {
        edit->ground.RefreshTerrain();
    }
}

void ClientLocationManager::OnUpdateLocationWater(NetMessage* message)
{
    auto* water = dynamic_cast<ClientUpdateLocationWater*>(message);
    if (!water || !IsCurrentLocation(water->locationId, "Water"))
    {
        return;
    }
    // An infinite height or NaN would otherwise reach both the terrain and the scenery, so it is
    // refused before either is changed.
    if (!std::isfinite(water->waterHeight))
    {
        ERRORLOG()
            .At(kLogSource, __LINE__)
            .Console("Water height # of location # refused", water->waterHeight, water->locationId);
        return;
    }
    // The terrain and the scenery each take the height, so both have to be told for them to agree.
    // The scenery may be absent; the terrain's level is set regardless.
    TERRAIN().SetWaterLevel(water->waterHeight);
    OnlineServices& services = ONLINESERVICES();
    if (LocationSceneryLink* scenery = services.Get(services.scenery, "LocationScenery"))
    {
        scenery->SetWaterHeight(water->waterHeight);
    }
}

void ClientLocationManager::OnCreateLocationObject(NetMessage* message)
{
    auto* create = dynamic_cast<ClientCreateLocationObject*>(message);
    if (!create)
    {
        return;
    }
    // Registered under the id the service chose, since later updates, operations and moves look
    // the object up by it. The folder comes first here, whereas CopyRecordToObject takes the
    // record name first.
    const GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(
        create->folderName, create->recordName, create->objectId);
    // The record needs an existing object to be copied into, so registering comes first and is
    // undone if the copy fails. No object without its record's variables stays behind.
    if (object && !DATA().CopyRecordToObject(create->recordName, *object, create->folderName))
    {
        GAMEOBJECTMANAGER().RemoveObject(object->id);
    }
}

void ClientLocationManager::OnDestroyLocationObject(NetMessage* message)
{
    auto* destroy = dynamic_cast<ClientDestroyLocationObject*>(message);
    if (!destroy)
    {
        return;
    }
    // The selection lets go of the object before it goes.
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> focused = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    OnlineServices& services = ONLINESERVICES();
    // The empty test has to come first, because front() of an empty vector is undefined.
    if (!focused.empty() && focused.front() == destroy->objectId)
    {
        if (OnlineGameLink* game = services.Get(services.game, "Game"))
        {
            game->Deselect();
        }
    }
    GAMEOBJECTMANAGER().RemoveObject(destroy->objectId);
}

void ClientLocationManager::OnUpdateLocationObject(NetMessage* message)
{
    auto* update = dynamic_cast<ClientUpdateLocationObject*>(message);
    const GameObjectPtr object =
        update ? GAMEOBJECTMANAGER().FindObject(update->update.objectId) : GameObjectPtr();
    if (!object)
    {
        return;
    }
    // Either variable may be missing, in which case its pointer is null. The object is taken as
    // the player's own avatar when AVATAR is true and USERID equals the session's user id.
    const bool* avatar = object->FindVariableQuiet<bool>(AVATAR);
    const uint32_t* owner = object->FindVariableQuiet<uint32_t>(USERID);
    if (avatar && *avatar && owner && *owner == OwnUserId())
    {
        m_ownAvatarId = object->id;
    }
    // This handler writes none of the updated values itself; it passes on the object and the
    // message's delay for the reactions.
    ObjectUpdateReactions::Apply(object, update->GetDelay());
}

void ClientLocationManager::OnLocationObjectOperation(NetMessage* message)
{
    auto* operation = dynamic_cast<ClientLocationObjectOperation*>(message);
    const GameObjectPtr object =
        operation ? GAMEOBJECTMANAGER().FindObject(operation->objectId) : GameObjectPtr();
    if (!object)
    {
        return;
    }
    // The service names the need by its satisfaction key ("sat" and the need's name).
    const NeedCode need = NeedCodes::SatKeyCode(operation->key);
    // Has to be read before Execute, which may change the variable. For a key that names no need
    // it stays 0 and goes unused, since no actor controller is looked up then.
    const float before =
        need != NEED_NONE ? VariableOr<float>(*object, operation->key, 0.0f) : 0.0f;
    // Runs for any object found, whether or not a need is involved; what follows is only the
    // actor's reaction.
    operation->Execute();
    auto* actors =
        need != NEED_NONE
            ? dynamic_cast<ActorController*>(AISYSTEM().GetController(object->controllerName))
            : nullptr;
    if (!actors)
    {
        return;
    }
    // The actor shows what the change means to it, as when its own controller made it.
    const float after = VariableOr<float>(*object, operation->key, 0.0f);
    // Filling is tested first, so an addition from 0.9 to 1.0 shows feedback and does not count
    // towards skills. An addition from 0.4 to 0.6 passes 0.2 to ProgressSkills, and a subtraction
    // from 0.5 to 0.2 passes 0.3 to NoteNeedDecrease. If the value did not move below 1.0, nothing
    // is told.
    if (operation->operatorCode == ObjectOperationMessage::kOperatorAdd && after >= 1.0f)
    {
        actors->ShowActionFeedback(object, need);
    }
    else if (operation->operatorCode == ObjectOperationMessage::kOperatorSubtract && after < before)
    {
        actors->NoteNeedDecrease(object, need, before - after);
    }
    else if (operation->operatorCode == ObjectOperationMessage::kOperatorAdd && after > before)
    {
        actors->ProgressSkills(object, need, after - before);
    }
}

void ClientLocationManager::OnMoveLocationObject(NetMessage* message)
{
    auto* move = dynamic_cast<ClientMoveLocationObject*>(message);
    const GameObjectPtr object =
        move ? GAMEOBJECTMANAGER().FindObject(move->move.objectId) : GameObjectPtr();
    // A move for an object that is not registered here is dropped without a log entry. Otherwise
    // both points are passed on as received, and the code is merely cast to the animation type.
    if (object)
    {
        SetActorMoveTarget(object, move->move.firstPoint, move->move.secondPoint,
                           AnimCode(move->move.code));
    }
}
