/*
 * Passes an object's action, touch and animation events to the action slots of its controller, and
 * looks up the motion path of an animation. Starting an action also informs the quest system, and
 * a switch into a mounted animation first clears the mounted motion. The animation code passes by
 * reference through the start, touch and stand calls, so the caller sees the controller's
 * replacement.
 */
#include "actors/motion/NavigationDispatch.h"

#include "actors/actor/ControllerOf.h"
#include "ai/codes/AnimCodes.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/quest/ObjectiveEvent.h"
#include "park/quest/QuestSystemLink.h"
#include "park/ui/GraphicDataLink.h"
#include "park/world/PathInterpolatorLink.h"

namespace {
// The action slots of the controller that drives the object; null when none. The answer kept
// with the object's controller name spares a search of the registry and a cast on each of the
// many dispatches of a step.
ActorActionSlots* FindActionSlots(const GameObjectPtr& object)
{
    // A null object gives null here, so dispatchers that do nothing else need no check of their
    // own.
    return object ? ActorControllerOf(*object) : nullptr;
}

// A seated, mounted or riding animation (or the enter and leave animations).
bool IsMountedKind(int32_t code)
{
    // The range is tested before the cast and the lookup, so a code such as -1 simply counts as
    // not mounted.
    return code >= 0 && code < AnimCodes::kCount && AnimCodes::IsSeatedAnim(AnimCode(code));
}

// Hands an objective about the object to the quest system.
void NotifyObjective(int32_t typeCode, const GameObject& object, int32_t code)
{
    QuestSystemLink* quests = PARKSERVICES().quests;
    if (!quests)
    {
        return;
    }
    ObjectiveEvent event;
    event.typeCode = typeCode;
    event.recordName = object.recordName;
    event.folderName = object.folderName;
    // The marker is optional: without the variable the event keeps its default one.
    if (const WString* marker = object.FindVariableQuiet<WString>(OBJECTMARKER))
    {
        event.marker = *marker;
    }
    event.actionCode = code;
    quests->NotifyObjective(event);
}

template <typename T> void ZeroIfPresent(GameObject& object, HashKey key, const T& zero)
{
    if (T* value = object.FindVariableQuiet<T>(key))
    {
        *value = zero;
    }
}
} // namespace

const PathInterpolatorLink* GetAnimationPathInterpolator(GameObjectPtr object, int32_t animCode)
{
    const GraphicDataLink* graphicData = PARKSERVICES().graphicData;
    if (!object || !graphicData)
    {
        return nullptr;
    }
    WString record;
    WString folder;
    if (const String* cast = object->FindVariableQuiet<String>(CAST))
    {
        SplitPathNarrow(record, *cast, folder);
    }
    // Each part falls back separately: a CAST that yields only a record is looked up in the
    // object's own folder.
    if (record.empty())
    {
        record = object->recordName;
    }
    if (folder.empty())
    {
        folder = object->folderName;
    }
    return graphicData->FindPathInterpolator(folder, record, AnimCode(animCode));
}

void DispatchStartAction(GameObjectPtr object, GameObjectPtr interactor, int32_t& animCode)
{
    if (!object)
    {
        return;
    }
    // Posted before the controller runs, so the objective carries the requested code, not a
    // replacement. It is posted even when no controller drives the object.
    NotifyObjective(ObjectiveEvent::kObjectStartAction, *object, animCode);
    if (interactor && IsMountedKind(animCode))
    {
        // This objective describes the interactor, with its names and marker, and carries 0
        // instead of the animation code.
        NotifyObjective(ObjectiveEvent::kActorMount, *interactor, 0);
    }
    if (ActorActionSlots* slots = FindActionSlots(object))
    {
        slots->StartAction(object, interactor, animCode);
    }
}

void DispatchDirectToObject(GameObjectPtr object, GameObjectPtr other, float value,
                            int32_t& animCode)
{
    if (ActorActionSlots* slots = FindActionSlots(object))
    {
        slots->DirectToObject(object, other, value, animCode);
    }
}

void DispatchOnObjectTouched(GameObjectPtr object, GameObjectPtr other, float value,
                             int32_t& animCode)
{
    if (ActorActionSlots* slots = FindActionSlots(object))
    {
        slots->OnObjectTouched(object, other, value, animCode);
    }
}

void DispatchAnimationSwitch(GameObjectPtr object, int32_t newCode, int32_t oldCode)
{
    if (!object)
    {
        return;
    }
    // Only the step from another kind counts. Enter and leave animations are of the mounted kind
    // too, so going from entering to riding keeps the speed already built up.
    if (!IsMountedKind(oldCode) && IsMountedKind(newCode))
    {
        // Mounting starts from rest.
        ZeroIfPresent(*object, MOUNTEDVELOCITY, 0.0f);
        ZeroIfPresent(*object, MOUNTEDACCELERATION, 0.0f);
        ZeroIfPresent(*object, MAXMOUNTEDVELOCITY, 0.0f);
        ZeroIfPresent(*object, MAXMOUNTEDACCELERATION, 0.0f);
        ZeroIfPresent(*object, MOUNTEDVELOCITYTRANSLATION, NiPoint3{0.0f, 0.0f, 0.0f});
    }
    if (ActorActionSlots* slots = FindActionSlots(object))
    {
        // The controller is told after the reset, so it finds the mounted variables already at
        // zero when a mount begins.
        slots->SwitchAnimationSound(object, newCode, oldCode);
    }
}

void DispatchChooseStandAnimation(GameObjectPtr object, int32_t& animCode)
{
    if (ActorActionSlots* slots = FindActionSlots(object))
    {
        slots->ChooseStandAnimation(object, animCode);
    }
}
