#include "ai/collision/CollisionGroundPose.h"
#include "ai/codes/AnimCodes.h"
#include "ai/terrain/TerrainImpl.h"
#include "core/ErrorImpl.h"
#include "objects/GameObject.h"
#include "objects/HandleReads.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/MathConstants.h"
#include "objects/variables/VariableHandle.h"
#include "park/ParkServices.h"
#include "park/world/WaterQueries.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The pose at the object's own place and heading; level (0, 0, 0) without an object.
template <typename PoseAt>
float GroundPoseAtOwnPlace(const GameObjectPtr& object, float& pitch, float& roll, PoseAt poseAt)
{
    if (!object)
    {
        pitch = 0.0f;
        roll = 0.0f;
        return 0.0f;
    }
    return poseAt(object->GetVariable<NiPoint3>(TRANSLATION),
                  object->GetVariable<NiPoint3>(ROTATION).z);
}

// Horizontal lengths at or below this count as no length.
constexpr float kGroundPoseTinyLength = 1e-6f;

// The most steps one line along the ground may take: a build stroke is at most 7000 units
// long, so steps of four units fit. More come only from a step far too short for the path,
// which would hang the game laying a post or piece at every step.
constexpr int64_t kGroundLineMaxSteps = 2048;

constexpr const char16_t* kGroundPoseLogSource = u"CollisionGroundPose.cpp";

// Takes the count of steps from the line's budget; once it would be spent, the points the
// line added since it began at lineStart are dropped, the refusal is logged and false is
// returned. Checked before a count is turned into an integer, which a huge one overflows.
bool GroundLineTakeSteps(int64_t& stepsLeft, float count, float step, std::vector<NiPoint3>& points,
                         size_t lineStart)
{
    if (count <= static_cast<float>(stepsLeft))
    {
        stepsLeft -= static_cast<int64_t>(count);
        return true;
    }
    points.resize(lineStart);
    ERRORLOG()
        .At(kGroundPoseLogSource, __LINE__)
        .Debug(u"A line along the ground with steps of # would take more than # steps; refused",
               step, kGroundLineMaxSteps);
    return false;
}

// A missing object reads as one without any variables.
bool GroundPoseFlag(const GameObjectPtr& object, HashKey key)
{
    return object && object->GetFlag(key);
}

// STANDSPACE, or no footprint.
NiPoint3 GroundPoseStandSpace(const GameObjectPtr& object)
{
    const NiPoint3* space = object ? object->FindVariableQuiet<NiPoint3>(STANDSPACE) : nullptr;
    return space ? *space : NiPoint3(0.0f, 0.0f, 0.0f);
}

float GroundPoseWaterLevel()
{
    const WaterQueries* water = PARKSERVICES().water;
    return water ? water->GetWaterLevel() : 0.0f;
}

float GroundPoseWaterDepth(float x, float y)
{
    const WaterQueries* water = PARKSERVICES().water;
    return water ? water->GetWaterDepth(x, y) : 0.0f;
}

// The stand space scaled by MORPHSCALE (when the object has one), as the ground pose samples
// it: a side smaller than one unit is sampled as one unit wide.
NiPoint3 GroundPoseFootprintOf(const NiPoint3& standSpace, const float* morphScale)
{
    NiPoint3 footprint = standSpace;
    if (morphScale)
    {
        footprint = footprint * *morphScale;
    }
    if (footprint.x > 0.0f && footprint.x <= 1.0f)
    {
        footprint.x = 1.0f;
    }
    if (footprint.y > 0.0f && footprint.y <= 1.0f)
    {
        footprint.y = 1.0f;
    }
    return footprint;
}

const float* GroundPoseMorphScale(const GameObjectPtr& object)
{
    return object ? object->FindVariableQuiet<float>(MORPHSCALE) : nullptr;
}

NiPoint3 GroundPoseFootprint(const GameObjectPtr& object)
{
    return GroundPoseFootprintOf(GroundPoseStandSpace(object), GroundPoseMorphScale(object));
}

// Whether two footprints sample the same terrain corners: the same width and depth, bit for bit.
bool GroundPoseSameFootprint(const NiPoint3& a, const NiPoint3& b)
{
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
}

// The variables of the pose of an object's own place and of its swim depth, resolved once per
// shape: the motion step and the stand test ask for them, on the main thread only.
struct GroundPoseHandles
{
    VariableHandle<NiPoint3> translation{TRANSLATION};
    VariableHandle<NiPoint3> rotation{ROTATION};
    VariableHandle<NiPoint3> standSpace{STANDSPACE};
    VariableHandle<float> morphScale{MORPHSCALE};
    VariableHandle<float> swimDepth{SWIMDEPTH};
    VariableHandle<bool> obstacle{OBSTACLE};
    VariableHandle<bool> enrooted{ENROOTED};
};

GroundPoseHandles& PoseHandles()
{
    static GroundPoseHandles handles;
    return handles;
}

// SWIMDEPTH scaled by MORPHSCALE (when the object has one); false when the object does not
// swim. Through the handles: the stand test asks it of most targets an actor checks.
bool GroundPoseSwimDepth(const GameObjectPtr& object, float& depth)
{
    GroundPoseHandles& handles = PoseHandles();
    const float* swimDepth = object ? object->FindVariableQuiet(handles.swimDepth) : nullptr;
    if (!swimDepth)
    {
        return false;
    }
    depth = *swimDepth;
    if (const float* morphScale = object->FindVariableQuiet(handles.morphScale))
    {
        depth *= *morphScale;
    }
    return true;
}

// The tilt of the footprint's corners with the water carrying the object: no corner lies
// deeper than its swim depth below the water.
float GroundPoseSwimTilt(TerrainImpl& terrain, const NiPoint3& footprint,
                         std::array<float, 4> corners, float depth, float& pitch, float& roll)
{
    const float level = GroundPoseWaterLevel() - depth;
    for (float& corner : corners)
    {
        if (corner < level)
        {
            corner = level;
        }
    }
    return terrain.GetFootprintTilt(footprint.x, footprint.y, corners, pitch, roll);
}

// Animations that a resting animal only performs on dry ground: rest, shakebody, relax, preen.
bool GroundPoseIsDryRestCode(int32_t code)
{
    return code == 202 || code == 206 || code == 212 || code == 215;
}

// The detailed terrain height at the point's x and y, written into its z.
bool GroundPoseSample(NiPoint3& point, NiPoint3* normal)
{
    float height = 0.0f;
    if (!TERRAIN().GetHeightAndNormal(point.x, point.y, false, height, normal))
    {
        return false;
    }
    point.z = height;
    return true;
}

// Adds the point unless it repeats the last one.
void GroundPoseAppend(std::vector<NiPoint3>& points, const NiPoint3& point)
{
    if (points.empty() || points.back().x != point.x || points.back().y != point.y ||
        points.back().z != point.z)
    {
        points.push_back(point);
    }
}

NiPoint3 GroundPosePathPoint(const iPath& path, uint32_t index)
{
    const cPosition position = path.position(index);
    return NiPoint3(static_cast<float>(position.x), static_cast<float>(position.y), 0.0f);
}

// The horizontal unit vector from a to b and the horizontal length; no direction and no
// length when the two are (nearly) on one vertical.
NiPoint3 GroundPoseDirection(const NiPoint3& a, const NiPoint3& b, float& length)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    length = std::sqrt(dx * dx + dy * dy);
    if (!(length > kGroundPoseTinyLength))
    {
        length = 0.0f;
        return NiPoint3(0.0f, 0.0f, 0.0f);
    }
    return NiPoint3(dx / length, dy / length, 0.0f);
}

// The point's value; a missing one is reported as GetVariable reports it.
const NiPoint3& GroundPosePoint(GameObject& object, VariableHandle<NiPoint3>& handle)
{
    return VariableThrough(object, handle);
}

bool GroundPoseFlagOf(GameObject& object, VariableHandle<bool>& handle)
{
    const bool* value = object.FindVariableQuiet(handle);
    return value && *value;
}

} // namespace

float CollisionGroundPose::GetGroundPoseAt(GameObjectPtr object, const NiPoint3& point,
                                           float heading, float& pitch, float& roll)
{
    const NiPoint3 footprint = GroundPoseFootprint(object);
    const bool coarse = GroundPoseFlag(object, OBSTACLE);
    TerrainImpl& terrain = TERRAIN();
    if (GroundPoseFlag(object, ENROOTED))
    {
        pitch = 0.0f;
        roll = 0.0f;
        return terrain.GetFootprintMinHeight(point, footprint.x, footprint.y, heading, coarse);
    }
    const std::array<float, 4> corners =
        terrain.GetFootprintHeights(point, footprint.x, footprint.y, heading, coarse);
    return terrain.GetFootprintTilt(footprint.x, footprint.y, corners, pitch, roll);
}

float CollisionGroundPose::GetGroundPose(GameObjectPtr object, float& pitch, float& roll)
{
    return GroundPoseAtOwnPlace(object, pitch, roll, [&](const NiPoint3& point, float heading) {
        return GetGroundPoseAt(object, point, heading, pitch, roll);
    });
}

float CollisionGroundPose::GetSwimPoseAt(GameObjectPtr object, const NiPoint3& point, float heading,
                                         float& pitch, float& roll)
{
    float depth = 0.0f;
    if (!GroundPoseSwimDepth(object, depth))
    {
        return GetGroundPoseAt(object, point, heading, pitch, roll);
    }
    const NiPoint3 footprint = GroundPoseStandSpace(object);
    TerrainImpl& terrain = TERRAIN();
    std::array<float, 4> corners = terrain.GetFootprintHeights(
        point, footprint.x, footprint.y, heading, GroundPoseFlag(object, OBSTACLE));
    return GroundPoseSwimTilt(terrain, footprint, corners, depth, pitch, roll);
}

float CollisionGroundPose::GetSwimPose(GameObjectPtr object, float& pitch, float& roll)
{
    return GroundPoseAtOwnPlace(object, pitch, roll, [&](const NiPoint3& point, float heading) {
        return GetSwimPoseAt(object, point, heading, pitch, roll);
    });
}

GroundAndSwimPose CollisionGroundPose::GetGroundAndSwimPose(const GameObjectPtr& object)
{
    GroundAndSwimPose pose;
    if (!object)
    {
        return pose;
    }
    // Each variable read once: the pose is asked for on every motion step.
    GameObject& body = *object;
    GroundPoseHandles& handles = PoseHandles();
    const NiPoint3 point = GroundPosePoint(body, handles.translation);
    const float heading = GroundPosePoint(body, handles.rotation).z;
    const NiPoint3* space = body.FindVariableQuiet(handles.standSpace);
    const NiPoint3 standSpace = space ? *space : NiPoint3(0.0f, 0.0f, 0.0f);
    pose.standSpace = standSpace;
    const float* morphScale = body.FindVariableQuiet(handles.morphScale);
    const NiPoint3 footprint = GroundPoseFootprintOf(standSpace, morphScale);
    const bool coarse = GroundPoseFlagOf(body, handles.obstacle);
    const bool enrooted = GroundPoseFlagOf(body, handles.enrooted);
    const float* swimDepth = body.FindVariableQuiet(handles.swimDepth);
    const bool swims = swimDepth != nullptr;
    const float depth = !swims ? 0.0f : morphScale ? *swimDepth * *morphScale : *swimDepth;
    TerrainImpl& terrain = TERRAIN();
    std::array<float, 4> corners{};
    if (enrooted)
    {
        pose.ground =
            terrain.GetFootprintMinHeight(point, footprint.x, footprint.y, heading, coarse);
    }
    else
    {
        corners = terrain.GetFootprintHeights(point, footprint.x, footprint.y, heading, coarse);
        pose.ground = terrain.GetFootprintTilt(footprint.x, footprint.y, corners, pose.groundPitch,
                                               pose.groundRoll);
    }
    if (!swims)
    {
        pose.swim = pose.ground;
        pose.swimPitch = pose.groundPitch;
        pose.swimRoll = pose.groundRoll;
        return pose;
    }
    const NiPoint3& swimFootprint = standSpace;
    if (enrooted || !GroundPoseSameFootprint(footprint, swimFootprint))
    {
        corners =
            terrain.GetFootprintHeights(point, swimFootprint.x, swimFootprint.y, heading, coarse);
    }
    pose.swim =
        GroundPoseSwimTilt(terrain, swimFootprint, corners, depth, pose.swimPitch, pose.swimRoll);
    return pose;
}

bool CollisionGroundPose::IsSwimmingAt(const GameObjectPtr& object, const NiPoint3& point,
                                       float heading)
{
    // Without a swim depth the swim pose is the ground pose, never above itself: the terrain
    // need not be sampled twice to say so.
    float depth = 0.0f;
    if (!GroundPoseSwimDepth(object, depth))
    {
        return false;
    }
    float pitch = 0.0f;
    float roll = 0.0f;
    const float swimHeight = GetSwimPoseAt(object, point, heading, pitch, roll);
    return swimHeight > GetGroundPoseAt(object, point, heading, pitch, roll);
}

bool CollisionGroundPose::IsSwimming(GameObjectPtr object)
{
    if (!object)
    {
        return false;
    }
    const NiPoint3 point = object->GetVariable<NiPoint3>(TRANSLATION);
    const float heading = object->GetVariable<NiPoint3>(ROTATION).z;
    return IsSwimmingAt(object, point, heading);
}

bool CollisionGroundPose::CanStandAt(int32_t animCode, const GameObjectPtr& object,
                                     const NiPoint3& point, float heading)
{
    // The flags through handles: the path and target checks ask several times an actor step.
    if (object && HotFlag<INDOOR>(*object))
    {
        return true;
    }
    // Codes outside the table have no kind.
    const uint8_t kind = animCode >= 0 && static_cast<size_t>(animCode) < AnimCodes::Kind.size()
                             ? AnimCodes::Kind[static_cast<size_t>(animCode)]
                             : static_cast<uint8_t>(AnimCodes::kindOther);
    if (kind == AnimCodes::kindInWater || kind == AnimCodes::kindSwimming ||
        kind == AnimCodes::kindDiving)
    {
        return IsSwimmingAt(object, point, heading);
    }
    if (object && HotFlag<WATERNAVIGATOR>(*object))
    {
        return GroundPoseWaterDepth(point.x, point.y) > 0.0f;
    }
    if (GroundPoseIsDryRestCode(animCode) && GroundPoseWaterDepth(point.x, point.y) > 0.0f)
    {
        return false;
    }
    return !IsSwimmingAt(object, point, heading);
}

bool CollisionGroundPose::DrapePathOnGround(iPath* path, std::vector<NiPoint3>& points,
                                            float maxAngle, float step, float fixedSpacing)
{
    if (!path || path->size() < 2)
    {
        return false;
    }
    // A step of 0 or less would never reach the end of a segment, and a negative spacing
    // has no meaning.
    if (!(step > 0.0f) || !std::isfinite(step) || !(fixedSpacing >= 0.0f) ||
        !std::isfinite(fixedSpacing))
    {
        return false;
    }
    const float bendCosine = std::cos(maxAngle * DegToRad);
    const float quarterStep = step * 0.25f;
    const uint32_t count = path->size();
    int64_t stepsLeft = kGroundLineMaxSteps;
    const size_t lineStart = points.size();
    for (uint32_t i = 0; i + 1 < count; ++i)
    {
        NiPoint3 p = GroundPosePathPoint(*path, i);
        NiPoint3 normal;
        if (!GroundPoseSample(p, &normal))
        {
            return false;
        }
        GroundPoseAppend(points, p);
        float length = 0.0f;
        const NiPoint3 direction =
            GroundPoseDirection(p, GroundPosePathPoint(*path, i + 1), length);
        const NiPoint3 stepVector = direction * step;

        // Advances one step; a point where the ground bends by more than the angle is kept.
        NiPoint3 next;
        const auto stepAndKeepBend = [&]() {
            if (!GroundPoseSample(p, &next))
            {
                return false;
            }
            if (std::fabs(normal * next) < bendCosine)
            {
                GroundPoseAppend(points, p);
                normal = next;
            }
            return true;
        };

        if (fixedSpacing != 0.0f && length > fixedSpacing)
        {
            if (!GroundLineTakeSteps(stepsLeft, length / std::min(step, fixedSpacing), step, points,
                                     lineStart))
            {
                return false;
            }
            const int64_t pieces = static_cast<int64_t>(length / fixedSpacing);
            const int64_t stepsPerPiece = static_cast<int64_t>(fixedSpacing / step);
            const float covered = static_cast<float>(pieces) * fixedSpacing;
            int64_t steps = pieces * stepsPerPiece;
            if (quarterStep > length - covered)
            {
                --steps;
            }
            for (int64_t j = 1; j <= steps; ++j)
            {
                p = p + stepVector;
                if (j % stepsPerPiece == 0)
                {
                    // A fixed point: kept whatever the ground does.
                    if (!GroundPoseSample(p, &normal))
                    {
                        return false;
                    }
                    GroundPoseAppend(points, p);
                }
                else if (!stepAndKeepBend())
                {
                    return false;
                }
            }
            length -= covered;
        }
        if (length > 0.0f)
        {
            if (!GroundLineTakeSteps(stepsLeft, length / step, step, points, lineStart))
            {
                return false;
            }
            const int64_t steps = static_cast<int64_t>(length / step);
            for (int64_t j = 0; j < steps; ++j)
            {
                p = p + stepVector;
                length -= step;
                if (length < quarterStep)
                {
                    break;
                }
                if (!stepAndKeepBend())
                {
                    return false;
                }
            }
        }
    }
    NiPoint3 last = GroundPosePathPoint(*path, count - 1);
    if (!GroundPoseSample(last, nullptr))
    {
        return false;
    }
    GroundPoseAppend(points, last);
    return true;
}

bool CollisionGroundPose::FitSegments(std::vector<NiPoint3>& points, std::vector<NiPoint3>& out,
                                      float maxHeightStep, std::vector<float> distances,
                                      bool noEndPoint)
{
    if (points.size() < 2 || distances.empty())
    {
        return false;
    }
    // A length of 0 or less would never move a segment's start.
    for (const float distance : distances)
    {
        if (!(distance > 0.0f) || !std::isfinite(distance))
        {
            return false;
        }
    }
    size_t i = 0;
    bool reachedEnd = false;
    int64_t stepsLeft = kGroundLineMaxSteps;
    const size_t lineStart = out.size();
    while (i + 1 < points.size())
    {
        if (!GroundLineTakeSteps(stepsLeft, 1.0f, distances.front(), out, lineStart))
        {
            return false;
        }
        NiPoint3 a = points[i];
        if (!GroundPoseSample(a, nullptr))
        {
            return false;
        }
        GroundPoseAppend(out, a);
        float length = 0.0f;
        const NiPoint3 direction = GroundPoseDirection(a, points[i + 1], length);

        bool found = false;
        NiPoint3 best;
        for (const float distance : distances)
        {
            if (distance > length)
            {
                break;
            }
            NiPoint3 q = a + direction * distance;
            if (!GroundPoseSample(q, nullptr))
            {
                return false;
            }
            if (std::fabs(q.z - a.z) > maxHeightStep)
            {
                break;
            }
            best = q;
            found = true;
        }
        if (found)
        {
            GroundPoseAppend(out, best);
        }
        else if (length > distances.front())
        {
            // A piece of the first length is laid even where the ground is too steep.
            best = a + direction * distances.front();
            best.z = a.z;
            GroundPoseAppend(out, best);
            found = true;
        }
        // At coordinates so large that a piece does not move the start, the segment ends.
        if (found && (best.x != a.x || best.y != a.y))
        {
            points[i] = best;
        }
        else
        {
            ++i;
            reachedEnd = true;
        }
    }
    if (!noEndPoint && reachedEnd)
    {
        NiPoint3 end = points.back();
        if (!GroundPoseSample(end, nullptr))
        {
            return false;
        }
        GroundPoseAppend(out, end);
    }
    return true;
}

bool CollisionGroundPose::FitSegmentsAlongPath(iPath* path, std::vector<NiPoint3>& out,
                                               float maxHeightStep, std::vector<float> distances,
                                               bool noEndPoint)
{
    if (!path || path->size() < 2 || distances.empty())
    {
        return false;
    }
    std::vector<NiPoint3> points;
    points.reserve(path->size());
    for (uint32_t i = 0; i < path->size(); ++i)
    {
        points.push_back(GroundPosePathPoint(*path, i));
    }
    return FitSegments(points, out, maxHeightStep, std::move(distances), noEndPoint);
}
