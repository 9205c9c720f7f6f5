#pragma once
// The controller kind "interactorlist": ranked lists, per actor, of the
// objects around it that could serve each of its needs. The object scan drops
// newly met objects into NEWINTERACTORLIST; the update sorts them into the
// lists, prunes entries gone out of range every 20 steps (staggered by id) and
// rates a few entries at the cursor, moving each rated entry toward the front
// past entries of lower or equal value. The actor controllers read the heads.

#include "actors/candidates/CandidateListKeys.h"
#include "ai/controllers/AIController.h"
#include "ai/controllers/MaxRangeSetting.h"
#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>
#include <vector>

class ObjectInfluence;
template <typename Entry> class CandidateList;

class InteractorListController : public AIController
{
public:
    static constexpr int32_t kPruneSteps = 20;

    // Reads "maxrange"; always true.
    bool Initialize() override;
    void Update(GameObjectPtr actor) override;

    // Sorts NEWINTERACTORLIST (taken from its end) into the actor's lists.
    void ClassifyNewInteractors(const GameObjectPtr& actor);
    // Drops entries whose object is gone or out of range, keeping the cursor
    // on the same unrated entry.
    void PruneInteractorList(const GameObjectPtr& actor, const CandidateListKeys& keys);
    // Re-checks the rated entries, then rates the entry at the cursor with a
    // path search limited by budget (0: no search, the cursor still moves on).
    // False, having done nothing, when the list is missing or fully rated.
    bool RateNextInteractor(const GameObjectPtr& actor, const CandidateListKeys& keys,
                            NeedCode need, int32_t budget);
    // Rates the entry at the cursor by its straight distance within range.
    void RateNextInteractorByDistance(const GameObjectPtr& actor, const CandidateListKeys& keys,
                                      NeedCode need, float range);
    // The larger of the squared x and y distances, in 64 bits, within the maximum range.
    bool IsInMaxRange(const GameObjectPtr& actor, const GameObjectPtr& object) const;

    float GetMaxRange() const { return m_maxRange.range; }

private:
    void ClassifyActor(const GameObjectPtr& actor, const GameObjectPtr& other);
    void ClassifyObject(const GameObjectPtr& actor, const GameObjectPtr& object);
    // AddToInteractorList, with the influence asked as the rating asks it.
    void AddInteractor(const GameObjectPtr& actor, const GameObjectPtr& object,
                       const CandidateListKeys& keys, float value);
    // The other's KIND is one the actor has watched already.
    static bool IsWatchedKind(const GameObject& actor, const GameObject& other);
    // The object lies within the actor's influence; the updated actor's controller is asked
    // directly, as it was found once for the update.
    bool IsInInfluence(const GameObjectPtr& actor, const GameObjectPtr& object) const;
    // A rated entry keeps its value while its object still serves and is reachable.
    bool KeepsRatedValue(const GameObjectPtr& actor, const GameObjectPtr& object, NeedCode need);
    // KeepsRatedValue of the object with the id, answered once per id and need in
    // the update of the actor: the passes of one update re-check the same rated
    // entries, and nothing they read, nor which objects exist, changes before the
    // update ends.
    bool KeepsRatedValueInUpdate(const GameObjectPtr& actor, uint32_t id, NeedCode need);
    // RateNextInteractor of a bound list with an entry at its cursor.
    void RateAtCursor(const GameObjectPtr& actor, CandidateList<uint32_t>& list, NeedCode need,
                      int32_t budget);
    // The rating passes of the lists of the needs copied into m_needCodes.
    void RateNeedLists(const GameObjectPtr& actor, bool staff);

    struct KeptCheck
    {
        uint32_t id;
        NeedCode need;
        bool keeps;
    };

    // The actor being updated (null outside an update), its position, which
    // stays put while its lists are rated, the controller answering for its
    // influence (null when it has none) and the answers of its checks.
    const GameObject* m_updating = nullptr;
    cPosition m_updatingPosition;
    ObjectInfluence* m_updatingInfluence = nullptr;
    std::vector<KeptCheck> m_keptChecks;

    MaxRangeSetting m_maxRange;
    // The need list of the actor being pruned and rated.
    std::vector<NeedCode> m_needCodes;
};

// Appends the object once with value 0; a positive value for an object within
// the actor's influence puts the cursor on it, any other waits for the wrap.
void AddToInteractorList(GameObjectPtr actor, GameObjectPtr object, const CandidateListKeys& keys,
                         float value);
// Removes the entry from both lists when the index is below both lengths.
void RemoveInteractorListEntry(GameObjectPtr actor, const CandidateListKeys& keys, uint32_t index);
// A cursor at or past the end of either list becomes 0.
void WrapInteractorListCursor(GameObjectPtr actor, const CandidateListKeys& keys);
