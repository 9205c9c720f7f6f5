/*
 * Answers where an actor's work area lies, how large it is and whether a point falls inside it.
 * Each question looks the post up afresh through GetWorkAreaPost, so nothing is stored here and a
 * changed radius or position counts from the next call. The point test builds on the centre and
 * radius answers and refuses a centre without a valid path position.
 */
#include "actors/staff/WorkArea.h"

#include "actors/actor/ActorVariables.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>

GameObjectPtr GetWorkAreaPost(GameObjectPtr actor)
{
    if (!actor)
    {
        return {};
    }
    // Id 0 means no link, so the object manager is asked only for real ids.
    const uint32_t id = GetLinkedObjectId(actor, 0);
    return id != 0 ? GAMEOBJECTMANAGER().FindObject(id) : GameObjectPtr();
}

bool WorkAreaHasInfluence(GameObjectPtr actor)
{
    const GameObjectPtr post = GetWorkAreaPost(std::move(actor));
    // Presence alone decides: a post whose radius is 0 still has influence.
    return post && post->FindVariableQuiet<float>(INFLUENCERADIUS) != nullptr;
}

cPosition GetWorkAreaCentre(GameObjectPtr actor)
{
    const GameObjectPtr post = GetWorkAreaPost(std::move(actor));
    if (!post)
    {
        return cPosition{0, 0, -1};
    }
    // Only x and y are read below, so a post without POSITION is looked up at its offset from the
    // origin.
    const cPosition position = VariableOr<cPosition>(*post, POSITION, cPosition{0, 0, -1});
    const NiPoint3 offset = PointOf(*post, INFLUENCEOFFSET);
    const int32_t cell = CELLPARTITIONSYSTEM().GetCellIndex(float(position.x) + offset.x,
                                                            float(position.y) + offset.y);
    // GetCellPosition answers cell -1 for an index outside its table.
    return COLLISIONSYSTEM().GetCellPosition(cell);
}

float GetWorkAreaRadius(GameObjectPtr actor)
{
    const GameObjectPtr post = GetWorkAreaPost(std::move(actor));
    return post ? VariableOr<float>(*post, INFLUENCERADIUS, 0.0f) : 0.0f;
}

float GetWorkAreaMaxRadius(GameObjectPtr actor)
{
    const GameObjectPtr post = GetWorkAreaPost(std::move(actor));
    return post ? VariableOr<float>(*post, MAXINFLUENCERADIUS, 0.0f) : 0.0f;
}

void SetWorkAreaRadius(GameObjectPtr actor, float radius)
{
    const GameObjectPtr post = GetWorkAreaPost(std::move(actor));
    if (post)
    {
        post->GetVariable<float>(INFLUENCERADIUS) = radius;
    }
}

bool IsInWorkArea(GameObjectPtr actor, int32_t x, int32_t y)
{
    const cPosition centre = GetWorkAreaCentre(actor);
    if (centre.cell == -1 || !COLLISIONSYSTEM().IsPathPositionValid(centre))
    {
        return false;
    }
    const double radius = GetWorkAreaRadius(std::move(actor));
    // The square of any difference of two 32-bit coordinates fits in 64 unsigned bits.
    const auto square = [](int32_t a, int32_t b) {
        const uint64_t d = a > b ? uint64_t(int64_t(a) - b) : uint64_t(int64_t(b) - a);
        return d * d;
    };
    // The larger axis decides, which makes the area a square. With centre (100, 100) and radius
    // 50, the corner (150, 150) gives 2500 <= 2500 and is inside; (151, 100) gives 2601 and is
    // outside.
    const uint64_t largest = std::max(square(x, centre.x), square(y, centre.y));
    return static_cast<double>(largest) <= radius * radius;
}
