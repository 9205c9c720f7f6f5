#pragma once
// Where an object being placed or laid attaches to the objects already in the
// park: gates slide along fences and rails, jambs sit on jambs or slide along
// fences, rail and bridge-way pieces attach to free ends. The result of the last
// snap stays for the parts that act on it.

#include "core/Singleton.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>

class GameObject;

class CSnapSystemImpl
{
public:
    // Ends of a piece.
    static constexpr int32_t kNoEnd = 0;
    static constexpr int32_t kFrontEnd = 1;
    static constexpr int32_t kBackEnd = 2;
    // Search distance of SnapToNearby without a SNAPDISTANCE, and the farthest free end it takes.
    static constexpr float kDefaultSnapDistance = 85.0f;
    static constexpr float kMaxEndDistanceSquared = 90000.0f;

    uint32_t Snap(const GameObjectPtr& moving, const GameObjectPtr& hovered, NiPoint3& position,
                  bool keepFirst);
    bool SnapToNearby(uint32_t movingId, int32_t& counter);
    bool CanSnap(uint32_t movingId, uint32_t candidateId) const;
    bool SlideAlongFence(uint32_t pieceId, uint32_t movingId);
    bool SnapToEnd(uint32_t pieceId, uint32_t movingId, bool atFront);
    static bool HasFreeLink(const GameObject& object);
    static bool HasFreeLinkById(uint32_t id);
    // Divides x and y by their length when it exceeds 1e-6, else zeroes both; z stays.
    static void Normalize2D(NiPoint3& vector);

    static bool GateFitsFence(const GameObject& gate, const GameObject& candidate);
    static bool JambFitsFence(const GameObject& jamb, const GameObject& candidate);
    static bool JambFitsJamb(const GameObject& jamb, const GameObject& candidate);
    static bool FenceFitsFence(const GameObject& piece, const GameObject& candidate);

    // Clears the targets and ends before a new snap of a cursor object.
    void ClearTargets();

    uint32_t firstTarget = 0;
    uint32_t secondTarget = 0;
    NiPoint3 snapPosition;
    int32_t firstEnd = kNoEnd;
    int32_t secondEnd = kNoEnd;
    NiPoint3 savedHeading;
    bool headingSaved = false;

private:
    uint32_t SnapGateToRail(const GameObjectPtr& gate, const GameObjectPtr& rail,
                            uint32_t candidate, NiPoint3& position);
    uint32_t SnapPieceToEnd(const GameObjectPtr& piece, const GameObjectPtr& target,
                            NiPoint3& position);
    void RecordTarget(uint32_t id, bool keepFirst);
    bool NearbyGate(const GameObjectPtr& gate, const GameObjectPtr& candidate, int32_t& counter,
                    bool& finish);
    bool NearbyPiece(const GameObjectPtr& piece, const GameObjectPtr& candidate, int32_t& counter);
};

inline CSnapSystemImpl& SNAPSYSTEM()
{
    return Singleton<CSnapSystemImpl>::Instance();
}
