/*
 * Keeps a staff post and its member together through their object link. TriggerEmitter creates the
 * member and makes the link; the other two functions follow the first link to move or remove the
 * object at its far end.
 */
#include "actors/staff/StaffPosts.h"

#include "actors/actor/ActorVariables.h"
#include "actors/motion/TransformHelpers.h"
#include "actors/staff/WorkArea.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "parkdata/AppGameObject.h"

namespace {
// The first entry of a string list; empty when the list is missing or empty.
String FirstEntry(const GameObject& object, HashKey key)
{
    const auto* list = object.FindVariableQuiet<STDvector<String>>(key);
    return list && !list->empty() ? list->front() : String();
}
} // namespace

void TriggerEmitter(GameObjectPtr post)
{
    // A post that already has a link is skipped, so a repeated call makes no second member.
    if (!post || GetLinkedObjectCount(post) != 0)
    {
        return;
    }
    const String record = FirstEntry(*post, EMITTERTARGET);
    if (record.empty())
    {
        return;
    }
    const String folder = FirstEntry(*post, EMITTERFOLDER);
    GameObjectPtr member = AppGameObject::CreateObject(
        NarrowToWide(record), folder.empty() ? post->folderName : NarrowToWide(folder),
        PointOf(*post, TRANSLATION), -1.0f, false, 0, 0, 0);
    if (!member)
    {
        return;
    }
    AlignObjectToGround(member);
    LinkObjects(post, member);
}

void RefreshObjectPosition(GameObjectPtr object)
{
    const GameObjectPtr linked = GetWorkAreaPost(object);
    if (!linked)
    {
        return;
    }
    const cPosition position = VariableOr<cPosition>(*object, POSITION, cPosition{});
    // Only x and y come from the object's POSITION; aligning to the ground comes afterwards
    // because it depends on the new place.
    COLLISIONSYSTEM().PlaceObjectAtXY(linked, float(position.x), float(position.y));
    AlignObjectToGround(linked);
}

void RemoveEmittedObject(GameObjectPtr staff)
{
    // Without the flag check, the first linked object of any kind of object would be removed.
    if (!staff || !FlagOf(*staff, STAFF))
    {
        return;
    }
    const uint32_t linked = GetLinkedObjectId(staff, 0);
    if (linked != 0)
    {
        AppGameObject::RemoveObject(linked, false, 0, false);
    }
}
