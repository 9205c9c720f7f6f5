#include "actors/candidates/CellListController.h"

#include "actors/actor/ControllerOf.h"
#include "actors/candidates/CandidateList.h"
#include "actors/motion/GroundLayers.h"
#include "actors/motion/PathSearchBudget.h"
#include "actors/motion/TargetPositionChecks.h"
#include "ai/AITime.h"
#include "ai/codes/NeedCodes.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/world/ObjectInfluence.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// How the cell list that serves a need is rated in a pass: up to count rating steps, either by
// distance within a share of the influence radius, or by what the cells offer for the need
// rated, stopping after the first path search.
struct CellNeedRating
{
    NeedCode rated;
    int32_t layer;
    CandidateListKeys keys;
    int32_t count;
    bool byDistance;
    float radiusShare;
};

namespace {
using CellList = CandidateList<GameInt>;

CandidateListKeys CellListKeys(HashKey list, HashKey values, HashKey cursor)
{
    return {list, values, cursor};
}

// The three keys of a cell list: NAME, NAMEVALUE and NAMEPOS.
#define CELL_LIST_KEYS(NAME) CellListKeys(NAME, NAME##VALUE, NAME##POS)

struct CellLayerList
{
    int32_t layer;
    // The need that qualifies an object for the list; none for the way side,
    // which only visitors keep.
    NeedCode need;
    CandidateListKeys keys;
};

// The lists in the order new cells are sorted in.
const std::array<CellLayerList, 7>& CollectedLists()
{
    static const std::array<CellLayerList, 7> lists = {{
        {kRocksideLayer, NEED_JUMP, CELL_LIST_KEYS(LISTROCKSIDE)},
        {kWatersideLayer, NEED_WATER, CELL_LIST_KEYS(LISTWATERSIDE)},
        {kWaysideLayer, NEED_NONE, CELL_LIST_KEYS(LISTWAYSIDE)},
        {kWaterLayer, NEED_SWIM, CELL_LIST_KEYS(LISTSWIMWATER)},
        {kMudLayer, NEED_WALLOW, CELL_LIST_KEYS(LISTMUD)},
        {kLawnLayer, NEED_FORAGE, CELL_LIST_KEYS(LISTLAWN)},
        {kLawnLayer, NEED_WORK, CELL_LIST_KEYS(LISTWORKCELL)},
    }};
    return lists;
}

// The lists in refresh order.
const std::array<CellLayerList, 7>& RefreshedLists()
{
    static const std::array<CellLayerList, 7> lists = {{
        CollectedLists()[0],
        CollectedLists()[1],
        CollectedLists()[3],
        CollectedLists()[4],
        CollectedLists()[5],
        CollectedLists()[2],
        CollectedLists()[6],
    }};
    return lists;
}

// The rating of the cell list that serves the need, or null. Most needs an object rates have
// no cell list: a table by code tells them at once.
const CellNeedRating* CellRatingOf(NeedCode need)
{
    static const std::array<std::pair<NeedCode, CellNeedRating>, 7> ratings = {{
        {NEED_JUMP, {NEED_JUMP, kRocksideLayer, CELL_LIST_KEYS(LISTROCKSIDE), 5, true, 0.5f}},
        {NEED_SWIM, {NEED_SWIM, kWaterLayer, CELL_LIST_KEYS(LISTSWIMWATER), 5, false, 0.0f}},
        {NEED_RELAX, {NEED_SWIM, kWaterLayer, CELL_LIST_KEYS(LISTSWIMWATER), 5, false, 0.0f}},
        {NEED_WALLOW, {NEED_WALLOW, kMudLayer, CELL_LIST_KEYS(LISTMUD), 5, false, 0.0f}},
        {NEED_WATER, {NEED_WATER, kWatersideLayer, CELL_LIST_KEYS(LISTWATERSIDE), 5, false, 0.0f}},
        {NEED_FORAGE, {NEED_FORAGE, kLawnLayer, CELL_LIST_KEYS(LISTLAWN), 15, true, 1.0f}},
        {NEED_WORK, {NEED_WORK, kLawnLayer, CELL_LIST_KEYS(LISTWORKCELL), 15, false, 0.0f}},
    }};
    static const auto byNeed = [] {
        std::array<const CellNeedRating*, NEED_CODE_COUNT> table{};
        for (const auto& [need, rating] : ratings)
        {
            table[static_cast<size_t>(need)] = &rating;
        }
        return table;
    }();
    return byNeed[static_cast<size_t>(need)];
}

bool QualifiesForCellList(const GameObject& object, const CellLayerList& entry)
{
    if (entry.layer == kWaysideLayer)
    {
        return object.GetFlag(VISITOR);
    }
    return object.HasVariable<float>(NeedCodes::NeedKey[entry.need]);
}

GameObjectPtr CellProxy(int32_t layer, int32_t cell)
{
    return COLLISIONSYSTEM().QueryByKind(layer, cell);
}

// Runs a rating step up to count times, stopping after the first step that
// ran a path search or when the list has nothing left to rate.
template <typename Step> void RateUntilPathSearched(int32_t count, Step step)
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetPathQueried(false);
    for (int32_t i = 0; i < count && !collision.WasPathQueried() && step(); ++i)
    {
    }
}

// Runs a rating step up to count times while the list has entries to rate.
template <typename Step> void RateWhileUnrated(int32_t count, Step step)
{
    for (int32_t i = 0; i < count && step(); ++i)
    {
    }
}
} // namespace

bool CellListController::Initialize()
{
    m_maxRange.Read(m_config);
    return true;
}

bool CellListController::IsCellInMaxRange(const GameObjectPtr& object,
                                          const GameObjectPtr& proxy) const
{
    const cPosition* target = proxy ? proxy->FindVariableQuiet<cPosition>(POSITION) : nullptr;
    return object && target &&
           IsInSquareRange(GameObject::GetPosition(object), *target, m_maxRange.squared);
}

AnimCode EvaluateCellObject(GameObjectPtr object, GameObjectPtr proxy, NeedCode need, float& value)
{
    if (!proxy)
    {
        value = 1.0f;
        return ANIM_STAND;
    }
    ActorController* controller = object ? ActorControllerOf(*object) : nullptr;
    if (!controller)
    {
        value = 0.0f;
        return ANIM_NONE;
    }
    return controller->GetNeedOffer(object, proxy, need, value);
}

void AddCellToList(GameObjectPtr object, GameObjectPtr proxy, const CandidateListKeys& keys,
                   int32_t cell, float value)
{
    if (!object)
    {
        return;
    }
    CellList list(*object, keys);
    if (!list.Exists() || list.Contains(cell))
    {
        return;
    }
    list.Add(cell, value > 0.0f && proxy && GameObject::IsObjectInInfluenceRange(object, proxy));
}

void RemoveCellFromList(GameObjectPtr object, const CandidateListKeys& keys, uint32_t index)
{
    if (object)
    {
        CellList(*object, keys).Remove(index);
    }
}

void WrapCellListPos(GameObjectPtr object, const CandidateListKeys& keys)
{
    if (object)
    {
        CellList(*object, keys).Wrap();
    }
}

void CellListController::CollectNewCells(const GameObjectPtr& object)
{
    while (true)
    {
        auto* pending = FindHot<NEWCELLLIST, STDvector<GameInt>>(*object);
        if (!pending || pending->empty())
        {
            return;
        }
        const int32_t cell = pending->back();
        pending->pop_back();
        for (const CellLayerList& entry : CollectedLists())
        {
            if (!QualifiesForCellList(*object, entry))
            {
                continue;
            }
            const GameObjectPtr proxy = CellProxy(entry.layer, cell);
            if (!proxy)
            {
                continue;
            }
            // The way side serves no need of its own: its rating decides.
            float value = 1.0f;
            const AnimCode action = entry.layer == kWaysideLayer
                                        ? ANIM_STAND
                                        : EvaluateCellObject(object, proxy, entry.need, value);
            if (action != ANIM_NONE)
            {
                AddCellToList(object, proxy, entry.keys, cell, value);
            }
        }
    }
}

void CellListController::RefreshCellList(const GameObjectPtr& object, const CandidateListKeys& keys,
                                         int32_t layer)
{
    std::optional<CellList> list = CellList::WithEntries(*object, keys);
    if (!list)
    {
        return;
    }
    list->Prune(
        [&](const GameInt& cell) { return IsCellInMaxRange(object, CellProxy(layer, cell)); },
        false);
}

template <typename Evaluate>
bool CellListController::RateNextCell(const GameObjectPtr& object, const CandidateListKeys& keys,
                                      int32_t layer, int32_t budget, Evaluate evaluate)
{
    std::optional<CellList> bound = CellList::WithEntries(*object, keys);
    if (!bound || bound->CursorAtEnd())
    {
        return false;
    }
    CellList& list = *bound;
    // What the proxy offers and whether the object may use it at all.
    const auto offer = [&](const GameObjectPtr& proxy, float& value) {
        const AnimCode action = evaluate(proxy, value);
        if (!GameObject::IsObjectInInfluenceRange(object, proxy))
        {
            value = 0.0f;
        }
        return action;
    };
    // A rated entry already at 0 stays so whatever its re-check answers, and the re-check
    // only reads (it makes no path search): it is made for the others only.
    for (uint32_t index = 0; index < list.Cursor() && index < list.Size(); ++index)
    {
        if (list.IsZeroAt(index))
        {
            continue;
        }
        const GameObjectPtr proxy = CellProxy(layer, list.At(index));
        float value = 0.0f;
        float length = 0.0f;
        const AnimCode action =
            proxy && IsCellInMaxRange(object, proxy) ? offer(proxy, value) : ANIM_NONE;
        if (action == ANIM_NONE || value == 0.0f ||
            !CanReachInteractor(object, proxy, action, length, true))
        {
            list.SetValueAt(index, 0.0f);
        }
    }
    const PathSearchBudget scope(budget);
    const uint32_t cursor = list.Cursor();
    const GameObjectPtr proxy = CellProxy(layer, list.At(cursor));
    if (!proxy || !IsCellInMaxRange(object, proxy))
    {
        list.Remove(cursor);
        return true;
    }
    float value = 0.0f;
    const AnimCode action = offer(proxy, value);
    if (value > 0.0f)
    {
        float length = 0.0f;
        value = CanReachInteractor(object, proxy, action, length, false)
                    ? ScaleByPathLength(value, length)
                    : 0.0f;
    }
    list.StoreAtCursor(value);
    return true;
}

bool CellListController::RateNextCellByNeed(const GameObjectPtr& object,
                                            const CandidateListKeys& keys, NeedCode need,
                                            int32_t layer, int32_t budget)
{
    return RateNextCell(object, keys, layer, budget, [&](const GameObjectPtr& proxy, float& value) {
        return EvaluateCellObject(object, proxy, need, value);
    });
}

bool CellListController::RateNextWaysideCell(const GameObjectPtr& object,
                                             const CandidateListKeys& keys, int32_t budget)
{
    return RateNextCell(object, keys, kWaysideLayer, budget,
                        [](const GameObjectPtr& /*proxy*/, float& value) {
                            value = 1.0f;
                            return ANIM_STAND;
                        });
}

bool CellListController::RateNextCellByDistance(const GameObjectPtr& object,
                                                const CandidateListKeys& keys, int32_t layer,
                                                float radius)
{
    std::optional<CellList> bound = CellList::WithEntries(*object, keys);
    if (!bound || bound->CursorAtEnd())
    {
        return false;
    }
    CellList& list = *bound;
    const uint32_t cursor = list.Cursor();
    const GameObjectPtr proxy = CellProxy(layer, list.At(cursor));
    if (!proxy || !IsCellInMaxRange(object, proxy))
    {
        list.Remove(cursor);
        return true;
    }
    const float value = ScaleBySquaredDistance(SquaredPositionDistance(*object, *proxy), radius);
    const bool usable = value > 0.0f && HasFreeInteractionPoint(object, proxy, ANIM_NONE);
    list.StoreAtCursor(usable ? value : 0.0f);
    return true;
}

void CellListController::RateNeedLists(const GameObjectPtr& object, float radius)
{
    // The object's variables are read through handles: the update runs for every object.
    const auto* needs = FindHot<NEEDLIST, STDvector<NeedCode>>(*object);
    if (!needs)
    {
        return;
    }
    // Read in place: rating writes the candidate lists, never the need list, and adding
    // variables leaves the addresses of the others valid.
    const STDvector<NeedCode>& codes = *needs;
    const bool gravity = HotFlag<GRAVITYMODE>(*object);
    const bool staff = HotFlag<STAFF>(*object);
    for (size_t k = 0; k < codes.size(); ++k)
    {
        const NeedCode need = codes[k];
        if (need <= NEED_NONE || need >= NEED_CODE_COUNT || !NeedCodes::IsFlagSet(need))
        {
            continue;
        }
        const CellNeedRating* rating = CellRatingOf(need);
        if (!rating)
        {
            continue;
        }
        const int32_t passes = gravity || k > 2 ? 1 : 2;
        int32_t budget = 8;
        if (k > 2)
        {
            budget = 1;
        }
        else if (gravity && !staff)
        {
            budget = 5;
        }
        for (int32_t pass = 0; pass < passes; ++pass)
        {
            RateNeedList(object, *rating, budget, radius);
        }
    }
}

void CellListController::RateNeedList(const GameObjectPtr& object, const CellNeedRating& rating,
                                      int32_t budget, float radius)
{
    if (rating.byDistance)
    {
        RateWhileUnrated(rating.count, [&] {
            return RateNextCellByDistance(object, rating.keys, rating.layer,
                                          radius * rating.radiusShare);
        });
        return;
    }
    RateUntilPathSearched(rating.count, [&] {
        return RateNextCellByNeed(object, rating.keys, rating.rated, rating.layer, budget);
    });
}

void CellListController::Update(GameObjectPtr object)
{
    if (!object || HotFlag<COLLIDING>(*object))
    {
        return;
    }
    CollectNewCells(object);
    // The object's controller answers for its place and reach: it is found once for the
    // update, and the reach, which the refresh leaves as it is, serves the rating too.
    ObjectInfluence* influence = ObjectInfluence::Find(object->controllerName);
    const cPosition position =
        influence ? influence->GetPosition(object) : GameObject::GetPosition(object);
    const float radius =
        influence ? influence->GetInfluenceRadius(object) : GameObject::GetInfluenceRadius(object);
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    collision.SetQueryCentre(position);
    collision.SetQueryRange(static_cast<int32_t>(radius));
    const int64_t step = AITIME().GetCount() / std::max(m_updateInterval, 1);
    if (step % kRefreshSteps == object->id % kRefreshSteps)
    {
        for (const CellLayerList& entry : RefreshedLists())
        {
            RefreshCellList(object, entry.keys, entry.layer);
        }
    }
    RateNeedLists(object, radius);
    if (HotFlag<VISITOR>(*object))
    {
        RateUntilPathSearched(
            5, [&] { return RateNextWaysideCell(object, CELL_LIST_KEYS(LISTWAYSIDE), 1); });
    }
    collision.SetQueryRange(0);
}

#undef CELL_LIST_KEYS
