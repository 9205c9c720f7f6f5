/*
 * Answers where an object's influence area lies, how large it is and whether a position falls
 * inside it. A controller found under the object's controllerName is asked first, and without one
 * the object's variables decide. Reading the radius may also follow links away from staff objects,
 * while setting it and reading its maximum stay with the object given. An empty handle yields
 * false, zero or a default value.
 */
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/world/ObjectInfluence.h"

#include <algorithm>
#include <set>

namespace {
ObjectInfluence* ControllerOf(const GameObject& object)
{
    return ObjectInfluence::Find(object.controllerName);
}

// Who answers for the object's influence radius: its controller, the object
// itself when it has INFLUENCERADIUS, or, for a staff object without one, the
// first linked object, followed in turn. Staff objects linked to each other
// would lead round for ever: a repeat ends the walk with no answer.
struct RadiusSource
{
    // The object the walk stopped at, which may be a linked one and not the one asked about. It is
    // empty when nobody answers, and a controller must be queried with this object.
    GameObjectPtr object;
    ObjectInfluence* controller = nullptr;
};

RadiusSource FindRadiusSource(GameObjectPtr object)
{
    // Only objects left through their link are remembered: most objects
    // answer themselves, and their query allocates nothing.
    std::set<uint32_t> left;
    while (object)
    {
        if (ObjectInfluence* controller = ControllerOf(*object))
        {
            return {object, controller};
        }
        if (object->HasVariable<float>(INFLUENCERADIUS))
        {
            return {object, nullptr};
        }
        // The flag is tested first, so an object that is not staff ends the walk without being
        // remembered. If staff 5 links to staff 9 and 9 back to 5, the second insert of 5 fails
        // and the walk stops.
        if (!object->GetFlag(STAFF) || !left.insert(object->id).second)
        {
            break;
        }
        GameObjectPtr linked;
        // A failed lookup leaves linked empty, which ends the loop with no answer.
        GAMEOBJECTMANAGER().GetObject(GetLinkedObjectId(object, 0), linked);
        object = std::move(linked);
    }
    return {};
}
} // namespace

bool GameObject::HasInfluenceRadius(GameObjectPtr object)
{
    const RadiusSource source = FindRadiusSource(std::move(object));
    if (source.controller)
    {
        // Finding a controller does not settle the question: it can still answer no.
        return source.controller->HasInfluenceRadius(source.object);
    }
    return source.object != nullptr;
}

cPosition GameObject::GetPosition(GameObjectPtr object)
{
    if (!object)
    {
        return {};
    }
    const cPosition position = object->GetVariable<cPosition>(POSITION);
    if (ObjectInfluence* controller = ControllerOf(*object))
    {
        return controller->GetPosition(object);
    }
    return position;
}

float GameObject::GetInfluenceRadius(GameObjectPtr object)
{
    const RadiusSource source = FindRadiusSource(std::move(object));
    if (source.controller)
    {
        return source.controller->GetInfluenceRadius(source.object);
    }
    return source.object ? source.object->GetVariable<float>(INFLUENCERADIUS) : 0.0f;
}

void GameObject::SetInfluenceRadius(GameObjectPtr object, float radius)
{
    if (!object)
    {
        return;
    }
    if (ObjectInfluence* controller = ControllerOf(*object))
    {
        controller->SetInfluenceRadius(object, radius);
        return;
    }
    // Links are not followed here, unlike in GetInfluenceRadius. A staff object that borrows its
    // radius from a linked object is left unchanged, and so is the linked object.
    if (object->HasVariable<float>(INFLUENCERADIUS))
    {
        object->GetVariable<float>(INFLUENCERADIUS) = radius;
    }
}

float GameObject::GetMaxInfluenceRadius(GameObjectPtr object)
{
    if (!object)
    {
        return 0.0f;
    }
    if (ObjectInfluence* controller = ControllerOf(*object))
    {
        return controller->GetMaxInfluenceRadius(object);
    }
    return object->HasVariable<float>(MAXINFLUENCERADIUS)
               ? object->GetVariable<float>(MAXINFLUENCERADIUS)
               : 0.0f;
}

bool GameObject::IsInInfluenceRange(GameObjectPtr object, const cPosition& position)
{
    if (!object)
    {
        return false;
    }
    if (ObjectInfluence* controller = ControllerOf(*object))
    {
        return controller->IsInInfluenceRange(object, position);
    }
    // No controller is left to ask at this point, so the centre is the object's own POSITION, even
    // when the radius comes from a linked object.
    const cPosition centre = GetPosition(object);
    const float radius = GetInfluenceRadius(object);
    // Mesh coordinates reach tens of thousands of units, whose squares need
    // more than 32 bits; any two 32-bit coordinates fit in 64 unsigned bits.
    const auto square = [](int32_t a, int32_t b) {
        // The difference is taken in 64 bits, larger minus smaller, because 2,000,000,000 minus
        // -2,000,000,000 does not fit in 32 signed bits.
        const uint64_t d = a > b ? uint64_t(int64_t(a) - b) : uint64_t(int64_t(b) - a);
        return d * d;
    };
    // Taking the larger axis makes the area a square. With radius 10 around (100, 100), the corner
    // (110, 110) gives 100 on both axes and is still inside, as the border counts.
    const uint64_t largest = std::max(square(position.x, centre.x), square(position.y, centre.y));
    return radius * radius >= static_cast<float>(largest);
}

bool GameObject::IsObjectInInfluenceRange(GameObjectPtr object, GameObjectPtr other)
{
    if (!other)
    {
        return false;
    }
    // Taken by value, so it outlives the release of the handle below. This is the stored POSITION:
    // a controller of the other object is not asked.
    const cPosition position = other->GetVariable<cPosition>(POSITION);
    other.Release();
    return IsInInfluenceRange(std::move(object), position);
}

NiPoint3 GameObject::GetInfluenceCentre(GameObjectPtr object, float terrainSize)
{
    if (!object)
    {
        return {};
    }
    const cPosition position = GetPosition(object);
    NiPoint3 centre(static_cast<float>(position.x), static_cast<float>(position.y), 0.0f);
    if (const NiPoint3* offset = object->FindVariableQuiet<NiPoint3>(INFLUENCEOFFSET))
    {
        centre.x += offset->x;
        centre.y += offset->y;
    }
    const float radius = GetInfluenceRadius(object);
    const float last = terrainSize - 1.0f;
    // Moves the centre inward until the radius fits the terrain. With size 128 and radius 10, an x
    // of 125 becomes 117 and an x of 3 becomes 10. The height stays 0.
    for (float* axis : {&centre.x, &centre.y})
    {
        if (*axis > last - radius)
        {
            *axis = last - radius;
        }
        // Runs after the upper limit and so has the last word when the radius does not fit: with
        // size 16 and radius 10, an x of 8 goes to 5 and then to 10.
        if (*axis - radius < 0.0f)
        {
            *axis = radius;
        }
    }
    return centre;
}
