#pragma once
// Links the actors that must not walk through each other. For every actor it serves it looks,
// within 3 cells, for the actors whose collision kinds match its own both ways and links each
// such pair as colliders; pairs that drift more than the maximum range apart, or stop matching,
// are unlinked on the actor's next update. Registered as "colliderscan".

#include "ai/controllers/AIController.h"
#include "ai/controllers/CellRingScan.h"
#include "objects/GameObjectPtr.h"

#include "ai/controllers/MaxRangeSetting.h"

#include <cstdint>

class ColliderScanController : public AIController
{
public:
    static constexpr int32_t kScanRange = 3;

    // Reads "maxrange" (float) from the controller's record.
    bool Initialize() override;
    // Prunes the object's colliders, then scans the cells that entered its square.
    void Update(GameObjectPtr object) override;

    // The next update of the object scans from scratch.
    static void ResetScanCenter(GameObjectPtr object);

    // An actor that blocks some kind.
    static bool IsCollider(const GameObject& object);
    // Both colliders, and each one's kind is among the kinds the other blocks.
    static bool ShouldCollide(const GameObject& a, const GameObject& b);

    float GetMaxRange() const { return m_maxRange.range; }

private:
    // Links the object with every matching actor of the cell.
    static void ScanCell(GameObjectPtr object, int32_t cell);
    static void AddColliderPair(GameObjectPtr a, GameObjectPtr b);
    // Ends the pairs whose partner is gone, no longer matches or is out of range.
    void PruneColliders(GameObjectPtr object) const;
    // Whether a linked pair may stay: a valid mesh position each and within range.
    bool IsInRange(const GameObject& a, const GameObject& b) const;

    MaxRangeSetting m_maxRange;
    CellRingScan m_scan{kScanRange};
};
