// Doors of buildings, enclosure fences and jambless rails: a door object per
// entrance side, placed at the side's interaction point and linked with its
// owner both ways; the entrance height of jambs; and the in-front test that
// decides which way a jamb faces.

#include "parkdata/AppGameObject.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/StringConvert.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/links/ObjectLinks.h"

#include <array>
#include <cmath>
#include <vector>

namespace {
// The entrance flags of sides 0 to 3.
const std::array<HashKey, 4>& DoorSideFlags()
{
    static const std::array<HashKey, 4> flags = {INTERACTORFRONT, INTERACTORRIGHT, INTERACTORBACK,
                                                 INTERACTORLEFT};
    return flags;
}

WString DoorRecordFor(GameObject& owner)
{
    if (owner.HasVariable<STDvector<String>>(DOORLIST))
    {
        const auto& doors = owner.GetVariable<STDvector<String>>(DOORLIST);
        if (!doors.empty())
        {
            return ToWideString(doors.front());
        }
    }
    return owner.recordName;
}

// The door's two sides, half its width to either side along its heading; a
// stair raises the back side and half raises the door.
void DoorSetSides(GameObject& door)
{
    NiPoint3& translation = door.GetVariable<NiPoint3>(TRANSLATION);
    const float heading = door.GetVariable<NiPoint3>(ROTATION).z;
    const float width = door.GetVariable<NiPoint3>(DIMENSION).x;
    NiPoint3& back = door.GetVariable<NiPoint3>(BACKTRANSLATION);
    back = NiPoint3(translation.x + std::cos(-(heading + Pi)) * width,
                    translation.y + std::sin(-(heading + Pi)) * width, translation.z);
    door.GetVariable<NiPoint3>(FRONTTRANSLATION) =
        NiPoint3(translation.x + std::cos(-heading) * width,
                 translation.y + std::sin(-heading) * width, translation.z);
    if (door.HasVariable<float>(STAIRHEIGHT))
    {
        const float stair = door.GetVariable<float>(STAIRHEIGHT);
        back.z += stair;
        translation.z += stair / 2.0f;
    }
}

// Doors in the front and back of a fence section sit at its ends, not at its middle.
void DoorMoveAlongFence(GameObject& owner, const GameObjectPtr& door, const NiPoint3& start,
                        int side)
{
    const NiPoint3 back = owner.GetVariable<NiPoint3>(BACKTRANSLATION);
    const NiPoint3 front = owner.GetVariable<NiPoint3>(FRONTTRANSLATION);
    const NiPoint3 line(front.x - back.x, front.y - back.y, front.z - back.z);
    const float length = std::sqrt(line.x * line.x + line.y * line.y + line.z * line.z);
    // A section without length has no direction to move along.
    if (!(length > 0.0f))
    {
        COLLISIONSYSTEM().PlaceObjectAt(door, start.x, start.y, start.z);
        return;
    }
    const float shift =
        (length / 2.0f - door->GetVariable<NiPoint3>(DIMENSION).x) / length * (side == 0 ? 1 : -1);
    COLLISIONSYSTEM().PlaceObjectAt(door, start.x + line.x * shift, start.y + line.y * shift,
                                    start.z + line.z * shift);
}

void DoorCreateAtSide(const GameObjectPtr& owner, int side)
{
    AppGameObject::UpdateEntranceHeight(owner);
    NiPoint3 start = owner->GetVariable<NiPoint3>(TRANSLATION);
    if (owner->HasVariable<float>(ENTRANCEHEIGHT))
    {
        start.z += owner->GetVariable<float>(ENTRANCEHEIGHT);
    }
    const GameObjectPtr door =
        AppGameObject::CreateObject(DoorRecordFor(*owner), u"door", start, 0.0f, true, 0, 0, 0);
    if (!door)
    {
        return;
    }
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    cPosition point;
    float heading = 0.0f;
    // The door stands where it would use the owner's side: the owner is the
    // object whose side and heading count, the door the one placed there, just
    // inside the outline (at edge 2) so that its face lies in the wall.
    if (!collision.GetInteractionPoint(door, owner, side, 1, 2, point, heading))
    {
        // Only taken back: the door was never offered, so nothing is sold.
        AppGameObject::RemoveObject(door->id, false, 0, true);
        return;
    }
    collision.SetObstacleRotation(door, heading + Pi);
    collision.UpdateObjectCell(door, point, 0.0f, 0.0f);
    DoorSetSides(*door);
    if ((owner->GetFlag(FENCE) || owner->GetFlag(JAMBLESSRAIL)) && (side == 0 || side == 2))
    {
        DoorMoveAlongFence(*owner, door, start, side);
    }
    LinkObjects(owner, door);
}
} // namespace

void AppGameObject::CreateEntranceDoor(GameObjectPtr owner)
{
    if (!owner || !owner->GetFlag(BUILDING))
    {
        return;
    }
    for (int side = 0; side < 4; ++side)
    {
        if (owner->GetFlag(DoorSideFlags()[side]))
        {
            DoorCreateAtSide(owner, side);
        }
    }
}

void AppGameObject::UpdateEntranceHeight(GameObjectPtr owner)
{
    if (!owner || !owner->HasVariable<float>(ENTRANCEHEIGHT))
    {
        return;
    }
    float& entranceHeight = owner->GetVariable<float>(ENTRANCEHEIGHT);
    entranceHeight = 0.0f;
    if (!owner->GetFlag(JAMB))
    {
        return;
    }
    const NiPoint3 translation = owner->GetVariable<NiPoint3>(TRANSLATION);
    const float heading = owner->GetVariable<NiPoint3>(ROTATION).z;
    const float width = owner->GetVariable<NiPoint3>(DIMENSION).x;
    float ground = 0.0f;
    if (!TERRAIN().GetHeightAndNormal(translation.x + width * std::cos(heading),
                                      translation.y + width * std::sin(heading),
                                      owner->GetFlag(OBSTACLE), ground, nullptr))
    {
        ground = 0.0f;
    }
    entranceHeight = ground - translation.z;
}

void AppGameObject::RemoveLinkedDoors(GameObjectPtr owner)
{
    if (!owner || !owner->HasVariable<STDvector<uint32_t>>(LINKEDOBJECTS))
    {
        return;
    }
    // Collected first: each removal changes the owner's links.
    std::vector<uint32_t> doors;
    for (const uint32_t id : owner->GetVariable<STDvector<uint32_t>>(LINKEDOBJECTS))
    {
        const GameObjectPtr linked = GAMEOBJECTMANAGER().FindObject(id);
        if (linked && linked->GetFlag(DOOR))
        {
            doors.push_back(id);
        }
    }
    // Doors are taken back with their owner or rebuilt beside it, never sold on their own.
    for (const uint32_t id : doors)
    {
        RemoveObject(id, false, 0, true);
    }
}

bool AppGameObject::IsInFrontOf(GameObjectPtr first, GameObjectPtr second)
{
    if (!first || !second)
    {
        return false;
    }
    const float heading = first->GetVariable<NiPoint3>(ROTATION).z;
    const NiPoint3& from = first->GetVariable<NiPoint3>(TRANSLATION);
    const NiPoint3& to = second->GetVariable<NiPoint3>(TRANSLATION);
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length > 1e-6f)
    {
        dx /= length;
        dy /= length;
    }
    else
    {
        dx = 0.0f;
        dy = 0.0f;
    }
    return std::cos(heading) * dx - std::sin(heading) * dy >= 0.0f;
}
