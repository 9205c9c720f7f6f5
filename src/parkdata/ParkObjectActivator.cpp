/*
 * Moves objects into and out of the game's systems and tells other processes what changed.
 * Activation and deactivation share one recursive walk, which registers or unregisters an object,
 * sets ACTIVE, replicates a real change and then descends through the id lists. Starting and
 * stopping effects is a second walk of the same form, over children alone. Hierarchy changes
 * arrive through listeners on the subordinator and leave as messages built from the variables'
 * changed flags. Systems are reached through PARKSERVICES, where most links may be null and are
 * tested before use.
 */
#include "parkdata/ParkObjectActivator.h"

#include "core/ApplicationFlags.h"
#include "parkdata/AppGameObject.h"

#include "ai/AISystemImpl.h"
#include "ai/codes/AnimCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/controllers/StateMachine.h"
#include "core/Callback2Param.h"
#include "core/KeyNames.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/online/ClientLocationManagerLink.h"
#include "park/online/LocationObjectMessage.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/GraphicSystem.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/LightSystemLink.h"
#include "park/world/TerraformSystemLink.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// The AI target state of objects that controllers leave out of their lists.
constexpr int32_t kActivationLeavingTargetState = 18;

// The ids of the objects on the way down from the outermost call, so that
// hierarchy lists that lead back to an ancestor (a damaged save) end the walk
// instead of the stack.
using ActivationPath = std::vector<uint32_t>;

bool ActivationIsOnPath(const ActivationPath& path, uint32_t id)
{
    return std::find(path.begin(), path.end(), id) != path.end();
}

// A copy of an id list, empty when the object lacks it.
STDvector<uint32_t> ActivationIdList(GameObject& object, HashKey key)
{
    if (!object.HasVariable<STDvector<uint32_t>>(key))
    {
        return {};
    }
    return object.GetVariable<STDvector<uint32_t>>(key);
}

// Sends the object's new ACTIVE to the clients of a location service, or from
// a client to the location service for an object that is not local.
void ActivationReplicateActive(const GameObject& object)
{
    const ParkServices& services = PARKSERVICES();
    // The two role tests are independent of each other, and each needs its link as well; with
    // neither role the change stays in this process.
    if (TestAppFlag(kLocationServiceRole) && services.locationService)
    {
        LocationObjectMessage message;
        message.kind = LocationObjectMessage::Kind::ClientUpdateLocationObject;
        message.objectId = object.id;
        message.serverId = services.locationService->GetServerId();
        message.AddEntry(LocationObjectMessage::kBool, ACTIVE);
        services.locationService->SendMessage(message, true, 0);
    }
    // Ids from kFirstReservedId upwards belong to objects the location service is not told about.
    if (TestAppFlag(kClientRole) && object.id < GameObjectManager::kFirstReservedId &&
        services.client)
    {
        LocationObjectMessage message;
        message.kind = LocationObjectMessage::Kind::LocationServiceUpdateObject;
        message.objectId = object.id;
        message.AddEntry(LocationObjectMessage::kBool, ACTIVE);
        services.client->SendMessage(message);
    }
}

// Applies one state to the object and, if recursive, to everything below it, parent first in both
// directions. An id that resolves to no object arrives here as null and ends that branch. For A
// with child B whose list names A again, the path is [A, B] when A comes back, so the walk stops
// there.
void ActivationSetActive(GameObjectPtr object, bool active, bool recursive, ActivationPath& path)
{
    if (!object || ActivationIsOnPath(path, object->id))
    {
        return;
    }
    // Registration is done even when ACTIVE already has the wanted value, so an object that
    // carries ACTIVE but is not yet in the systems still gets into them.
    if (active)
    {
        AppGameObject::RegisterWithSystems(object);
    }
    else
    {
        AppGameObject::UnregisterFromSystems(object);
    }
    // The comparison keeps unchanged objects from sending a message. The value is written first
    // because the message is built from the object's ACTIVE variable.
    if (object->GetFlag(ACTIVE) != active)
    {
        object->GetVariable<bool>(ACTIVE) = active;
        ActivationReplicateActive(*object);
    }
    if (!recursive)
    {
        return;
    }
    // The path holds ancestors, not all visited objects: an object listed under two branches is
    // handled in each of them.
    path.push_back(object->id);
    for (const HashKey list : {CHILDIDLIST, LIMBIDLIST, LAYERIDLIST})
    {
        // The loop runs over a copy of the list, so a change to the object's own list during the
        // nested calls cannot disturb the iteration.
        for (const uint32_t id : ActivationIdList(*object, list))
        {
            ActivationSetActive(GAMEOBJECTMANAGER().FindObject(id), active, true, path);
        }
    }
    path.pop_back();
}

// Starts or stops the object's effects, then those of its children.
void ActivationRunEffects(GameObjectPtr object, bool start, ActivationPath& path)
{
    if (!object || ActivationIsOnPath(path, object->id))
    {
        return;
    }
    const ParkServices& services = PARKSERVICES();
    if (object->GetFlag(PARTICLE) && services.graphics)
    {
        services.graphics->EnableParticles(*object, start);
    }
    // Applies to an object that is not in PLAY: a time outside its range goes back to the
    // beginning, a time inside it is kept. With MAXTIME 4, a TIME of 4 or -1 becomes 0, while 2.5
    // continues from there. Without MAXTIME just a negative time is reset.
    if (start && !object->GetFlag(PLAY) && object->HasVariable<float>(TIME))
    {
        float& time = object->GetVariable<float>(TIME);
        if (time < 0.0f ||
            (object->HasVariable<float>(MAXTIME) && time >= object->GetVariable<float>(MAXTIME)))
        {
            time = 0.0f;
        }
    }
    if (services.audio)
    {
        // A sound id of 0 means the object has no sound, and the walk still goes on to the
        // children.
        if (const AudioSystemLink::SoundId sound = services.audio->GetObjectSound(object->id))
        {
            if (!start)
            {
                services.audio->StopSound(sound);
            }
            else if (!services.audio->IsSoundPlaying(sound))
            {
                services.audio->PlayObjectSound(sound, *object, object->GetFlag(LOOP));
            }
        }
    }
    path.push_back(object->id);
    for (const uint32_t id : ActivationIdList(*object, CHILDIDLIST))
    {
        ActivationRunEffects(GAMEOBJECTMANAGER().FindObject(id), start, path);
    }
    path.pop_back();
}

// Plays the sound of the object's current animation, looping where the
// animation's sound loops.
void ActivationPlayAnimationSound(GameObject& object)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    if (!audio || !object.HasVariable<AnimCode>(ANIMATION))
    {
        return;
    }
    const int32_t code = object.GetVariable<AnimCode>(ANIMATION);
    // The code is used as an index, so a value outside the table must be turned away before
    // SoundKey is read. A key of 0 marks an animation without sound. LoopSound is read with the
    // same code and therefore has to cover the same range as SoundKey.
    if (code < 0 || code >= static_cast<int32_t>(AnimCodes::SoundKey.size()) ||
        AnimCodes::SoundKey[code] == 0)
    {
        return;
    }
    if (const AudioSystemLink::SoundId sound =
            audio->FindObjectSound(object.id, AnimCodes::SoundKey[code]))
    {
        audio->PlayObjectSound(sound, object, AnimCodes::LoopSound[code]);
    }
}

// The entries of the hierarchy variables whose changed flag is set.
void ActivationAddHierarchyEntries(const GameObject& object, LocationObjectMessage& message)
{
    if (object.IsChanged<uint32_t>(PARENTID))
    {
        message.AddEntry(LocationObjectMessage::kULong, PARENTID);
    }
    if (object.IsChanged<NiPoint3>(TRANSLATION))
    {
        message.AddEntry(LocationObjectMessage::kPoint, TRANSLATION);
    }
    for (const HashKey list : {LAYERIDLIST, CHILDIDLIST, LIMBIDLIST})
    {
        if (object.IsChanged<STDvector<uint32_t>>(list))
        {
            message.AddEntry(LocationObjectMessage::kULongList, list);
        }
    }
}

template <typename T> void ActivationTakeChanged(GameObject& object, HashKey key)
{
    // Variables the object lacks are skipped, since not every object has every hierarchy list.
    if (object.HasVariable<T>(key))
    {
        object.TakeChanged<T>(key);
    }
}

// The subordinator's listener of attachments and detachments.
class ActivationHierarchyListener final : public ObjectSubordinator::Listener
{
public:
    bool Invoke(uint32_t parentId, uint32_t childId) override
    {
        return AppGameObject::OnHierarchyChanged(parentId, childId);
    }
};

// Recognises an earlier listener by its type, which is what makes repeated installation harmless.
// The listener has no state, so one per list is enough.
void ActivationAddListenerOnce(ObjectSubordinator::ListenerList& listeners)
{
    const bool present = std::any_of(listeners.begin(), listeners.end(), [](const auto& entry) {
        return dynamic_cast<const ActivationHierarchyListener*>(entry.get()) != nullptr;
    });
    if (!present)
    {
        listeners.push_back(std::make_unique<ActivationHierarchyListener>());
    }
}
} // namespace

void ParkObjectActivator::InstallLifecycleHooks()
{
    GAMEOBJECTMANAGER().SetRemovalCallback(&AppGameObject::OnObjectRemoved);
    // The graphics hook is set only if the graphics service exists at the time of this call.
    if (GraphicSystem* graphics = PARKSERVICES().graphics)
    {
        graphics->SetActivationHook(&AppGameObject::ActivateObject);
    }
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    ActivationAddListenerOnce(subordinator.GetAttachListeners());
    ActivationAddListenerOnce(subordinator.GetDetachListeners());
}

void ParkObjectActivator::ActivateObject(GameObjectPtr object, bool recursive)
{
    // Each outermost call begins with an empty path; sharing one between calls would make
    // unrelated objects look like ancestors.
    ActivationPath path;
    ActivationSetActive(std::move(object), true, recursive, path);
}

void ParkObjectActivator::ActivateObjectById(uint32_t id, bool recursive)
{
    ActivateObject(GAMEOBJECTMANAGER().FindObject(id), recursive);
}

void ParkObjectActivator::DeactivateObject(GameObjectPtr object, bool recursive)
{
    ActivationPath path;
    ActivationSetActive(std::move(object), false, recursive, path);
}

void ParkObjectActivator::DeactivateObjectById(uint32_t id, bool recursive)
{
    DeactivateObject(GAMEOBJECTMANAGER().FindObject(id), recursive);
}

// Brings the object's shape up to date before any system takes it over; fences and jambless rails
// are also placed as walls by the build system.
void ParkObjectActivator::PrepareGraphic(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    object->ApplyMorphState();
    BuildSystemLink* build = PARKSERVICES().build;
    if (build && (object->GetFlag(FENCE) || object->GetFlag(JAMBLESSRAIL)))
    {
        build->PlaceWall(*object);
    }
}

// Puts a single object into the systems, without its children and without touching ACTIVE. The
// order matters: shape first, then collision and AI, then lights, cameras, graphics and audio, and
// after these the steps that rely on them.
void ParkObjectActivator::RegisterWithSystems(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    const ParkServices& services = PARKSERVICES();
    PrepareGraphic(object);
    COLLISIONSYSTEM().AddObject(object);
    AISYSTEM().RegisterObject(object);
    if (services.lights)
    {
        services.lights->AddObjectLight(*object);
    }
    if (services.cameras)
    {
        services.cameras->CreateCamera(*object);
    }
    if (services.graphics)
    {
        services.graphics->AddObject(object);
    }
    if (services.audio)
    {
        services.audio->AddObjectSounds(*object);
    }
    // Effects come after the graphics and audio registration because they switch particles and
    // look up sounds by this object's id.
    if (object->GetFlag(STARTED))
    {
        StartObject(object);
    }
    // Objects without an OPEN variable do not count as closed, so their animation sound is played
    // too.
    if (!IsClosed(object))
    {
        ActivationPlayAnimationSound(*object);
    }
    // The ground is flattened and locked before the object is fixed to it, so that it is fixed to
    // the ground in its new shape.
    if (services.terraform)
    {
        services.terraform->FlattenUnderObject(*object);
        services.terraform->LockGroundUnderObject(*object);
    }
    COLLISIONSYSTEM().FixToGround(object);
    if (services.appTerrain && (object->GetFlag(HEATRADIATOR) || object->GetFlag(COOLINGUNIT)))
    {
        services.appTerrain->UpdateInfluenceArea(*object, false);
    }
    AISYSTEM().AddScanObject(object);
    // Each registration raises this event, so a receiver of kDayChange cannot conclude from it
    // that a day has passed.
    if (services.quests)
    {
        ObjectiveEvent event;
        event.typeCode = ObjectiveEvent::kDayChange;
        services.quests->NotifyObjective(event);
    }
}

// Takes the object out roughly in the reverse order of registration: scanning ends first, AI and
// collision go last. ACTIVE is left to the caller.
void ParkObjectActivator::UnregisterFromSystems(GameObjectPtr object)
{
    if (!object)
    {
        return;
    }
    const ParkServices& services = PARKSERVICES();
    const uint32_t id = object->id;
    AISYSTEM().RemoveScanObject(object);
    if (services.graphics)
    {
        services.graphics->RemoveObject(id);
    }
    // GROUNDFIXED decides about both steps, so an object that is not fixed to the ground leaves
    // the ground lock untouched.
    if (object->GetFlag(GROUNDFIXED))
    {
        COLLISIONSYSTEM().ReleaseFromGround(object);
        if (services.terraform)
        {
            services.terraform->UnlockGroundUnderObject(*object);
        }
    }
    if (services.audio)
    {
        services.audio->RemoveObjectSounds(id);
    }
    if (services.cameras)
    {
        services.cameras->RemoveCamera(id);
    }
    if (services.lights)
    {
        services.lights->RemoveObjectLights(id);
    }
    AISYSTEM().UnregisterObject(id);
    COLLISIONSYSTEM().RemoveObject(id);
}

void ParkObjectActivator::StartObject(GameObjectPtr object)
{
    ActivationPath path;
    ActivationRunEffects(std::move(object), true, path);
}

void ParkObjectActivator::StopObject(GameObjectPtr object)
{
    ActivationPath path;
    ActivationRunEffects(std::move(object), false, path);
}

bool ParkObjectActivator::IsObjectActive(GameObjectPtr object)
{
    return object && object->GetFlag(ACTIVE);
}

bool ParkObjectActivator::IsObjectActiveById(uint32_t id)
{
    return IsObjectActive(GAMEOBJECTMANAGER().FindObject(id));
}

bool ParkObjectActivator::HasTargetState18(GameObjectPtr object)
{
    // AISTATE is tested first, so that the state machine is asked only about objects that have an
    // AI state.
    if (!object || !object->HasVariable<int32_t>(AISTATE))
    {
        return false;
    }
    return StateMachine::GetTargetState(object) == kActivationLeavingTargetState;
}

// Not closed is not the same as open: a null object and one without an OPEN variable both give
// false.
bool ParkObjectActivator::IsClosed(GameObjectPtr object)
{
    return object && object->HasVariable<bool>(OPEN) && !object->GetVariable<bool>(OPEN);
}

void ParkObjectActivator::AssignObjectName(GameObjectPtr object, bool numbered)
{
    if (!object)
    {
        return;
    }
    WString name = AppGameObject::RecordText(*object);
    // Without a text the record name stands in, in brackets: a record "tree" gives "[tree]", and
    // with numbered set a space and the next number follow.
    if (name.empty())
    {
        name = u"[" + object->recordName + u"]";
    }
    if (numbered)
    {
        name += u" " + GameObject::NextObjectNumber(object);
    }
    object->GetVariable<WString>(OBJECTNAME) = name;
}

// The result tells whether the id was found, not whether anything was sent: an object without
// changes, or a process without a network role, still gives true.
bool ParkObjectActivator::SendHierarchyChanges(uint32_t id)
{
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        return false;
    }
    const ParkServices& services = PARKSERVICES();
    if (TestAppFlag(kClientRole) && services.client)
    {
        LocationObjectMessage message;
        message.kind = LocationObjectMessage::Kind::LocationServiceUpdateObject;
        message.objectId = id;
        ActivationAddHierarchyEntries(*object, message);
        // A message without entries would tell the receiver nothing, so it is dropped.
        if (!message.entries.empty())
        {
            services.client->SendMessage(message);
        }
    }
    if (TestAppFlag(kLocationServiceRole) && services.locationService)
    {
        LocationObjectMessage message;
        message.kind = LocationObjectMessage::Kind::ClientUpdateLocationObject;
        message.objectId = id;
        message.serverId = services.locationService->GetServerId();
        ActivationAddHierarchyEntries(*object, message);
        if (!message.entries.empty())
        {
            services.locationService->SendMessage(message, true, 0);
        }
    }
    // The flags are taken after both messages are built; taking them earlier would leave the
    // second message empty. They are taken even if no message went out, so old changes do not pile
    // up for a later call.
    ActivationTakeChanged<uint32_t>(*object, PARENTID);
    ActivationTakeChanged<NiPoint3>(*object, TRANSLATION);
    for (const HashKey list : {LAYERIDLIST, CHILDIDLIST, LIMBIDLIST})
    {
        ActivationTakeChanged<STDvector<uint32_t>>(*object, list);
    }
    return true;
}

bool ParkObjectActivator::OnHierarchyChanged(uint32_t parentId, uint32_t childId)
{
    // Both results are fetched before they are combined. Writing the calls directly into the &&
    // would skip the child's changes whenever the parent is missing.
    const bool parentSent = SendHierarchyChanges(parentId);
    const bool childSent = SendHierarchyChanges(childId);
    return parentSent && childSent;
}
