#include "objects/links/LinkSearches.h"

#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
using IdList = STDvector<uint32_t>;

const IdList* QuietIds(const GameObject& object)
{
    const auto& table = object.Table<IdList>();
    const auto found = table.find(LINKEDOBJECTS);
    return found == table.end() ? nullptr : &found->second.value;
}

// One object on the way of the ring search: where it came from and how far
// its list has been tried.
struct RingStep
{
    GameObjectPtr object;
    uint32_t previous;
    size_t next;
};
} // namespace

bool IsLinkedRing(GameObjectPtr object, HashKey key)
{
    if (!object)
    {
        return false;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    const uint32_t start = object->id;
    std::set<uint32_t> visited;
    std::vector<RingStep> path;
    path.push_back({object, start, 0});
    while (!path.empty())
    {
        RingStep& step = path.back();
        const IdList* ids = QuietIds(*step.object);
        if (!ids || step.next >= ids->size())
        {
            path.pop_back();
            continue;
        }
        const uint32_t id = (*ids)[step.next++];
        GameObjectPtr linked;
        if (id == step.object->id || id == step.previous || !manager.GetObject(id, linked) ||
            !linked->GetFlag(key))
        {
            continue;
        }
        if (id == start)
        {
            // Back at the start from another neighbour than the one left for.
            visited.insert(id);
            if (visited.size() > 2)
            {
                return true;
            }
            continue;
        }
        if (visited.insert(id).second)
        {
            path.push_back({linked, step.object->id, 0});
        }
    }
    return false;
}

void CollectLinkedGroup(uint32_t id, std::set<uint32_t>& visited, const GameObjectManager& manager)
{
    std::vector<uint32_t> pending{id};
    while (!pending.empty())
    {
        const uint32_t current = pending.back();
        pending.pop_back();
        GameObjectPtr object;
        if (!manager.GetObject(current, object))
        {
            continue;
        }
        // The reporting accessor: a missing list reads as empty after its report.
        const IdList& ids = object->GetVariable<IdList>(LINKEDOBJECTS);
        for (const uint32_t linked : ids)
        {
            if (visited.insert(linked).second)
            {
                pending.push_back(linked);
            }
        }
    }
}

void CollectLinkedGroupByRecordPrefixById(uint32_t id, std::set<uint32_t>& visited,
                                          const WString& prefix)
{
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    GameObjectPtr start;
    if (!manager.GetObject(id, start) || !start->recordName.starts_with(prefix))
    {
        return;
    }
    std::vector<GameObjectPtr> pending{start};
    while (!pending.empty())
    {
        const GameObjectPtr object = std::move(pending.back());
        pending.pop_back();
        const IdList* ids = QuietIds(*object);
        if (!ids)
        {
            continue;
        }
        for (const uint32_t linked : *ids)
        {
            GameObjectPtr other;
            if (!visited.contains(linked) && manager.GetObject(linked, other) &&
                other->recordName.starts_with(prefix))
            {
                visited.insert(linked);
                pending.push_back(std::move(other));
            }
        }
    }
}

int32_t GetTouchingEnds(GameObjectPtr a, GameObjectPtr b)
{
    if (!a || !b)
    {
        return 0;
    }
    // The same test as GetConnectionKind, but a piece without an end point is reported.
    for (GameObject* piece : {a.Get(), b.Get()})
    {
        for (const HashKey key : {FRONTTRANSLATION, BACKTRANSLATION})
        {
            bool found = false;
            piece->FindVariable<NiPoint3>(key, found);
        }
    }
    return GetConnectionKind(a, b);
}

uint32_t MoveAlongLinkedObjects(GameObjectPtr object, HashKey key, float distance,
                                NiPoint3& position, bool reverse)
{
    if (distance == 0.0f || !object)
    {
        return 0;
    }
    const GameObjectManager& manager = GAMEOBJECTMANAGER();
    // Pieces passed since the remaining distance last shrank: a piece met
    // twice without progress (pieces of no length, links that lead back, a
    // distance too large for its pieces to shorten) ends the walk.
    std::set<uint32_t> withoutProgress;
    GameObjectPtr piece = std::move(object);
    // Pieces whose ends do not meet can hand the point on with the distance
    // shrinking by ever smaller amounts: a walk passes at most one piece per
    // unit of its distance and 10,000 more.
    const double mostPieces = 10000.0 + std::min(std::fabs(static_cast<double>(distance)), 1e9);
    for (double passed = 0.0; passed < mostPieces; passed += 1.0)
    {
        const NiPoint3 front = piece->GetVariable<NiPoint3>(FRONTTRANSLATION);
        const NiPoint3 back = piece->GetVariable<NiPoint3>(BACKTRANSLATION);
        const NiPoint3& from = reverse ? back : front;
        const NiPoint3& to = reverse ? front : back;
        NiPoint3 direction = to - from;
        const float length = direction.Unitize();
        const float along = direction * (position - from) + distance;
        if (along >= 0.0f && along <= length)
        {
            position = from + direction * along;
            return piece->id;
        }

        float remaining = 0.0f;
        uint32_t nextId = 0;
        if (along > length)
        {
            position = to;
            nextId = FindLinkedObjectWithFlagInDirection(piece, key, reverse);
            remaining = std::max(along - length, 0.0f);
        }
        else
        {
            position = from;
            nextId = FindLinkedObjectWithFlagInDirection(piece, key, !reverse);
            remaining = std::min(along, 0.0f);
        }
        GameObjectPtr next;
        if (nextId == 0 || !manager.GetObject(nextId, next))
        {
            return 0;
        }
        if (std::fabs(remaining) < std::fabs(distance))
        {
            withoutProgress.clear();
        }
        else if (!withoutProgress.insert(nextId).second)
        {
            return 0;
        }
        distance = remaining;
        piece = std::move(next);
    }
    return 0;
}
