#pragma once
// Placing objects on the terrain rather than on the mesh: standing and swimming poses, the
// standing rule of animations, and point lines that follow the ground along a path.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"
#include "platform/pathfinding/PathEngineInterface.h"

#include <cstdint>
#include <vector>

// The ground and swim heights at an object's own place, each with its pitch and roll, and
// the object's STANDSPACE they were taken with ((0, 0, 0) without one).
struct GroundAndSwimPose
{
    NiPoint3 standSpace{0.0f, 0.0f, 0.0f};
    float ground = 0.0f;
    float groundPitch = 0.0f;
    float groundRoll = 0.0f;
    float swim = 0.0f;
    float swimPitch = 0.0f;
    float swimRoll = 0.0f;
};

class CollisionGroundPose
{
public:
    // The ground height under the object's standing space at the point and heading, with the
    // footprint's pitch and roll (both 0 for ENROOTED objects).
    float GetGroundPoseAt(GameObjectPtr object, const NiPoint3& point, float heading, float& pitch,
                          float& roll);
    float GetGroundPose(GameObjectPtr object, float& pitch, float& roll);
    // As the ground pose, with no corner deeper than the object's SWIMDEPTH below the water.
    float GetSwimPoseAt(GameObjectPtr object, const NiPoint3& point, float heading, float& pitch,
                        float& roll);
    float GetSwimPose(GameObjectPtr object, float& pitch, float& roll);
    // Both poses as GetGroundPose and GetSwimPose give them, sampling the terrain once where
    // the two footprints are the same (an object placed on the ground every step needs both).
    GroundAndSwimPose GetGroundAndSwimPose(const GameObjectPtr& object);
    bool IsSwimmingAt(const GameObjectPtr& object, const NiPoint3& point, float heading);
    bool IsSwimming(GameObjectPtr object);
    bool CanStandAt(int32_t animCode, const GameObjectPtr& object, const NiPoint3& point,
                    float heading);
    bool DrapePathOnGround(iPath* path, std::vector<NiPoint3>& points, float maxAngle, float step,
                           float fixedSpacing);
    bool FitSegments(std::vector<NiPoint3>& points, std::vector<NiPoint3>& out, float maxHeightStep,
                     std::vector<float> distances, bool noEndPoint);
    bool FitSegmentsAlongPath(iPath* path, std::vector<NiPoint3>& out, float maxHeightStep,
                              std::vector<float> distances, bool noEndPoint);
};
