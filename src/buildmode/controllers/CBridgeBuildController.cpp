/*
 * Turns a two-point path into a level span by walking the build object along it and giving both
 * ends the greatest ground height met. The base class asks for these points through
 * ComputePostPoints whenever it lays out the preview. The start post's height is changed during
 * the preview, so the first layout saves it, a cancel writes it back and a finished part drops the
 * saved value.
 */
#include "buildmode/controllers/CBridgeBuildController.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "core/ErrorImpl.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/world/TerraformSystemLink.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr char kBridgeSource[] = "BridgeBuildController";
// Below every ground height: the first sample always raises it.
constexpr float kBridgeNoHeight = -100000.0f;

// The height is left at 0 because the span's direction is worked out in the plane and its height
// comes from the ground samples.
NiPoint3 BridgePathPoint(const iPath& path, uint32_t index)
{
    const cPosition position = path.position(index);
    return NiPoint3(float(position.x), float(position.y), 0.0f);
}

} // namespace

bool CBridgeBuildController::BeginStroke(const GameObjectPtr& buildObject)
{
    if (!CFenceBuildController::BeginStroke(buildObject))
    {
        return false;
    }
    // The span is a straight line: its path query meets no collision context.
    SetCollisionTypeSource(0);
    // A height left from an earlier stroke would otherwise be taken by RaiseStart as the original
    // height of this stroke's post.
    m_startHeightSaved = false;
    return true;
}

bool CBridgeBuildController::CancelStroke()
{
    // Read before the base class cancels, since that sets firstTarget to 0 and the post could no
    // longer be found.
    const uint32_t start = SNAPSYSTEM().firstTarget;
    CFenceBuildController::CancelStroke();
    const GameObjectPtr post = GAMEOBJECTMANAGER().FindObject(start);
    if (post && m_startHeightSaved)
    {
        post->GetVariable<NiPoint3>(TRANSLATION).z = m_savedStartHeight;
    }
    m_startHeightSaved = false;
    return true;
}

// Adds two points of equal height, or returns false and adds none. Marking the stroke invalid on
// the way does not stop the layout.
bool CBridgeBuildController::ComputePostPoints(const GameObjectPtr& buildObject,
                                               std::vector<NiPoint3>& points,
                                               const std::vector<NiPoint3>* /*given*/)
{
    if (!buildObject || !IsSingleSpan(*buildObject))
    {
        return false;
    }
    // DIMENSION holds half extents, so a half length of 200 gives a ground sample every 20 units.
    const float step = ObjectPoint::Get(*buildObject, DIMENSION).x * 0.1f;
    // The negated comparison also turns away NaN, which a plain test for step <= 0 would let
    // through.
    if (!(step > 0.0f) || !std::isfinite(step))
    {
        ERRORLOG()
            .At(kBridgeSource, __LINE__)
            .Debug("bridge # has no positive step length", buildObject->recordName);
        return false;
    }
    const iPath& path = *buildObject->GetPath();
    const NiPoint3 start = BridgePathPoint(path, 0);
    const NiPoint3 end = BridgePathPoint(path, 1);
    NiPoint3 direction = end - start;
    CSnapSystemImpl::Normalize2D(direction);
    direction.z = 0.0f;

    GameObjectManager& objects = GAMEOBJECTMANAGER();
    if (const GameObjectPtr post = objects.FindObject(SNAPSYSTEM().firstTarget))
    {
        if (const auto* linked = post->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS))
        {
            for (const uint32_t id : *linked)
            {
                const GameObjectPtr fence = objects.FindObject(id);
                if (!fence || !fence->GetFlag(FENCE))
                {
                    continue;
                }
                // Points from the fence to the start. With the fence at x -100 and the start at x
                // 0 it is (1, 0): a bridge towards +x gives a product of 1 and passes, one towards
                // -x gives -1 and is refused.
                NiPoint3 away = start - ObjectPoint::Get(*fence, TRANSLATION);
                CSnapSystemImpl::Normalize2D(away);
                // The bridge would run back over the fence it starts from.
                if (away.x * direction.x + away.y * direction.y < 0.0f)
                {
                    SetValid(false);
                    break;
                }
            }
        }
    }

    float top = kBridgeNoHeight;
    NiPoint3 walkEnd;
    bool reached = false;
    if (!SampleSpan(buildObject, step, end, top, walkEnd, reached))
    {
        return false;
    }
    if (reached)
    {
        PullBackFromFence(*buildObject, direction, walkEnd);
    }
    points.emplace_back(start.x, start.y, top);
    points.emplace_back(walkEnd.x, walkEnd.y, top);
    // Lowered only after both points were added: with a top of 500 and a DEEPNESS of 30 the span
    // stays at 500 while the start post is raised to 470.
    if (const float* deepness = buildObject->FindVariableQuiet<float>(DEEPNESS))
    {
        top -= *deepness;
    }
    RaiseStart(top);
    return true;
}

// Moves the build object itself, one step per pass, and samples the ground where it stands
// afterwards. The pass whose move fails is sampled too, so the stopping place counts towards the
// height. It returns false only at the sample limit, and the caller then adds no points.
bool CBridgeBuildController::SampleSpan(const GameObjectPtr& buildObject, float step,
                                        const NiPoint3& end, float& top, NiPoint3& walkEnd,
                                        bool& reached) const
{
    CollisionSystemImpl& collision = COLLISIONSYSTEM();
    TerrainImpl& terrain = TERRAIN();
    const String* kind = buildObject->FindVariableQuiet<String>(COLLISIONTYPE);
    const std::string_view collisionType = kind ? std::string_view(*kind) : std::string_view();
    const bool obstacle = buildObject->GetFlag(OBSTACLE);
    for (int32_t sample = 0; buildObject->GetPath() && buildObject->GetPath()->size() > 1; ++sample)
    {
        if (sample == kMaxWalkSamples)
        {
            ERRORLOG()
                .At(kBridgeSource, __LINE__)
                .Debug("bridge # is longer than # steps", buildObject->recordName, sample);
            return false;
        }
        GameObjectPtr blocker;
        const bool moved =
            collision.AdvanceAlongPath(buildObject, collisionType, false, step, blocker);
        // Being stopped by the cursor jamb counts as arriving, so the path's own end is used
        // instead of the place where the object stood. Any other blocker leaves the span ending
        // where the walk stopped.
        if (!moved && blocker && blocker->id == GetCursorJambId())
        {
            walkEnd = end;
            reached = true;
        }
        else
        {
            const cPosition at = buildObject->GetVariable<cPosition>(POSITION);
            walkEnd = NiPoint3(float(at.x), float(at.y), 0.0f);
        }
        float height = kBridgeNoHeight;
        // Where the ground query fails, the sample is left out and top keeps its value.
        if (terrain.GetHeightAndNormal(walkEnd.x, walkEnd.y, obstacle, height, nullptr))
        {
            top = std::max(top, height);
        }
        if (!moved)
        {
            break;
        }
    }
    return true;
}

// The set is walked in ascending id order and the first fence or jamb in it decides: a fence draws
// the end back, a jamb leaves it alone. Objects of other kinds are passed over.
void CBridgeBuildController::PullBackFromFence(const GameObject& buildObject,
                                               const NiPoint3& direction, NiPoint3& walkEnd) const
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const GameObjectPtr jamb = objects.FindObject(GetCursorJambId());
    if (!jamb)
    {
        return;
    }
    std::set<int32_t> overlapping;
    COLLISIONSYSTEM().CollectOverlappingObjects(jamb, overlapping, false, true);
    // Twice the half length, so a half length of 50 draws the end back by 100 against the span's
    // direction.
    const float pull = 2.0f * ObjectPoint::Get(buildObject, DIMENSION).x;
    for (const int32_t id : overlapping)
    {
        // Ids of zero or below are dropped before the cast, which would turn a negative one into a
        // large unsigned id.
        const GameObjectPtr other = id > 0 ? objects.FindObject(uint32_t(id)) : GameObjectPtr();
        if (other && other->GetFlag(FENCE))
        {
            walkEnd = walkEnd - direction * pull;
            return;
        }
        if (other && other->GetFlag(JAMB))
        {
            return;
        }
    }
}

// Works from the saved height and not the current one, so the post also sinks again when the
// cursor moves to lower ground. Saved at 100, it goes to 180 for a top of 180, to 120 for 120 and
// back to 100 for 60.
void CBridgeBuildController::RaiseStart(float top)
{
    const GameObjectPtr post = GAMEOBJECTMANAGER().FindObject(SNAPSYSTEM().firstTarget);
    if (!post)
    {
        return;
    }
    float& height = post->GetVariable<NiPoint3>(TRANSLATION).z;
    if (!m_startHeightSaved)
    {
        m_savedStartHeight = height;
        m_startHeightSaved = true;
    }
    height = std::max(m_savedStartHeight, top);
}

void CBridgeBuildController::FinishPart(const GameObjectPtr& part)
{
    // A committed bridge keeps its start post where the preview lifted it.
    m_startHeightSaved = false;
    if (part && part->GetFlag(JAMB))
    {
        TerrainImpl& terrain = TERRAIN();
        // The brush is changed in place below, so the push and the pop must stay paired; the
        // branches between them contain no early return.
        terrain.PushTool();
        TerraformTool& brush = terrain.GetCurrentTool();
        const NiPoint3 dimension = ObjectPoint::Get(*part, DIMENSION);
        brush.angle = ObjectPoint::Get(*part, ROTATION).z;
        brush.rectangle = true;
        // A half extent of 40 gives a brush reaching 140, unless the tool's base size is larger.
        brush.extentX = std::max(dimension.x + kFlattenMargin, brush.baseSize);
        brush.extentY = std::max(dimension.y + kFlattenMargin, brush.baseSize);
        const NiPoint3 at = ObjectPoint::Get(*part, TRANSLATION);
        float height = 0.0f;
        // Flattens to the ground's height at the post, not to the post's own height, which may lie
        // well above it on a bridge.
        if (terrain.GetHeightAndNormal(at.x, at.y, part->GetFlag(OBSTACLE), height, nullptr))
        {
            if (TerraformSystemLink* terraform = PARKSERVICES().terraform)
            {
                terraform->FlattenAt(at.x, at.y, height);
            }
        }
        terrain.PopTool();
    }
    CFenceBuildController::FinishPart(part);
}
