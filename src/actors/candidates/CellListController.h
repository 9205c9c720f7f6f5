#pragma once
// The controller kind "celllist": per object, lists of candidate cells of the
// world grid's layers (rock side, water side, way side, water, mud, lawn) that
// serve its needs. Cells the object passes arrive in NEWCELLLIST; the update
// sorts them into the lists, refreshes the lists every 10 steps (staggered by
// id) and rates entries at the cursor, at most one path search per list and
// update. A cell is judged through the layer's proxy object for it.

#include "actors/candidates/CandidateListKeys.h"
#include "ai/controllers/AIController.h"
#include "ai/controllers/MaxRangeSetting.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

#include <cstdint>

struct CellNeedRating;

class CellListController : public AIController
{
public:
    static constexpr int32_t kRefreshSteps = 10;

    // Reads "maxrange"; always true.
    bool Initialize() override;
    void Update(GameObjectPtr object) override;

    // Sorts NEWCELLLIST (taken from its end) into the lists of the layers.
    void CollectNewCells(const GameObjectPtr& object);
    // Drops entries whose cell left the layer or the maximum range.
    void RefreshCellList(const GameObjectPtr& object, const CandidateListKeys& keys, int32_t layer);
    // The rating steps rate the cell at the cursor; each gives false, having
    // done nothing, when the list is fully rated.
    bool RateNextCellByNeed(const GameObjectPtr& object, const CandidateListKeys& keys,
                            NeedCode need, int32_t layer, int32_t budget);
    bool RateNextCellByDistance(const GameObjectPtr& object, const CandidateListKeys& keys,
                                int32_t layer, float radius);
    bool RateNextWaysideCell(const GameObjectPtr& object, const CandidateListKeys& keys,
                             int32_t budget);
    // The larger of the squared x and y distances, in 64 bits, within the maximum range.
    bool IsCellInMaxRange(const GameObjectPtr& object, const GameObjectPtr& proxy) const;

    float GetMaxRange() const { return m_maxRange.range; }

private:
    // The rating step of the need and way-side lists; evaluate gives a proxy's
    // action and base value.
    template <typename Evaluate>
    bool RateNextCell(const GameObjectPtr& object, const CandidateListKeys& keys, int32_t layer,
                      int32_t budget, Evaluate evaluate);
    // The rating passes of the lists of the object's needs; radius is its influence radius.
    void RateNeedLists(const GameObjectPtr& object, float radius);
    // One pass over the cell list that serves a need.
    void RateNeedList(const GameObjectPtr& object, const CellNeedRating& rating, int32_t budget,
                      float radius);

    MaxRangeSetting m_maxRange;
};

// What the cell's proxy offers the object for the need: the object's actor
// controller answers; without a proxy, value 1 and `stand`.
AnimCode EvaluateCellObject(GameObjectPtr object, GameObjectPtr proxy, NeedCode need, float& value);
// Appends the cell once with value 0; a positive value for a proxy within the
// object's influence puts the cursor on it, any other waits for the wrap.
void AddCellToList(GameObjectPtr object, GameObjectPtr proxy, const CandidateListKeys& keys,
                   int32_t cell, float value);
// Removes the entry from both lists when the index is below both lengths.
void RemoveCellFromList(GameObjectPtr object, const CandidateListKeys& keys, uint32_t index);
// A cursor at or past the end of either list becomes 0.
void WrapCellListPos(GameObjectPtr object, const CandidateListKeys& keys);
